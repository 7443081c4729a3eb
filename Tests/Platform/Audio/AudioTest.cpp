/*
 * Plays generated tones into a loopback recording and judges them by peak, by loudness around a
 * frequency and by the source's own time. Tones of different pitch let a test tell which sound it
 * hears when several are in play. The fixture's backend can be unplugged by a test, and the last
 * test uses one that never had a device.
 */
#include "Platform/Audio/AudioListener.h"
#include "Platform/Backends/OpenAl/LoopbackAudio.h"
#include "Tests/Support/Listening.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

// A peak below this, 80 dB under full scale, counts as silence.
constexpr float Silence = 1e-4F;

AudioClipPtr Tone(float hertz, float seconds) {
    constexpr int SampleRate = 32000;
    StereoSamples sound{SampleRate};
    // Each frame adds the same value for left and right, so one second makes 32000 frames and
    // 64000 samples.
    for (int frame = 0; frame < seconds * SampleRate; ++frame)
        sound.interleaved.insert(sound.interleaved.end(), 2, 0.9F * std::sin(2 * Pi * hertz * frame / SampleRate));
    // The samples are captured by value, so they live as long as the clip and can be rendered
    // again.
    return std::make_shared<AudioClip>(AudioClip{seconds, [sound] { return sound; }});
}

class UnpluggableAudio : public LoopbackAudio {
public:
    bool IsConnected() const override { return isPluggedIn; }

    bool isPluggedIn = true;
};

class AudioTest : public RuntimeFixture {
protected:
    AudioTest() { source.clip = Tone(1000, 1); }

    StereoSamples Listen(float seconds) {
        audio.TakeRecording();
        RunFor(seconds);
        return audio.TakeRecording();
    }

    // Declared ahead of the source, so the backend is installed before the source is spawned.
    UnpluggableAudio& audio = runtime.Install<AudioSystem, UnpluggableAudio>();
    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, AClipPlaysAtItsVolumeAndPitchUntilItEndsOrLoops) {
    // Pitch changes speed as well as frequency: the 1000 Hz tone is heard at 2000 Hz, and 0.2 s of
    // play moves the source's time to 0.4 s.
    source.pitch = 2;
    source.Play();
    const StereoSamples full = Listen(0.2F);
    EXPECT_GT(LoudnessAround(full, 2000), 0.9F * Loudness(full));
    EXPECT_NEAR(source.time(), 0.4F, 0.01F);

    source.volume = 0.5F;
    EXPECT_NEAR(Loudness(Listen(0.2F)) / Loudness(full), 0.5F, 0.05F);
    // In all 0.55 s have now run, which at double speed is 1.1 s, more than the clip's one second.
    RunFor(0.15F);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(Peak(Listen(0.1F)), Silence);

    source.loop = true;
    source.Play();
    RunFor(3);
    EXPECT_GT(Loudness(Listen(0.1F)), 0.1F);
    source.Object().Destroy();
    RunFor(0.05F);
    EXPECT_LT(Peak(Listen(0.1F)), Silence);
}

TEST_F(AudioTest, APitchOfZeroIsStillHeardAndEnds) {
    source.pitch = 0;
    source.Play();
    // Zero is raised to the lowest pitch, so the tone is heard that much lower and lasts that much
    // longer. It must have ended after 1.8 s in all.
    EXPECT_GT(LoudnessAround(Listen(0.5F), 1000 * AudioSystem::LowestPitch), 0.3F);
    RunFor(1.3F);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, NeitherAHugeVolumeNorAPileOfSoundsClips) {
    // Together these ask for 6 * 7.5 * 0.9 = 40.5 times full scale.
    for (int count = 0; count < 6; ++count)
        source.PlayOneShot(source.clip, 7.5F);
    RunFor(0.1F);
    const StereoSamples pile = Listen(0.5F);
    EXPECT_LT(Peak(pile), 1.0001F);
    // A sine's root mean square is 0.707 of its peak. Cutting its tops off would flatten the wave
    // and bring the ratio nearer to 1.
    EXPECT_NEAR(Loudness(pile) / Peak(pile), std::sqrt(0.5F), 0.02F) << "The tone is no longer a sine.";
}

