/*
 * Synthesises the sounds of players' bodies by layering short, decaying tones and noises onto a
 * track. The public effects combine shared helpers for thuds, rustling and breath with noises of
 * their own, each placed by its start time. Many pitches and times pass through About, which
 * varies them, so that repeats of one effect differ.
 */
#include "Content/Sounds/Effects.h"

namespace Velmora::Content::Sounds {

namespace {

void Thud(Track& track, float at, float hertz, float level) {
    track.Add(Ring{.at = at, .hertz = hertz, .level = level, .decay = 0.04F, .startsSharp = 0.6F, .attack = 0.004F});
    track.Add(Hiss{.at = at, .hertz = hertz * 3.5F, .level = level * 0.55F, .decay = 0.028F, .attack = 0.003F});
}

/// Shirts and grass.
void Rustle(Track& track, float at, float level, float length) {
    track.Add(
        Hiss{.at = at, .hertz = track.About(3400), .level = level, .decay = length, .attack = 0.015F, .grain = 0.8F});
}

/// The breath knocked out of somebody: noise in the two resonances of an "uh".
void Gasp(Track& track, float at, float level) {
    // One factor scales both resonances, so their ratio, and with it the vowel, stays the same: at
    // 1.1 they lie at 682 and 1265 hertz.
    const float size = track.About(1);
    for (const float formant : {620.0F, 1150.0F})
        track.Add(Hiss{.at = at,
                       .hertz = formant * size,
                       .level = level,
                       .decay = 0.05F,
                       .attack = 0.025F,
                       .q = 6,
                       .sweepsBy = 0.85F});
}

} // namespace

void Bump(Track& track) {
    Thud(track, 0, track.About(150), 1);
    Rustle(track, 0, 0.14F, 0.05F);
    Gasp(track, 0.02F, 0.13F);
    Thud(track, track.About(0.16F, 0.2F), track.About(190), 0.3F);
}

void Slide(Track& track) {
    // Both noises take their decay from this one draw, so they lengthen together: 0.17 gives 0.17
    // and 0.136.
    const float length = track.About(0.17F, 0.2F);
    Thud(track, 0.02F, track.About(90), 0.45F);
    track.Add(Hiss{.hertz = track.About(3000),
                   .level = 0.4F,
                   .decay = length,
                   .attack = 0.09F,
                   .sweepsBy = 0.45F,
                   .grain = 0.55F});
    track.Add(Hiss{.hertz = 420, .level = 0.25F, .decay = length * 0.8F, .attack = 0.07F, .grain = 0.4F});
}

void Fall(Track& track) {
    // Boot on shin pad, then hip and shoulder on the turf.
    track.Add(Hiss{.hertz = track.About(1700), .level = 0.6F, .decay = 0.007F, .q = 2});
    Thud(track, 0, track.About(170), 0.5F);

    // Drawn once, so that impact, gasp and rustle move together. At 0.22 the gasp begins at 0.235
    // and the last thud at about 0.33.
    const float landing = track.About(0.22F, 0.15F);
    Thud(track, landing, track.About(78), 1);
    Gasp(track, landing + 0.015F, 0.16F);
    Thud(track, landing + track.About(0.11F, 0.3F), track.About(105), 0.5F);
    Rustle(track, landing, 0.12F, 0.11F);
}

} // namespace Velmora::Content::Sounds
