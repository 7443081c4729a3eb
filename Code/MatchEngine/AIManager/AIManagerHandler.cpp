/*
 * Chooses the computer side's tactic preset at intervals. Run waits for its time, averages the
 * behaviours' scores into a preset number, stores it on the team and announces it if it changed.
 */
#include "Code/MatchEngine/AIManager/AIManagerHandler.h"

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Tactics/TacticPresetTypes.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine::AIManager {

// The behaviours receive a handler still under construction, so their constructors may only keep
// the reference.
AIManagerHandler::AIManagerHandler(bool homeOrAway, GameTeam& gameTeam, const GameTeam& opponent)
    : gameTeam(gameTeam), opponent(opponent), homeOrAway(homeOrAway),
      managerBehaviours{std::make_unique<ConsiderPossessioning>(*this), std::make_unique<OverallCheck>(*this),
                        std::make_unique<ScoreCheck>(*this)} {}

void AIManagerHandler::Run() {
    if (Time::Now() < nextChange)
        return;
    nextChange = Time::Now() + UPDATE_TIME_OFFSET;

    const TacticPresetTypes preset = ChoosePreset();
    // exchange stores the new preset and returns the old one, so an unchanged choice triggers no
    // event.
    if (std::exchange(gameTeam.Team->TacticPresetType, preset) != preset)
        EventManager::Trigger(TeamChangedTactic(&gameTeam, preset));
}

TacticPresetTypes AIManagerHandler::ChoosePreset() const {
    constexpr int PresetCount = ToInt(TacticPresetTypes::ParameterCount);
    float sum = 0;
    for (const auto& behaviour : managerBehaviours)
        sum += behaviour->GetOffensiveness();
    // Scores of 0.5, 0.1 and 1 average 0.53; if there were five presets, that would give 2.67,
    // rounded to 3.
    const int preset = RoundToInt(sum / managerBehaviours.size() * PresetCount);
    // The average can fall below 0 or reach 1 and more, and an average of 1 would already be one
    // past the last preset.
    return static_cast<TacticPresetTypes>(std::clamp(preset, 0, PresetCount - 1));
}

} // namespace Velmora::MatchEngine::AIManager
