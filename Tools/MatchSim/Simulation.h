#pragma once

#include "Tools/MatchSim/MatchReport.h"
#include "Tools/MatchSim/SimOptions.h"

namespace Velmora::Tools {

/// A match that has not had its final whistle after this many game seconds is given up.
inline constexpr float LongestMatch = 900;

/// Plays one match of a batch in a runtime of its own.
MatchReport SimulateMatch(const SimOptions& options, int matchIndex);

} // namespace Velmora::Tools
