/*
 * Checks that match events reach the right sounds at the right volume, using a spy in place of the
 * audio system. The fixture builds a stadium with its audio, and the tests raise events through
 * the EventManager and then read what the spy recorded. Further tests cover the limit on repeated
 * sounds, switching the component off and on, and buckets that cannot play.
 */
#include "Code/Audio/MatchAudio.h"

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Content/Sounds/SoundLibrary.h"
#include "Content/Sounds/SoundPlayers.h"
#include "Platform/Core/Random.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tests/Support/SoundSpy.h"

namespace Velmora::Testing {
namespace {

using namespace MatchEngine::Events;
using Audio::MatchAudio;
using testing::ElementsAre;
using testing::SizeIs;

// The event is captured by value, so the table can hold events of different types behind one
// signature and raise them later.
template <class Event>
std::function<void()> Raising(Event event) {
    return [event] { EventManager::Trigger(event); };
}

class MatchAudioTest : public RuntimeFixture {
protected:
    // The second at the end gives the sound bank time to load; events raised earlier might find no
    // clips.
    MatchAudioTest() {
        Content::RegisterSounds();
        SceneObject::Build("Stadium", nullptr, Content::AddStadiumAudio);
        RunFor(1);
    }

    static float BucketVolume(std::string_view id) { return MatchAudio::Current()->audioCollection->Find(id)->Volume; }

    // As a member it is installed before the constructor's body runs, so the spy is already in
    // place when the stadium is built.
    SoundSpy& spy = runtime.Install<AudioSystem, SoundSpy>();
};

TEST_F(MatchAudioTest, EachEventPlaysItsOwnSoundWithoutTouchingTheGamesDice) {
    const std::pair<std::function<void()>, std::string_view> routes[] = {
        {Raising(BallHitNetEvent(10)), "Net"},
        {Raising(BallHitTheWoodWorkEvent(10)), "Post"},
        {Raising(BallOutByNetEvent(10)), "SideNetting"},
        {Raising(KeeperSavesTheBallEvent(nullptr, 10)), "Catch"},
        {Raising(PlayerThrowInEvent(nullptr)), "Throw"},
        {Raising(PlayerChipShootEvent(nullptr)), "Chip"},
        {Raising(PlayerControlBallEvent(nullptr, 1)), "Touch"},
        {Raising(PlayerCrossEvent(nullptr, 1)), "LongBall"},
        {Raising(PlayerPassEvent(nullptr, 1)), "Pass"},
        {Raising(PlayerDisbalancedEvent(nullptr)), "Bump"},
        {Raising(PlayerShootEvent(nullptr, 1)), "Shot"},
        {Raising(PlayerSlideTackleEvent(nullptr)), "Slide"},
        {Raising(RefereeShortWhistleEvent()), "ShortWhistle"},
        {Raising(RefereeLongWhistleEvent()), "LongWhistle"},
        {Raising(RefereeLastWhistleEvent()), "FinalWhistle"},
    };

    Random::Seed(7);
    for (const auto& [raise, sound] : routes) {
        // Cleared for each route, so that the size check below counts the sounds of a single
        // event.
        spy.played.clear();
        raise();
        ASSERT_THAT(spy.played, SizeIs(1)) << sound;
        // A sound may have several takes, and any one of them will do.
        EXPECT_THAT(Content::Sounds::Takes(sound), testing::Contains(spy.played[0].clip)) << sound;
    }
    // After all these sounds the shared generator must still give the first value of a fresh one
    // with the same seed. Choosing a take must therefore draw its chance from elsewhere, or sound
    // would alter the course of the match.
    EXPECT_EQ(Random::Value(), RandomGenerator(7).Value());
}

TEST_F(MatchAudioTest, ABucketScalesWithTheImpulseAndDoesNotStack) {
    EventManager::Trigger(BallHitNetEvent(10));
    EventManager::Trigger(BallHitTheWoodWorkEvent(10));
    RunFor(0.1F);
    EventManager::Trigger(BallHitTheWoodWorkEvent(10));
    // Three events but two sounds: the second hit on the woodwork comes 0.1 seconds after the
    // first and is dropped.
    ASSERT_THAT(spy.played, SizeIs(2));
    // Both events carry the same impulse, so the factors differ by bucket. Each is multiplied by
    // the bucket's own volume, which is read from the bank so that retuning it does not break the
    // test.
    EXPECT_FLOAT_EQ(spy.played[0].volume, 7.5F * BucketVolume("BallHitTheGoalNet"));
    EXPECT_FLOAT_EQ(spy.played[1].volume, 0.20625F * BucketVolume("BallHitTheWoodWork"));

    RunFor(0.2F);
    EventManager::Trigger(BallHitTheWoodWorkEvent(10));
    // By now 0.3 seconds have passed since the hit that was heard, and the bucket plays again.
    EXPECT_THAT(spy.played, SizeIs(3));
}

TEST_F(MatchAudioTest, ItIsDeafWhileDisabledAndLoadsItsBankAgain) {
    MatchAudio::Current()->SetEnabled(false);
    // The count covers the whole EventManager, so nothing else in the fixture may be subscribed.
    EXPECT_EQ(EventManager::SubscriptionCount(), 0U);
    EXPECT_FALSE(MatchAudio::Current()->audioCollection->Find("PlayerThrowIn")->IsLoaded());

    MatchAudio::Current()->SetEnabled(true);
    // One more than the table of routes above has entries. A new subscription in MatchAudio
    // changes this number.
    EXPECT_EQ(EventManager::SubscriptionCount(), 16U);
    // Enabling starts the loading afresh, so the bank needs its second again before an event can
    // be heard.
    RunFor(1);
    EventManager::Trigger(PlayerThrowInEvent(nullptr));
    EXPECT_THAT(spy.played, SizeIs(1));
}

TEST_F(MatchAudioTest, AnEmptyOrUnknownBucketOnlyWarns) {
    auto bank = std::make_shared<AudioManager::Public::AudioCollection>();
    bank->buckets.emplace_back(std::make_shared<AudioManager::Public::AudioBucket>())->name = "Empty";
    AudioManager::Public::AudioManager manager;
    manager.LoadCollection(bank);

    // Zero is the result when nothing was played.
    EXPECT_EQ(manager.Play("Empty", 1), 0);
    EXPECT_EQ(manager.Play("Horn", 1), 0);
    // The order and number are exact: one warning for the empty bucket, then two for the unknown
    // one. A warning during the fixture's own setup would fail the test too.
    EXPECT_THAT(log.warnings, ElementsAre("[AudioAsset] has no clips.", "bucket Horn is not found in collection.",
                                          "Bucket not found Horn"));
}

} // namespace
} // namespace Velmora::Testing
