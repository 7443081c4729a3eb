/*
 * Builds the interface sounds from two shapes. A struck bar is two rings and a click of noise, and
 * a sweep is one band of noise that moves up or down. The small random shares come from the track,
 * so takes differ slightly while the main pitches stay put.
 */
#include "Content/Sounds/Effects.h"

namespace Velmora::Content::Sounds {

namespace {

// The menus are in D, so that sounds in quick succession agree.
constexpr float D5 = 587.3F;
constexpr float A5 = 880;
constexpr float D6 = 1174.7F;

/// A wooden bar under a soft mallet.
void Bar(Track& track, float at, float hertz, float decay) {
    track.Add(Ring{.at = at, .hertz = hertz, .level = 1, .decay = decay, .attack = 0.001F});
    track.Add(Ring{.at = at, .hertz = hertz * 4, .level = track.About(0.2F, 0.3F), .decay = decay / 4});
    track.Add(Hiss{.at = at, .hertz = track.About(3000), .level = 0.25F, .decay = 0.002F});
}

void Sweep(Track& track, float fromHertz, float by) {
    // The sweep takes 0.09 + 3 * 0.045 = 0.225 seconds; upward it runs from about 600 Hz to 2400.
    track.Add(Hiss{.hertz = track.About(fromHertz), .decay = 0.045F, .attack = 0.09F, .q = 1.8F, .sweepsBy = by});
}

} // namespace

void Tick(Track& track) {
    Bar(track, 0, track.About(D6, 0.01F), 0.016F);
}

void Confirm(Track& track) {
    // Two octaves below the bar, this thud starts 70% sharp, near 250 Hz, and drops to 147.
    track.Add(Ring{.hertz = D5 / 4, .level = 0.8F, .decay = 0.03F, .startsSharp = 0.7F, .attack = 0.001F});
    Bar(track, 0, D5, 0.03F);
    Bar(track, track.About(0.055F), A5, 0.05F);
}

void SweepIn(Track& track) {
    Sweep(track, 600, 4);
}

void SweepOut(Track& track) {
    Sweep(track, 2000, 0.25F);
}

} // namespace Velmora::Content::Sounds
