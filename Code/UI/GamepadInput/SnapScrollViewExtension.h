#pragma once

#include "Code/Animation/AnimationQuery.h"
#include "Platform/Scene/Component.h"
#include "Platform/Widgets/PointerEvents.h"

namespace Velmora::UI::GamepadInput {

/// Notices that the user is moving a scroll view or bar, so that the cursor stops pulling it the other way.
class SnapScrollViewExtension : public Component, public IDragHandler, public IMoveHandler, public IScrollHandler {
public:
    bool IsDraggingByUser() const { return isDraggingByUser; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnMove(Vector2 direction) override;
    void OnScroll(const PointerEvent& event) override;

private:
    /// A nudge has no end of its own, so it counts as a drag for two frames.
    void NoteNudge();

    bool isDraggingByUser = false;
    AnimationQuery currentTimer;
};

} // namespace Velmora::UI::GamepadInput
