#pragma once

#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"

namespace Velmora::MatchEngine::Players::Referee {

/// An assistant: he side-steps along one half of his touchline, level with an offside line.
class LinemanReferee : public AbstractReferee {
public:
    LinemanReferee(std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer, MatchEngine::GameTeam* gameTeam,
                   std::shared_ptr<Material> kitMaterial);

    void RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                       float homeTeamOffSideLine, float awayTeamOffSideLine, const Ball& ball) override;

    bool Side = false; ///< False on the near touchline, true on the far one.
};

} // namespace Velmora::MatchEngine::Players::Referee
