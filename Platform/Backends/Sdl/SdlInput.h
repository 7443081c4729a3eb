#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Backends/Sdl/SdlPads.h"
#include "Platform/Scene/Runtime.h"

struct SDL_TouchFingerEvent;

namespace Velmora {

class SdlWindow;

/// Turns the window's events into device events, and closing it, or SIGTERM, into a request to quit.
class SdlInput final : public System {
public:
    explicit SdlInput(const SdlWindow& window);

private:
    /// A touchscreen and a finger on it, as SDL numbers them.
    using FingerId = std::pair<std::int64_t, std::int64_t>;

    void PollDevices() override;
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void LetGoOfFingers();

    const SdlWindow& window;
    SdlPads pads;
    /// A finger's number is its place here: the lowest that was free when it came down.
    std::vector<std::optional<FingerId>> fingers;
};

} // namespace Velmora
