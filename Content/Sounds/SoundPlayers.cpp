/*
 * Connects the sound library to the components that play it. Banks map the ids the game asks for
 * to paths of takes, while the shell player, the crowd and the goal roar receive loaded clips.
 * RegisterSounds has to come before the rest, because they load clips by the paths it registers.
 * Sound names are plain strings here and must match the library's table.
 */
#include "Content/Sounds/SoundPlayers.h"

#include "Code/Audio/MatchAudio.h"
#include "Code/Audio/UINavigationAudio.h"
#include "Content/Sounds/SoundLibrary.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Scripts/NoxPlayAudio.h"
#include "Scripts/NoxPlayRandomAudio.h"
#include "Scripts/NoxSoccerStadiumNoise.h"

namespace Velmora::Content {

using AudioManager::Public::AudioBucket;
using AudioManager::Public::AudioCollection;
using Sounds::Takes;

namespace {

/// Enough that a whistle has died away before a scramble in the box comes round to its source.
constexpr int ShellSourceCount = 10;

// The id is what the game asks for, the sound a name in the library. Rows that leave out the last
// field get an offset of 0.2.
struct Bucket {
    const char* id;
    std::string_view sound;
    float volume = 1;
    float playOffset = 0.2F;
};

std::shared_ptr<AudioCollection> Bank(std::initializer_list<Bucket> buckets) {
    auto bank = std::make_shared<AudioCollection>();
    for (const Bucket& entry : buckets) {
        // The reference is to the bucket itself, not to its slot in the list, so it stays valid as
        // the list grows.
        AudioBucket& bucket = *bank->buckets.emplace_back(std::make_shared<AudioBucket>());
        bucket.name = entry.id;
        bucket.Volume = entry.volume;
        bucket.playOffset = entry.playOffset;
        for (const std::string& path : Sounds::TakePaths(entry.sound))
            bucket.clips.emplace_back(path);
    }
    return bank;
}

/// The match asks for these at very different scales. Each volume brings a hard hit, some 10 kg m/s, to about 1.
std::shared_ptr<AudioCollection> MatchBank() {
    // The fields are id, sound, volume and offset. Volumes go well above 1 where the game asks
    // with small numbers.
    return Bank({
        {"BallHitTheGoalNet", "Net", 0.14F, 0.6F},
        {"BallHitTheWoodWork", "Post", 4},
        {"BallOutByTheNet", "SideNetting", 5, 0.4F},
        {"GoalKeeperHoldTheBall", "Catch", 0.3F},
        {"PlayerThrowIn", "Throw", 1.5F},
    });
}

/// The guards run on game time, which stands still in a paused match, so the menus do without them.
std::shared_ptr<AudioCollection> InterfaceBank() {
    return Bank({
        {InterfaceSound::Appear, "SweepIn", 1, 0},
        {InterfaceSound::Disappear, "SweepOut", 1, 0},
        {InterfaceSound::Select, "Tick", 0.5F, 0},
    });
}

// Fills in one player with the takes for each game event, then gives it ten sources on the same
// object. Takes loads through Resources, so the clips must be registered before this template is
// built.
void BuildShellPlayer(SceneObject& root) {
    using enum Nox_STATICS::GAME_AUDIO;
    auto& player = root.Add<NoxPlayAudio>();
    player.audioClips = {
        {CLICK_BIG, Takes("Confirm")},
        {CLICK_SIMPLE, Takes("Tick")},
        {JUDGE_WHISTLE_SHORT, Takes("ShortWhistle")},
        {JUDGE_WHISTLE_LAST, Takes("FinalWhistle")},
        {JUDGE_WHISTLE_LONG, Takes("LongWhistle")},
        {PLAYER_PlayerChipShoot, Takes("Chip")},
        {PLAYER_PlayerControlBall, Takes("Touch")},
        {PLAYER_PlayerCross, Takes("LongBall")},
        {PLAYER_PlayerPass, Takes("Pass")},
        {PLAYER_PlayerDisbalanced, Takes("Bump")},
        {PLAYER_PlayerShoot, Takes("Shot")},
        {PLAYER_PlayerSlideTackle, Takes("Slide")},
        {PLAYER_PlayerTackled, Takes("Fall")},
    };
    for (int index = 0; index < ShellSourceCount; ++index)
        player.audioSource.emplace_back(root.Add<AudioSource>());
}

/// A loop that starts, silent, when its object is switched on.
AudioSource& AddCrowdLayer(SceneObject& crowd, const std::string& sound) {
    SceneObject& layer = crowd.AddChild(sound);
    // Switched off before the source is added, so that playing on enable waits until clip, volume
    // and loop are all set.
    layer.SetActive(false);
    auto& source = layer.Add<AudioSource>();
    // Only the first take is used; both crowd loops have just one.
    source.clip = Takes(sound).front();
    source.volume = 0;
    source.loop = true;
    source.playOnEnable = true;
    return source;
}

} // namespace

// The clips come first, since building the template looks them up.
void RegisterSounds() {
    Sounds::RegisterClips();
    RegisterTemplate("NoxPlayAudio", BuildShellPlayer);
}

void AddInterfaceAudio(SceneObject& root) {
    root.AddChild("InterfaceAudio").Add<Audio::UINavigationAudio>().audioCollection = InterfaceBank();
}

// Asks for the samples before building the objects that use them. The two crowd layers are
// children of the noise object, which holds their sources and so can switch them on and raise
// their volume.
void AddStadiumAudio(SceneObject& root) {
    Sounds::PreloadMatchSounds();
    root.AddChild("MatchAudio").Add<Audio::MatchAudio>().audioCollection = MatchBank();

    SceneObject& crowd = root.AddChild("StadiumNoise");
    auto& noise = crowd.Add<NoxSoccerStadiumNoise>();
    noise.audioSourceWhiteNoise = AddCrowdLayer(crowd, "Murmur");
    noise.audioSourceExcitment = AddCrowdLayer(crowd, "Clamour");
}

void CreateGoalRoar() {
    const std::vector<AudioClipPtr> takes = Takes("Roar");
    SceneObject& roar = SceneObject::Create("GoalRoar");
    roar.Add<NoxPlayRandomAudio>().audioClips = takes;
    // Both takes come from one row of the library and are 7 seconds long, so the first one's
    // length serves whichever is played. Multiplying by the match's time scale turns that into
    // game time: at a scale of 2, the object would get 14.
    roar.Destroy(takes.front()->length * Nox_STATICS::MatchTimeScale);
}

} // namespace Velmora::Content
