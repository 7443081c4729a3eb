#pragma once

#include <span>
#include <vector>

#include "Platform/Core/Maths.h"
#include "Platform/Core/Random.h"

namespace Velmora::Content::Sounds {

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    Filter(float hertz, float q, int sampleRate) : damping(1 / q), rate(static_cast<float>(sampleRate)) { Tune(hertz); }

    void Tune(float hertz) {
        gain = std::tan(Pi * std::min(hertz / rate, 0.45F));
        scale = 1 / (1 + gain * (gain + damping));
    }

    /// At its frequency it passes the input unchanged.
    float BandPass(float input) {
        const float band = scale * (bandState + gain * (input - lowState));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return band * damping;
    }

private:
    float damping;
    float rate;
    float gain = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

/// Something struck: a sine that dies away, and may fall in pitch as it does.
struct Ring {
    float at = 0; ///< Seconds, as are all times here.
    float hertz = 0;
    float level = 1;
    float decay = 0.05F;   ///< The time in which it falls to about a third.
    float startsSharp = 0; ///< By this share of its pitch.
    float attack = 0.0005F;
};

/// Something scraped, slapped or swung: a band of noise that swells and dies away.
struct Hiss {
    float at = 0;
    float hertz = 0;
    float level = 1;
    float decay = 0.05F;
    float attack = 0.0005F;
    float q = 0.7F;
    float sweepsBy = 1; ///< Its last frequency over its first.
    float grain = 0;    ///< From 0, a smooth rush, to 1, a crackle.
};

/// One channel of sound under construction.
class Track {
public:
    Track(float seconds, int sampleRate, RandomGenerator& random)
        : samples(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate))), sampleRate(sampleRate),
          random(random) {}

    void Add(const Ring& ring);
    void Add(const Hiss& hiss);
    /// Rounds off the peaks, which makes a blow sound harder. A drive of 1 is gentle.
    void Saturate(float drive);

    /// The samples from that time on, as far as the track goes.
    std::span<float> Stretch(float from, float seconds);
    float SampleTime() const { return 1 / static_cast<float>(sampleRate); }
    float Seconds() const { return static_cast<float>(samples.size()) * SampleTime(); }
    float Noise() { return random.Range(-1.0F, 1.0F); }
    /// The value, give or take that share of it. This is what makes one take differ from the next.
    float About(float value, float share = 0.1F) { return value * (1 + share * Noise()); }

    std::vector<float> samples;
    const int sampleRate;
    RandomGenerator& random;
};

} // namespace Velmora::Content::Sounds
