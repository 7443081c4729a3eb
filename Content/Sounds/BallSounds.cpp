#include "Content/Sounds/Effects.h"

namespace Velmora::Content::Sounds {

namespace {

/// Kicks are played at a random pitch that is mostly below 1, so they are made this much higher.
constexpr float KickTuning = 1.35F;

/// The notes of the air inside a ball of 22 cm. They are the "ping" that tells a football from a sack.
constexpr float CavityModes[] = {1030, 1655, 2235, 2795};

/// Something meets the ball: the thump of its body, the slap of its skin and the ring of its air. `force` is 0..1.
void Strike(Track& track, float force, float tuning, float at = 0) {
    const float thump = track.About(Lerp(135, 105, force)) * tuning;
    const float length = track.About(Lerp(0.018F, 0.034F, force)) / tuning;
    track.Add(Ring{.at = at, .hertz = thump, .level = 1, .decay = length, .startsSharp = 0.9F});
    track.Add(Ring{.at = at, .hertz = thump * track.About(2.4F), .level = 0.55F, .decay = length * 0.6F});
    track.Add(Hiss{.at = at, .hertz = track.About(520) * tuning, .level = 0.45F, .decay = length * 0.55F, .q = 1.2F});
    track.Add(Hiss{.at = at,
                   .hertz = track.About(Lerp(1100, 2300, force)) * tuning,
                   .level = Lerp(0.25F, 0.7F, force),
                   .decay = 0.005F});

    float ping = Lerp(0.04F, 0.13F, force);
    for (const float mode : CavityModes) {
        track.Add(Ring{.at = at, .hertz = track.About(mode, 0.02F) * tuning, .level = ping, .decay = length * 1.3F});
        ping *= track.About(0.55F, 0.3F);
    }
}

/// A boot through the grass.
void Brush(Track& track, float level) {
    track.Add(Hiss{.hertz = track.About(5200), .level = level, .decay = 0.03F, .attack = 0.006F, .grain = 0.6F});
}

/// The ball leaving through the air.
void Rush(Track& track, float level) {
    track.Add(Hiss{
        .hertz = track.About(1700), .level = level, .decay = 0.07F, .attack = 0.03F, .q = 1.6F, .sweepsBy = 0.45F});
}

/// Cords that are pulled tight and shake themselves out.
void Cords(Track& track, float hertz, float length) {
    track.Add(Hiss{.hertz = track.About(hertz),
                   .level = 0.5F,
                   .decay = track.About(length),
                   .attack = 0.025F,
                   .q = 0.9F,
                   .sweepsBy = 0.6F,
                   .grain = 0.7F});
    for (const float rebound : {1.2F, 2.4F})
        track.Add(Hiss{.at = track.About(length * rebound, 0.2F),
                       .hertz = track.About(hertz * 0.8F),
                       .level = 0.16F / rebound,
                       .decay = length * 0.5F,
                       .attack = 0.03F,
                       .grain = 1});
}

} // namespace

void Touch(Track& track) {
    Strike(track, 0.05F, KickTuning);
    Brush(track, 0.06F);
}

void Pass(Track& track) {
    Strike(track, 0.45F, KickTuning);
    Brush(track, 0.05F);
    track.Saturate(1.2F);
}

void Chip(Track& track) {
    Brush(track, 0.25F);
    Strike(track, 0.3F, KickTuning * 1.15F, 0.008F);
}

void LongBall(Track& track) {
    Strike(track, 0.75F, KickTuning);
    Brush(track, 0.09F);
    Rush(track, 0.04F);
    track.Saturate(1.6F);
}

void Shot(Track& track) {
    Strike(track, 1, KickTuning);
    Rush(track, 0.06F);
    track.Saturate(2.2F);
}

void Catch(Track& track) {
    // One glove gets there a moment before the other.
    Strike(track, 0.2F, 0.9F);
    for (const float at : {0.0F, track.About(0.014F, 0.4F)})
        track.Add(Hiss{.at = at, .hertz = track.About(1250, 0.2F), .level = 0.8F, .decay = 0.011F, .q = 1.1F});
    track.Add(Hiss{.at = 0.03F, .hertz = 2600, .level = 0.05F, .decay = 0.05F, .attack = 0.02F, .grain = 0.5F});
    track.Saturate(1.3F);
}

void Throw(Track& track) {
    const float release = track.About(0.16F);
    track.Add(Hiss{.hertz = 420, .level = 0.45F, .decay = 0.07F, .attack = release, .q = 1.4F, .sweepsBy = 2.8F});
    track.Add(Hiss{.hertz = 3200, .level = 0.08F, .decay = 0.04F, .attack = release, .grain = 0.6F});
    track.Add(Hiss{.at = release, .hertz = track.About(1500), .level = 0.4F, .decay = 0.012F, .attack = 0.003F});
}

void Net(Track& track) {
    track.Add(Ring{.hertz = track.About(85), .level = 0.7F, .decay = 0.06F, .startsSharp = 0.5F, .attack = 0.012F});
    track.Add(Hiss{.hertz = 450, .level = 0.3F, .decay = 0.05F, .attack = 0.012F});
    Cords(track, 3600, 0.12F);
}

void SideNetting(Track& track) {
    Strike(track, 0, 0.8F);
    Cords(track, 2600, 0.07F);
}

void Post(Track& track) {
    // A metal tube bends in notes that are no harmonics. It is not quite round, so each has a twin to beat against.
    constexpr float tubeModes[] = {1, 2.76F, 5.4F, 8.93F, 13.34F};
    const float lowest = track.About(310, 0.08F);
    for (const float mode : tubeModes) {
        const float level = track.About(0.4F, 0.4F) / std::sqrt(mode);
        const float decay = 0.24F / std::sqrt(mode);
        track.Add(Ring{.hertz = lowest * mode, .level = level, .decay = decay});
        track.Add(Ring{.hertz = lowest * mode + track.About(9, 0.5F), .level = level * 0.6F, .decay = decay});
    }
    Strike(track, 0.9F, 1);
    track.Saturate(0.8F);
}

} // namespace Velmora::Content::Sounds
