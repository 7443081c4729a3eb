#pragma once

#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"

namespace Velmora::MatchEngine::Players::Referee {

/// The referee: he watches the ball from its centre-spot side.
class MiddleReferee : public AbstractReferee {
public:
    using AbstractReferee::AbstractReferee;

    void RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                       float homeTeamOffSideLine, float awayTeamOffSideLine, const Ball& ball) override;
};

} // namespace Velmora::MatchEngine::Players::Referee
