/*
 * Keeps an assistant on his touchline, level with the offside line of the half he watches, for as
 * long as play is on.
 */
#include "Code/MatchEngine/Players/Referee/LinemanReferee.h"

namespace Velmora::MatchEngine::Players::Referee {

namespace {
constexpr float DISTANCE_TO_TOUCHLINE = 0.5F;
} // namespace

LinemanReferee::LinemanReferee(std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer, MatchEngine::GameTeam* gameTeam,
                               std::shared_ptr<Material> kitMaterial)
    : AbstractReferee(std::move(matchPlayer), gameTeam, std::move(kitMaterial)) {
    PlayerController->SetAsLineReferee();
}

void LinemanReferee::RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                                   float homeTeamOffSideLine, float awayTeamOffSideLine, const Ball& /*ball*/) {
    if (!FollowPlay(matchStatus, deltaTime))
        return;

    const Vector2 field(fieldEndX, fieldEndY);
    // Integer division: a length of 105 gives 52. The official with Side set is held between 0 and
    // 52, the other between 52 and 105, so neither follows an offside line into the other's half.
    const int half = fieldEndX / 2;
    const Vector3 post = Side ? Vector3(Clamp(awayTeamOffSideLine, 0, half), 0, field.y + DISTANCE_TO_TOUCHLINE)
                              : Vector3(Clamp(homeTeamOffSideLine, half, field.x), 0, -DISTANCE_TO_TOUCHLINE);

    // They stand on opposite touchlines and therefore face opposite ways.
    LookTo(deltaTime, Side ? -Axis::Forward : Axis::Forward);
    MoveTo(deltaTime, post, false, MovementType::BestHeCanDo);
}

} // namespace Velmora::MatchEngine::Players::Referee
