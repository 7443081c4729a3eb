/*
 * Holds the table of all sounds and turns each take into a clip that is rendered on demand.
 * Registration gives Resources a factory for each path; loading a path makes a clip, and its
 * render function runs the recipe with a seed derived from that path. The lookups by name use the
 * same table and paths, and loading takes relies on RegisterClips having run first.
 */
#include "Content/Sounds/SoundLibrary.h"

#include "Content/Sounds/Crowd.h"
#include "Content/Sounds/Effects.h"
#include "Content/Sounds/Mixdown.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Resources.h"

namespace Velmora::Content::Sounds {

namespace {

constexpr int EffectSampleRate = 32000;

using Recipe = std::function<StereoSamples(float seconds, RandomGenerator& random)>;

/// An effect, brought to that peak. `echo` is how much of it comes back from the stands.
Recipe Effect(void (*write)(Track&), float peak, float echo) {
    // Captures by value, because the recipe outlives this call. Both sides get the same track, so
    // whatever stereo width there is comes from the echo.
    return [=](float seconds, RandomGenerator& random) {
        Track track(seconds, EffectSampleRate, random);
        write(track);
        StereoSamples sound = InStadium(track, track, echo);
        // Must follow the echo, which changes the peak.
        ScaleToPeak(sound, peak);
        // The last fifth, such as 0.1 of 0.5 seconds, hides the cut where the track and its echo
        // stop.
        FadeOut(sound, seconds / 5);
        return sound;
    };
}

/// Only what is heard in menus goes on under a pause.
enum class Heard { InMenus, InMatches };

// One row of the table. The seconds serve both as the clip's stated length and as the length
// handed to the recipe, so a recipe has to return a sound that long.
struct Sound {
    std::string_view name;
    Heard heard;
    int takes;
    float seconds;
    Recipe recipe;
};

// Built on the first call and never changed afterwards. Clips and factories keep references to its
// rows, so it must stay static and must not be copied for them.
const std::vector<Sound>& Library() {
    using enum Heard;
    // clang-format off
    static const std::vector<Sound> sounds{
        // name          heard      takes  seconds                      peak   echo
        {"Tick",         InMenus,   3,     0.14F,  Effect(Tick,         0.5F,  0)},
        {"Confirm",      InMenus,   3,     0.4F,   Effect(Confirm,      0.45F, 0)},
        {"SweepIn",      InMatches, 2,     0.4F,   Effect(SweepIn,      0.12F, 0)},
        {"SweepOut",     InMatches, 2,     0.4F,   Effect(SweepOut,     0.09F, 0)},
        {"ShortWhistle", InMatches, 4,     1.3F,   Effect(ShortWhistle, 0.5F,  0.35F)},
        {"LongWhistle",  InMatches, 2,     2.1F,   Effect(LongWhistle,  0.5F,  0.35F)},
        {"FinalWhistle", InMatches, 2,     3.3F,   Effect(FinalWhistle, 0.5F,  0.35F)},
        {"Touch",        InMatches, 5,     0.35F,  Effect(Touch,        0.6F,  0.1F)},
        {"Pass",         InMatches, 6,     0.5F,   Effect(Pass,         0.9F,  0.18F)},
        {"Chip",         InMatches, 3,     0.5F,   Effect(Chip,         0.85F, 0.18F)},
        {"LongBall",     InMatches, 4,     0.7F,   Effect(LongBall,     0.95F, 0.28F)},
        {"Shot",         InMatches, 4,     0.8F,   Effect(Shot,         0.98F, 0.35F)},
        {"Bump",         InMatches, 4,     0.5F,   Effect(Bump,         0.7F,  0.1F)},
        {"Slide",        InMatches, 4,     1.0F,   Effect(Slide,        0.65F, 0.1F)},
        {"Fall",         InMatches, 4,     1.0F,   Effect(Fall,         0.8F,  0.12F)},
        {"Catch",        InMatches, 3,     0.6F,   Effect(Catch,        0.8F,  0.2F)},
        {"Throw",        InMatches, 3,     0.7F,   Effect(Throw,        0.8F,  0.1F)},
        {"Net",          InMatches, 3,     1.0F,   Effect(Net,          0.75F, 0.15F)},
        {"SideNetting",  InMatches, 3,     0.7F,   Effect(SideNetting,  0.7F,  0.15F)},
        {"Post",         InMatches, 3,     1.4F,   Effect(Post,         0.85F, 0.4F)},
        // The two loops differ in length, so that they never come round together.
        {"Murmur",       InMatches, 1,     17,     Murmur},
        {"Clamour",      InMatches, 1,     11,     Clamour},
        {"Roar",         InMatches, 2,     7,      Roar},
    };
    // clang-format on
    return sounds;
}

// Takes count from 0 in code but from 1 in paths: take 0 of Pass is "Sounds/Pass/1".
std::string PathOf(const Sound& sound, int take) {
    return fmt::format("Sounds/{}/{}", sound.name, take + 1);
}

/// From the path, so that adding a sound changes no other.
std::uint64_t SeedOf(std::string_view path) {
    // A polynomial hash that may wrap around, which is well defined for unsigned numbers. For "ab"
    // it gives 97 * 131 + 98 = 12805. The cast keeps the result the same where char is signed.
    // Renaming a sound changes its seeds, and with them how its takes turn out.
    std::uint64_t seed = 0;
    for (const char letter : path)
        seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

AudioClipPtr MakeClip(const Sound& sound, std::uint64_t seed) {
    auto clip = std::make_shared<AudioClip>();
    clip->length = sound.seconds;
    clip->ignoresPause = sound.heard == Heard::InMenus;
    // No samples are made here. Each call to render starts a fresh generator from the same seed,
    // so rendering again gives the same take. The row is held by reference, which works because
    // the table is static.
    clip->render = [&sound, seed] {
        RandomGenerator random(seed);
        return sound.recipe(sound.seconds, random);
    };
    return clip;
}

} // namespace

void RegisterClips() {
    for (const Sound& sound : Library()) {
        for (int take = 0; take < sound.takes; ++take) {
            const std::string path = PathOf(sound, take);
            // The seed is computed now and copied, as the path is gone by the time the factory
            // runs.
            Resources::Register<AudioClip>(path, [&sound, seed = SeedOf(path)] { return MakeClip(sound, seed); });
        }
    }
}

std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names;
    // The names are views of the literals in the table and stay valid.
    std::ranges::transform(Library(), std::back_inserter(names), &Sound::name);
    return names;
}

// An unknown name throws instead of giving an empty list, so a misspelt name in a bank or player
// shows up when that is built.
std::vector<std::string> TakePaths(std::string_view name) {
    const auto sound = std::ranges::find(Library(), name, &Sound::name);
    if (sound == Library().end())
        throw std::invalid_argument(fmt::format("There is no sound named \"{}\".", name));

    std::vector<std::string> paths;
    for (int take = 0; take < sound->takes; ++take)
        paths.push_back(PathOf(*sound, take));
    return paths;
}

std::vector<AudioClipPtr> Takes(std::string_view name) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& path : TakePaths(name))
        clips.push_back(Resources::Load<AudioClip>(path));
    return clips;
}

// Gathers the takes of all match sounds first and hands them to the audio system in one call. Tick
// and Confirm are left out, being marked for menus.
void PreloadMatchSounds() {
    std::vector<AudioClipPtr> clips;
    for (const Sound& sound : Library())
        if (sound.heard == Heard::InMatches)
            std::ranges::move(Takes(sound.name), std::back_inserter(clips));
    Runtime::Get<AudioSystem>().Preload(clips);
}

} // namespace Velmora::Content::Sounds
