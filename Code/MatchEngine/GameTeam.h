#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Code/Data/Positions.h"
#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/TickContext.h"
#include "Platform/Core/Maths.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora {
class Material;
}

namespace Velmora::MatchEngine {

namespace AIManager {
class IManager;
}

/// One side on the pitch: its players, its tactic manager and the users who steer it.
class GameTeam : public Component {
public:
    /// Seconds between two passes over name labels and man-marking.
    static constexpr float NAME_TIMER_DELAYER = 1;
    static constexpr int INPUT_LISTENER_SLOTS = 4;

    GameTeam();
    ~GameTeam() override;

    void SetTeam(std::shared_ptr<MatchTeam> team);
    /// Null for a position that has no class.
    std::unique_ptr<PlayerBase> CreateBasePlayer(std::shared_ptr<MatchPlayer> matchPlayer, Nox_STATICS::TEAMS team);
    void Clear();

    /// The side's step of the match tick.
    void Behave(TickContext tick, float teamDensityX);
    void UpdateMarkings(std::span<PlayerBase* const> opponents);
    /// Nobody changes his mind for a moment, while a kick is prepared.
    void KeepPlayerBehavioursForAShortTime();

    /// The x around which the side gathers.
    float TeamDensity() const { return teamDensity; }
    /// 0 with the ball on the own goal line, 1 on the other.
    float BallProgress() const { return ballProgress; }

    void AddInputListener(int playerIndex);
    void RemoveInputListener(int playerIndex);
    void ClearAllInputListeners();
    bool IsPlayerInputControlled(const PlayerBase& player) const;
    /// Null for an empty slot.
    TeamInputListener* InputListenerAt(int playerIndex) const { return inputListeners.at(playerIndex).get(); }

    // Placing players (GameTeamPlacement.cpp). `goalNet` is the side's own goal.

    void PrePositionDefensiveKickOff(int fieldEndX, int fieldEndY, const GoalNet& goalNet);
    void PrePositionForOffensiveKickOff(int fieldEndX, int fieldEndY, const GoalNet& goalNet, Vector3 kickerOffset,
                                        Positions excluded);
    /// Puts the player nearest the ball beside it and gives it to him.
    void KickOffPlayer(Vector3 ballPosition, Vector3 kickerOffset, Positions excluded);
    /// `cornerKicker` is null for the defending side.
    void CornerPrePosition(PlayerBase* cornerKicker, const IFieldPositioning& positioning, int fieldEndX, int fieldEndY,
                           const GoalNet& goalNet, const Ball& ball);
    static void PutPlayerToFieldPosition(PlayerBase& player, const FieldPosition& slot, const GoalNet& goalNet,
                                         int fieldEndX, int fieldEndY, Vector3 ballPosition);
    static void lookToBall(Vector3 ballPosition, PlayerBase& player);

    std::uint16_t TeamId = 0; ///< 0 for the home side, 1 for the away side.
    std::shared_ptr<Material> mainKit;
    std::shared_ptr<Material> gkKit;

    Nox_STATICS::TEAMS brenicTeam = Nox_STATICS::TEAMS::NONE;
    std::shared_ptr<MatchTeam> Team;
    /// In the order of the squad's slots, the goalkeeper first. It holds no null.
    std::vector<PlayerBase*> GamePlayers;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBallHold(const PlayerControlBallEvent& event);

    void UpdateNameLabels(const Ball& ball);
    void TickPlayer(PlayerBase& player, TickContext& tick);
    void LineUp(const IFieldPositioning& positioning, int fieldEndX, int fieldEndY, const GoalNet& goalNet);

    std::vector<std::unique_ptr<PlayerBase>> slots;
    std::unique_ptr<AIManager::IManager> tacticManager;
    std::array<std::unique_ptr<TeamInputListener>, INPUT_LISTENER_SLOTS> inputListeners;
    float teamDensity = 0;
    float ballProgress = 0;
    float m_nextName = 0;
};

} // namespace Velmora::MatchEngine
