#pragma once

namespace Velmora::Content {

/// The sprites "Art/<file>", "Flags/<TEAM>" (also "FLAG_<TEAM>") and "Crests/<TEAM>", the textures "Flags/<TEAM>",
/// "Crests/<TEAM>" and "CrestMasks/<TEAM>", and the materials that tint logos and kits.
void RegisterInterfaceArt();

} // namespace Velmora::Content
