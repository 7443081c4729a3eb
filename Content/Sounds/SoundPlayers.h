#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora::Content {

/// The buckets of the interface bank, for a panel's or a navigation group's sound ids.
namespace InterfaceSound {
inline constexpr const char* Appear = "PanelAppear";
inline constexpr const char* Disappear = "PanelDisappear";
inline constexpr const char* Select = "Select";
} // namespace InterfaceSound

/// Registers every clip and the template "NoxPlayAudio".
void RegisterSounds();

/// The interface bank, for the lasting root.
void AddInterfaceAudio(SceneObject& root);
/// The match's sounds and the crowd, for a stadium. Their samples are made while the match loads.
void AddStadiumAudio(SceneObject& root);
/// The crowd's roar, for the goal banner. It is an object of its own, because it outlasts the banner.
void CreateGoalRoar();

} // namespace Velmora::Content
