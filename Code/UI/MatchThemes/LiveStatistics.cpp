/*
 * Drives a pop-up through a cycle of rolling, showing and resting. OnFrame rolls while the panel
 * is idle; a passed roll picks a type, fills the texts and faces and makes the panel appear. Once
 * it has appeared, a timer closes it, and OnDisappeared starts the rest period before the next
 * roll. The first whistle opens the first pop-up directly, without a roll.
 */
#include "Code/UI/MatchThemes/LiveStatistics.h"

#include "Code/Data/PositionRules.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/UI/Utilities/SquadPosition.h"
#include "Code/Utilities/Extensions.h"
#include "Platform/Core/Time.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::UI::MatchThemes {

using MatchEngine::MatchManager;
using MatchEngine::Events::FinalWhistleEvent;
using MatchEngine::Events::FirstWhistleEvent;

void LiveStatistics::OnEnable() {
    Panel::OnEnable();
    EventManager::Subscribe<FirstWhistleEvent>(this, &LiveStatistics::FirstWhistle);
    EventManager::Subscribe<FinalWhistleEvent>(this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::OnDisable() {
    Panel::OnDisable();
    EventManager::UnSubscribe<FirstWhistleEvent>(this, &LiveStatistics::FirstWhistle);
    EventManager::UnSubscribe<FinalWhistleEvent>(this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::FirstWhistle(const FirstWhistleEvent&) {
    try {
        OpenStatistics(StatisticsType::PlayerToWatch);
        // Appears whatever OpenStatistics returns, since isBusy starts as true and is cleared only
        // in OnDisappeared; rolling can't begin before this pop-up has gone.
        Appear();
    } catch (const std::exception& failure) {
        Log::Info("[LiveStatistics] Could not run: {}", failure.what());
    }
}

void LiveStatistics::OnFrame() {
    Panel::OnFrame();
    if (isBusy || Time::Now() < nextCheck)
        return;
    try {
        if (CheckStatistics())
            Appear();
    } catch (const std::exception&) {
        // A pop-up is never worth disturbing the match for; the next frame rolls again.
    }
}

void LiveStatistics::OnAppearing() {
    Panel::OnAppearing();
    // Set as the appearing starts, not when it ends, so that no frame in between rolls for another
    // statistic.
    isBusy = true;
}

void LiveStatistics::OnAppeared() {
    Panel::OnAppeared();
    CloseInTime();
}

Task<> LiveStatistics::CloseInTime() {
    co_await Wait::RealSeconds(statisticsLifeTime, this);
    Disappear();
}

void LiveStatistics::OnDisappeared() {
    Panel::OnDisappeared();
    isBusy = false;
    // The rest is counted from the disappearing: gone at 100, the panel rolls again from 112.
    nextCheck = Time::Now() + timeOffsetBetweenStatisticsAsSeconds;
}

bool LiveStatistics::CheckStatistics() {
    const MatchManager* match = MatchManager::Current();
    if (!match || !HasFlag(match->MatchFlags, MatchEngine::MatchStatus::Playing))
        return false;
    // Rolls of 0 to 20 pass, which is 21 in 100. With a roll on each frame, a pass takes about
    // five frames on average once the rest is over.
    if (Random::Range(0, 100) > rollChancePercentage)
        return false;

    const std::optional<StatisticsType> type = PickType();
    if (!type)
        return false;
    // Remembered before it is opened, so a type with nothing to tell also counts as recent and the
    // next roll prefers another.
    showedStatistics.Add(*type);
    return OpenStatistics(*type);
}

std::optional<StatisticsType> LiveStatistics::PickType() const {
    // With too few options to avoid all the recent types, it avoids as many of the latest as it can.
    for (auto recent = showedStatistics.Members();; recent = recent.first(recent.size() - 1)) {
        std::vector<const StatisticsOption*> fresh;
        for (const StatisticsOption& option : options)
            if (std::ranges::count(recent, option.SType) == 0)
                fresh.push_back(&option);

        // Suppose there are three types and all are recent: the first pass finds none fresh, then
        // the last entry of the list is dropped and its type can be picked, unless it also stands
        // earlier in the list.
        if (const StatisticsOption* picked = Dropper(std::move(fresh)).Select())
            return picked->SType;
        // With no recent types left every option has been on offer, so there is nothing to pick.
        // Leaving here also keeps the loop from taking 1 off a size of 0.
        if (recent.empty())
            return std::nullopt;
    }
}

bool LiveStatistics::OpenStatistics(StatisticsType type) {
    Extensions::SetActive(regularStatistics, true);
    const std::optional<StatisticReading> reading = ReadStatistic(type);
    if (!reading)
        return false;
    const auto& [home, away] = reading->sides;
    EnableStatistics(reading->label, home.text, away.text, home.playerId, away.playerId);
    return true;
}

void LiveStatistics::EnableStatistics(std::string_view infoLocale, const std::string& homeStats,
                                      const std::string& awayStats, int homePlayerId, int awayPlayerId) {
    Log::Info("Enable Statistics {}", infoLocale);
    Nox_STATICS::updateLocalization(infoText, infoLocale);
    sides[0].Show(homeStats, homePlayerId);
    sides[1].Show(awayStats, awayPlayerId);
}

void LiveStatistics::Team::Show(const std::string& figure, int playerId) const {
    // The id is looked up among the players of both sides in the match, and the face is filled
    // before its holder is switched on.
    for (const MatchEngine::PlayerBase* player : MatchManager::AllPlayers())
        if (player->MatchPlayer->Player->id == playerId)
            generalFace.Show(*player->MatchPlayer);
    // For a figure about no single player the holder goes off, which hides a face filled in by an
    // earlier statistic.
    faceHolder->SetActive(playerId != StatisticReading::NoPlayer);
    stats->SetText(figure);
}

void LiveStatistics::PlayerFace::Show(const MatchEngine::MatchPlayer& player) const {
    overallText->SetText(std::to_string(player.Player->Overall()));
    playerName->SetText(fmt::format("{} {}", player.Number, player.Player->Name));
    Extensions::SetActive(playerHolders, true);
    // The player's position is reduced to its base position before it is shown.
    squadPosition->SetPosition(PositionRules::GetBasePosition(player.Position));
}

} // namespace Velmora::UI::MatchThemes
