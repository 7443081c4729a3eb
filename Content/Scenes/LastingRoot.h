#pragma once

namespace Velmora::Content {

/// What lives from the first menu until the game is closed: input, cameras, loaders and navigation.
void CreateLastingRoot();

} // namespace Velmora::Content
