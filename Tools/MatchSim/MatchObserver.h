#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Platform/Core/Ref.h"
#include "Tools/MatchSim/MatchReport.h"

namespace Velmora::Tools {

/// Watches a running match and fills in its report.
class MatchObserver : public Tracked {
public:
    MatchObserver(MatchEngine::MatchManager& match, MatchReport& report);

    /// After every frame.
    void Sample();
    /// Copies the game's own records, once the match is over.
    void Conclude();

private:
    void CountSetPiece(MatchEngine::FoulType type);
    void CountOffside(const MatchEngine::GameTeam& kickers);
    void MeasureStall();
    void Digest(Vector3 position);

    MatchEngine::MatchManager& match;
    MatchReport& report;
    float startTime;
    Vector3 stallSpot;
    float stallStart = 0;
};

} // namespace Velmora::Tools
