#include "Platform/Backends/Sdl/SdlWindow.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "Platform/Core/Screen.h"

#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded. Once it is gone, the leak checker takes its caches for leaks of no known origin.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Velmora {
namespace {

constexpr glm::ivec2 SmallestWindow{480, 270};
constexpr int UsualRefreshRate = 60;
/// The frame limit lies this far above the refresh rate, so that it never fights a vsync that works.
constexpr double RefreshHeadroom = 1.1;

/// With no display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
bool HasFallenBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

} // namespace

SdlWindow::Library::Library(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without it, and would complain on the terminal if it were tried.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || HasFallenBackOnNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("The game needs a display, and none could be opened.");
    }
}

SdlWindow::Library::~Library() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const WindowOptions& options)
    : library(options.offscreen), window(OpenWindow(options), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext),
      offscreen(options.offscreen) {
    if (!context)
        throw std::runtime_error(fmt::format("The game needs OpenGL ES 3.0, which is missing ({}).", SDL_GetError()));
    if (!offscreen) {
        SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }
    PollDevices();
}

void SdlWindow::PollDevices() {
    SDL_PumpEvents();
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    if (std::exchange(pixelSize, size) != size)
        Screen::Resize(size.x, size.y);
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window.get());
    if (offscreen)
        return;
    // A minimised window, or a driver without vsync, would otherwise spin.
    std::this_thread::sleep_until(lastSwap +
                                  std::chrono::duration<double>(1 / (RefreshRate(window.get()) * RefreshHeadroom)));
    lastSwap = std::chrono::steady_clock::now();
}

Vector2 SdlWindow::ToScreenPoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vector2(x, size.y - y) * Vector2(pixelSize) / Vector2(glm::max(size, 1));
}

} // namespace Velmora
