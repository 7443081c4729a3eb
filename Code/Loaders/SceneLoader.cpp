/*
 * Starts scene loads by name through the platform, either for one fixed scene or for a given
 * reference.
 */
#include "Code/Loaders/SceneLoader.h"

#include "Platform/Core/Log.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Loaders {

namespace {

constexpr Nox_STATICS::SCENES DEFAULT_SCENE_NAME = Nox_STATICS::SCENES::SCENE_MATCH_START_2;

} // namespace

Task<> SceneLoader::LoadDefaultScene() {
    co_await Scenes::Load(ToString(DEFAULT_SCENE_NAME));
}

Task<std::string> SceneLoader::LoadScene(SceneReference sceneAsset) {
    Log::Info("[SceneLoader] Load scene {}", sceneAsset.name);
    // This is no coroutine: the log line and the load request happen during the call.
    return Scenes::Load(sceneAsset.name);
}

} // namespace Velmora::Loaders
