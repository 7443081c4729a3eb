#include "Content/Interface/InterfaceSets.h"

#include "Code/UI/GamepadInput/SnapManager.h"
#include "Code/UI/Utilities/DontDestroy.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {

void RegisterInterfaceSets() {
    RegisterTemplate(GeneralInterfacePath, [](SceneObject& root) { root.Add<DontDestroy>(); });
    RegisterTemplate(MatchInterfacePath, [](SceneObject& root) { root.Add<DontDestroy>(); });
}

void AddSnapNavigation(SceneObject& lastingRoot) {
    lastingRoot.AddChild("SnapManager").Add<UI::GamepadInput::SnapManager>();
}

} // namespace Velmora::Content
