/*
 * Puts together the systems for a windowed game, or adds an offscreen window for drawing alone.
 * The order counts: the headless set goes in first so that the desktop systems can replace parts
 * of it, and the window comes before the input that refers to it. Settings are opened last.
 */
#include "Platform/Backends/Sdl/DesktopPlatform.h"

#include <SDL.h>

#include "Platform/Backends/Gles/GlesRenderDevice.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Platform/Backends/OpenAl/OpenAlAudio.h"
#include "Platform/Backends/Sdl/SdlHost.h"
#include "Platform/Backends/Sdl/SdlInput.h"
#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/FileSettingsStore.h"
#include "Platform/Services/StoredSettings.h"

namespace Velmora {
namespace {

SdlWindow& InstallWindow(Runtime& runtime, const WindowOptions& options) {
    SdlWindow& window = runtime.Install<SdlWindow>(options);
    // The callback keeps a reference to the window, which must therefore live as long as the
    // device may swap.
    runtime.Install<RenderDevice, GlesRenderDevice>([&window] { window.SwapBuffers(); });
    return window;
}

void OpenSettings(const std::string& folderName) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", folderName.c_str()), SDL_free);
    // A missing folder is no reason to stop: the store is left as it was and the game goes on.
    if (!folder)
        return Log::Warning("[DesktopPlatform] Settings will not be kept: {}", SDL_GetError());
    StoredSettings::Open(std::make_unique<FileSettingsStore>(std::filesystem::path(folder.get()) / "settings.json"));
}

} // namespace

void InstallDesktopPlatform(Runtime& runtime, const std::string& title, const std::string& settingsFolder) {
    // What needs no device is the same with a window as without; the rest is replaced below.
    InstallHeadlessPlatform(runtime);
    runtime.Install<SdlInput>(InstallWindow(runtime, {.title = title}));
    runtime.Install<HostSystem, SdlHost>();
    runtime.Install<AudioSystem, OpenAlAudio>();
    OpenSettings(settingsFolder);
}

void InstallOffscreenWindow(Runtime& runtime, int width, int height) {
    InstallWindow(runtime, {.size = {width, height}, .offscreen = true});
}

} // namespace Velmora
