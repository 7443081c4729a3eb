/*
 * Runs one instantiation at a time and keeps its result until Unload destroys it.
 */
#include "Code/Loaders/SingleAddressableLoader.h"

namespace Velmora::Loaders {

Task<> SingleAddressableLoader::Load() {
    if (isLoading())
        co_return;
    // The task is stored because isLoading asks it.
    operation = InstantiateAsync(reference);
    currentInstantiatedTheme = co_await operation.For(this);
}

void SingleAddressableLoader::Unload() {
    if (currentInstantiatedTheme)
        currentInstantiatedTheme->Destroy();
    currentInstantiatedTheme = nullptr;
}

} // namespace Velmora::Loaders
