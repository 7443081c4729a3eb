/*
 * Runs one side during a match: it builds the players from the squad, then on each tick updates
 * user input, tactics, labels, marking and finally every player. SetTeam has to come before the
 * first Behave, because it creates the tactic manager that Behave calls unchecked. The slots own
 * the players, and GamePlayers holds plain pointers to the same objects without the empty slots,
 * so both are filled and cleared together. Input listeners decide which players count as
 * user-controlled, and the marking results are left on the players themselves.
 */
#include "Code/MatchEngine/GameTeam.h"

#include "Code/Data/FormationRules.h"
#include "Code/Database/TeamEntry.h"
#include "Code/MatchEngine/AIManager/AIManagerHandler.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Input/TeamInputListener.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerSearch.h"
#include "Code/MatchEngine/Players/PlayerUI.h"
#include "Code/MatchEngine/Players/Positions/Positions.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine {

namespace {

constexpr float KeepBehaviourSeconds = 0.1F;
/// A player without physics slides to a stop with this share of the frame time.
constexpr float DisabledStopRate = 0.25F;
constexpr int MarkersPerTarget = 4;

// Wraps each class's constructor in a function of one common type, so that the table below can
// hold them all and a new position needs just one more row.
template <class PositionClass>
std::unique_ptr<PlayerBase> Make(GameTeam* team, std::shared_ptr<MatchPlayer> player, std::shared_ptr<Material> kit) {
    return std::make_unique<PositionClass>(team, std::move(player), std::move(kit));
}

namespace Class = Players::Positions;
// clang-format off
constexpr std::pair<Positions, decltype(&Make<Class::GK>)> PositionClasses[] = {
    {Positions::GK,    Make<Class::GK>},
    {Positions::LB,    Make<Class::LB>},    {Positions::RB,  Make<Class::RB>},
    {Positions::CB_L,  Make<Class::CB_L>},  {Positions::CB,  Make<Class::CB>},  {Positions::CB_R,  Make<Class::CB_R>},
    {Positions::DMF_L, Make<Class::DMF_L>}, {Positions::DMF, Make<Class::DMF>}, {Positions::DMF_R, Make<Class::DMF_R>},
    {Positions::CM_L,  Make<Class::CMF_L>}, {Positions::CM,  Make<Class::CMF>}, {Positions::CM_R,  Make<Class::CMF_R>},
    {Positions::LMF,   Make<Class::LMF>},   {Positions::RMF, Make<Class::RMF>},
    {Positions::AMF_L, Make<Class::AMF_L>}, {Positions::AMF, Make<Class::AMF>}, {Positions::AMF_R, Make<Class::AMF_R>},
    {Positions::LW,    Make<Class::LW>},    {Positions::RW,  Make<Class::RW>},
    {Positions::ST_L,  Make<Class::ST_L>},  {Positions::ST,  Make<Class::ST>},  {Positions::ST_R,  Make<Class::ST_R>},
};
// clang-format on

bool IsListenerSlot(std::string_view operation, int playerIndex) {
    // With four slots, 0 to 3 pass, while -1 and 4 are logged and refused. The callers index the
    // array without a check of their own and rely on this.
    const bool isSlot = playerIndex >= 0 && playerIndex < GameTeam::INPUT_LISTENER_SLOTS;
    if (!isSlot)
        Log::Error("[GameTeam] {} failed. Player Index cannot be bigger than {}, but given is {}", operation,
                   GameTeam::INPUT_LISTENER_SLOTS - 1, playerIndex);
    return isSlot;
}

// Filters a copy, so the caller's list keeps its players and their order.
PlayerList WithPhysics(PlayerSpan players) {
    PlayerList able(players);
    able.EraseIf([](const PlayerBase* player) { return !player->IsPhysicsEnabled(); });
    return able;
}

} // namespace

GameTeam::GameTeam() = default;
// Defined here, where the owned players, listeners and tactic manager are complete types; the
// header only forward-declares them, and a unique_ptr cannot delete an incomplete type.
GameTeam::~GameTeam() = default;

void GameTeam::OnEnable() {
    EventManager::Subscribe<PlayerControlBallEvent>(this, &GameTeam::OnBallHold);
}

void GameTeam::OnDisable() {
    // Must mirror OnEnable, or the bus would go on calling a side that is disabled.
    EventManager::UnSubscribe<PlayerControlBallEvent>(this, &GameTeam::OnBallHold);
}

