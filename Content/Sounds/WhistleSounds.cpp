#include "Content/Sounds/Effects.h"

namespace Velmora::Content::Sounds {

namespace {

constexpr float WhistleHertz = 2950;
/// The pea goes round so often in a second. Each time it passes the slot it muffles the note and bends it.
constexpr float PeaTurns = 42;
constexpr float PeaBend = 0.04F;
constexpr float PeaMuffling = 0.6F;
/// The note is flat by this share while the breath builds up and runs out.
constexpr float FlatWithoutBreath = 0.13F;
constexpr float BreathIn = 0.022F;
constexpr float BreathOut = 0.06F;

void Blast(Track& track, float at, float seconds) {
    const float note = track.About(WhistleHertz, 0.012F);
    Filter air(note, 3, track.sampleRate);
    float time = 0;
    float phase = 0;
    float pea = track.random.Value();
    float peaSpeed = PeaTurns;
    for (float& sample : track.Stretch(at, seconds)) {
        const float breath = glm::smoothstep(0.0F, BreathIn, time) * glm::smoothstep(0.0F, BreathOut, seconds - time);
        const float blocked = 0.5F + 0.5F * std::sin(2 * Pi * pea);
        const float tone =
            std::sin(2 * Pi * phase) + 0.13F * std::sin(4 * Pi * phase) + 0.05F * std::sin(6 * Pi * phase);
        sample += breath * (tone * (1 - PeaMuffling * blocked * blocked) + 0.45F * air.BandPass(track.Noise()));

        const float hertz = note * (1 - FlatWithoutBreath * (1 - breath)) * (1 + PeaBend * (1 - 2 * blocked));
        phase = glm::fract(phase + hertz * track.SampleTime());
        time += track.SampleTime();
        pea += peaSpeed * track.SampleTime();
        if (pea >= 1) {
            pea -= 1;
            peaSpeed = track.About(PeaTurns, 0.2F);
        }
    }
}

} // namespace

void ShortWhistle(Track& track) {
    Blast(track, 0, track.About(0.36F, 0.15F));
}

void LongWhistle(Track& track) {
    Blast(track, 0, track.About(1.05F));
}

void FinalWhistle(Track& track) {
    Blast(track, 0, track.About(0.33F));
    Blast(track, track.About(0.52F, 0.04F), track.About(0.33F));
    Blast(track, track.About(1.05F, 0.04F), track.About(1.15F));
}

} // namespace Velmora::Content::Sounds
