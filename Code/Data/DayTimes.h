#pragma once

#include "Platform/Core/Enum.h"

namespace Velmora::Data {

enum class DayTimes { Morning, Afternoon, Night };

} // namespace Velmora::Data

namespace Velmora {
using Data::DayTimes;
} // namespace Velmora
