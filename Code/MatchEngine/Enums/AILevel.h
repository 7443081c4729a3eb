#pragma once

#include "Platform/Core/Enum.h"

namespace Velmora::MatchEngine::Enums {

/// How well a side plays.
enum class AILevel { Amateur, SemiPro, Professional, WorldClass, Legendary };

} // namespace Velmora::MatchEngine::Enums

namespace Velmora {
using MatchEngine::Enums::AILevel;
} // namespace Velmora
