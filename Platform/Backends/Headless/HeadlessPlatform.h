#pragma once

namespace Velmora {

class Runtime;

/// Installs every system in the form that needs no window, device or settings file.
void InstallHeadlessPlatform(Runtime& runtime);

} // namespace Velmora
