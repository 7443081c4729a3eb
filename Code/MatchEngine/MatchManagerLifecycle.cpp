/*
 * Builds a match and takes it down again. The static CreateMatch turns the request into two match
 * teams, attaches the user's input and passes the teams to the member overload, which fills the
 * sides and creates officials, statistics and scenes before the first line-up. ClearMatch undoes
 * this and ends in ResetMatchState. The details, the statistics and the player list are kept at
 * file scope, where the static accessors reach them without an instance.
 */
#include "Code/Data/FormationRules.h"
#include "Code/GameInput.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Graphics/InGameKitMaterial.h"
#include "Code/MatchEngine/Input/GeneralUserInput.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/MatchScenes/MatchSceneManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/Referee/LinemanReferee.h"
#include "Code/MatchEngine/Players/Referee/MiddleReferee.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Code/MatchEngine/Tactics/PlayableFormations.h"
#include "Platform/Core/Random.h"
#include "Platform/Services/StoredSettings.h"

namespace Velmora::MatchEngine {

namespace {

using Players::Referee::LinemanReferee, Players::Referee::MiddleReferee;
using UserSide = MatchCreateRequest::UserTeam;

constexpr Formations DefaultFormation = Formations::_4_3_3;
constexpr float LineUpSpacing = 0.75F;

std::shared_ptr<MatchDetails> currentMatchDetails;
std::unique_ptr<StatisticsManager> currentStatistics;
std::vector<PlayerBase*> allPlayers;

const ResetHook reset{[] {
    currentMatchDetails.reset();
    currentStatistics.reset();
    allPlayers.clear();
}};

Formations StoredFormation(std::string_view key) {
    // Text that names no formation gives an empty result and falls back to 4-3-3. ParametersCount
    // is an enumerator too and could be parsed, so it is turned away by name.
    const auto formation = ParseEnum<Formations>(StoredSettings::GetString(key));
    return formation && formation != Formations::ParametersCount ? *formation : DefaultFormation;
}

Task<std::shared_ptr<MatchTeam>> CreateMatchTeam(std::shared_ptr<TeamEntry> entry, bool kit, AILevel level) {
    auto team = std::make_shared<MatchTeam>();
    const TeamFormation& formation = FormationRules::GetTeamFormation(entry->Formation);
    // Slot 0 gets the number 1, and so on. The entry and the formation must both cover SquadSize
    // slots; a squad that is too short makes at() throw, which fails the whole start.
    for (int slot = 0; slot < SquadSize; ++slot)
        team->Players.push_back(
            std::make_shared<MatchPlayer>(slot + 1, entry->Players.at(slot), formation.Positions[slot]));
    team->Team = entry;
    team->Formation = entry->Formation;
    team->TeamTactics = co_await Tactics::PlayableFormations::Current()->Formations.FindAsync(entry->Formation);
    team->Kit = kit;
    entry->WearKit(kit);
    team->AILevel = level;
    co_return team;
}

// The user's own side is raised to Legendary whatever level was requested. With no user side both
// teams play at the requested level.
AILevel LevelOf(UserSide side, const MatchCreateRequest& request) {
    return side == request.userTeam ? AILevel::Legendary : request.aiLevel;
}

// Officials move through the same classes as players and so need a player record. Only height and
// weight vary, which keeps their pace equal; the number 0 lies outside the squad numbers, which
// start at 1.
std::shared_ptr<MatchPlayer> CreateRefereeRecord() {
    auto entry = std::make_shared<PlayerEntry>();
    entry->agility = 50;
    entry->acceleration = 70;
    entry->topSpeed = 70;
    entry->height = Random::Range(170, 185);
    entry->weight = Random::Range(65, 95);
    return std::make_shared<MatchPlayer>(0, std::move(entry), Positions::ST);
}

} // namespace

MatchManager::MatchManager() = default;
MatchManager::~MatchManager() = default;

const std::shared_ptr<MatchDetails>& MatchManager::CurrentMatchDetails() {
    return currentMatchDetails;
}

StatisticsManager* MatchManager::Statistics() {
    return currentStatistics.get();
}

std::span<PlayerBase* const> MatchManager::AllPlayers() {
    return allPlayers;
}

void MatchManager::OnEnable() {
    SceneObjectSingleton::OnEnable();
    EventManager::Subscribe<KickOffEvent>(this, &MatchManager::KickOff);
    EventManager::Subscribe<ThrowInEvent>(this, &MatchManager::OnThrowIn);
    EventManager::Subscribe<OutEvent>(this, &MatchManager::OnCorner);
}

// Must mirror OnEnable subscription for subscription, or a disabled manager would still be called
// for events.
void MatchManager::OnDisable() {
    EventManager::UnSubscribe<KickOffEvent>(this, &MatchManager::KickOff);
    EventManager::UnSubscribe<ThrowInEvent>(this, &MatchManager::OnThrowIn);
    EventManager::UnSubscribe<OutEvent>(this, &MatchManager::OnCorner);
}

void MatchManager::OnDestroy() {
    // The exchange empties the pointer before Dispose runs, so code called from there finds null
    // rather than an object that is half taken down. The statistics below are handled in the same
    // way.
    if (matchSceneManager)
        std::exchange(matchSceneManager, nullptr)->Dispose();
    if (currentStatistics)
        std::exchange(currentStatistics, nullptr)->Dispose();
    allPlayers.clear();
}

Task<> MatchManager::CreateMatch(std::shared_ptr<MatchDetails> details) {
    currentMatchDetails = details;
    const MatchCreateRequest& request = details->matchEvent.details;
    // The stored formations are written into the team entries first, because CreateMatchTeam takes
    // positions and tactics from there.
    details->homeTeam->Formation = StoredFormation("PLAYER_FORMATION");
    details->awayTeam->Formation = StoredFormation("OPPONENT_FORMATION");
    const auto home =
        co_await CreateMatchTeam(details->homeTeam, details->homeKitSelection, LevelOf(UserSide::Home, request));
    const auto away =
        co_await CreateMatchTeam(details->awayTeam, details->awayKitSelection, LevelOf(UserSide::Away, request));
    EventManager::Trigger(MatchDetailsEvent(details));

    MatchManager& match = *Current();
    match.AttachUserInput(request.userTeam == UserSide::Home   ? match.GameTeam1
                          : request.userTeam == UserSide::Away ? match.GameTeam2
                                                               : nullptr);
    co_await match.CreateMatch(home, away);

    // The preset waits until the overload has called SetTeam, since it is written to the match
    // team that the side was given.
    if (GameTeam* userTeam = match.UserTeam()) {
        userTeam->Team->TacticPresetType = TacticPresetTypes::Balanced;
        EventManager::Trigger(TeamChangedTactic(userTeam, TacticPresetTypes::Balanced));
    }
    // Input changes over last, when the sides, the ball and the officials are in place.
    GameInput::SwitchToMatchEngine();
}

/// Comes before the sides are built, since that gives the user's side its own kind of tactic manager.
void MatchManager::AttachUserInput(GameTeam* team) {
    // The general input is made even when nobody controls a side; only the listener depends on the
    // team.
    generalInput = std::make_unique<GeneralUserInput>(std::string(GameInput::MatchEngineMap), 0);
    userTeam = team;
    if (team)
        team->AddInputListener(0);
}

Task<> MatchManager::CreateMatch(std::shared_ptr<MatchTeam> team1, std::shared_ptr<MatchTeam> team2) {
    // The kick-off countdown announces the first whistle only at minute 0, so a value left from an
    // earlier match must go.
    SetMinutes(0);
    GameTeam1->SetTeam(team1);
    GameTeam2->SetTeam(team2);
    // Home first, then away, as AllPlayers promises. The list has to be filled before the line-ups
    // below, which walk through it.
    allPlayers = GameTeam1->GamePlayers;
    allPlayers.insert(allPlayers.end(), GameTeam2->GamePlayers.begin(), GameTeam2->GamePlayers.end());
    // Awaited here because the kick-off line-up uses the officials by index and expects all three.
    co_await CreateReferees();

    // This also sets the first half, on which the kick-off line-up bases its choice of ends.
    RandomizeKickOff();
    OriginateAll();
    PlaceBall(CentreSpot());
    // The statistics must hear of a goal before the celebration rewrites the event.
    CreateStatistics();
    matchSceneManager = std::make_unique<MatchScenes::MatchSceneManager>(*this);
    EventManager::Trigger(MatchInitializationCompletedEvent{});

    PrePositionTeamsForKickOff(false, nullptr);
    CameraSystem::Current()->FocusToBall();
    gameFinalized = false;
}

void MatchManager::CreateStatistics() {
    // The ids come from the whole squads, not from GamePlayers, so a squad member who is not on
    // the pitch is covered as well.
    std::vector<int> ids;
    for (const GameTeam* team : {GameTeam1, GameTeam2})
        for (const auto& player : team->Team->Players)
            ids.push_back(player->Player->id);
    currentStatistics = std::make_unique<StatisticsManager>(ids, *ball);
}

Task<> MatchManager::CreateReferees() {
    referees.clear();
    const auto kit = co_await Graphics::InGameKitMaterial::Current()->GetRefereeMaterial().For(this);

    // The order is fixed: the line-up sends index 0 to the near touchline, 1 to the middle and 2
    // to the far touchline, where Side is true.
    referees.push_back(std::make_unique<LinemanReferee>(CreateRefereeRecord(), nullptr, kit));
    referees.push_back(std::make_unique<MiddleReferee>(CreateRefereeRecord(), nullptr, kit));
    auto farLinesman = std::make_unique<LinemanReferee>(CreateRefereeRecord(), nullptr, kit);
    farLinesman->Side = true;
    referees.push_back(std::move(farLinesman));
}

void MatchManager::RandomizeKickOff() {
    whichTeamStarted = Random::Range(1, 3);
    halfIndex = 1;
}

void MatchManager::OriginateAll() {
    const int halfLength = fieldEndX / 2;
    // The start is half the row's width left of the middle, and lineUp steps before it places. On
    // a pitch of 100 metres with 22 players it is 50 - 0.375 * 22 = 41.75, so the players stand
    // from 42.5 to 58.25 and the officials follow from 59.
    Vector3 spot{halfLength - LineUpSpacing / 2 * allPlayers.size(), 0, fieldEndY / 3.0F};
    const auto lineUp = [&spot](PlayerBase& person) {
        spot.x += LineUpSpacing;
        person.PlayerController->SetInstantPosition(spot);
        person.PlayerController->SetInstantRotation(LookRotation(-Axis::Forward));
        person.InstantStop();
    };
    for (PlayerBase* player : allPlayers)
        lineUp(*player);
    for (const auto& referee : referees)
        lineUp(*referee);
}

void MatchManager::ClearMatch() {
    MatchFlags = {};
    // A countdown that is still waiting would otherwise place people or start play in a match that
    // has been cleared.
    InterruptRestart();
    // There are no scenes yet when a start failed on its way through CreateMatch, and that case is
    // cleared here too.
    if (matchSceneManager)
        matchSceneManager->Interrupt();
    generalInput.reset();
    GameTeam1->ClearAllInputListeners();
    GameTeam2->ClearAllInputListeners();
    for (const auto& referee : referees)
        referee->Dispose();
    referees.clear();
    ResetMatchState();
}

// Leaves the statistics to OnDestroy and keeps the match details, which stay readable after the
// match.
void MatchManager::ResetMatchState() {
    Log::Info("[MatchManager] ResetMatchState ()");
    // The ball lets go of its players while they still exist.
    PlaceBall(CentreSpot());
    activePlayer = nullptr;
    // The list holds plain pointers to the sides' players, so it is emptied before the sides are
    // cleared.
    allPlayers.clear();
    GameTeam1->Clear();
    GameTeam2->Clear();
    MatchFlags = MatchStatus::NotPlaying;
}

} // namespace Velmora::MatchEngine
