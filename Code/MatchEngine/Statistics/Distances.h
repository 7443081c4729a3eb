#pragma once

#include <vector>

#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"
#include "Platform/Core/Maths.h"

namespace Velmora::MatchEngine::Statistics {

/// Measures how far each player has moved since the last sample.
class DistanceSampler : public AbstractPlayerStatistics {
public:
    explicit DistanceSampler(PlayerIds ids);
    virtual ~DistanceSampler() = default;

    void Update();
    /// Starts measuring afresh from where everybody stands.
    void ResetPositions();

private:
    virtual void Add(const PlayerBase& player, float metres) = 0;

    std::vector<int> players;
    std::vector<Vector3> lastPositions;
};

class RunningDistance : public DistanceSampler {
public:
    explicit RunningDistance(PlayerIds ids);

    PerTeam<float> TeamDistances{}; ///< Metres.
    PerPlayer<float> PlayerDistances;

private:
    void Add(const PlayerBase& player, float metres) override;
};

/// Metres run with the ball at the feet.
class Dribbling : public DistanceSampler {
public:
    explicit Dribbling(PlayerIds ids);

    PerPlayer<float> PlayerDribbling;

private:
    void Add(const PlayerBase& player, float metres) override;
};

} // namespace Velmora::MatchEngine::Statistics
