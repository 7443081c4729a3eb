#pragma once

#include "Tools/MatchSim/SimOptions.h"

namespace Velmora::Tools {

/// Plays every match in a process of its own, `jobs` at a time, and prints their reports in seed order. So no match
/// can sway another, and a crash costs one line. True when all of them finished.
bool RunBatch(const SimOptions& options);

} // namespace Velmora::Tools
