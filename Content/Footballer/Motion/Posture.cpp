/*
 * Turns a described posture into a pose of the skeleton. The spine, head and arms are set as local
 * rotations first; the pose is then taken to model space, where the legs are solved to reach their
 * ankles and the hands are drawn to the ball. The turn of the whole figure comes last, because the
 * feet and the ball are described without it.
 */
#include "Content/Footballer/Motion/Posture.h"

namespace Velmora::Content {

namespace {

using enum HumanBone;

// Where the heel touches the grass, seen from the ankle of a flat foot.
constexpr Vector3 AnkleToHeel{0, -AnkleHeight, -0.05F};
/// Degrees by which a collarbone lifts under an arm that points straight up.
constexpr float FullShrug = 16;
/// How much a knee follows the pelvis and not the foot.
constexpr float KneeToPelvis = 0.3F;
/// The toes begin to bend this far above the grass.
constexpr float ToeBendHeight = 0.06F;
constexpr float MostToeBend = 65;
constexpr float WristToBallSideways = 0.115F;
constexpr float WristToBallAlongArm = 0.07F;

// Measured from the parent, so its length is that of the parent bone.
Vector3 RestOffset(HumanBone bone) {
    return FootballerSkeleton().Rest(PoseSpace::Local, bone).position;
}

Quaternion Pitch(float degrees) {
    return AngleAxis(degrees, Axis::Right);
}

Quaternion Roll(float degrees) {
    return AngleAxis(degrees, Axis::Forward);
}

void BendArm(Pose& local, BodySide side, const Posture::Arm& arm) {
    const float sign = SignOf(side);
    // Takes away the spread of the resting arm, so that an arm's angles count from hanging
    // straight down.
    const Quaternion toHanging = Roll(-sign * RestingArmSpread);
    const Quaternion upper = Pitch(-arm.forward) * Roll(sign * arm.out) * Yaw(-sign * arm.inward);
    // Depends on how high the arm points: level, it gives 0.6 / 1.6 of the full shrug, which is 6
    // degrees.
    const Quaternion shrug = Roll(sign * FullShrug * InverseLerp(-0.6F, 1, (upper * -Axis::Up).y));
    local[OnSide(side, RightShoulder)].rotation = shrug;
    // The shrug is undone here, or the collarbone would carry the arm beyond the angle asked for.
    local[OnSide(side, RightUpperArm)].rotation = Inverse(shrug) * upper * toHanging;
    local[OnSide(side, RightForearm)].rotation = Inverse(toHanging) * Pitch(-arm.elbow) * toHanging;
}

/// Lays a leg bone, which rests along `rest`, along `direction` with its right side toward the hinge.
Quaternion Lay(Vector3 rest, Vector3 direction, Vector3 hinge) {
    // Takes the bone from its resting frame to the new one. The hinge fixes the twist about the
    // bone, which a direction alone would leave open.
    return LookRotation(direction, hinge) * Inverse(LookRotation(rest, Axis::Right));
}

void PlaceLeg(Pose& model, BodySide side, const Posture::Foot& foot) {
    const HumanBone shinBone = OnSide(side, RightShin);
    const HumanBone footBone = OnSide(side, RightFoot);
    const HumanBone toesBone = OnSide(side, RightToes);
    BonePose& thigh = model[OnSide(side, RightThigh)];
    const float upper = Length(RestOffset(shinBone));
    const float lower = Length(RestOffset(footBone));

    const Quaternion bearing = Yaw(foot.angles.y) * Roll(foot.angles.z);
    // Mixes the foot's sideways axis with that of the pelvis, so the knee mostly follows the foot.
    const Vector3 hinge = Lerp(bearing * Axis::Right, model[Hips].rotation * Axis::Right, KneeToPelvis);
    // An ankle out of reach is pulled in along the line from the hip, so the foot may end short of
    // the place asked for.
    const Vector3 leg = ClampLength(foot.ankle - thigh.position, (upper + lower) * Skeleton::LongestReach);
    const float span = Length(leg);
    // The law of cosines gives the knee's place along the line from hip to ankle and its distance
    // from it. With both bones 0.4 long and a span of 0.6, the knee is 0.3 along and 0.26 off.
    const float alongLeg = (upper * upper - lower * lower + span * span) / (2 * span);
    // The maximum keeps the root real when the bones cannot quite close the triangle.
    const float offLeg = std::sqrt(std::max(upper * upper - alongLeg * alongLeg, 0.0F));
    // For a hanging leg and a hinge to the right, the cross product points forward, the way a knee
    // bends.
    const Vector3 knee = thigh.position + leg * (alongLeg / span) + Normalized(Cross(leg, hinge)) * offLeg;
    const Vector3 ankle = thigh.position + leg;

    thigh.rotation = Lay(RestOffset(shinBone), knee - thigh.position, hinge);
    model[shinBone] = {Lay(RestOffset(footBone), ankle - knee, hinge), knee};
    const Quaternion sole = bearing * Pitch(foot.angles.x);
    model[footBone] = {sole, ankle};

    const Vector3 toes = ankle + sole * RestOffset(toesBone);
    // 1 with the toes at their resting height and 0 from 0.06 m above it. A foot pitched by 40
    // degrees with its toes 0.03 m up bends them back by 20; a foot on its heel keeps them
    // straight.
    const float pressed = 1 - Clamp01((toes.y - FootballerSkeleton().RestPosition(toesBone).y) / ToeBendHeight);
    model[toesBone] = {sole * Pitch(-Clamp(foot.angles.x, 0, MostToeBend) * pressed), toes};
}

void Grip(Pose& model, BodySide side, Vector3 ball, float grip) {
    const HumanBone upperArm = OnSide(side, RightUpperArm);
    // The wrist sits beside the ball and a little nearer to the neck, which leaves room for the
    // hand.
    const Vector3 wrist = ball + Axis::Right * (SignOf(side) * WristToBallSideways) -
                          Normalized(ball - model[Neck].position) * WristToBallAlongArm;
    FootballerSkeleton().Reach(model, upperArm, Lerp(model[OnSide(side, RightHand)].position, wrist, grip));
}

} // namespace

// Sides are swapped and x is negated, as are yaw and roll, while pitch stays. The arms need no
// change of sign because their angles are already relative to their own side.
Posture Posture::Mirrored() const {
    constexpr Vector3 Place{-1, 1, 1};
    constexpr Vector3 Angles{1, -1, -1};
    return {.hips = hips * Place,
            .pelvis = pelvis * Angles,
            .torso = torso * Angles,
            .head = head * Angles,
            .leftFoot = {rightFoot.ankle * Place, rightFoot.angles * Angles},
            .rightFoot = {leftFoot.ankle * Place, leftFoot.angles * Angles},
            .leftArm = rightArm,
            .rightArm = leftArm,
            .ball = ball * Place,
            .ballLift = ballLift * Place,
            .grip = grip,
            .turn = -turn};
}

Pose Posture::ToLocalPose() const {
    const Skeleton& skeleton = FootballerSkeleton();
    Pose local = skeleton.LocalRestPose();
    local[Hips] = {Euler(pelvis), hips};
    // Half the bend goes to each of two bones, which curves the back and neck instead of folding
    // them at one joint.
    local[Spine].rotation = local[Chest].rotation = Euler(torso * 0.5F);
    local[Neck].rotation = local[Head].rotation = Euler(head * 0.5F);
    local[Prop] = {Roll(pelvis.z), ball};
    local[BallLiftBone].position = ballLift;
    BendArm(local, BodySide::Left, leftArm);
    BendArm(local, BodySide::Right, rightArm);

    // The legs hang from the pelvis and the grip reads the neck and hands, so all of these must be
    // set before this.
    Pose model = skeleton.ToModel(local);
    PlaceLeg(model, BodySide::Left, leftFoot);
    PlaceLeg(model, BodySide::Right, rightFoot);
    if (grip > 0) {
        Grip(model, BodySide::Left, ball, grip);
        Grip(model, BodySide::Right, ball, grip);
    }
    skeleton.Turn(model, Hips, Yaw(turn));
    return skeleton.ToLocal(model);
}

Vector3 AnkleRoll(float pitch) {
    const Vector3 pivot = pitch > 0 ? RestOffset(RightToes) : AnkleToHeel;
    // Keeps the pivot where it was and moves the ankle around it; a flat foot gives zero. At a
    // pitch of 30 the ankle rises about 5.5 cm and moves 4.4 cm forward over the toes.
    return pivot - Pitch(pitch) * pivot;
}

} // namespace Velmora::Content
