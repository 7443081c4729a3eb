#pragma once

#include <array>

#include "Code/Data/Positions.h"

namespace Velmora::Data {

inline constexpr int SquadSize = 11;

struct TeamFormation {
    /// The position of each squad slot; slot 0 is the goalkeeper's.
    std::array<Data::Positions, SquadSize> Positions;
};

} // namespace Velmora::Data

namespace Velmora {
using Data::SquadSize;
using Data::TeamFormation;
} // namespace Velmora
