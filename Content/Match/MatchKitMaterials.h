#pragma once

namespace Velmora::Content {

/// The in-match kit material asset, and the officials' material that it names.
void RegisterMatchKitMaterials();

} // namespace Velmora::Content
