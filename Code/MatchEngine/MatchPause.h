#pragma once

namespace Velmora::MatchEngine {

/// Opens and closes the pause panel and makes the user's match input inert. It does not stop the match.
class MatchPause {
public:
    static bool IsPaused() { return isPaused; }
    static void SetIsPaused(bool value) { isPaused = value; }
    /// Toggles the pause.
    static void Pause();

private:
    static inline bool isPaused = false;
};

} // namespace Velmora::MatchEngine
