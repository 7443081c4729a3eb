#pragma once

namespace Velmora::MatchEngine::MatchScenes {

enum class ESceneResult {
    BlockLogic, ///< A scene runs, and the rest of the tick does not.
    FreeLogic,  ///< A scene runs, and the tick goes on.
    Failed,     ///< The scene is idle.
};

/// A scripted stretch of the match.
class IMatchScene {
public:
    virtual ~IMatchScene() = default;

    virtual ESceneResult Update() = 0;
    /// Stops listening to the match.
    virtual void Dispose() = 0;
    /// Gives the match back at once, because the next half begins or the match is left.
    virtual void Interrupt() {}
};

} // namespace Velmora::MatchEngine::MatchScenes
