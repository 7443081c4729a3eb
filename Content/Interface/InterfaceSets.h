#pragma once

namespace Velmora {
class SceneObject;
}

namespace Velmora::Content {

/// The menus' panels.
inline constexpr const char* GeneralInterfacePath = "Interface/General";
/// The panels of a match, from its announcement until it is left.
inline constexpr const char* MatchInterfacePath = "Interface/Match";

void RegisterInterfaceSets();

/// Adds the snap manager with its cursor below the lasting root.
void AddSnapNavigation(SceneObject& lastingRoot);

} // namespace Velmora::Content
