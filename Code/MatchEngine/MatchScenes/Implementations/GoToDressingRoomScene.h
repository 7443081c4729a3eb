#pragma once

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/MatchEngine/MatchScenes/IMatchScene.h"

namespace Velmora::MatchEngine::MatchScenes::Implementations {

/// After the final whistle the players walk off, and nothing else happens any more.
class GoToDressingRoomScene : public IMatchScene {
public:
    explicit GoToDressingRoomScene(MatchManager& match);

    ESceneResult Update() override;
    void Dispose() override;

private:
    void FinalWhistle(const FinalWhistleEvent& event);
    void GoToDressingRoom();

    MatchManager& match;
    bool isMatchCompleted = false;
};

} // namespace Velmora::MatchEngine::MatchScenes::Implementations
