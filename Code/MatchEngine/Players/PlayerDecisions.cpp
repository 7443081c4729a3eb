/*
 * Decides what a player does in each tick. Blocking animations and a difficulty roll can cancel
 * the tick, and forced behaviours take it over. Otherwise the active behaviour carries on until it
 * fails or expires, and then the list is scanned for the first one willing to act. ActiveBehaviour
 * points into the list that Behaviours builds once, so that list must outlive it.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallHitAnimations.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players {

namespace {

// Any negative value works, because expiry is tested only from 0 upwards.
constexpr float NO_EXPIRY = -1;

/// The percentage of ticks in which a player decides nothing.
constexpr int difficultySkipRate(AILevel level) {
    switch (level) {
    case AILevel::Amateur: return 80;
    case AILevel::SemiPro: return 45;
    case AILevel::Professional: return 25;
    case AILevel::WorldClass: return 5;
    case AILevel::Legendary: return 0;
    }
    return 0;
}

} // namespace

const BehaviourList& PlayerBase::Behaviours() {
    // Built on first use. The base behaviours come first and so have priority over the private
    // ones in a scan.
    if (m_behaviours.empty()) {
        m_behaviours = baseBehaviours();
        m_behaviours.Append(PrivateBehaviours());
    }
    return m_behaviours;
}

void PlayerBase::ProcessBehaviours(float time) {
    const auto& blockers = EngineOptions_BallHitAnimations::Current()->BlockBehavioursWhenThisClipsAreaPlaying;
    // The order matters: a skipped tick holds back forced behaviours as well.
    if (PlayerController->IsAnimationABlocker(blockers) || SkipsThisTick() || RunForcedBehaviours())
        return;

    // An expired behaviour is replaced in this same tick, whereas one that fails below leaves the
    // scan to a later tick.
    if (NextBehaviour >= 0 && NextBehaviour < time)
        ActiveBehaviour = nullptr;
    if (!ActiveBehaviour)
        return ScanBehaviours(time);

    if (PlayerController->IsDebuggerEnabled())
        Log::Info("[ProcessBehaviours] Active behaviour => {}", ActiveBehaviour->Name());
    if (!ActiveBehaviour->Behave(true))
        ActiveBehaviour = nullptr;
}

bool PlayerBase::SkipsThisTick() const {
    // For an amateur, a roll of 79 skips the tick and 80 does not. A rate of 0 never skips.
    return difficultySkipRate(GameTeam->Team->AILevel) > Random::Range(0, 100);
}

bool PlayerBase::RunForcedBehaviours() {
    bool anyForced = false;
    for (const auto& behaviour : Behaviours()) {
        if (!behaviour->ForceBehaviour)
            continue;
        anyForced = true;
        if (PlayerController->IsDebuggerEnabled())
            Log::Info("[ProcessBehaviours] Forced behaviour => {}", behaviour->Name());
        behaviour->Behave(behaviour.get() == ActiveBehaviour);
    }
    // True even if each forced behaviour declined to act, so forcing one suspends the normal
    // choice.
    return anyForced;
}

void PlayerBase::ScanBehaviours(float time) {
    for (const auto& behaviour : Behaviours()) {
        if (!behaviour->Behave(false))
            continue;
        ActiveBehaviour = behaviour.get();
        NextBehaviour = time + BEHAVIOUR_CHANGE_OFFSET_AS_SECONDS;
        if (PlayerController->IsDebuggerEnabled())
            Log::Info("[ProcessBehaviours] Active behaviour changed to => {}", behaviour->Name());
        return;
    }
}

void PlayerBase::ActivateBehaviour(std::string_view behaviourName) {
    Log::Info("Activate behaviour {}", behaviourName);
    const BehaviourList& behaviours = Behaviours();
    const auto found = std::ranges::find(behaviours, behaviourName, &BaseBehaviour::Name);
    if (found == behaviours.end())
        return Log::Info("Activate behaviour {} but not found in behaviour list.", behaviourName);

    // Nothing runs yet: the behaviour is continued from the next tick that is not skipped, and
    // lasts until it fails or is reset.
    ActiveBehaviour = found->get();
    NextBehaviour = NO_EXPIRY;
}

void PlayerBase::ResetBehaviours() {
    for (const auto& behaviour : Behaviours())
        behaviour->ForceBehaviour = false;
    ActiveBehaviour = nullptr;
    NextBehaviour = 0;
}

} // namespace Velmora::MatchEngine::Players
