#include "Platform/Backends/Headless/HeadlessPlatform.h"

#include "Platform/Scene/Runtime.h"

namespace Velmora {

void InstallHeadlessPlatform([[maybe_unused]] Runtime& runtime) {}

} // namespace Velmora
