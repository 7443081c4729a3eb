/*
 * Checks the shell's two sound players against a spy that takes the place of the audio system and
 * records each sound played, with its source, clip, volume and pitch. One part goes through the
 * static call and the registered sounds; the others build a player by hand with its own sources
 * and clips, so that turns, random ranges and fades can be measured. Several tests draw many
 * random values and judge their spread within a tolerance.
 */
#include "Content/Sounds/SoundPlayers.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/NoxPlayAudio.h"
#include "Scripts/NoxPlayRandomAudio.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tests/Support/SoundSpy.h"

namespace Velmora::Testing {
namespace {

using GAME_AUDIO = Nox_STATICS::GAME_AUDIO;

class SoundPlayersTest : public RuntimeFixture {
protected:
    SoundSpy& spy = runtime.Install<AudioSystem, SoundSpy>();
};

TEST_F(SoundPlayersTest, OneLastingPlayerHasSeveralTakesOfEveryId) {
    Content::RegisterSounds();
    Scenes::Register("Next", [] {});
    // No player has been put into the scene, so this first call has to create the one that the
    // next line finds.
    NoxPlayAudio::playAudio(GAME_AUDIO::CLICK_BIG, 1, 1);
    const Ref<NoxPlayAudio> player = Scenes::Find<NoxPlayAudio>();
    Scenes::Load("Next");
    RunFrames(2);
    ASSERT_TRUE(player);

    for (const auto& [id, name] : EnumMembers<GAME_AUDIO>()) {
        spy.played.clear();
        for (int count = 0; count < 20; ++count)
            NoxPlayAudio::playAudio(id, 1, 1);
        // Stops the test before the next line reads the first entry of a list that might be empty.
        ASSERT_EQ(spy.played.size(), 20U) << name;
        // If all 20 sounds used the first one's clip, the id would have only a single take. Two
        // equally likely takes would give that by chance about once in 524,288 runs.
        EXPECT_LT(std::ranges::count(spy.played, spy.played[0].clip, &SoundSpy::Played::clip), 20) << name;
    }
    // All the calls shared the first player; a new one for each would show up as further roots.
    EXPECT_EQ(Scenes::Roots().size(), 1U);
}

TEST_F(SoundPlayersTest, SourcesTakeTurnsAndMinusOneAsksForChance) {
    NoxPlayAudio& player = Spawn<NoxPlayAudio>();
    player.audioSource = {player.Object().Add<AudioSource>(), player.Object().Add<AudioSource>()};
    player.audioClips = {{GAME_AUDIO::CLICK_BIG, {std::make_shared<AudioClip>()}}};

    // This id has no clips here. It must neither play nor use up a turn, because the loop expects
    // its first sound from the first source.
    player.playAudioClip(GAME_AUDIO::CLICK_SIMPLE, 1, 1);
    for (int count = 0; count < 200; ++count) {
        player.playAudioClip(GAME_AUDIO::CLICK_BIG, -1, -1);
        ASSERT_EQ(spy.played.at(count).source, player.audioSource[count % 2].Get());
    }

    // 200 even draws over a range of 0.8 leave the extremes about 0.004 from its ends on average,
    // so a tolerance of 0.03 is wide enough.
    const auto [softest, loudest] = std::ranges::minmax(spy.played, {}, &SoundSpy::Played::volume);
    const auto [lowest, highest] = std::ranges::minmax(spy.played, {}, &SoundSpy::Played::pitch);
    EXPECT_NEAR(softest.volume, 0.2F, 0.03F);
    EXPECT_NEAR(loudest.volume, 1, 0.03F);
    EXPECT_NEAR(lowest.pitch, AudioSystem::LowestPitch, 0.03F);
    EXPECT_NEAR(highest.pitch, 1.2F, 0.03F);
}

TEST_F(SoundPlayersTest, RandomPitchesSpreadEvenlyOverWhatThePlatformPlays) {
    NoxPlayAudio& player = Spawn<NoxPlayAudio>();
    player.audioSource = {player.Object().Add<AudioSource>()};
    player.audioClips = {{GAME_AUDIO::PLAYER_PlayerPass, {std::make_shared<AudioClip>()}}};
    // 2000 kicks over 6 bins are 333 each in whole numbers, and a quarter of that, 83, is allowed
    // either way, so counts from 250 to 416 pass.
    constexpr int Kicks = 2000;
    constexpr int Bins = 6;
    constexpr float Lowest = AudioSystem::LowestPitch;
    constexpr float Highest = 1.2F;

    std::array<int, Bins> counts{};
    for (int kick = 0; kick < Kicks; ++kick) {
        player.playAudioClip(GAME_AUDIO::PLAYER_PlayerPass, 1, NoxPlayAudio::AtRandom);
        const float pitch = spy.played.back().pitch;
        ASSERT_GE(pitch, Lowest);
        ASSERT_LE(pitch, Highest);
        // A pitch of exactly 1.2 would work out as bin 6, one past the end, so it is put into the
        // last bin, 5.
        ++counts[std::min(Bins - 1, static_cast<int>((pitch - Lowest) / (Highest - Lowest) * Bins))];
    }
    // A sixth of the range each, with no pile at the bottom.
    for (const int count : counts)
        EXPECT_NEAR(count, Kicks / Bins, Kicks / Bins / 4) << testing::PrintToString(counts);
}

TEST_F(SoundPlayersTest, ARandomClipFadesInAndOut) {
    NoxPlayRandomAudio& player = Spawn<NoxPlayRandomAudio>();
    player.audioClips = {std::make_shared<AudioClip>(AudioClip{.length = 5})};
    player.fadeIn = player.fadeOut = true;

    // The volume is read at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds of a 5 second clip. Half volume at
    // the first and last reading means that each fade takes one second.
    for (const float volume : {0.5F, 1.0F, 1.0F, 1.0F, 0.5F}) {
        RunFor(0.5F);
        EXPECT_NEAR(player.Object().Get<AudioSource>()->volume, volume, 0.04F);
        RunFor(0.5F);
    }
    RunFrames(2);
    EXPECT_FALSE(player.Object().Get<AudioSource>()->isPlaying());
}

} // namespace
} // namespace Velmora::Testing
