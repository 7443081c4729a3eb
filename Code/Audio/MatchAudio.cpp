/*
 * Wires match events to sounds by two routes. Five events go to member handlers, which play
 * buckets from this component's own bank and stay silent until it has loaded. The others go
 * through PlayOnShell straight to NoxPlayAudio, which needs neither the bank nor this object.
 * OnEnable and OnDisable both run Listen, so one table serves to subscribe and to unsubscribe, and
 * a new row is covered in both directions.
 */
#include "Code/Audio/MatchAudio.h"

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Scripts/NoxPlayAudio.h"

namespace Velmora::Audio {

using namespace MatchEngine::Events;
using GAME_AUDIO = Nox_STATICS::GAME_AUDIO;
using enum GAME_AUDIO;

namespace {

/// What is left to chance when the shell plays a sound.
enum class Varies { Nothing, Volume, VolumeAndPitch };

// Event, sound and chance are template arguments, so each row of Listen gets its own plain
// function. Its address is the same at both calls, which lets UnSubscribe name the very function
// that was subscribed.
template <class Event, GAME_AUDIO Sound, Varies Chance>
void PlayOnShell(const Event&) {
    // The second argument is random for Volume and VolumeAndPitch, the third only for
    // VolumeAndPitch; whatever does not vary is 1.
    NoxPlayAudio::playAudio(Sound, Chance == Varies::Nothing ? 1 : NoxPlayAudio::AtRandom,
                            Chance == Varies::VolumeAndPitch ? NoxPlayAudio::AtRandom : 1);
}

template <class Event, GAME_AUDIO Sound, Varies Chance>
void RouteToShell(bool isListening) {
    if (isListening)
        EventManager::Subscribe<Event>(&PlayOnShell<Event, Sound, Chance>);
    else
        EventManager::UnSubscribe<Event>(&PlayOnShell<Event, Sound, Chance>);
}

} // namespace

// The event type is deduced from the handler's parameter, so a row in Listen names only the
// handler.
template <class Event>
void MatchAudio::Route(bool isListening, void (MatchAudio::*handler)(const Event&)) {
    if (isListening)
        EventManager::Subscribe<Event>(this, handler);
    else
        EventManager::UnSubscribe<Event>(this, handler);
}

void MatchAudio::OnEnable() {
    // The base goes first because it makes the audioManager that the handlers use without a null
    // check.
    AudioMaster::OnEnable();
    Listen(true);
}

void MatchAudio::OnDisable() {
    AudioMaster::OnDisable();
    Listen(false);
}

void MatchAudio::Listen(bool isListening) {
    Route(isListening, &MatchAudio::OnBallHitNet);
    Route(isListening, &MatchAudio::OnBallHitTheWoodWork);
    Route(isListening, &MatchAudio::OnBallOutByNet);
    Route(isListening, &MatchAudio::OnKeeperSavesTheBall);
    Route(isListening, &MatchAudio::OnPlayerThrowIn);

    // clang-format off
    RouteToShell<PlayerChipShootEvent,     PLAYER_PlayerChipShoot,   Varies::VolumeAndPitch>(isListening);
    RouteToShell<PlayerControlBallEvent,   PLAYER_PlayerControlBall, Varies::VolumeAndPitch>(isListening);
    RouteToShell<PlayerCrossEvent,         PLAYER_PlayerCross,       Varies::VolumeAndPitch>(isListening);
    RouteToShell<PlayerPassEvent,          PLAYER_PlayerPass,        Varies::VolumeAndPitch>(isListening);
    RouteToShell<PlayerDisbalancedEvent,   PLAYER_PlayerDisbalanced, Varies::VolumeAndPitch>(isListening);
    RouteToShell<PlayerShootEvent,         PLAYER_PlayerShoot,       Varies::VolumeAndPitch>(isListening);
    RouteToShell<PlayerSlideTackleEvent,   PLAYER_PlayerSlideTackle, Varies::Volume>(isListening);
    RouteToShell<PlayerTackledEvent,       PLAYER_PlayerTackled,     Varies::Volume>(isListening);
    // Whistles vary in nothing, so they play with both values at 1.
    RouteToShell<RefereeLastWhistleEvent,  JUDGE_WHISTLE_LAST,       Varies::Nothing>(isListening);
    RouteToShell<RefereeLongWhistleEvent,  JUDGE_WHISTLE_LONG,       Varies::Nothing>(isListening);
    RouteToShell<RefereeShortWhistleEvent, JUDGE_WHISTLE_SHORT,      Varies::Nothing>(isListening);
    // clang-format on
}

void MatchAudio::OnBallHitNet(const BallHitNetEvent& event) {
    audioManager->Play("BallHitTheGoalNet", event.Power * BALL_HIT_GOAL_SOUND_MOD);
}

void MatchAudio::OnBallHitTheWoodWork(const BallHitTheWoodWorkEvent& event) {
    // A power of 20 gives 20 * 0.75 * 0.0275 = 0.4125, before the bucket's own volume and the
    // overall one are applied.
    audioManager->Play("BallHitTheWoodWork", Volume(event.Power * BALL_HIT_GOAL_SOUND_MOD));
}

void MatchAudio::OnBallOutByNet(const BallOutByNetEvent& event) {
    Log::Info("{}", event.Power);
    audioManager->Play("BallOutByTheNet", Volume(event.Power * BALL_HIT_GOAL_SOUND_MOD));
}

void MatchAudio::OnKeeperSavesTheBall(const KeeperSavesTheBallEvent& event) {
    audioManager->Play("GoalKeeperHoldTheBall", event.Power * BALL_CONTROL_SOUND_MOD);
}

void MatchAudio::OnPlayerThrowIn(const PlayerThrowInEvent&) {
    // The volume is a fixed 0.4; nothing in the event changes it.
    audioManager->Play("PlayerThrowIn", THROW_IN_SOUND_VOLUME);
}

} // namespace Velmora::Audio
