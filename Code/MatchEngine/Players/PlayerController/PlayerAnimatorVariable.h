#pragma once

namespace Velmora::MatchEngine::Players::PlayerController {

/// The parameters of a footballer's animator, by name. Every ball hit has a right-footed trigger and a mirrored twin.
enum class PlayerAnimatorVariable {
    Horizontal,
    Vertical,
    MoveSpeed,
    Agility,
    IsHoldingBall,
    Pass_R,
    LongBall_R,
    Shoot_R,
    Shoot_L,
    Tackling,
    Tackled,
    ThrowInIdle,
    IsHappy,
    Struggle,
    Header_R,
    Volley_R,
    Spin,
    GroundHeader_R,
    Throw_R,
    GKJumpLeft,
    GKJumpRight,
    GKMiss,
    GKBallSave_Low,
    GKDegage_R,
    Pass_L,
    LongBall_L,
    Header_L,
    GroundHeader_L,
    Volley_L,
    Throw_L,
    GKDegage_L,
    ParameterCount,
};

} // namespace Velmora::MatchEngine::Players::PlayerController

namespace Velmora::MatchEngine {
using Players::PlayerController::PlayerAnimatorVariable;
}
