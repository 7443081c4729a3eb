/*
 * Moves a cursor between snappable elements by gamepad or keyboard. Input callbacks only record
 * the push or click the current element; the jumps for a push happen in OnFrame, which first
 * refreshes the pointer position and then looks for the best element in that direction. Snap makes
 * the switch and sets a lock, nextSnap, before the next jump. AutoSnap chooses an element without
 * a push, waiting for one if needed.
 */
#include "Code/UI/GamepadInput/SnapManager.h"

#include <utility>

#include "Code/Input/InputListener.h"
#include "Code/UI/Utilities/InteractiveInput.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/EventSystem.h"

namespace Velmora::UI::GamepadInput {

namespace {

constexpr std::array<std::string_view, 4> SchemesWithDirections{"XBoxController", "Gamepad", "Joystick",
                                                                "Keyboard&Mouse"};
constexpr int SearchIntervalMilliseconds = 2;
/// How long AutoSnap waits for an element of the layer to become snappable.
constexpr float SearchSeconds = 2;

Vector2 ScreenPoint(const ISnappable& snappable) {
    // The conversion drops z, so distances and angles are measured on the screen plane.
    return snappable.position();
}

bool IsCovered(const ISnappable& snappable) {
    return !snappable.gObject() || EventSystem::IsCovered(*snappable.gObject());
}

/// The first of the snappable members with the lowest score. A score of Infinity rules a member out.
template <class Score>
ISnappable* LowestScoring(const Snappables& members, const ISnappable* except, Score score) {
    ISnappable* best = nullptr;
    // Starting at Infinity with a strict comparison means an Infinity score can never win, and on
    // a tie the earlier member stays.
    float bestScore = Infinity;
    for (ISnappable* member : members) {
        if (!member || member == except || !member->isSnappable())
            continue;
        if (const float memberScore = score(*member); memberScore < bestScore) {
            best = member;
            bestScore = memberScore;
        }
    }
    return best;
}

} // namespace

SnapManager::SnapManager() = default;
// Defaulted here, where InputListener is a complete type, which deleting the owned listener
// requires.
SnapManager::~SnapManager() = default;

void SnapManager::OnCreate() {
    Clear();
}

void SnapManager::OnEnable() {
    SceneObjectSingleton::OnEnable();
    // The listener outlives a disable, so enabling again does not register the actions twice.
    if (inputListener)
        return;
    inputListener = std::make_unique<InputListener>("UI", 0);
    inputListener->RegisterAction("Navigate", std::bind_front(&SnapManager::OnNavigate, this));
    inputListener->RegisterAction("Submit", std::bind_front(&SnapManager::OnSubmit, this));
}

void SnapManager::Enable() {
    if (Current())
        Current()->isAllowed = true;
}

void SnapManager::Disable() {
    // Input is refused from now on, while the cursor itself is hidden by the next OnFrame.
    if (Current())
        Current()->isAllowed = false;
}

void SnapManager::SetIsEnabled(bool value) {
    m_isEnabled = value;
    if (gamepadCursorPanel)
        gamepadCursorPanel->SetActive(value);
}

bool SnapManager::isActivateable() const {
    const PlayerInput* player = inputListener ? inputListener->PlayerInput.Get() : nullptr;
    return player && std::ranges::count(SchemesWithDirections, player->currentControlScheme()) > 0;
}

ISnappable* SnapManager::Pointed() const {
    // An element that is covered or on another layer stays the current one but cannot be clicked.
    const bool isInReach = currentPointed && activeLayer == currentPointedLayer && !IsCovered(*currentPointed);
    return isInReach ? currentPointed.Get() : nullptr;
}

bool SnapManager::OnNavigate(const CallbackContext& context) {
    if (!isAllowed)
        return false;
    // While an InteractiveInput is current the push counts as zero, so the cursor stays where it
    // is.
    currentPointerDirection = Utilities::InteractiveInput::Current() ? Vector2{} : context.ReadVector2();
    // Letting go of the stick lifts the lock, so that quick taps all count.
    if (Length(currentPointerDirection) < minInputMagnitude)
        nextSnap = 0;
    return false;
}

bool SnapManager::OnSubmit(const CallbackContext& context) {
    // Takes a full press; a release or a half-pressed trigger reads below 1 and is ignored.
    if (!isAllowed || context.ReadFloat() < 1)
        return false;
    Log::Info("Submit {}", Time::Now());
    if (ISnappable* pointed = Pointed())
        pointed->OnClick();
    return false;
}

void SnapManager::OnFrame() {
    // Acts on a change only, so the cursor panel is not switched every frame.
    if (const bool shouldRun = isAllowed && isActivateable(); shouldRun != m_isEnabled)
        SetIsEnabled(shouldRun);
    if (std::exchange(debugActiveLayer, false))
        LogActiveLayer();

    const float time = Time::Now();
    // Comes before the check below, so scrolling carries on even when the cursor is off.
    SnapScrollRect(time);
    if (!m_isEnabled)
        return;

    // Must precede FollowPush, which measures from this position; the element may have moved since
    // the last frame.
    UpdateSnapPosition();
    if (time >= nextSnap)
        FollowPush(time);
}

void SnapManager::FollowPush(float time) {
    // A copy, so that blocking one axis leaves the recorded push intact. A push of (0.9, 0.2)
    // becomes (0, 0.2) and may then be too weak to jump.
    Vector2 direction = currentPointerDirection;
    if (currentPointed && currentPointed->blockHorizontalNavigation())
        direction.x = 0;
    if (Length(direction) < minInputMagnitude)
        return;
    if (ISnappable* target = BestInDirection(direction))
        Snap(time, *target);
}

ISnappable* SnapManager::BestInDirection(Vector2 direction) const {
    return LowestScoring(layers()[activeLayer].List, currentPointed, [&](const ISnappable& candidate) {
        const Vector2 delta = ScreenPoint(candidate) - currentPointerPosition;
        const float angle = Angle(delta, direction);
        // Despite its name, minSnapAngle is the widest angle allowed between the push and the
        // candidate.
        if (angle > minSnapAngle || IsCovered(candidate))
            return Infinity;
        // The weight runs from distance alone at 0 to angle alone at 1. At 0.5, an angle of 10 at
        // 200 pixels scores 105 and loses to an angle of 40 at 100 pixels, which scores 70.
        return angle * distanceOrAnglePower + Length(delta) * (1 - distanceOrAnglePower);
    });
}

// Ignores direction and cover, unlike BestInDirection.
ISnappable* SnapManager::Nearest(const LAYER& layer, const ISnappable* except) const {
    return LowestScoring(layer.List, except, [this](const ISnappable& candidate) {
        return Distance(ScreenPoint(candidate), currentPointerPosition);
    });
}

void SnapManager::UpdateSnapPosition() {
    const SceneObject* pointedObject = currentPointed ? currentPointed->gObject() : nullptr;
    if (!pointedObject)
        return;

    currentPointerPosition = ScreenPoint(*currentPointed);
    // The drawn cursor glides towards the element, while the logical position has already jumped
    // there.
    if (gamepadCursor)
        gamepadCursor->anchoredPosition =
            Lerp(gamepadCursor->anchoredPosition, currentPointerPosition, Time::Delta() * CURSOR_SNAP_SPEED);

    const SceneObject* parent = pointedObject->Parent();
    // For an element nested in another, the next push is measured from the middle of the outer
    // one. The search starts at the parent so that the element does not find itself.
    if (const ISnappable* enclosing = parent ? parent->GetInParents<ISnappable>() : nullptr)
        currentPointerPosition = ScreenPoint(*enclosing);
}

void SnapManager::LeavePointed() {
    if (!currentPointed)
        return;
    // Stored with the layer it was pointed at in, since the active layer may have changed
    // meanwhile.
    layers()[currentPointedLayer].SetLastPointed(currentPointed);
    // The pointer is cleared before the call, so code run by OnSnapLeft already sees nothing
    // pointed at.
    std::exchange(currentPointed, nullptr)->OnSnapLeft();
}

void SnapManager::Snap(float time, ISnappable& target) {
    // Must come before the layer is overwritten, because LeavePointed files the old element under
    // currentPointedLayer.
    LeavePointed();
    currentPointedLayer = activeLayer;
    Log::Info("Snapped: {}", NameOf(&target));
    currentPointed = target;
    scrollRect = target.OnSnap();
    if (scrollRect)
        FollowScrollRect(time);

    const float pixelsJumped = Distance(currentPointerPosition, ScreenPoint(target));
    // A longer jump locks longer, within the limits: at 0.001 seconds a pixel, 300 pixels give 0.3
    // seconds before clamping.
    nextSnap = time + Clamp(snapFrequencyByDistance * pixelsJumped, minSnapFrequency, maxSnapFrequency);
}

// Prefers the given target, then the layer's last pointed element, then the nearest one. False
// means that the cursor was left as it was; true means that the old element was left, even if no
// new one turned up in time.
Task<bool> SnapManager::AutoSnap(Ref<ISnappable> snapTo, bool force) {
    const Ref<SnapManager> manager = Current();
    if (!manager)
        co_return false;
    const LAYER& top = layers()[manager->activeLayer];
    if (top.List.empty() || !manager->WouldJumpTo(snapTo, force))
        co_return false;

    // Remembered because LeavePointed clears it, and the search for the nearest must pass over it.
    const Ref<ISnappable> old = manager->currentPointed;
    if (old)
        Log::Info("[SnapManager] Old pointed leaving.");
    manager->LeavePointed();

    ISnappable* target = snapTo;
    if (!target && top.Contains(top.LastPointed))
        target = top.LastPointed;

    // Unscaled time, so the wait also runs out while game time stands still.
    const float giveUpAt = Time::UnscaledNow() + SearchSeconds;
    while (!target && !(target = manager->Nearest(top, old))) {
        co_await Wait::RealMilliseconds(SearchIntervalMilliseconds, manager);
        // During the wait another snap may have happened or another layer taken over; this search
        // then gives way to it.
        const bool isOvertaken = manager->currentPointed || manager->activeLayer != top.layer;
        if (isOvertaken || Time::UnscaledNow() >= giveUpAt)
            co_return true;
    }
    manager->Snap(Time::Now(), *target);
    co_return true;
}

bool SnapManager::WouldJumpTo(const ISnappable* snapTo, bool force) const {
    if (snapTo) {
        // Force lets in a target that is not snappable now, but not one outside the layer.
        const bool isAccepted = (force || snapTo->isSnappable()) && IsInLayer(snapTo);
        if (!isAccepted && debugger)
            Log::Info("Snap target declined.");
        return isAccepted;
    }
    const SceneObject* pointedObject = currentPointed ? currentPointed->gObject() : nullptr;
    // With no target given, a jump is due when the pointed element is gone, inactive or on a layer
    // that is no longer active.
    return !(pointedObject && pointedObject->IsActiveInHierarchy() && activeLayer == currentPointedLayer);
}

} // namespace Velmora::UI::GamepadInput
