#pragma once

namespace Velmora::Content {

/// Throws a DataError that names the first file under Assets that is missing or cut short.
/// Most files are read only when first needed, which may be in mid-match, so a program asks this before it starts.
void CheckAssets();

} // namespace Velmora::Content
