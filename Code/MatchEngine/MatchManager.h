#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "Code/Data/Positions.h"
#include "Code/MatchEngine/Enums/FoulType.h"
#include "Code/MatchEngine/Enums/MatchStatus.h"
#include "Code/MatchEngine/Events/MatchEvents.h"
#include "Code/MatchEngine/Tactics/TeamBehaviour.h"
#include "Code/Utilities/SceneObjectSingleton.h"

namespace Velmora {
struct PhysicsMaterial;
}

namespace Velmora::MatchEngine {

namespace MatchScenes {
class MatchSceneManager;
}
namespace Statistics {
class StatisticsManager;
}
using Statistics::StatisticsManager;

/// Owns one running match: its clock, its status, its restarts and the tick that moves everybody.
class MatchManager : public SceneObjectSingleton<MatchManager> {
public:
    using MatchDetails = MatchEngine::MatchDetails;
    using Action = std::function<void()>;

    enum class BRENIC_BLOCK { NONE, HALF_TIME };

    MatchManager();
    ~MatchManager() override;

    /// Of the running match, or else of the last one.
    static const std::shared_ptr<MatchDetails>& CurrentMatchDetails();
    /// Null outside a match.
    static StatisticsManager* Statistics();
    /// The home side's players, then the away side's.
    static std::span<PlayerBase* const> AllPlayers();

    // State and clock (MatchManager.cpp)

    float minutes() const { return m_minutes; }
    void SetMinutes(float value);
    Vector2 SizeOfField() const { return Vector2(fieldEndX, fieldEndY); }
    Vector3 CentreSpot() const { return {fieldEndX * 0.5F, 0, fieldEndY * 0.5F}; }
    /// The side that the user controls, or null.
    GameTeam* UserTeam() const { return userTeam; }
    /// The near linesman, the referee and the far linesman; none outside a match.
    std::span<const std::unique_ptr<AbstractReferee>> Referees() const { return referees; }
    GameTeam& OpponentOf(const GameTeam& team) const { return &team == GameTeam1 ? *GameTeam2 : *GameTeam1; }
    GoalNet& GoalOf(const GameTeam& team) const { return &team == GameTeam1 ? *goalNet1 : *goalNet2; }

    static TeamBehaviour GetTeamEvent(const GameTeam& team);
    static bool CanIMove(TeamBehaviour teamBehaviour);
    /// Whether a ball in the goal at that end (`GoalEvent::HomeOrAway`) counts for the away side.
    bool IsAwayGoal(bool homeOrAway) const { return halfIndex == 1 ? homeOrAway : !homeOrAway; }
    /// Null only for a side without players.
    PlayerBase* GoalScorer(int scorerTeamId) const;
    bool IsInGoalSpot(Vector3 position, int teamId) const;
    void SetGoalColliders(bool isOn);
    void SetOutColliders(bool isOn);

    /// Everybody decides again at once.
    void ResetBehaviours();
    void DelayBehaviourSelectionByReactionSkill();
    /// A timer in real seconds that ends with the match.
    void WaitForMoment(float seconds, Action onCompleted);

    /// From now on the tick only walks everybody off.
    void finishFirstTime();
    /// Ends the break: the sides change ends and line up for the kick-off.
    void advanceHalfIndex();
    /// One step of the way to the tunnel.
    void WalkOff(PlayerBase& person) const;

    // Creation and teardown (MatchManagerLifecycle.cpp)

    static Task<> CreateMatch(std::shared_ptr<MatchDetails> details);
    Task<> CreateReferees();
    void RandomizeKickOff();
    /// Lines everybody up in one row.
    void OriginateAll();
    void ClearMatch();
    void ResetMatchState();

    // Restarts (MatchManagerKickOff.cpp, MatchManagerSetPieces.cpp)

    /// Gives up the restart that is under way, if any: its pending steps never run. Every stoppage begins with this.
    void InterruptRestart();
    /// The action as a step of the present restart: it does nothing once that has been interrupted.
    Action RestartStep(Action action);
    /// Puts the ball at rest on a spot, with nobody holding or having touched it.
    void PlaceBall(Vector3 spot);

    /// After a goal the side that conceded kicks off; otherwise the home side in odd halves.
    void PrePositionTeamsForKickOff(bool halfTime, GameTeam* scorerTeam);
    Task<> StartKickoffCounter();
    void KickOff(const KickOffEvent& event);

    /// A free kick, throw-in or goal kick. A player whose position is all that `excluded` holds does not take it.
    void Foul(FoulType type, Vector3 position, GameTeam& awardedTeam, Positions excluded,
              Action onCameraTransition = {});
    void OnThrowIn(const ThrowInEvent& event);
    void OnCorner(const OutEvent& event);
    void GoalKick(int outIndex);
    void Corner(int outIndex);
    /// The side that attacks the end of a corner index.
    GameTeam& AttackingTeamAt(int outIndex) const;

