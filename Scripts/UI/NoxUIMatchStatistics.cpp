/*
 * Copies the match's statistics into rows of text and bars, once when the component starts and
 * again whenever updateStatistics is called. Each row goes through Fill, which writes both sides'
 * figures with a formatter suited to their unit and sizes the bars from the same two values.
 * Without a statistics manager the rows keep what they had.
 */
#include "Scripts/UI/NoxUIMatchStatistics.h"

#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {
namespace {

constexpr int MetresPerKilometre = 1000;

std::string Count(int value) {
    return std::to_string(value);
}

std::string Percent(int value) {
    return fmt::format("{}%", value);
}

// T is deduced from the values and from the formatter, so the two must agree: a row of floats
// needs a formatter that takes a float.
template <class T>
void Fill(const NoxUIStatisticItem& row, const std::array<T, 2>& values, std::string (*format)(T)) {
    const auto total = static_cast<float>(values[0] + values[1]);
    for (std::size_t side = 0; side < values.size(); ++side) {
        row.side[side]->SetText(format(values[side]));
        // Values of 3 and 1 fill the bars to 0.75 and 0.25. With 0 and 0 both stay empty, which
        // avoids a division by zero.
        if (row.share[side])
            row.share[side]->fillAmount = total > 0 ? static_cast<float>(values[side]) / total : 0;
    }
}

} // namespace

void NoxUIMatchStatistics::updateStatistics() {
    const MatchEngine::StatisticsManager* statistics = MatchEngine::MatchManager::Statistics();
    if (!statistics)
        return;
    Fill(stPossession, statistics->possesioning.TeamPositioning, Percent);
    Fill(stAttempts, statistics->shooting.Attempts, Count);
    Fill(stAttemptsOnTarget, statistics->shooting.AttemptsOnTarget, Count);
    Fill(stPasses, statistics->passing.Passes, Count);
    Fill(stAccuratePasses, statistics->passing.SuccesfulPasses, Count);
    Fill(stPassingPercentage, statistics->passing.PassingPercentage, Percent);
    Fill(stBallWinning, statistics->ballWinning.Winnings, Count);
    Fill(stRunningDistance, statistics->runningDistance.TeamDistances, getDistance);
    Fill(stCorners, statistics->corners.CornerCount, Count);
}

std::string NoxUIMatchStatistics::getDistance(float metres) {
    // The fraction is cut off, so 999.9 still reads 999 m.
    const int whole = static_cast<int>(metres);
    if (whole < MetresPerKilometre)
        return fmt::format("{} m", whole);
    // In whole tens of metres, so that a half always rounds up.
    const int tens = (whole + 5) / 10;
    // For 12345 metres tens is 1235, which gives 12.35 km. The padding keeps the zero in 1.05 km.
    return fmt::format("{}.{:02} km", tens / 100, tens % 100);
}

} // namespace Velmora