void GameTeam::OnDestroy() {
    ClearAllInputListeners();
}

void GameTeam::OnBallHold(const PlayerControlBallEvent&) {
    // The event is ignored and the ball is asked instead, so this also reacts when the other
    // side's keeper has it. Once a keeper can't be challenged, the plans that this side's players
    // made for a loose ball are dropped.
    const PlayerBase* holder = MatchManager::Current()->ball->HolderPlayer();
    if (holder && holder->IsGK() && holder->IsGKUntouchable())
        for (PlayerBase* player : GamePlayers)
            player->ResetBehaviours();
}

void GameTeam::SetTeam(std::shared_ptr<MatchTeam> team) {
    Log::Info("[GameTeam] Set Team to {}", team->Team->TeamName);
    Team = std::move(team);

    const MatchManager& match = *MatchManager::Current();
    // The user's side gets a manager of its own; any other side gets the AI, which also needs to
    // know its opponent. The match must therefore already know its user team and both sides.
    if (match.UserTeam() == this)
        tacticManager = std::make_unique<AIManager::UserManager>();
    else
        tacticManager = std::make_unique<AIManager::AIManagerHandler>(TeamId == 1, *this, match.OpponentOf(*this));

    Clear();
    // Squad members beyond SquadSize get no player. A slot whose position has no class stays null,
    // which keeps the slot numbers in step with the squad.
    slots.resize(std::min<std::size_t>(Team->Players.size(), SquadSize));
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index] = CreateBasePlayer(Team->Players[index], Team->Team->team);
        Log::Info("Created player {}", index);
        if (slots[index])
            GamePlayers.push_back(slots[index].get());
        else
            Log::Error("Position {} is not implemented.",
                       FormationRules::GetTeamFormation(Team->Formation).Positions[index]);
    }
}

std::unique_ptr<PlayerBase> GameTeam::CreateBasePlayer(std::shared_ptr<MatchPlayer> matchPlayer,
                                                       Nox_STATICS::TEAMS team) {
    brenicTeam = team;
    // The table is searched from the top, and the goalkeeper's row is the one that gets the
    // keeper's kit.
    for (const auto& [position, make] : PositionClasses)
        if (position == matchPlayer->Position)
            return make(this, matchPlayer, position == Positions::GK ? gkKit : mainKit);
    return nullptr;
}

void GameTeam::Clear() {
    // Dispose needs living players, so it runs before the slots are cleared, which destroys them.
    // GamePlayers goes first so that it never points at deleted objects.
    for (PlayerBase* player : GamePlayers)
        player->Dispose();
    GamePlayers.clear();
    slots.clear();
}

void GameTeam::Behave(TickContext tick, float teamDensityX) {
    // Input is read before any player is ticked, so a change of active player already counts in
    // this tick.
    for (const auto& listener : inputListeners)
        if (listener)
            listener->Update(tick.deltaTime);

    teamDensity = teamDensityX;
    tacticManager->Run();
    // With the own goal at x 100, the ball at x 70 and a pitch 100 long, progress is 0.3. The
    // absolute value makes it work for either end. The marking below uses this fresh value.
    ballProgress = std::abs(tick.goalNet->Position().x - tick.ball->Position().x) / tick.fieldEndX;

    // Sorting and marking cost too much for every tick, so they run once a second. The timer
    // starts at zero, so the first tick with a time above zero does them at once.
    if (m_nextName < tick.time) {
        m_nextName = tick.time + NAME_TIMER_DELAYER;
        UpdateNameLabels(*tick.ball);
        UpdateMarkings(tick.opponents);
    }

    for (const auto& player : slots) {
        if (player)
            TickPlayer(*player, tick);
        else
            Log::Error("Player is null.");
    }
}

