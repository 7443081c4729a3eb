/*
 * Reads the stored stadium once, so that the scene changed to and the one logged afterwards are
 * the same.
 */
#include "Code/Utilities/SerializableSceneCollection.h"

#include "Scripts/Nox_STATICS.h"

namespace Velmora::Utilities {

Task<> LoadSelectedStadium() {
    const Nox_STATICS::SCENES stadium = Nox_STATICS::StoredStadium();
    co_await Nox_STATICS::changeScene(stadium);
    Log::Info("[AssetCollectionBase] Scene loaded {}", stadium);
}

} // namespace Velmora::Utilities
