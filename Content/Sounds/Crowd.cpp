#include "Content/Sounds/Crowd.h"

#include <array>

#include "Content/Sounds/Mixdown.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::Content::Sounds {

namespace {

/// A crowd is far away, and has nothing to say above half of this.
constexpr int SampleRate = 16000;
constexpr float LoopOverlap = 1.5F;

enum Vowel { Ah, Eh, Oh, Oo, Ee, VowelCount };

/// The three resonances of the mouth that make each vowel, in hertz.
constexpr float Formants[VowelCount][3] = {
    {760, 1220, 2600}, {560, 1750, 2550}, {500, 880, 2500}, {360, 760, 2400}, {340, 2150, 2900},
};
constexpr float FormantLevels[] = {1, 0.75F, 0.3F};
/// Broad, because no two mouths are alike.
constexpr float FormantQ[] = {3, 4.5F, 5};

struct Span {
    float low;
    float high;
};

/// One way of using a voice.
struct Manner {
    Span hertz;   ///< Of a man; one voice in five is far higher.
    Span seconds; ///< Of a syllable.
    float level;
    std::span<const Vowel> vowels;
};

constexpr Vowel AnyVowel[] = {Ah, Eh, Oh, Oo, Ee};
constexpr Vowel OpenVowels[] = {Ah, Ah, Eh, Oh};
constexpr Vowel RoundVowels[] = {Oh, Oh, Oo, Ah};

constexpr Manner Talking{{95, 175}, {0.1F, 0.32F}, 1, AnyVowel};
constexpr Manner Calling{{180, 290}, {0.3F, 0.9F}, 1.3F, OpenVowels};
constexpr Manner Urging{{170, 330}, {0.6F, 1.8F}, 1, RoundVowels};
constexpr Manner Cheering{{220, 420}, {0.9F, 2.6F}, 1, OpenVowels};

/// The people to one side of the listener. Voices are gathered by vowel and shaped together, which is what makes
/// hundreds of them cheap.
class Terrace {
public:
    Terrace(float seconds, RandomGenerator& random)
        : track(seconds, SampleRate, random), throats(VowelCount, track), random(random) {}

    /// So many voices at any moment between two times.
    void Voices(const Manner& manner, float count, Span when) {
        const float syllables = count * (when.high - when.low) * 2 / (manner.seconds.low + manner.seconds.high);
        for (int done = 0; done < RoundToInt(syllables); ++done)
            Syllable(manner, Pick(when));
    }

    /// So many voices that all set in together.
    void Outcry(const Manner& manner, int count, Span when) {
        for (int done = 0; done < count; ++done)
            Syllable(manner, Pick(when));
    }

    /// Gives the voices their vowels. `breath` is the wash of all those too far off to be told apart.
    void Speak(float breath) {
        for (int vowel = 0; vowel < VowelCount; ++vowel) {
            std::array mouth{Formant(vowel, 0), Formant(vowel, 1), Formant(vowel, 2)};
            const std::vector<float>& throat = throats[vowel].samples;
            for (std::size_t index = 0; index < throat.size(); ++index) {
                const float sound = throat[index] + breath * track.Noise();
                for (std::size_t formant = 0; formant < mouth.size(); ++formant)
                    track.samples[index] += FormantLevels[formant] * mouth[formant].BandPass(sound);
            }
        }
    }

    /// The low end that only a great many people make.
    void Rumble(float level) {
        Filter low(170, 0.8F, SampleRate);
        for (float& sample : track.samples)
            sample += level * low.BandPass(track.Noise());
    }

    /// Scales all that is there so far by a curve over time.
    void Swell(const AnimationCurve& loudness) {
        for (std::size_t index = 0; index < track.samples.size(); ++index)
            track.samples[index] *= loudness.Evaluate(static_cast<float>(index) * track.SampleTime());
    }

    /// Lets the loudness wander by that share, turning every so many seconds.
    void Surge(float share, float everySeconds) {
        std::vector<AnimationCurve::Key> keys;
        for (float time = 0; time < track.Seconds(); time += track.About(everySeconds, 0.4F))
            keys.push_back({time, track.About(1, share)});
        Swell(AnimationCurve(std::move(keys)));
    }

    void Claps(float perSecond, float level, Span when) {
        for (int done = 0; done < RoundToInt(perSecond * (when.high - when.low)); ++done)
            track.Add(Hiss{
                .at = Pick(when), .hertz = Pick({900, 2800}), .level = level * Nearness(), .decay = 0.006F, .q = 1.6F});
    }

    /// Two fingers in the mouth: a swoop up, held, and dropped.
    void Whistles(int count, float level, Span when) {
        for (int done = 0; done < count; ++done) {
            const float note = Pick({1700, 2500});
            const std::span<float> stretch = track.Stretch(Pick(when), Pick({0.35F, 0.9F}));
            float phase = 0;
            for (std::size_t index = 0; index < stretch.size(); ++index) {
                const float arch = Arch(static_cast<float>(index) / static_cast<float>(stretch.size()));
                stretch[index] += level * arch * std::sin(2 * Pi * phase);
                phase = glm::fract(phase + note * (0.72F + 0.28F * std::sqrt(arch)) * track.SampleTime());
            }
        }
    }

