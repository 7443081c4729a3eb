/*
 * Scores a side's urge to attack from possession, team ratings and goals, each seen from the
 * handler's side. The possession and goal scores need a current match.
 */
#include "Code/MatchEngine/AIManager/ManagerBehaviours.h"

#include "Code/Database/TeamEntry.h"
#include "Code/MatchEngine/AIManager/AIManagerHandler.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"

namespace Velmora::MatchEngine::AIManager {

namespace {
constexpr int LowestPossession = 20;
/// From this goal difference on, the score can say no more.
constexpr int DecisiveLead = 9;
} // namespace

float ConsiderPossessioning::GetOffensiveness() const {
    // The flag doubles as the index: 0 for home, 1 for away.
    const int percent = MatchManager::Statistics()->possesioning.TeamPositioning[handler.homeOrAway];
    // A share of 12 percent counts as 20 and gives 0.2.
    return std::max(percent, LowestPossession) / 100.0F;
}

float OverallCheck::GetOffensiveness() const {
    // Ratings of 80 against 75 give 0.05, and the weaker side gets -0.05.
    return (handler.gameTeam.Team->Team->Overall() - handler.opponent.Team->Team->Overall()) / 100.0F;
}

float ScoreCheck::GetOffensiveness() const {
    const MatchManager& match = *MatchManager::Current();
    const int homeLead = match.homeTeamScore - match.awayTeamScore;
    const float lead = handler.homeOrAway ? -homeLead : homeLead;
    // At 3-0 the home side gets 1 - 3/9 = 0.67 and the away side 1.33. Beyond nine goals the
    // divisor grows with the lead, which keeps the result within 0 to 2.
    return 1 - lead / std::max(DecisiveLead, std::abs(homeLead));
}

} // namespace Velmora::MatchEngine::AIManager
