#pragma once

#include "Code/Audio/AudioMaster.h"
#include "Code/MatchEngine/Events/BallEvents.h"
#include "Code/MatchEngine/Events/PlayerEvents.h"

namespace Velmora::Audio {

/// Turns the events of a match into sounds: the ball's from its own bank, the rest through the shell's player.
class MatchAudio : public AudioMaster<MatchAudio> {
public:
    static constexpr float VELOCITY_TO_SOUND_VOLUME = 0.0275F;
    static constexpr float BALL_HIT_GOAL_SOUND_MOD = 0.75F;
    static constexpr float BALL_CONTROL_SOUND_MOD = 0.6F;
    static constexpr float THROW_IN_SOUND_VOLUME = 0.4F;

    static constexpr float Volume(float velocityMagnitude) { return velocityMagnitude * VELOCITY_TO_SOUND_VOLUME; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Subscribes to, or unsubscribes from, every event that makes a sound.
    void Listen(bool isListening);
    template <class Event>
    void Route(bool isListening, void (MatchAudio::*handler)(const Event&));

    void OnBallHitNet(const MatchEngine::Events::BallHitNetEvent& event);
    void OnBallHitTheWoodWork(const MatchEngine::Events::BallHitTheWoodWorkEvent& event);
    void OnBallOutByNet(const MatchEngine::Events::BallOutByNetEvent& event);
    void OnKeeperSavesTheBall(const MatchEngine::Events::KeeperSavesTheBallEvent& event);
    void OnPlayerThrowIn(const MatchEngine::Events::PlayerThrowInEvent& event);
};

} // namespace Velmora::Audio
