#pragma once

#include "Platform/Input/DeviceEvent.h"
#include "Tools/ScreenTour/Stage.h"
#include "Tools/ScreenTour/TourOptions.h"

namespace Velmora {
class Button;
class SceneObject;
} // namespace Velmora

namespace Velmora::UI::GamepadInput {
class ISnappable;
}

namespace Velmora::Tools {

struct ButtonGone : TourFailure {
    using TourFailure::TourFailure;
};

/// What a player does with one device, done through that device's events alone.
class Hands {
public:
    enum class Move { Pass, Shoot, Tackle, Switch };

    Hands(Stage& stage, TourDevice device) : stage(stage), device(device) {}

    /// The button of that name that a player could press now, if any. `within` narrows the search.
    static Button* Find(std::string_view name, const SceneObject* within = nullptr);
    /// Waits for the button, gets to it as the device allows, and presses it.
    void Press(std::string_view name, const SceneObject* within = nullptr);
    /// Steers the cursor of the match engine's panels to their element of that name, and presses it. Throws when the
    /// cursor points at nothing, for then nothing on those panels answers the pad or the keys.
    void PressPointed(std::string_view name, const SceneObject& within);

    /// Holds the stick or the arrows. These two take effect with the next frame.
    void Steer(Vector2 direction);
    void Make(Move move);
    void NextCamera();
    void Pause();

private:
    void Click(const Button& button);
    void ScrollTo(const Button& button);
    void NavigateTo(const Button& button);
    void PointTo(const UI::GamepadInput::ISnappable& element);
    void Tap(Device source, Control control);
    void SteerByThumb(Vector2 direction);

    Stage& stage;
    TourDevice device;
    /// With a keyboard, every other button is pressed with the mouse.
    bool mouseTurn = false;
};

} // namespace Velmora::Tools
