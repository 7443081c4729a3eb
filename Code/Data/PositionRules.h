#pragma once

#include <array>

#include "Code/Data/Positions.h"

namespace Velmora::Data {

/// Groups each base position with its left and right variants.
class PositionRules {
public:
    static constexpr int BaseCount = 12;

    /// `CB` for `CB_L`. A mask that spans several bases comes back unchanged.
    static Positions GetBasePosition(Positions position);
    /// The mask of a base position and its variants; empty for anything that is not a base.
    static Positions GetPositions(Positions position);
    static std::array<Positions, BaseCount> GetAllPositions();
    static Positions GetRandomPosition();
};

} // namespace Velmora::Data

namespace Velmora {
using Data::PositionRules;
} // namespace Velmora
