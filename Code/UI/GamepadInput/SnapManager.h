#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Code/UI/GamepadInput/ISnappable.h"
#include "Code/Utilities/SceneObjectSingleton.h"

namespace Velmora {
class RectTransform;
struct CallbackContext;
} // namespace Velmora

namespace Velmora::Input {
class InputListener;
}

namespace Velmora::UI::GamepadInput {

class SnapScrollViewExtension;

using Snappables = std::vector<Ref<ISnappable>>;

/// Moves a cursor between the elements of the interface for a gamepad or the keys. Elements are registered in numbered
/// layers, and only the highest layer in use can be pointed at.
class SnapManager : public SceneObjectSingleton<SnapManager> {
public:
    static constexpr int MAX_LAYERS = 32;
    /// How long a scroll view follows the cursor after a jump.
    static constexpr float SNAP_FOR_SECONDS = 2;
    static constexpr float SNAP_SPEED = 10;
    static constexpr float CURSOR_SNAP_SPEED = 10;

    SnapManager();
    ~SnapManager() override;

    /// Logs the active layer's members on the next frame.
    bool debugActiveLayer = false;
    bool debugger = false;
    /// Shown while navigation runs; laid out in screen pixels.
    Ref<SceneObject> gamepadCursorPanel;
    Ref<RectTransform> gamepadCursor;
    /// Seconds for which input is locked after a jump, per pixel jumped and at least and at most.
    float snapFrequencyByDistance = 0.00015F;
    float minSnapFrequency = 0.1F;
    float maxSnapFrequency = 0.5F;
    float minInputMagnitude = 0.2F;
    /// The weight of an element's angle from the push, against its distance.
    float distanceOrAnglePower = 0.5F;
    /// Degrees off the push beyond which an element is out of the question.
    float minSnapAngle = 60;

    /// Forgets every layer and the pointed element.
    static void Clear();
    static void Enable();
    static void Disable();

    /// Adds to a layer, then points at the first of `snapRightAway` that accepts. An empty entry means "any".
    static Task<> Register(Snappables snappables, std::uint8_t layer, Snappables snapRightAway);
    static Task<> UnRegister(Snappables snappables, std::uint8_t layer, bool updateSnap);
    /// Points at the element or, without one, at where the cursor last was on the active layer or else the nearest.
    static Task<bool> AutoSnap(Ref<ISnappable> snapTo, bool force);
    /// Drops the elements that have been destroyed.
    static void FixNulls();

    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool value);
    /// Whether the control scheme in use has a stick or keys.
    bool isActivateable() const;
    bool IsInLayer(const ISnappable* snappable) const;
    bool IsActiveLayer(std::uint8_t layerId) const { return activeLayer == layerId; }
    /// The element that "Submit" would click, if any.
    ISnappable* Pointed() const;

    void UpdateActiveLayer();
    void Snap(float time, ISnappable& target);
    void SnapScrollRect(float time);
    void UpdateSnapPosition();

private:
    struct LAYER {
        bool Contains(const ISnappable* snappable) const;
        void SetLastPointed(ISnappable* snappable);

        Snappables List;
        Ref<ISnappable> LastPointed;
        bool IsEnabled = false;
        int layer = 0;
    };

    static std::array<LAYER, MAX_LAYERS>& layers();

    void OnCreate() override;
    /// Listens to the first player. A player joins when enabled, and in a scene being built every component is created
    /// before any is enabled, so the player must be created before the manager.
    void OnEnable() override;
    void OnFrame() override;

    bool OnNavigate(const CallbackContext& context);
    bool OnSubmit(const CallbackContext& context);
    void LogActiveLayer() const;
    void FollowPush(float time);
    bool WouldJumpTo(const ISnappable* snapTo, bool force) const;
    void LeavePointed();
    ISnappable* BestInDirection(Vector2 direction) const;
    ISnappable* Nearest(const LAYER& layer, const ISnappable* except) const;
    void FollowScrollRect(float time);
    bool IsUserScrolling() const;

    bool isAllowed = true;
    bool m_isEnabled = false;
    Ref<ISnappable> currentPointed;
    std::uint8_t currentPointedLayer = 0;
    /// The screen point from which directions are measured.
    Vector2 currentPointerPosition{};
    Vector2 currentPointerDirection{};
    std::unique_ptr<Velmora::Input::InputListener> inputListener;
    float nextSnap = 0;
    std::uint8_t activeLayer = 0;

    Ref<ScrollRect> scrollRect;
    Ref<SnapScrollViewExtension> scrollRectExtension;
    Ref<SnapScrollViewExtension> scrollHorizontalBarExtension;
    Ref<SnapScrollViewExtension> scrollVerticalBarExtension;
    Vector2 snappingTarget{};
    float snapFor = 0;
};

} // namespace Velmora::UI::GamepadInput
