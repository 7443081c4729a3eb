/*
 * Steps the game and brings a match into a known state, such as in play, in the second half or
 * with the pitch cleared. StartMatch or StartPlay must come first, because the other helpers reach
 * through the current match. A wait that runs out throws, so the test stops at the step that
 * failed.
 */
#include "Tests/Support/MatchFixture.h"

#include "Scripts/NoxMatchManager.h"

namespace Velmora::Testing {

void MatchFixture::StartMatch(const MatchSetup& setup) {
    if (!game.StartMatch(setup))
        throw std::runtime_error("The match did not start.");
    // A test changes ends when it wants to, whatever it has set the clock to.
    Scenes::Find<NoxMatchManager>()->gameMoment = NoxMatchManager::GAME_MOMENT::SECOND_HALF;
}

void MatchFixture::StartPlay(const MatchSetup& setup) {
    StartMatch(setup);
    RunUntilStatus(MatchStatus::Playing);
}

void MatchFixture::ChangeEnds() {
    match().finishFirstTime();
    RunFrames(1);
    match().advanceHalfIndex();
    RunUntilStatus(MatchStatus::Playing);
}

void MatchFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        game.RunFrame();
}

void MatchFixture::RunUntil(const std::function<bool()>& isDone, float seconds) {
    if (!game.RunUntil(isDone, seconds))
        throw std::runtime_error(fmt::format("Waited {} s in vain.", seconds));
}

// Asks the game directly instead of calling RunUntil, so that the message can name both the status
// reached and the one awaited.
void MatchFixture::RunUntilStatus(MatchStatus status) {
    if (!game.RunUntil([status] { return match().MatchFlags == status; }, Patience))
        throw std::runtime_error(fmt::format("The status is {}, and never became {}.", match().MatchFlags, status));
}

void MatchFixture::Place(PlayerBase& player, Vector3 position) {
    player.InstantStop();
    player.PlayerController->SetInstantPosition(position);
}

void MatchFixture::ClearPitch() {
    ball().Release();
    // The spot moves on before each use, so the first player stands at z = 8, the second at 10 and
    // so on.
    Vector3 spot{match().CentreSpot().x, 0, 6};
    for (PlayerBase* player : MatchManager::AllPlayers()) {
        player->ClearRestartState();
        Place(*player, spot += Vector3(0, 0, 2));
    }
    statistics().ResetPositions();
}

// Holding and releasing at once makes that player the last holder. The position is set again
// afterwards because the hold comes in between, and the velocity goes last.
void MatchFixture::SendBall(PlayerBase* lastHolder, Vector3 from, Vector3 velocity) {
    match().PlaceBall(from);
    if (lastHolder) {
        ball().Hold(*lastHolder);
        ball().Release();
    }
    ball().rigidbody->SetPosition(from);
    ball().rigidbody->SetVelocity(velocity);
}

} // namespace Velmora::Testing
