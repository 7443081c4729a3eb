/*
 * Turns the user's button and stick events into requests on the active player. RegisterActions
 * binds each action name to a handler. The pass, shot, cross and tackle handlers check for a pause
 * and for a player who can be steered before they trigger a behaviour on him. The stick is only
 * stored, for Update to act on later, and the tactic buttons act on the team without either check.
 */
#include "Code/MatchEngine/Input/TeamInputListener.h"

#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputCrossBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputShootBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputShortPassBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputTackleBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputThroughtPassBehaviour.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Input {

using namespace Players::Behaviours;
using namespace Players::InputBehaviours;

namespace {

// An analogue button counts only at the end of its travel; a release or a half press does not.
bool IsFullyPressed(const CallbackContext& context) {
    return context.ReadFloat() == 1;
}

} // namespace

void TeamInputListener::RegisterActions() {
    const auto bind = [this](std::string_view action, auto handler) {
        // Fixes this as the first argument, so that a member function serves as a handler taking
        // only the context.
        RegisterAction(action, std::bind_front(handler, this));
    };
    bind("Move", &TeamInputListener::MoveInput);
    bind("ChangePlayer", &TeamInputListener::ChangePlayerInput);
    bind("Pass", &TeamInputListener::PassInput);
    bind("ThroughtPass", &TeamInputListener::ThroughtPass);
    bind("Tackle", &TeamInputListener::TackleInput);
    bind("Shoot", &TeamInputListener::ShootInput);
    bind("Cross", &TeamInputListener::CrossInput);
    bind("ChangeTacticHigh", &TeamInputListener::ChangeTacticHighInput);
    bind("ChangeTacticLow", &TeamInputListener::ChangeTacticLowInput);
}

/// A request that is under way is never replaced.
template <class T>
void TeamInputListener::ActivatePlayerBehaviour() {
    if (m_ActivePlayer->ActiveBehaviourAs<IInputBehaviour>())
        return;
    // The player must exist and own a T, for neither is checked here. The trigger is set before
    // activation, so the behaviour is already triggered when it becomes active.
    m_ActivePlayer->FindBehaviour<T>()->SetIsTriggered(true);
    Log::Info("[TeamInputListener]{}", TypeName<T>());
    m_ActivePlayer->ActivateBehaviour(TypeName<T>());
}

template <class T>
void TeamInputListener::DectivatePlayerBehaviour() {
    // Needs an active player, but not one who can be steered.
    m_ActivePlayer->FindBehaviour<T>()->SetIsTriggered(false);
    m_ActivePlayer->ResetBehaviours();
}

bool TeamInputListener::MoveInput(const CallbackContext& context) {
    // Stored even during a pause, so that a stick moved meanwhile is up to date when play resumes.
    stick = context.ReadVector2();
    return !MatchPause::IsPaused();
}

bool TeamInputListener::ChangePlayerInput(const CallbackContext& context) {
    if (MatchPause::IsPaused())
        return false;
    // A release or half press changes nobody but is still consumed.
    if (IsFullyPressed(context)) {
        Log::Info("[TeamInputListener] Change Player");
        AssignPlayer();
    }
    return true;
}

bool TeamInputListener::PassInput(const CallbackContext& context) {
    if (MatchPause::IsPaused())
        return false;
    if (IsFullyPressed(context) && IsControllable())
        ActivatePlayerBehaviour<InputShortPassBehaviour>();
    return true;
}

bool TeamInputListener::ShootInput(const CallbackContext& context) {
    if (MatchPause::IsPaused())
        return false;
    if (IsFullyPressed(context) && IsControllable())
        ActivatePlayerBehaviour<InputShootBehaviour>();
    return true;
}

bool TeamInputListener::ThroughtPass(const CallbackContext&) {
    if (MatchPause::IsPaused())
        return false;
    if (!IsControllable())
        return true;
    // Left unconsumed without the ball, whereas TackleInput declines while he has it, so the two
    // can share a button.
    if (!m_ActivePlayer->IsHoldingBall())
        return false;
    ActivatePlayerBehaviour<InputThroughtPassBehaviour>();
    return true;
}

bool TeamInputListener::CrossInput(const CallbackContext& context) {
    if (MatchPause::IsPaused())
        return false;
    if (!IsControllable())
        return true;
    // Here a release is left unconsumed too, unlike in PassInput and ShootInput.
    if (!IsFullyPressed(context) || !m_ActivePlayer->IsHoldingBall())
        return false;
    ActivatePlayerBehaviour<InputCrossBehaviour>();
    return true;
}

bool TeamInputListener::TackleInput(const CallbackContext& context) {
    if (MatchPause::IsPaused())
        return false;
    if (IsControllable() && m_ActivePlayer->IsHoldingBall())
        return false;

    // Both edges matter, since letting go ends the tackle request. A press while he cannot be
    // steered matches neither branch, yet is consumed.
    if (context.IsPressed() && IsControllable()) {
        Log::Info("[TackleInput] Tackle on");
        ActivatePlayerBehaviour<InputTackleBehaviour>();
    } else if (!context.IsPressed() && m_ActivePlayer) {
        // Also while he is down: most buttons are let go in the middle of the slide.
        Log::Info("[TackleInput] Tackle off");
        DectivatePlayerBehaviour<InputTackleBehaviour>();
    }
    return true;
}

bool TeamInputListener::ChangeTacticHighInput(const CallbackContext&) {
    UpdateTactic(true);
    return true;
}

bool TeamInputListener::ChangeTacticLowInput(const CallbackContext&) {
    UpdateTactic(false);
    return true;
}

void TeamInputListener::UpdateTactic(bool increase) {
    // Relies on the presets being numbered from 0 without a gap, with Offensive last.
    constexpr int Last = ToInt(TacticPresetTypes::Offensive);
    GameTeam* team = MatchManager::Current()->UserTeam();
    TacticPresetTypes& preset = team->Team->TacticPresetType;
    const int next = ToInt(preset) + (increase ? 1 : -1);
    // Wraps at both ends: were Last 4, up from 4 gives 5 and so 0, and down from 0 gives -1 and so
    // 4. Assigning through the reference changes the team itself, before the event goes out.
    preset = static_cast<TacticPresetTypes>(next < 0 ? Last : next > Last ? 0 : next);
    EventManager::Trigger(TeamChangedTactic(team, preset));
}

} // namespace Velmora::MatchEngine::Input
