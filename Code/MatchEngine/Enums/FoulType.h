#pragma once

#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Enums {

/// The restarts that share one whistle, wait and placement.
enum class FoulType {
    Foul,
    ThrowIn,
    GoalKick,
};

} // namespace Velmora::MatchEngine::Enums
