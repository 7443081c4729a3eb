#pragma once

#include "Platform/Widgets/Text.h"

namespace Velmora {

/// A player on the formation picker's pitch.
class NoxUIFormationIcon : public Component {
public:
    Ref<RectTransform> myRect;
    Ref<Text> namePlayer;
    Ref<Text> namePosition;
};

} // namespace Velmora
