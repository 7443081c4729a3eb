#pragma once

namespace Velmora::Content {

/// For a stadium scene: the camera switch and the pause button.
void AddInMatchBar();
void RegisterMinimap();

} // namespace Velmora::Content
