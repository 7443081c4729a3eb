/*
 * Idles until the final whistle, then on each Update releases the ball and walks all players off.
 * The flag is never cleared, so from then on the rest of the tick stays blocked.
 */
#include "Code/MatchEngine/MatchScenes/Implementations/GoToDressingRoomScene.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/MatchManager.h"

namespace Velmora::MatchEngine::MatchScenes::Implementations {

GoToDressingRoomScene::GoToDressingRoomScene(MatchManager& match) : match(match) {
    EventManager::Subscribe<FinalWhistleEvent>(this, &GoToDressingRoomScene::FinalWhistle);
}

void GoToDressingRoomScene::Dispose() {
    EventManager::UnSubscribe<FinalWhistleEvent>(this, &GoToDressingRoomScene::FinalWhistle);
}

void GoToDressingRoomScene::FinalWhistle(const FinalWhistleEvent&) {
    isMatchCompleted = true;
}

ESceneResult GoToDressingRoomScene::Update() {
    if (!isMatchCompleted)
        return ESceneResult::Failed;
    GoToDressingRoom();
    return ESceneResult::BlockLogic;
}

void GoToDressingRoomScene::GoToDressingRoom() {
    // Repeated on each tick along with the walk, so the ball does not leave with a player.
    match.ball->Release();
    for (PlayerBase* player : MatchManager::AllPlayers())
        match.WalkOff(*player);
}

} // namespace Velmora::MatchEngine::MatchScenes::Implementations
