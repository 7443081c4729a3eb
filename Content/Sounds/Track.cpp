/*
 * Synthesises rings and hisses and adds them onto a track's samples, so sounds overlap freely and
 * the order of adding matters only for the random numbers drawn. Each one shapes its loudness with
 * an envelope and writes to a stretch clipped to the track. Saturate works on everything added so
 * far and so belongs after the sounds it should harden.
 */
#include "Content/Sounds/Track.h"

namespace Velmora::Content::Sounds {

namespace {

/// After so many decay times a sound is 60 dB down.
constexpr float AudibleDecays = 7;
// Tuning needs a tangent, so it is done once per 32 samples, every millisecond at 32000 Hz.
constexpr std::size_t SamplesPerRetune = 32;
constexpr float GrainsPerSecond = 350;

/// A linear attack, then an exponential decay.
class Envelope {
public:
    // The decay waits until the attack has reached 1. An attack shorter than one sample is at full
    // level at once.
    Envelope(float attack, float decay, float sampleTime)
        : rise(sampleTime / attack), fall(std::exp(-sampleTime / decay)) {}

    float Next() {
        if (risen < 1)
            return risen = std::min(risen + rise, 1.0F);
        return left *= fall;
    }

private:
    float rise;
    float fall;
    float risen = 0;
    float left = 1;
};

} // namespace

std::span<float> Track::Stretch(float from, float seconds) {
    const auto indexOf = [&](float time) {
        return std::min(static_cast<std::size_t>(std::max(time, 0.0F) / SampleTime()), samples.size());
    };
    return {samples.data() + indexOf(from), samples.data() + indexOf(from + seconds)};
}

void Track::Add(const Ring& ring) {
    Envelope loudness(ring.attack, ring.decay, SampleTime());
    // The pitch settles three times as fast as the loudness falls, leaving 5% of the sharpness
    // after one decay time.
    const float settling = std::exp(-3 * SampleTime() / ring.decay);
    float sharpness = ring.startsSharp;
    float phase = 0;
    for (float& sample : Stretch(ring.at, ring.attack + ring.decay * AudibleDecays)) {
        sample += ring.level * loudness.Next() * std::sin(2 * Pi * phase);
        // Adding up the phase keeps the wave unbroken as the pitch moves, and dropping whole turns
        // keeps it precise.
        phase = glm::fract(phase + ring.hertz * (1 + sharpness) * SampleTime());
        sharpness *= settling;
    }
}

void Track::Add(const Hiss& hiss) {
    Envelope loudness(hiss.attack, hiss.decay, SampleTime());
    Filter band(hiss.hertz, hiss.q, sampleRate);
    // A narrow or low band holds less of the noise. Made up for, a level means much the same as a ring's.
    const float level = hiss.level * std::sqrt(hiss.q * static_cast<float>(sampleRate) / (Pi * hiss.hertz));
    const float sweepTime = hiss.attack + 3 * hiss.decay;

    float grain = 1;
    const std::span<float> stretch = Stretch(hiss.at, hiss.attack + hiss.decay * AudibleDecays);
    for (std::size_t index = 0; index < stretch.size(); ++index) {
        if (hiss.sweepsBy != 1 && index % SamplesPerRetune == 0)
            band.Tune(hiss.hertz * Lerp(1, hiss.sweepsBy, static_cast<float>(index) * SampleTime() / sweepTime));
        // The chance per sample is 350 / 32000, about 1 in 91. A new grain's strength then holds
        // until the next; the cube makes most of them weak and a few up to three times as loud.
        if (hiss.grain > 0 && random.Value() < GrainsPerSecond * SampleTime())
            grain = Lerp(1, 3 * std::pow(random.Value(), 3.0F), hiss.grain);
        stretch[index] += level * band.BandPass(Noise() * grain * loudness.Next());
    }
}

void Track::Saturate(float drive) {
    // The result lies between -1 and 1, whatever was added.
    for (float& sample : samples)
        sample = std::tanh(sample * drive);
}

} // namespace Velmora::Content::Sounds
