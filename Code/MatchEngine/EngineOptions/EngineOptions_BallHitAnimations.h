#pragma once

#include "Code/MatchEngine/Players/PlayerController/PlayerAnimatorVariable.h"
#include "Code/Utilities/SerializableEnumDictionary.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::EngineOptions {

/// Which animation strikes the ball, and what it holds up.
class EngineOptions_BallHitAnimations : public SerializedSingletonScriptable<EngineOptions_BallHitAnimations> {
public:
    SerializableEnumDictionary<Players::PlayerController::PlayerAnimatorVariable, bool> AnimSettings;
    std::vector<std::string> BlockBehavioursWhenThisClipsAreaPlaying; ///< Clips during which nothing is decided.
    std::vector<std::string> BallHitActionBlockers;                   ///< Clips during which no kick starts.

    // Seconds for which a player of full agility is out of play afterwards.
    float BlockForVolley = 1.5F;
    float BlockForHeader = 0.75F;
    float BlockForGroundHeader = 0.25F;
    float Header_VelMulti = 0.5F;

    // Ball heights in metres.
    float BALL_HEIGHT_VOLLEY_END = 1.75F;
    float BALL_HEIGHT_VOLLEY_START = 1.5F;
    float BALL_HEIGHT_GROUND_HEADER_UNTIL = 1.1F;
    /// Seconds after taking the ball within which it is played first time.
    float SPECIAL_BALL_HIT_TIME_OFFSET = 0.2F;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine::EngineOptions

namespace Velmora::MatchEngine {
using EngineOptions::EngineOptions_BallHitAnimations;
} // namespace Velmora::MatchEngine
