#pragma once

namespace Velmora::Content {

/// The first scene (index 0), the first menu (index 1), the later menus and the three stadiums.
void RegisterScenes();

} // namespace Velmora::Content
