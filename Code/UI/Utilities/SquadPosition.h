#pragma once

#include "Code/Data/Positions.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI {

/// The label of a player's position.
class SquadPosition : public Component {
public:
    Ref<Text> positionText;

    void SetPosition(Positions position) {
        positionText->SetText(position == Positions::ParametersCount ? "ALL" : ToString(position));
    }
};

} // namespace Velmora::UI
