/*
 * Turns a velocity into up to four weighted clips for Sample to blend. Advance picks idle and the
 * slowest gait, or the two gaits around the speed, and each gait is split between the two headings
 * nearest to the direction. All stepping clips share one phase, so their feet land together;
 * Advance must have run before Sample.
 */
#include "Platform/Animation/Locomotion.h"

namespace Velmora {

namespace {

/// A share this small cannot be seen, and is not worth its reads.
constexpr float LeastWeight = 0.01F;

float Cycle(const Locomotion::Gait& gait) {
    // One heading stands for all, as they are of equal length.
    return gait.headings.front().Length();
}

float StrideLength(const Locomotion::Gait& gait) {
    return gait.speed * Cycle(gait);
}

} // namespace

void Stride::Advance(const Locomotion& locomotion, Vector2 velocity, float deltaTime) {
    shares.clear();
    totalWeight = 0;
    const float speed = Length(velocity);
    // Clockwise turns from straight ahead, in 0..1: right is 0.25, and left wraps from -0.25 to
    // 0.75.
    const float heading = glm::fract(std::atan2(velocity.x, velocity.y) / (2 * Pi));

    auto faster = locomotion.gaits.begin();
    if (speed <= faster->speed) {
        // Below the slowest gait the steps get shorter, not slower.
        const float stepping = speed / faster->speed;
        phase = glm::fract(phase + deltaTime / Cycle(*faster));
        idlePhase = glm::fract(idlePhase + deltaTime / locomotion.idle->Length());
        Add(*locomotion.idle, idlePhase, 1 - stepping);
        Add(*faster, heading, stepping);
        return;
    }

    while (speed > faster->speed && faster + 1 != locomotion.gaits.end())
        ++faster;
    const auto slower = faster == locomotion.gaits.begin() ? faster : faster - 1;
    const float blend = InverseLerp(slower->speed, faster->speed, speed);
    // The phase moves by ground covered over stride length, so feet do not slide. At 3 m/s,
    // halfway between strides of 2 m and 3 m, that is 3 / 2.5 = 1.2 cycles a second.
    phase = glm::fract(phase + deltaTime * speed / Lerp(StrideLength(*slower), StrideLength(*faster), blend));
    Add(*slower, heading, 1 - blend);
    Add(*faster, heading, blend);
}

BonePose Stride::Sample(PoseSpace space, BoneIndex bone) const {
    BonePose result = shares[0].clip->Sample(space, bone, shares[0].progress);
    for (std::size_t i = 1; i < shares.size(); ++i)
        result = Blend(result, shares[i].clip->Sample(space, bone, shares[i].progress), shares[i].blend);
    return result;
}

void Stride::Add(const AnimationClip& clip, float progress, float weight) {
    if (weight < LeastWeight)
        return;
    totalWeight += weight;
    // Dividing by the running total makes successive blends give the right mix: weights 0.5, 0.25,
    // 0.25 become 1, 1/3, 1/4. Skipped shares need no correction.
    shares.push_back({&clip, progress, weight / totalWeight});
}

void Stride::Add(const Locomotion::Gait& gait, float heading, float weight) {
    const std::size_t count = gait.headings.size();
    const float place = heading * static_cast<float>(count);
    const auto before = static_cast<std::size_t>(place);
    const float blend = glm::fract(place);
    Add(gait.headings[before % count], phase, weight * (1 - blend));
    // The remainder closes the circle: with 8 headings, 0.95 gives place 7.6, so clip 7 takes 0.4
    // and clip 0 takes 0.6.
    Add(gait.headings[(before + 1) % count], phase, weight * blend);
}

} // namespace Velmora
