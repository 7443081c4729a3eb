/*
 * Turns two mono tracks into interleaved stereo with an echo, then sets its level and treats its
 * ends. The echo is a small feedback network: the input is smeared by short delays, then
 * circulates among four longer ones that lose strength and brightness on each pass. The other
 * functions change a finished sound in place, and lengths in seconds become counts of interleaved
 * samples, always whole left and right pairs.
 */
#include "Content/Sounds/Mixdown.h"

#include <array>
#include <numeric>

namespace Velmora::Content::Sounds {

namespace {

/// Seconds in which the stands' echo falls by 60 dB.
constexpr float EchoTime = 1.3F;
/// Air and bodies swallow what lies above this, a little more with each reflection.
constexpr float EchoBrightness = 3500;

// A ring buffer in which the slot due to be overwritten holds the oldest sample. Read Oldest
// before Push, because Push replaces it. The length is cut to whole samples, so 0.0047 seconds at
// 32000 Hz gives 150, and it must come to at least one.
class Delay {
public:
    Delay(float seconds, int sampleRate) : line(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate))) {}

    float Oldest() const { return line[next]; }
    void Push(float sample) {
        line[next] = sample;
        next = next + 1 == line.size() ? 0 : next + 1;
    }

private:
    std::vector<float> line;
    std::size_t next = 0;
};

/// Four stands that throw sound at one another.
class Stands {
public:
    // The share by which a one-pole low-pass moves towards its input with each sample, about 0.5
    // at 32000 Hz.
    explicit Stands(int sampleRate) : dulling(1 - std::exp(-2 * Pi * EchoBrightness / static_cast<float>(sampleRate))) {
        for (const float seconds : {0.0047F, 0.0083F, 0.0131F, 0.0197F})
            seats.emplace_back(seconds, sampleRate);
        // Longer paths lose more per pass, so that all die away at the same rate. The 0.0671
        // second path keeps 0.7 of its level each time, and after 1.3 seconds any path is down to
        // 0.001.
        for (const float seconds : {0.0671F, 0.0893F, 0.1129F, 0.1487F})
            stands.push_back({{seconds, sampleRate}, std::pow(0.001F, seconds / EchoTime)});
    }

    // The first loop must finish before anything is pushed, since each stand receives the sum of
    // all four. Taking half that sum from each one's own sound mixes the four without adding or
    // losing energy, so only the reflection factors and the dulling make the echo fade. Another
    // number of stands would need another divisor than 2.
    Vector2 Echo(float input) {
        const float scattered = Scatter(input);
        float sum = 0;
        for (Stand& stand : stands)
            sum += stand.heard += dulling * (stand.path.Oldest() * stand.reflects - stand.heard);
        for (Stand& stand : stands)
            stand.path.Push(scattered + stand.heard - sum / 2);
        // Nothing of the input is returned directly, so the echo starts 67 ms late. Each side uses
        // its own pair of stands, which makes a mono input wide.
        return {stands[0].heard - stands[3].heard, stands[1].heard - stands[2].heard};
    }

private:
    struct Stand {
        Delay path;
        float reflects;
        float heard = 0;
    };

    /// Rows of seats smear one reflection into many, without colouring it.
    float Scatter(float sample) {
        constexpr float feedback = 0.65F;
        for (Delay& row : seats) {
            const float delayed = row.Oldest();
            // An all-pass: the same feedback goes in with a plus and out with a minus, so every
            // frequency keeps its strength and only its timing is spread. Changing one sign or
            // factor alone would colour the sound.
            const float fed = sample + feedback * delayed;
            row.Push(fed);
            sample = delayed - feedback * fed;
        }
        return sample;
    }

    float dulling;
    std::vector<Delay> seats;
    std::vector<Stand> stands;
};

std::size_t SampleCount(const StereoSamples& sound, float seconds) {
    return 2 * static_cast<std::size_t>(seconds * static_cast<float>(sound.sampleRate));
}

} // namespace

// The right track must have at least as many samples as the left, whose length and rate the result
// takes. Echo that would ring on past the end is cut off.
StereoSamples InStadium(const Track& left, const Track& right, float wet) {
    // Far below hearing, and keeps the dying echo out of the tiny numbers on which processors crawl.
    constexpr float noiseFloor = 1e-12F;

    StereoSamples sound{left.sampleRate};
    sound.interleaved.reserve(2 * left.samples.size());
    Stands stands(left.sampleRate);
    for (std::size_t index = 0; index < left.samples.size(); ++index) {
        const Vector2 dry{left.samples[index], right.samples[index]};
        const Vector2 heard = dry + wet * stands.Echo((dry.x + dry.y) / 2 + noiseFloor);
        sound.interleaved.push_back(heard.x);
        sound.interleaved.push_back(heard.y);
    }
    return sound;
}

// Needs a sound that is neither empty nor silent, since the gain divides by the largest magnitude.
// With extremes of -0.5 and 0.25, a peak of 0.9 gives a gain of 1.8.
void ScaleToPeak(StereoSamples& sound, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(sound.interleaved);
    const float gain = peak / std::max(highest, -lowest);
    for (float& sample : sound.interleaved)
        sample *= gain;
}

void ScaleToLoudness(StereoSamples& sound, float loudness) {
    constexpr float ceiling = 0.8F;
    std::vector<float>& samples = sound.interleaved;
    // The start value is a double so that the sum of very many small squares keeps its precision.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    const float gain = loudness / static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    for (float& sample : samples) {
        // Quiet samples pass almost unchanged, while loud ones bend towards the ceiling: one
        // scaled to 0.8 comes out at about 0.57. The final loudness therefore lies slightly below
        // the one asked for.
        const float share = sample * gain / ceiling;
        sample = ceiling * share / std::sqrt(1 + share * share);
    }
}

// Counts backwards, so the very last sample is multiplied by 0. The fade must not be longer than
// the sound.
void FadeOut(StereoSamples& sound, float seconds) {
    const std::size_t count = SampleCount(sound, seconds);
    for (std::size_t fromEnd = 0; fromEnd < count; ++fromEnd)
        sound.interleaved.rbegin()[static_cast<std::ptrdiff_t>(fromEnd)] *=
            glm::smoothstep(0.0F, static_cast<float>(count), static_cast<float>(fromEnd));
}

// At index 0 only the cut-off end is heard, and that sample used to follow the one that is now
// last, so the jump back continues the old sound. The overlap should be at most half of the sound,
// to keep the two stretches apart.
void CloseLoop(StereoSamples& sound, float overlapSeconds) {
    std::vector<float>& samples = sound.interleaved;
    const std::size_t overlap = SampleCount(sound, overlapSeconds);
    const std::size_t end = samples.size() - overlap;
    for (std::size_t index = 0; index < overlap; ++index) {
        // The two ends are unrelated, so it is their powers that must add up to one.
        const float turn = Pi / 2 * static_cast<float>(index) / static_cast<float>(overlap);
        samples[index] = samples[index] * std::sin(turn) + samples[end + index] * std::cos(turn);
    }
    samples.resize(end);
}

} // namespace Velmora::Content::Sounds
