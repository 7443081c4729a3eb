#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Platform/Core/Maths.h"
#include "Platform/Scene/Runtime.h"

struct SDL_Window;

namespace Velmora {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    /// Needs no display, shows nothing, and never waits for a refresh.
    bool offscreen = false;
};

/// The window and its OpenGL ES 3.0 context. It keeps Screen at the size of its picture.
class SdlWindow final : public System {
public:
    /// Throws, with one sentence for the player, when there is no display or no OpenGL ES 3.0.
    explicit SdlWindow(const WindowOptions& options);

    void SwapBuffers();
    /// From the window's coordinates, which run down from the top left and may be coarser than pixels.
    Vector2 ToScreenPoint(int x, int y) const;

private:
    /// Keeps SDL running.
    struct Library {
        explicit Library(bool offscreen);
        ~Library();
    };

    void PollDevices() override;

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    glm::ivec2 pixelSize{0};
    std::chrono::steady_clock::time_point lastSwap;
    bool offscreen;
};

} // namespace Velmora
