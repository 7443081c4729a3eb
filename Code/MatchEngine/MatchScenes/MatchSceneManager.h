#pragma once

#include <array>
#include <memory>

#include "Code/MatchEngine/Forward.h"
#include "Code/MatchEngine/MatchScenes/IMatchScene.h"

namespace Velmora::MatchEngine::MatchScenes {

/// Runs at most one scene a tick. A scene that has begun keeps its turn until it is idle again.
class MatchSceneManager {
public:
    explicit MatchSceneManager(MatchManager& match);

    ESceneResult UpdateScenes();
    void Interrupt();
    void Dispose();

private:
    IMatchScene* activeScene = nullptr;
    std::array<std::unique_ptr<IMatchScene>, 2> matchScenes;
};

} // namespace Velmora::MatchEngine::MatchScenes