void GameTeam::TickPlayer(PlayerBase& player, TickContext& tick) {
    // The context is shared by all the players of this side, so the fields that depend on the
    // player are overwritten for each one. The status is read again too, since an earlier player's
    // action may have changed it.
    tick.isInputControlled = IsPlayerInputControlled(player);
    tick.matchStatus = MatchManager::Current()->MatchFlags;
    if (!player.IsPhysicsEnabled())
        player.Stop(tick.deltaTime * DisabledStopRate);
    // Every behaviour gets the player and the fresh context first, because both Behave and
    // ProcessBehaviours come after it.
    for (const auto& behaviour : player.Behaviours())
        behaviour->SetBehaviour(player, tick);
    player.Behave(tick);

    // During a ball-hit animation he gets neither new behaviours nor the Stop below, so the kick
    // or touch can play out.
    if (!player.IsPhysicsEnabled() || player.ballHitAnimationEvent() != BallHitAnimationEvent::None)
        return;
    // The holder may act even when his side as a whole may not move, but a freeze stops him as
    // well.
    const bool mayAct = player.IsHoldingBall() || MatchManager::CanIMove(tick.teamBehaviour);
    if (mayAct && tick.matchStatus != MatchStatus::Freeze)
        player.ProcessBehaviours(tick.time);
    else
        player.Stop(tick.deltaTime);
}

/// The second nearest keeps his label as it is, so that it does not flicker between two players.
void GameTeam::UpdateNameLabels(const Ball& ball) {
    PlayerList players(GamePlayers);
    SortBy(players,
           [&ball](const PlayerBase* player) { return Distance(player->Position(), ball.BallPosition(*player, 0)); });
    // If A leads and B overtakes him, B's label is shown and A keeps his until he drops to third,
    // so two labels can be visible for a while.
    for (std::size_t rank = 0; rank < players.size(); ++rank)
        if (rank != 1)
            players[rank]->PlayerController->UI().ShowName(rank == 0);
}

void GameTeam::UpdateMarkings(PlayerSpan opponents) {
    // Both directions are wiped first, since the passes below only add to the marker lists and
    // look for players without a target.
    for (PlayerBase* player : GamePlayers)
        player->MarkingTarget = nullptr;
    for (PlayerBase* opponent : opponents)
        opponent->Markers.Clear();

    PlayerList targets = WithPhysics(opponents);
    targets.EraseIf(std::mem_fn(&PlayerBase::IsGK));
    // The most advanced opponents come first, so they get the first choice of free markers.
    SortBy(targets, [](const PlayerBase* target) { return -target->PlayerFieldProgress(); });
    const PlayerList markers = WithPhysics(GamePlayers);

    for (PlayerBase* target : targets) {
        const PlayerList best =
            PlayerBase::BestOptionsToTargetPlayer(*target, markers, ballProgress, MarkersPerTarget, true);
        for (PlayerBase* marker : best)
            target->Markers.Add(marker);
        // All the chosen players are listed as markers, but only the first one still free takes
        // the target as his own. If A and B both get the list X, Y, then A takes X and B takes Y;
        // a third target with that list gets no one of its own.
        if (const auto idle = std::ranges::find(best, nullptr, &PlayerBase::MarkingTarget); idle != best.end())
            (*idle)->MarkingTarget = target;
    }

    if (PlayerBase* keeper = FindKeeper(opponents))
        for (PlayerBase* player : markers)
            player->Markers.Add(keeper);
}

void GameTeam::KeepPlayerBehavioursForAShortTime() {
    // This is a point in time and not a duration, so a repeated call restarts the wait instead of
    // adding to it.
    for (PlayerBase* player : GamePlayers)
        player->NextBehaviour = Time::Now() + KeepBehaviourSeconds;
}

void GameTeam::AddInputListener(int playerIndex) {
    if (!IsListenerSlot("AddInputListener", playerIndex))
        return;
    // The old listener is destroyed before the new one is built. Assigning directly would have
    // both alive for a moment on the same player index.
    RemoveInputListener(playerIndex);
    inputListeners[playerIndex] = std::make_unique<TeamInputListener>(playerIndex, *this);
    Log::Info("[GameTeam] Input listener added to the team.");
}

void GameTeam::RemoveInputListener(int playerIndex) {
    if (IsListenerSlot("RemoveInputListener", playerIndex))
        inputListeners[playerIndex].reset();
}

void GameTeam::ClearAllInputListeners() {
    for (int playerIndex = 0; playerIndex < INPUT_LISTENER_SLOTS; ++playerIndex)
        RemoveInputListener(playerIndex);
}

bool GameTeam::IsPlayerInputControlled(const PlayerBase& player) const {
    // Unused slots are null and are skipped. One listener with this active player is enough.
    return std::ranges::any_of(inputListeners,
                               [&](const auto& listener) { return listener && listener->ActivePlayer() == &player; });
}

} // namespace Velmora::MatchEngine
