#pragma once

#include "Code/Loaders/SingleAddressableLoader.h"
#include "Code/Utilities/SceneObjectSingleton.h"

namespace Velmora::UI {

/// Holds the two interface sets: the menus' and the match's.
class UILoader : public SceneObjectSingleton<UILoader> {
public:
    SingleAddressableLoader GeneralUILoader;
    SingleAddressableLoader MatchUILoader;
};

} // namespace Velmora::UI

namespace Velmora {
using UI::UILoader;
} // namespace Velmora