TEST_F(AudioTest, APauseHoldsEverySoundButAMenusClick) {
    source.Play();
    RunFor(0.5F);
    AudioListener::SetPause(true);
    // Started during the pause, so it has to wait as well; its 3000 Hz are looked for after the
    // pause is lifted.
    source.PlayOneShot(Tone(3000, 0.3F));
    RunFor(0.05F);
    EXPECT_LT(Peak(Listen(2)), Silence);
    EXPECT_NEAR(source.time(), 0.5F, 0.01F);

    const AudioClipPtr click = Tone(500, 0.1F);
    click->ignoresPause = true;
    source.PlayOneShot(click);
    EXPECT_GT(LoudnessAround(Listen(0.1F), 500), 0.2F);

    AudioListener::SetPause(false);
    const StereoSamples resumed = Listen(0.25F);
    EXPECT_GT(LoudnessAround(resumed, 1000), 0.2F);
    EXPECT_GT(LoudnessAround(resumed, 3000), 0.2F);
}

TEST_F(AudioTest, ASoundAtAPointComesFromItsSideAndFadesWithDistance) {
    // The listener now faces along +x, which puts +z on its left and -z on its right.
    Spawn<AudioListener>().Object().SetRotation(Yaw(90));
    const auto earsFor = [&](Vector3 point) {
        AudioSource::PlayClipAtPoint(Tone(1000, 0.2F), point);
        const StereoSamples heard = Listen(0.4F);
        Vector2 ears;
        // Samples alternate between left and right, so even indices add to x and odd ones to y.
        for (std::size_t index = 0; index < heard.interleaved.size(); ++index)
            ears[static_cast<int>(index % 2)] += std::abs(heard.interleaved[index]);
        return ears;
    };

    const Vector2 nearOnTheLeft = earsFor({0, 0, 10});
    const Vector2 farOnTheRight = earsFor({0, 0, -60});
    EXPECT_GT(nearOnTheLeft.x, 2 * nearOnTheLeft.y);
    EXPECT_GT(farOnTheRight.y, 2 * farOnTheRight.x);
    EXPECT_GT(nearOnTheLeft.x, 3 * farOnTheRight.y);
}

TEST_F(AudioTest, ALostDeviceWarnsOnceAndPlaybackGoesOnInSilence) {
    source.Play();
    RunFor(0.2F);
    audio.isPluggedIn = false;
    source.PlayOneShot(Tone(500, 1));
    EXPECT_EQ(Peak(Listen(0.3F)), 0);

    // Starts the clip over, so the time expected below is 0.5 s and not the full second that has
    // run since the first start.
    source.Play();
    RunFor(0.5F);
    EXPECT_NEAR(source.time(), 0.5F, 0.01F);
    EXPECT_THAT(log.warnings, testing::SizeIs(1));
}

TEST_F(AudioTest, PreloadingHoldsUpNeitherItsCallerNorAClipFurtherDownTheQueue) {
    std::promise<void> release;
    // Rendering blocks until the promise is kept. The future is shared because the function
    // holding it must be copyable.
    const auto slow = std::make_shared<AudioClip>(AudioClip{1, [released = release.get_future().share()] {
                                                                // Only a caller that is held up would let this run out.
                                                                EXPECT_EQ(released.wait_for(std::chrono::minutes(1)),
                                                                          std::future_status::ready);
                                                                return Tone(500, 1)->render();
                                                            }});
    testing::MockFunction<StereoSamples()> render;
    // The real function is copied into the mock before the mock takes its place. It may run just
    // once, though the clip is preloaded twice and played.
    EXPECT_CALL(render, Call).WillOnce(source.clip->render);
    source.clip->render = render.AsStdFunction();

    audio.Preload(std::array{slow, source.clip});
    source.Play();
    EXPECT_GT(LoudnessAround(Listen(0.2F), 1000), 0.2F);

    release.set_value();
    audio.Preload(std::array{slow, source.clip});
    source.PlayOneShot(slow);
    EXPECT_GT(LoudnessAround(Listen(0.2F), 500), 0.2F);
}

using AudioWithoutDeviceTest = RuntimeFixture;

TEST_F(AudioWithoutDeviceTest, ItWarnsOnceAndMakesNoSamples) {
    struct NoDevice : OpenAlAudio {
        NoDevice() : OpenAlAudio(nullptr, {}) {}
    };
    runtime.Install<AudioSystem, NoDevice>();

    AudioSource& source = Spawn<AudioSource>();
    // No call is expected, and a strict mock fails on an unexpected one, so rendering the clip
    // would fail the test.
    testing::StrictMock<testing::MockFunction<StereoSamples()>> render;
    source.clip = std::make_shared<AudioClip>(AudioClip{1, render.AsStdFunction()});
    source.Play();
    RunFor(0.5F);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_THAT(log.warnings, testing::SizeIs(1));
}

} // namespace
} // namespace Velmora::Testing