    /// Raises the flag for those of the side who stand offside.
    void AssignOffsides(const GameTeam& team, const PlayerBase* except);
    void ResetOffsides();

    // Scene data. Everything it points at belongs to the match-engine object, as the manager does.

    int fieldEndX = 0;                        ///< Pitch length in metres.
    int fieldEndY = 0;                        ///< Pitch width in metres, along z.
    int refereeWhistleForKickOffDelay = 1000; ///< Real milliseconds from the line-up to the whistle.
    int kickOffAfterMilliSecs = 1000;         ///< And from the whistle to the kick-off.
    float matchSpeed = 0.5F;                  ///< Game minutes per scaled second.
    GameTeam* GameTeam1 = nullptr;            ///< Home.
    GameTeam* GameTeam2 = nullptr;            ///< Away.
    GoalNet* goalNet1 = nullptr;              ///< The home side's own goal; the two are exchanged at half time.
    GoalNet* goalNet2 = nullptr;
    Ball* ball = nullptr;
    SceneObject* offsideLine1 = nullptr; ///< Its x is the line that the home defence holds.
    SceneObject* offsideLine2 = nullptr;
    SceneObject* densityPoint1 = nullptr;
    SceneObject* densityPoint2 = nullptr;
    std::array<SceneObject*, 4> cornerSpots{};   ///< By corner index.
    std::array<SceneObject*, 4> goalKickSpots{}; ///< By corner index.
    std::vector<SceneObject*> celebrationPoints;
    Bounds goal1SpotCollider; ///< The goal areas.
    Bounds goal2SpotCollider;
    Rect goalNet1Rect; ///< Their outlines in x and z, as a guide for whoever lays out a ground.
    Rect goalNet2Rect;
    std::shared_ptr<PhysicsMaterial> PlayerColliderMaterial;

    // The state of play.

    MatchStatus MatchFlags = MatchStatus::NotPlaying;
    BRENIC_BLOCK brenicBlock = BRENIC_BLOCK::NONE;
    int homeTeamScore = 0;
    int awayTeamScore = 0;
    int halfIndex = 0;                  ///< 1 in the first half.
    int whichTeamStarted = 0;           ///< 1 for home, 2 for away.
    PlayerBase* activePlayer = nullptr; ///< The player whom the user steers.
    bool isThrowIn = false;             ///< From the award until somebody runs for the thrown ball.
    bool gameFinalized = false;

    /// Announces every free kick, throw-in and goal kick as it is awarded.
    Signal<FoulType, const GameTeam&> OnSetPieceAwarded;

private:
    struct SetPiece {
        FoulType type;
        Vector3 position;
        GameTeam* awardedTeam;
        Positions excluded;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void WalkOffAtHalfTime();
    void UpdateOffsideLine(const GameTeam& team);
    SceneObject& OffsideLineOf(const GameTeam& team) const {
        return &team == GameTeam1 ? *offsideLine1 : *offsideLine2;
    }
    bool IsOddHalf() const { return halfIndex % 2 != 0; }
    /// The side that defends the goal at x = 0.
    GameTeam& LeftEndTeam() const { return IsOddHalf() ? *GameTeam1 : *GameTeam2; }
    float DensityOf(const GameTeam& team) const;
    /// False once it has blown the final whistle.
    bool AdvanceClock();
    void BlowFinalWhistle();
    void TickTeams();
    void TickReferees();
    TickContext TickFor(const GameTeam& team) const;

    Task<> CreateMatch(std::shared_ptr<MatchTeam> team1, std::shared_ptr<MatchTeam> team2);
    void CreateStatistics();
    void AttachUserInput(GameTeam* team);

    void ClearRestartState();
    void PlaceRefereesForKickOff();
    void StopPlayFor(Action setUp);
    void CutAndResume();
    void SetUpSetPiece(const SetPiece& setPiece, const Action& onCameraTransition);
    void PlaceTeam(const SetPiece& setPiece, GameTeam& team);
    void PlaceTaker(const SetPiece& setPiece);
    void SetUpCorner(int outIndex);
    void LeaveCornerCamera();
    GameTeam& ThrowInTeam(Vector3 position) const;

    float m_minutes = 0;
    GameTeam* userTeam = nullptr;
    std::vector<std::unique_ptr<AbstractReferee>> referees;
    std::unique_ptr<MatchScenes::MatchSceneManager> matchSceneManager;
    std::unique_ptr<GeneralUserInput> generalInput;
    int restartNumber = 0; ///< Counts the stoppages, so that a late step can tell that its restart is over.
    std::optional<std::string> cameraBeforeCorner;
};

} // namespace Velmora::MatchEngine
