/*
 * Turns drags, moves and scrolls into one flag, which SnapManager reads to stop following. A drag
 * is closed by its end event, a nudge by a timer.
 */
#include "Code/UI/GamepadInput/SnapScrollViewExtension.h"

#include "Code/Animation/AnimationActions/TimerAction.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

namespace Velmora::UI::GamepadInput {

void SnapScrollViewExtension::OnBeginDrag(const PointerEvent&) {
    Log::Info("Drag start.");
    isDraggingByUser = true;
}

void SnapScrollViewExtension::OnEndDrag(const PointerEvent&) {
    isDraggingByUser = false;
    Log::Info("Drag end.");
}

bool SnapScrollViewExtension::OnMove(Vector2) {
    Log::Info("Moving.");
    NoteNudge();
    return false;
}

void SnapScrollViewExtension::OnScroll(const PointerEvent&) {
    Log::Info("Scrolling.");
    NoteNudge();
}

void SnapScrollViewExtension::NoteNudge() {
    isDraggingByUser = true;
    // The timer of the previous nudge must not run on, or it would lower the flag too early while
    // nudges keep coming.
    currentTimer.Stop();
    currentTimer = TimerAction(2 * Time::Delta()).GetQuery();
    currentTimer.Start(*this, [this] { isDraggingByUser = false; });
}

} // namespace Velmora::UI::GamepadInput
