#pragma once

#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Tactics {

/// A side's attitude, from the most cautious to the boldest.
enum class TacticPresetTypes {
    ParkTheBus,
    Defensive,
    CounterAttack,
    Balanced,
    HighPressure,
    Offensive,
    ParameterCount, ///< None chosen yet.
};

} // namespace Velmora::MatchEngine::Tactics
