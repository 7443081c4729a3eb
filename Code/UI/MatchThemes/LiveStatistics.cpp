#include "Code/UI/MatchThemes/LiveStatistics.h"

#include "Code/Data/PositionRules.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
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
    nextCheck = Time::Now() + timeOffsetBetweenStatisticsAsSeconds;
}

bool LiveStatistics::CheckStatistics() {
    const MatchManager* match = MatchManager::Current();
    if (!match || !HasFlag(match->MatchFlags, MatchEngine::MatchStatus::Playing))
        return false;
    if (Random::Range(0, 100) > rollChancePercentage)
        return false;

    const std::optional<StatisticsType> type = PickType();
    if (!type)
        return false;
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

        if (const StatisticsOption* picked = Dropper(std::move(fresh)).Select())
            return picked->SType;
        if (recent.empty())
            return std::nullopt;
    }
}

bool LiveStatistics::OpenStatistics(StatisticsType type) {
    Extensions::SetActive(regularStatistics, true);
    const std::optional<StatisticReading> reading = ReadStatistic(type);
    if (reading)
        EnableStatistics(*reading);
    return reading.has_value();
}

void LiveStatistics::EnableStatistics(const StatisticReading& reading) {
    Log::Info("Enable Statistics {}", reading.label);
    Nox_STATICS::updateLocalization(infoText, reading.label);
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const StatisticReading::Side& figure = reading.sides[side];
        if (figure.player)
            sides[side].generalFace.Show(*figure.player);
        sides[side].faceHolder->SetActive(figure.player != nullptr);
        sides[side].stats->SetText(figure.text);
    }
}

void LiveStatistics::PlayerFace::Show(const MatchEngine::MatchPlayer& player) const {
    overallText->SetText(std::to_string(player.Player->Overall()));
    playerName->SetText(fmt::format("{} {}", player.Number, player.Player->Name));
    Extensions::SetActive(playerHolders, true);
    squadPosition->SetPosition(PositionRules::GetBasePosition(player.Position));
}

} // namespace Velmora::UI::MatchThemes
