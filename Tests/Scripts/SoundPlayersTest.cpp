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
    NoxPlayAudio::playAudio(GAME_AUDIO::CLICK_BIG, 1, 1);
    const Ref<NoxPlayAudio> player = Scenes::Find<NoxPlayAudio>();
    Scenes::Load("Next");
    RunFrames(2);
    ASSERT_TRUE(player);

    for (const auto& [id, name] : EnumMembers<GAME_AUDIO>()) {
        spy.played.clear();
        for (int count = 0; count < 20; ++count)
            NoxPlayAudio::playAudio(id, 1, 1);
        ASSERT_EQ(spy.played.size(), 20U) << name;
        EXPECT_LT(std::ranges::count(spy.played, spy.played[0].clip, &SoundSpy::Played::clip), 20) << name;
    }
    EXPECT_EQ(Scenes::Roots().size(), 1U);
}

TEST_F(SoundPlayersTest, SourcesTakeTurnsAndMinusOneAsksForChance) {
    NoxPlayAudio& player = Spawn<NoxPlayAudio>();
    player.audioSource = {player.Object().Add<AudioSource>(), player.Object().Add<AudioSource>()};
    player.audioClips = {{GAME_AUDIO::CLICK_BIG, {std::make_shared<AudioClip>()}}};

    player.playAudioClip(GAME_AUDIO::CLICK_SIMPLE, 1, 1);
    for (int count = 0; count < 200; ++count) {
        player.playAudioClip(GAME_AUDIO::CLICK_BIG, -1, -1);
        ASSERT_EQ(spy.played.at(count).source, player.audioSource[count % 2].Get());
    }

    const auto [softest, loudest] = std::ranges::minmax(spy.played, {}, &SoundSpy::Played::volume);
    const auto [lowest, highest] = std::ranges::minmax(spy.played, {}, &SoundSpy::Played::pitch);
    EXPECT_NEAR(softest.volume, 0.2F, 0.03F);
    EXPECT_NEAR(loudest.volume, 1, 0.03F);
    EXPECT_NEAR(lowest.pitch, 0, 0.03F);
    EXPECT_NEAR(highest.pitch, 1.2F, 0.03F);
}

TEST_F(SoundPlayersTest, ARandomClipFadesInAndOut) {
    NoxPlayRandomAudio& player = Spawn<NoxPlayRandomAudio>();
    player.audioClips = {std::make_shared<AudioClip>(AudioClip{.length = 5})};
    player.fadeIn = player.fadeOut = true;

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
