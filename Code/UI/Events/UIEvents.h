#pragma once

#include <memory>
#include <string>

#include "Code/Events/EventManager.h"

namespace Velmora::Database {
struct KitEntry;
}

// A trigger with a payload opens or fills the panels of its type; a trigger with none closes them.
namespace Velmora::UI::Events {

struct BigLoadingEvent : IBaseEvent {};
struct CloseAllPanelsEvent : IBaseEvent {};
struct InfoboardEvent : IBaseEvent {};
struct MainMenuEvent : IBaseEvent {};
struct MatchCompleteEvent : IBaseEvent {};
struct OptionsEvent : IBaseEvent {};
struct ShowScoreboardEvent : IBaseEvent {};
struct UIClickEvent : IBaseEvent {};
struct UIPointerEnterEvent : IBaseEvent {};
struct UIPointerExitEvent : IBaseEvent {};

struct ErrorEvent : IBaseEvent {
    explicit ErrorEvent(std::string error) : Error(std::move(error)) {}

    std::string Error;
};

struct LoadingEvent : IBaseEvent {
    LoadingEvent() = default;
    explicit LoadingEvent(std::string message) : Message(std::move(message)) {}

    /// The loading panel shows no message box when this is empty.
    std::string Message;
};

/// The kits that the two sides wear in this match.
struct MatchKitsEvent : IBaseEvent {
    MatchKitsEvent(std::shared_ptr<Database::KitEntry> homeTeamKit, std::shared_ptr<Database::KitEntry> awayTeamKit)
        : HomeTeamKit(std::move(homeTeamKit)), AwayTeamKit(std::move(awayTeamKit)) {}

    std::shared_ptr<Database::KitEntry> HomeTeamKit;
    std::shared_ptr<Database::KitEntry> AwayTeamKit;
};

} // namespace Velmora::UI::Events

namespace Velmora {
using namespace UI::Events;
} // namespace Velmora
