/*
 * Plays match scenes into a loopback recording and measures the samples a player would hear. A
 * test brings the match to some state, lets it run, and compares the loudness or peak of that
 * stretch with another stretch or with a bound. The recording is shared and is emptied when taken,
 * so what a measurement covers depends on when the last one was taken.
 */
#include "Platform/Backends/OpenAl/LoopbackAudio.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/UI/NoxUICanvasPause.h"
#include "Tests/Support/Listening.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

constexpr float WhistleHertz = 2950;
constexpr float ThumpHertz = 150;

/// Listens to what a player would hear.
class MatchMixTest : public MatchFixture {
protected:
    StereoSamples Listen(float seconds) {
        // Throws away what was recorded before, so that the result holds just the seconds run
        // here.
        audio.TakeRecording();
        RunFor(seconds);
        return audio.TakeRecording();
    }

    /// The moment before the next event of that kind, and the moment after it.
    template <class Event>
    std::pair<StereoSamples, StereoSamples> ListenAround(float seconds) {
        const EventLog<Event> events;
        RunUntil([&] { return events.Count() > 0; });
        RunFor(seconds);
        // The recording was not emptied first, so it reaches back before the event. The event must
        // come at least this many seconds after the last take for the first excerpt to be full.
        const StereoSamples heard = audio.TakeRecording();
        // Found by counting back from the end: in a recording of 3 s with 0.2 s asked for, the
        // event is put at 2.8 s less one frame.
        const float moment = SecondsOf(heard) - seconds - 1.0F / Tools::HeadlessGame::DefaultFps;
        return {Excerpt(heard, moment - seconds, seconds), Excerpt(heard, moment, seconds)};
    }

    /// Stops play with the ball at that spot, and waits for the echoes to die.
    void LeaveBallAt(Vector3 spot) {
        match().MatchFlags = MatchStatus::NotPlaying;
        match().PlaceBall(spot);
        RunFor(3);
    }

    LoopbackAudio& audio = game.runtime.Install<AudioSystem, LoopbackAudio>();
};

TEST_F(MatchMixTest, TheKickOffsWhistleAndPassStandOut) {
    StartMatch();
    const auto [beforeWhistle, whistle] = ListenAround<RefereeShortWhistleEvent>(0.2F);
    EXPECT_GT(LoudnessAround(whistle, WhistleHertz), 0.05F);
    EXPECT_GT(LoudnessAround(whistle, WhistleHertz), 10 * LoudnessAround(beforeWhistle, WhistleHertz));

    const auto [beforePass, pass] = ListenAround<PlayerPassEvent>(0.05F);
    EXPECT_GT(Peak(pass), 2 * Peak(beforePass));
    EXPECT_GT(LoudnessAround(pass, ThumpHertz), 4 * LoudnessAround(beforePass, ThumpHertz));
}

TEST_F(MatchMixTest, TheCrowdMurmursInMidfieldSwellsNearGoalAndRoarsForOne) {
    StartPlay();
    LeaveBallAt(match().CentreSpot());
    const float midfield = Loudness(Listen(2));
    LeaveBallAt({4, 0, 30});
    const float nearGoal = Loudness(Listen(2));
    EXPECT_GT(midfield, 0.01F);
    EXPECT_GT(nearGoal, 3 * midfield);

    Scenes::Find<NoxMatchManager>()->doGoal();
    EXPECT_GT(Loudness(Listen(2)), 1.4F * nearGoal);
    // With the two seconds listened to above, the next measurement covers the fourth second after
    // the goal.
    RunFor(1);
    EXPECT_GT(Loudness(Listen(1)), 1.2F * nearGoal) << "The roar must not go with the banner.";
}

TEST_F(MatchMixTest, ThePauseScreenIsSilentAndSoIsTheMenuAfterAMatch) {
    StartPlay();
    RunFor(2);
    NoxUICanvasPause::Open();
    RunFor(0.5F);
    EXPECT_LT(Peak(Listen(2)), 1e-4F);

    Scenes::Find<NoxUICanvasPause>()->ResumeMatch();
    RunFor(0.5F);
    EXPECT_GT(Loudness(Listen(1)), 0.01F);

    game.UnloadMatch();
    RunFor(2);
    EXPECT_LT(Peak(Listen(1)), 1e-4F);
}

TEST_F(MatchMixTest, AWholeMatchNeverClipsAndFindsEverySound) {
    StartMatch();
    RunUntil(
        [&] {
            // The condition also does the skipping, each time it is checked, so that the run can
            // get past half-time.
            game.SkipHalfTimeScreen();
            return match().gameFinalized;
        },
        600);
    RunFor(5);

    const StereoSamples heard = audio.TakeRecording();
    OfferToListener(heard, "Match");
    EXPECT_LT(Peak(heard), 1.0001F);
    EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("not found"))));
}

} // namespace
} // namespace Velmora::Testing
