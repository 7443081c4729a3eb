/*
 * Gives the turn to one match scene at a time. The scene that last returned something other than
 * Failed is updated first and keeps its turn while it goes on doing so. Once it fails, the scenes
 * are asked in array order, so the dressing-room scene goes before the goal celebration.
 */
#include "Code/MatchEngine/MatchScenes/MatchSceneManager.h"

#include "Code/MatchEngine/MatchScenes/Implementations/GoToDressingRoomScene.h"
#include "Code/MatchEngine/MatchScenes/Implementations/GoalCelebrationScene.h"

namespace Velmora::MatchEngine::MatchScenes {

MatchSceneManager::MatchSceneManager(MatchManager& match)
    : matchScenes{std::make_unique<Implementations::GoToDressingRoomScene>(match),
                  std::make_unique<Implementations::GoalCelebrationScene>(match)} {}

ESceneResult MatchSceneManager::UpdateScenes() {
    if (activeScene) {
        if (const ESceneResult result = activeScene->Update(); result != ESceneResult::Failed)
            return result;
        // The loop below starts again from the first scene, so the one that has just failed may be
        // updated twice in this tick.
        activeScene = nullptr;
    }

    for (const auto& scene : matchScenes) {
        if (const ESceneResult result = scene->Update(); result != ESceneResult::Failed) {
            activeScene = scene.get();
            return result;
        }
    }
    return ESceneResult::Failed;
}

void MatchSceneManager::Interrupt() {
    for (const auto& scene : matchScenes)
        scene->Interrupt();
}

void MatchSceneManager::Dispose() {
    for (const auto& scene : matchScenes)
        scene->Dispose();
}

} // namespace Velmora::MatchEngine::MatchScenes
