/*
 * Builds the object tree that outlives scene changes, with input, cameras, loaders, interface
 * sound and Boot under a root marked with DontDestroy. The loaders are given paths and not
 * objects, so what they load is named here but not built here. Navigation is added once the tree
 * is complete.
 */
#include "Content/Scenes/LastingRoot.h"

#include "Code/Boot.h"
#include "Code/GameInput.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/UI/UILoader.h"
#include "Code/UI/Utilities/DontDestroy.h"
#include "Content/Interface/InterfaceSets.h"
#include "Content/Match/CameraRig.h"
#include "Content/Match/MatchEngineObject.h"
#include "Content/Sounds/SoundPlayers.h"
#include "Input/Engine.h"
#include "Platform/Input/PlayerInput.h"

namespace Velmora::Content {

namespace {

void AddLoaders(SceneObject& root) {
    UILoader& interface = root.AddChild("UILoader").Add<UILoader>();
    interface.GeneralUILoader.reference = GeneralInterfacePath;
    interface.MatchUILoader.reference = MatchInterfacePath;
    root.AddChild("MatchEngineLoader").Add<MatchEngine::MatchEngineLoader>().loader.reference = MatchEnginePath;
}

} // namespace

// Creates a new root on each call without looking for an earlier one, so it belongs in a scene
// that is entered once.
void CreateLastingRoot() {
    SceneObject& lastingRoot = SceneObject::Build("LastingRoot", nullptr, [](SceneObject& root) {
        root.Add<DontDestroy>();
        root.AddChild("PlayerInput").Add<PlayerInput>().SetActions(Engine::Asset(), GameInput::UIMap);
        AddCameraRig(root);
        AddLoaders(root);
        AddInterfaceAudio(root);
        root.Add<Boot>();
    });
    // It listens to the player, who joins when enabled, and so must be created before it.
    AddSnapNavigation(lastingRoot);
}

} // namespace Velmora::Content
