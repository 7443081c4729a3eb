/*
 * Flips the pause flag and announces it: a MatchPauseEvent opens the pause, a null one ends it.
 */
#include "Code/MatchEngine/MatchPause.h"

#include "Code/MatchEngine/Events/MatchFlowEvents.h"

namespace Velmora::MatchEngine {

namespace {
// Clears the flag without triggering an event.
const ResetHook reset{[] { MatchPause::SetIsPaused(false); }};
}

void MatchPause::Pause() {
    isPaused = !isPaused;
    if (isPaused)
        EventManager::Trigger(MatchPauseEvent{});
    else
        EventManager::Trigger<MatchPauseEvent>(nullptr);
}

} // namespace Velmora::MatchEngine
