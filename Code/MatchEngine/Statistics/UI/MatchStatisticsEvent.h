#pragma once

#include "Code/Events/EventManager.h"

namespace Velmora::MatchEngine::UI {

/// Opens the statistics panel; sent empty, closes it.
struct MatchStatisticsEvent : IBaseEvent {};

} // namespace Velmora::MatchEngine::UI
