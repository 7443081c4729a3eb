#pragma once

#include <string>

namespace Velmora {

class Runtime;

/// Installs every system as a player needs it: window, devices and the settings file, in a folder of that name.
/// Throws, with one sentence for the player, when there is no display or no OpenGL ES 3.0.
void InstallDesktopPlatform(Runtime& runtime, const std::string& title, const std::string& settingsFolder);

/// Adds drawing to a headless platform, with no need of a display.
void InstallOffscreenWindow(Runtime& runtime, int width, int height);

} // namespace Velmora