    Track track;

private:
    static Filter Formant(int vowel, int index) { return {Formants[vowel][index], FormantQ[index], SampleRate}; }
    /// From 0 up to 1 and back, over 0..1.
    static float Arch(float progress) { return 4 * progress * (1 - progress); }

    float Pick(Span span) { return random.Range(span.low, span.high); }
    /// Most people are far off, and a few are close.
    float Nearness() { return 0.3F + 0.7F * std::pow(random.Value(), 4.0F); }

    /// The buzz of one pair of vocal folds: quick to start, slow to end, rising and then falling in pitch.
    void Syllable(const Manner& manner, float at) {
        const Vowel vowel = manner.vowels[random.Range(0, static_cast<int>(manner.vowels.size()))];
        const float seconds = Pick(manner.seconds);
        const float step = Pick(manner.hertz) * (random.Value() < 0.2F ? 1.7F : 1) * track.SampleTime();
        const float rise = Pick({0.03F, 0.2F});
        const float drop = Pick({-0.05F, 0.25F});
        const float level = manner.level * Nearness();

        const float progressStep = track.SampleTime() / seconds;
        float progress = 0;
        float phase = random.Value();
        float roughness = 1;
        for (float& sample : throats[vowel].Stretch(at, seconds)) {
            sample += level * Arch(std::sqrt(std::min(progress, 1.0F))) * (2 * phase - 1);
            phase += step * roughness * (1 + rise * Arch(progress) - drop * progress);
            progress += progressStep;
            if (phase >= 1) {
                // No two periods of a real voice are the same length; without this it is an organ pipe.
                phase -= 1;
                roughness = track.About(1, 0.035F);
            }
        }
    }

    std::vector<Track> throats;
    RandomGenerator& random;
};

/// Fills a terrace on either side, each in its own way, and lets the stands blend the two.
StereoSamples BothSides(float seconds, RandomGenerator& random, float loudness, auto fill) {
    Terrace left(seconds, random);
    Terrace right(seconds, random);
    fill(left, Span{0, seconds});
    fill(right, Span{0, seconds});
    StereoSamples sound = InStadium(left.track, right.track, 0.9F);
    ScaleToLoudness(sound, loudness);
    return sound;
}

/// A stretch from the thick of it, looped: the first seconds, in which the voices only begin, are thrown away.
StereoSamples Looped(float seconds, RandomGenerator& random, float loudness, auto fill) {
    constexpr int runUpSeconds = 2;
    StereoSamples sound = BothSides(runUpSeconds + seconds + LoopOverlap, random, loudness, fill);
    sound.interleaved.erase(sound.interleaved.begin(), sound.interleaved.begin() + 2 * runUpSeconds * SampleRate);
    CloseLoop(sound, LoopOverlap);
    return sound;
}

} // namespace

StereoSamples Murmur(float seconds, RandomGenerator& random) {
    return Looped(seconds, random, 0.1F, [](Terrace& terrace, Span always) {
        terrace.Voices(Talking, 26, always);
        terrace.Voices(Calling, 4, always);
        terrace.Speak(0.55F);
        terrace.Rumble(2.2F);
        terrace.Surge(0.22F, 2.3F);
        terrace.Claps(5, 0.7F, always);
        terrace.Whistles(2, 0.07F, always);
    });
}

StereoSamples Clamour(float seconds, RandomGenerator& random) {
    return Looped(seconds, random, 0.16F, [](Terrace& terrace, Span always) {
        terrace.Voices(Urging, 26, always);
        terrace.Voices(Cheering, 8, always);
        terrace.Voices(Calling, 6, always);
        terrace.Speak(0.6F);
        terrace.Rumble(1.5F);
        terrace.Surge(0.25F, 1.4F);
        terrace.Claps(35, 1.2F, always);
        terrace.Whistles(4, 0.15F, always);
    });
}

StereoSamples Roar(float seconds, RandomGenerator& random) {
    StereoSamples sound = BothSides(seconds, random, 0.17F, [](Terrace& terrace, Span whole) {
        const float end = whole.high;
        terrace.Outcry(Cheering, 50, {0, 0.25F});
        terrace.Voices(Cheering, 36, {0.3F, end * 0.7F});
        terrace.Voices(Calling, 10, {end * 0.3F, end});
        terrace.Speak(0.9F);
        terrace.Rumble(3.5F);
        terrace.Swell({{0, 0}, {0.3F, 1}, {end * 0.4F, 0.95F}, {end * 0.75F, 0.55F}, {end, 0.3F}});
        terrace.Claps(130, 1.5F, {end * 0.25F, end});
        terrace.Whistles(4, 0.22F, {0.6F, end * 0.7F});
    });
    FadeOut(sound, seconds * 0.3F);
    return sound;
}

} // namespace Velmora::Content::Sounds
