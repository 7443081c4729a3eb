#pragma once

namespace Velmora::Content {

/// The tactics of each formation at "Tactics/<formation>", and the table of them all.
void RegisterTactics();

} // namespace Velmora::Content
