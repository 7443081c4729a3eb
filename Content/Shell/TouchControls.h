#pragma once

namespace Velmora::Content {

/// The stick and buttons, which for a player with keys or a pad shrink to a key to the controls.
void RegisterTouchControls();

} // namespace Velmora::Content
