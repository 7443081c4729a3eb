#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Platform/Core/Enum.h"

namespace Velmora::MatchEngine::Enums {

enum class MatchStatus {
    NotPlaying = 1,        ///< No match runs.
    WaitingForKickOff = 2, ///< Only the holder acts; his first kick starts play.
    Playing = 4,
    Freeze = 8,   ///< Play is stopped for a set piece or the change of ends.
    Special = 16, ///< Alone: full time. With Freeze: a goal celebration.
};

} // namespace Velmora::MatchEngine::Enums

template <>
inline constexpr bool Velmora::isFlagEnum<Velmora::MatchEngine::Enums::MatchStatus> = true;
