#pragma once

#include "Code/Input/InputListener.h"
#include "Code/MatchEngine/Forward.h"
#include "Platform/Core/Maths.h"

namespace Velmora::MatchEngine::Input {

class InputPointer;

/// The user's hold on one side: whom he steers, what his buttons ask of that player, and the arrow that marks him.
class TeamInputListener final : public InputListener {
public:
    static constexpr Vector3 inputWorldOffset{0, 2, 0}; ///< From the active player's feet to the arrow.
    static constexpr float MOVE_DEADZONE = 0.3F;

    struct ArrowPose {
        Vector2 position; ///< In pixels.
        Quaternion rotation;
    };

    TeamInputListener(int playerIndex, GameTeam& gameTeam);
    ~TeamInputListener() override;

    PlayerBase* ActivePlayer() const { return m_ActivePlayer; }
    void SetActivePlayer(PlayerBase* player);

    /// Once a tick, before the side's players run.
    void Update(float deltaTime);
    /// Takes over the outfield player who has the ball, or else another who is well placed to win it.
    void AssignPlayer();
    /// Steps through the tactic presets, round and round.
    static void UpdateTactic(bool increase);

    /// Over that screen point and pointing down; or, when it is out of view, at the screen's edge and pointing at it.
    static ArrowPose GetArrowIndicatorPositionAndAngle(Vector3 screenPoint);

private:
    // The handlers return whether they consumed the action.
    bool MoveInput(const CallbackContext& context);
    bool ChangePlayerInput(const CallbackContext& context);
    bool PassInput(const CallbackContext& context);
    bool ThroughtPass(const CallbackContext& context);
    bool TackleInput(const CallbackContext& context);
    bool ShootInput(const CallbackContext& context);
    bool CrossInput(const CallbackContext& context);
    bool ChangeTacticHighInput(const CallbackContext& context);
    bool ChangeTacticLowInput(const CallbackContext& context);
    void RegisterActions();

    template <class T>
    void ActivatePlayerBehaviour();
    template <class T>
    void DectivatePlayerBehaviour();

    bool IsControllable() const;
    bool IsOwnOutfielder(const PlayerBase* player) const;
    void UpdateDirection();
    void Steer(float deltaTime);
    void PlaceArrow() const;

    Ref<PlayerBase> m_ActivePlayer;
    GameTeam& gameTeam;
    /// As last reported. A held key reports only once, so it is kept even while nobody can follow it.
    Vector2 stick;
    Vector3 direction;            ///< The stick on the pitch; zero while nobody can be steered.
    Vector3 m_lastValidDirection; ///< Where a pass goes when the stick is at rest.
    Ref<InputPointer> inputPointer;
};

} // namespace Velmora::MatchEngine::Input
