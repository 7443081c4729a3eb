#pragma once

#include "Code/Database/MatchCreateRequest.h"
#include "Code/Events/EventManager.h"

namespace Velmora::UI::MatchThemes::MatchEvents {

/// Announces a match that is being set up.
struct UpcomingMatchEvent : IBaseEvent {
    explicit UpcomingMatchEvent(MatchCreateRequest fullMatchResponse) : details(std::move(fullMatchResponse)) {}

    /// The event's own copy, which the pre-match panel completes.
    MatchCreateRequest details;
};

} // namespace Velmora::UI::MatchThemes::MatchEvents

namespace Velmora {
using UI::MatchThemes::MatchEvents::UpcomingMatchEvent;
} // namespace Velmora
