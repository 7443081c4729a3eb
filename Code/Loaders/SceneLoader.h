#pragma once

#include "Platform/Scene/Scenes.h"

namespace Velmora::Loaders {

/// Each load replaces the scene that is there.
class SceneLoader {
public:
    /// The menu scene that the game returns to after a match.
    static Task<> LoadDefaultScene();
    static Task<std::string> LoadScene(SceneReference sceneAsset);
};

/// Loads a scene as soon as it starts.
class DefaultSceneLoader : public Component {
public:
    SceneReference defaultSceneAsset;

private:
    void OnStart() override { SceneLoader::LoadScene(defaultSceneAsset); }
};

} // namespace Velmora::Loaders

namespace Velmora {
using Loaders::SceneLoader, Loaders::DefaultSceneLoader;
} // namespace Velmora
