#pragma once

#include "Platform/Core/Enum.h"

namespace Velmora::Data {

/// The names are shown to the user and kept in the stored settings.
enum class Formations {
    _4_4_2,
    _3_5_2,
    _4_1_4_1,
    _4_3_2_1,
    _4_2_3_1_A,
    _4_2_3_1_B,
    _4_3_3,
    _4_1_3_2,
    _3_1_2_3_1,
    _3_2_1_3_1,
    _3_2_3_2,
    _3_4_3,
    _5_3_2,
    _5_4_1,
    _5_1_1_2_1_A,
    _5_1_1_2_1_B,
    _2_3_5,
    _5_2_3,
    ParametersCount,
};

inline constexpr int FormationCount = ToInt(Formations::ParametersCount);

} // namespace Velmora::Data

namespace Velmora {
using Data::Formations, Data::FormationCount;
} // namespace Velmora
