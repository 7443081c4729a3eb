/*
 * Defines the payloads that announce the stages and results of a match, from initialization to the
 * final whistle. The empty structs say everything by their type, while the others take their data
 * in the constructor and show it as public fields. Players, teams and match details travel as
 * shared pointers, so a payload keeps them alive for as long as it exists. The tactic change is
 * the exception, with a plain pointer to its side.
 */
#pragma once

#include <memory>

#include "Code/Events/EventManager.h"
#include "Code/MatchEngine/Forward.h"

namespace Velmora::Database {
class PlayerEntry;
class TeamEntry;
} // namespace Velmora::Database

namespace Velmora::MatchEngine::Events {

struct MatchInitializationCompletedEvent : IBaseEvent {};
struct FirstWhistleEvent : IBaseEvent {};
struct KickOffEvent : IBaseEvent {};
struct RefereeShortWhistleEvent : IBaseEvent {};
struct RefereeLongWhistleEvent : IBaseEvent {};
struct RefereeLastWhistleEvent : IBaseEvent {};
struct SkipEvent : IBaseEvent {};
/// Sent empty when play resumes.
struct MatchPauseEvent : IBaseEvent {};
/// Sent empty when the camera has no target.
struct MatchCameraActiveEvent : IBaseEvent {};

struct MatchDetailsEvent : IBaseEvent {
    // Inside the initializer the inner name is the parameter, which hides the field of the same
    // name, so the move empties the argument and not the field.
    explicit MatchDetailsEvent(std::shared_ptr<MatchDetails> matchDetails) : matchDetails(std::move(matchDetails)) {}

    std::shared_ptr<MatchDetails> matchDetails;
};

struct GameTimeEvent : IBaseEvent {
    explicit GameTimeEvent(float gameTime) : GameTime(gameTime) {}

    float GameTime; ///< Game minutes.
};

struct GoalScoredEvent : IBaseEvent {
    GoalScoredEvent(bool side, std::shared_ptr<Database::PlayerEntry> scorer, int minute)
        : Side(side), Scorer(std::move(scorer)), Minute(minute) {}

    bool Side; ///< True when the away side scored.
    std::shared_ptr<Database::PlayerEntry> Scorer;
    int Minute;
};

struct FinalWhistleEvent : IBaseEvent {
    FinalWhistleEvent(std::shared_ptr<Database::TeamEntry> homeTeam, std::shared_ptr<Database::TeamEntry> awayTeam)
        : HomeTeam(std::move(homeTeam)), AwayTeam(std::move(awayTeam)) {}

    std::shared_ptr<Database::TeamEntry> HomeTeam;
    std::shared_ptr<Database::TeamEntry> AwayTeam;
};

struct TeamChangedTactic : IBaseEvent {
    TeamChangedTactic(GameTeam* team, TacticPresetTypes tacticPreset) : Team(team), TacticPreset(tacticPreset) {}

    // Not owned: a listener that keeps it beyond the event depends on the side still existing.
    GameTeam* Team;
    TacticPresetTypes TacticPreset;
};

} // namespace Velmora::MatchEngine::Events

namespace Velmora::MatchEngine {
using namespace Events;
}
