/*
 * Plays the active player by simple rules, four times a real second at most. Each look picks a
 * direction to run in and at most one move, and passes both to the Hands, which turn them into
 * device events. Between looks nothing is sent, so the last steering stays in force.
 */
#include "Tools/ScreenTour/CasualPlayer.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/FocusScope.h"

namespace Velmora::Tools {
namespace {

using namespace MatchEngine;

constexpr float LookInterval = 0.25F;
constexpr float ShootingRange = 20;
constexpr float TacklingRange = 2;
constexpr float SwitchingRange = 12;
constexpr float GlanceAngle = 50;
/// He passes at one look in so many.
constexpr int LooksPerPass = 8;

} // namespace

void CasualPlayer::Update() {
    const MatchManager* match = MatchManager::Current();
    if (!match || !match->activePlayer || Time::UnscaledNow() < nextLook)
        return;
    nextLook = Time::UnscaledNow() + LookInterval;
    ++looks;
    // An empty direction lets go of the stick or the arrows, which would otherwise stay held while
    // he cannot play.
    if (FocusScope::Foremost() || match->gameFinalized || match->brenicBlock != MatchManager::BRENIC_BLOCK::NONE)
        return hands.Steer({});

    const PlayerBase& player = *match->activePlayer;
    if (match->ball->HolderPlayer() != &player) {
        const Vector3 toBall = Flat(match->ball->Position() - player.Position());
        RunTowards(toBall);
        // Between the two ranges he just runs: at a distance of 5 he neither tackles nor switches.
        if (Length(toBall) < TacklingRange)
            hands.Make(Hands::Move::Tackle);
        else if (Length(toBall) > SwitchingRange)
            hands.Make(Hands::Move::Switch);
        return;
    }

    const bool isRestart = !HasFlag(match->MatchFlags, MatchStatus::Playing);
    const Vector3 toGoal = Flat(match->GoalOf(match->OpponentOf(*match->UserTeam())).Position() - player.Position());
    // At a restart he looks all round him, since a pass needs somebody to aim at.
    RunTowards(isRestart ? Yaw(GlanceAngle * looks) * toGoal : toGoal);
    // A shot goes before a pass: in open play he shoots at every look within 20, and beyond that
    // passes at looks 8, 16 and so on.
    if (!isRestart && Length(toGoal) < ShootingRange)
        hands.Make(Hands::Move::Shoot);
    else if (isRestart || looks % LooksPerPass == 0)
        hands.Make(Hands::Move::Pass);
}

void CasualPlayer::RunTowards(Vector3 offset) {
    // Undoes the camera's turn, since the stick is read relative to the screen and the offset is
    // in world axes.
    const Vector3 onScreen = Yaw(-EulerAngles(CameraSystem::Current()->Object().Rotation()).y) * Normalized(offset);
    hands.Steer({onScreen.x, onScreen.z});
}

} // namespace Velmora::Tools
