/*
 * Owns all the statistics of a match and passes updates, resets and disposal on to them. Some
 * count through events and the rest are sampled in Update; PlayerRating blends both into one
 * figure.
 */
#include "Code/MatchEngine/Statistics/StatisticsManager.h"

#include <utility>

#include "Platform/Core/Log.h"

namespace Velmora::MatchEngine::Statistics {

namespace {

const ResetHook reset{[] { StatisticsManager::HasInstance = false; }};

// Reads without inserting, so it works on const tables and rates an unlisted id as 0.
template <class T>
float Of(const PerPlayer<T>& table, int id) {
    const auto entry = table.find(id);
    return entry == table.end() ? 0 : entry->second;
}

} // namespace

StatisticsManager::StatisticsManager(PlayerIds ids, const Ball& ball)
    : runningDistance(ids), possesioning(ball), passing(ids), shooting(ids), dribbling(ids), ballWinning(ids),
      ballLosing(ids), saves(ids) {
    // exchange sets the flag and returns its former value. A leftover instance is only logged; the
    // new one still works.
    if (std::exchange(HasInstance, true))
        Log::Error("The last one is not disposed.");
}

void StatisticsManager::Dispose() {
    // Only the members that subscribe to events need this; the distances and possession are merely
    // polled.
    passing.Dispose();
    shooting.Dispose();
    corners.Dispose();
    ballWinning.Dispose();
    ballLosing.Dispose();
    saves.Dispose();
    HasInstance = false;
}

void StatisticsManager::Update() {
    dribbling.Update();
    runningDistance.Update();
    possesioning.Update();
}

void StatisticsManager::ResetPositions() {
    // Each sampler keeps its own last positions, so both must be reset, or a jump would count as
    // metres run.
    runningDistance.ResetPositions();
    dribbling.ResetPositions();
}

float StatisticsManager::PlayerRating(int id) const {
    const float passes = Of(passing.PlayerPassing, id);
    const float completed = Of(passing.PlayerSuccesfulPasses, id);
    const float attempts = Of(shooting.PlayerAttempt, id);
    const float onTarget = Of(shooting.PlayerAttemptOnTarget, id);

    float rating = 0.01F * Of(runningDistance.PlayerDistances, id);
    rating += 0.05F * passes;
    rating += 0.15F * completed;
    rating += 0.05F * completed + passes;
    rating += 0.1F * attempts;
    rating += 0.2F * onTarget;
    rating += 0.05F * onTarget + attempts;
    rating += 2 * Of(shooting.PlayerGoal, id);
    // These metres are also in the running distance: 100 with the ball add 5 here and 1 above.
    rating += 0.05F * Of(dribbling.PlayerDribbling, id);
    rating += 0.5F * Of(ballWinning.PlayerBallWinning, id);
    // Five losses cancel one ball won.
    rating -= 0.1F * Of(ballLosing.PlayerBallLosing, id);
    rating += 2 * Of(saves.PlayerBallSave, id);
    // Rounds to one decimal: 6.84 becomes 68.4, then 68, then 6.8.
    return RoundToInt(rating * 10) / 10.0F;
}

} // namespace Velmora::MatchEngine::Statistics
