/*
 * Works out a walking or running cycle from a handful of measurements and bakes it into one clip
 * for each heading. Reading prepares curves for the foot on the ground and in the air; baking then
 * samples a Posture at each moment. Both legs follow the same step, half a cycle apart, and the
 * hips, chest, head and arms are waves of that same phase.
 */
#include "Content/Footballer/Motion/GaitMotion.h"

namespace Velmora::Content {

namespace {

// One every 45 degrees.
constexpr int Headings = 8;
/// A man who moves sideways turns his hips most of the way, and his chest most of the way back.
constexpr float HipsToHeading = 0.72F;
constexpr float ChestToFront = 0.6F;
/// Going backward, the feet stay lower and the body more upright.
constexpr float BackwardLift = 0.5F;
constexpr float BackwardLean = 0.35F;
/// The part of a foot's time on the ground for which its sole is flat.
constexpr float FlatFrom = 0.22F;
constexpr float FlatUntil = 0.45F;
/// The share of a cycle after which a leg is furthest back.
constexpr float LegsApart = 0.23F;
constexpr float ToesOut = 5;
constexpr float ForearmInward = 16;

float Wave(float phase) {
    return std::cos(2 * Pi * phase);
}

} // namespace

void GaitMotion::Read(const DataNode& data) {
    const std::pair<std::string_view, float&> fields[]{
        {"speed", speed},   {"cycle", cycle},         {"stance", stance},        {"reach", reach},
        {"track", track},   {"hipHeight", hipHeight}, {"bounce", bounce},        {"sway", sway},
        {"lean", lean},     {"twist", twist},         {"armSwing", armSwing},    {"armBias", armBias},
        {"armOut", armOut}, {"elbow", elbow},         {"elbowSwing", elbowSwing}};
    for (const auto& [name, value] : fields)
        data.Require(name, value);
    // Must be set before Planted is called below, which evaluates it. The foot lands at the heel
    // strike's pitch, lies flat for a while and leaves the ground at the toe-off's pitch.
    plantedPitch = {
        {0, data["heelStrike"].As<float>()}, {FlatFrom, 0}, {FlatUntil, 0}, {1, data["toeOff"].As<float>()}};

    auto rows = data["swing"].As<std::vector<Vector4>>();
    // The file's rows cover the flight between the two contacts. Its ends are taken from the
    // planted foot, so the foot does not jump as it leaves the grass or lands.
    const Step off = Planted(1);
    const Step down = Planted(0);
    rows.insert(rows.begin(), {0, off.ahead, off.height, off.pitch});
    rows.emplace_back(1, down.ahead, down.height, down.pitch);
    const auto column = [&](int index) {
        std::vector<AnimationCurve::Key> keys;
        for (const Vector4& row : rows)
            keys.push_back({row[0], row[index]});
        return AnimationCurve(std::move(keys));
    };
    swingAhead = column(1);
    swingHeight = column(2);
    swingPitch = column(3);
}

Locomotion::Gait GaitMotion::Bake() const {
    Locomotion::Gait gait{.speed = speed};
    for (int index = 0; index < Headings; ++index) {
        // Wraps the angle to a signed one: index 5 gives 225, which becomes -135.
        const float heading = DeltaAngle(0, 360.0F * static_cast<float>(index) / Headings);
        gait.headings.emplace_back(FootballerSkeleton(), cycle,
                                   [&](float time) { return At(time / cycle, heading).ToLocalPose(); });
    }
    return gait;
}

Posture GaitMotion::At(float phase, float heading) const {
    // Going backward is going forward, played in reverse.
    const bool backward = std::abs(heading) > 90;
    // Moving toward 135 degrees faces the body to -45, and the reversed steps then carry it back
    // along that line. Exactly 90 degrees still counts as forward.
    const float facing = backward ? DeltaAngle(180, heading) : heading;
    phase = backward ? -phase : phase;
    // At a heading of 90 the hips turn 64.8 degrees and the chest comes back by 38.9, which leaves
    // it at 25.9. The head takes back 85 percent of that and looks almost straight ahead.
    const float hipsYaw = facing * HipsToHeading;
    const Vector3 across = Yaw(hipsYaw) * Axis::Right;
    const float lift = backward ? BackwardLift : 1;

    const auto foot = [&](BodySide side, float footPhase) {
        const Step step = StepAt(footPhase);
        const float ceiling = Planted(1).height;
        // Scales just the part of a step above the toe-off height. With a lift of 0.5 and a
        // ceiling of 0.15, a height of 0.35 becomes 0.25. The minimum keeps a lower foot where it
        // was instead of raising it.
        const float height = std::min(step.height, ceiling + (step.height - ceiling) * lift);
        const float pitch = std::min(step.pitch, Lerp(Planted(1).pitch, step.pitch, lift));
        // The foot travels along the facing, but its distance from the centre line is measured
        // across the turned hips.
        return Posture::Foot{Yaw(facing) * Vector3{0, height, step.ahead} + across * (SignOf(side) * track),
                             {pitch, hipsYaw + SignOf(side) * ToesOut, 0}};
    };

    // 1 when the right leg is furthest back and -1 half a cycle later. The right arm swings
    // forward with it, and the chest twists against the pelvis.
    const float rightLegBack = Wave(phase - LegsApart);
    const float tilt = lean * (backward ? BackwardLean : 1);
    const float chestYaw = -hipsYaw * ChestToFront - twist * 2 * rightLegBack;
    const float pelvisYaw = hipsYaw + twist * 0.7F * rightLegBack;
    // The bounce has two peaks in a cycle, one over each foot, while the sway has one, toward the
    // right foot at phase 0.
    return {.hips = Axis::Up * (hipHeight + bounce * Wave(2 * phase)) + across * (sway * Wave(phase)),
            .pelvis = {tilt * 0.7F, pelvisYaw, twist * 0.3F * Wave(phase)},
            .torso = {tilt * 0.4F, chestYaw, -twist * 0.35F * Wave(phase)},
            .head = {-tilt * 0.8F, -(pelvisYaw + chestYaw) * 0.85F, 0},
            .leftFoot = foot(BodySide::Left, phase + 0.5F),
            .rightFoot = foot(BodySide::Right, phase),
            .leftArm = ArmAt(-rightLegBack * lift),
            .rightArm = ArmAt(rightLegBack * lift)};
}

GaitMotion::Step GaitMotion::StepAt(float phase) const {
    // Phase 0 is the middle of the right foot's stance. With a stance of 0.6, phase 0 gives 0.3
    // and so half of the ground time, while phase 0.5 gives 0.8 and so half of the flight.
    const float sinceLanding = glm::fract(phase + stance / 2);
    if (sinceLanding < stance)
        return Planted(sinceLanding / stance);
    const float progress = InverseLerp(stance, 1, sinceLanding);
    return {swingAhead.Evaluate(progress), swingHeight.Evaluate(progress), swingPitch.Evaluate(progress)};
}

GaitMotion::Step GaitMotion::Planted(float progress) const {
    const float pitch = plantedPitch.Evaluate(progress);
    const Vector3 roll = AnkleRoll(pitch);
    // While the foot is down the body covers speed times cycle times stance, so the foot must
    // slide back just as far. At 1.5 m/s, a cycle of 1 s and a stance of 0.6 that is 0.9 m. The
    // roll is added because the ankle moves as the foot tips over its heel or toes.
    return {reach - speed * cycle * stance * progress + roll.z, AnkleHeight + roll.y, pitch};
}

Posture::Arm GaitMotion::ArmAt(float swing) const {
    return {armBias + armSwing * swing, armOut, elbow + elbowSwing * swing, ForearmInward * (1 + swing * 0.6F)};
}

} // namespace Velmora::Content
