/*
 * Reads a keyed motion as one curve for each number of a Posture, and bakes a clip by evaluating
 * them all at each sampled time. The list of fields ties the names in the data to the members.
 * Reading and sampling walk that list in the same order, which is what matches a curve to its
 * number.
 */
#include "Content/Footballer/Motion/KeyedMotion.h"

#include "Content/Footballer/FootballerModel.h"
#include "Platform/Core/FixedVector.h"

namespace Velmora::Content {

namespace {

struct Field {
    std::string_view name;
    // Points into the posture that was handed in, so a field is of use only while that posture
    // lives. A foot needs all six places.
    FixedVector<float*, 6> numbers;
};

template <class... Numbers>
Field MakeField(std::string_view name, Numbers&... numbers) {
    return {name, FixedVector<float*, 6>(std::array{&numbers...})};
}

auto FieldsOf(Posture& posture) {
    const auto vector = [](std::string_view name, Vector3& v) { return MakeField(name, v.x, v.y, v.z); };
    const auto foot = [](std::string_view name, Posture::Foot& f) {
        return MakeField(name, f.ankle.x, f.ankle.y, f.ankle.z, f.angles.x, f.angles.y, f.angles.z);
    };
    const auto arm = [](std::string_view name, Posture::Arm& a) {
        return MakeField(name, a.forward, a.out, a.elbow, a.inward);
    };
    return std::array{
        vector("hips", posture.hips),         vector("pelvis", posture.pelvis),   vector("torso", posture.torso),
        vector("head", posture.head),         foot("leftFoot", posture.leftFoot), foot("rightFoot", posture.rightFoot),
        arm("leftArm", posture.leftArm),      arm("rightArm", posture.rightArm),  vector("ball", posture.ball),
        vector("ballLift", posture.ballLift), MakeField("grip", posture.grip),    MakeField("turn", posture.turn)};
}

AnimationCurve ReadCurve(std::span<const DataNode> keys, const Field& field, std::size_t number, float length) {
    std::vector<AnimationCurve::Key> points;
    // Keys that leave the field out are skipped, so the curve runs straight on between the ones
    // that have it. The keys must be in order of time, as the first and last are taken for the
    // ends.
    for (const DataNode& key : keys) {
        if (!key.Has(field.name))
            continue;
        const DataNode value = key[field.name];
        const std::size_t count = field.numbers.size();
        // A field of one number is written bare, a longer one as a list.
        points.push_back({key["at"].As<float>(), (count == 1 ? value : value.Items(count)[number]).As<float>()});
    }
    if (points.empty() || points.front().time > 0)
        points.insert(points.begin(), {0, *field.numbers[number]});
    // With a length of 1 and keys at 0.3 and 0.6, the curve starts in the stance at 0 and is back
    // there at 1. A lone key at 0 is held throughout.
    if (points.back().time < length)
        points.push_back({length, points.front().value});
    return AnimationCurve(std::move(points));
}

} // namespace

void KeyedMotion::Read(const DataNode& data) {
    data.Require("length", length);
    data.Override("loops", loops);
    if (data.Has("kickFrame"))
        kickFrame = data["kickFrame"].As<float>();

    const std::vector<DataNode> keys = data["keys"].Items();
    Posture stance;
    // Appends to the curves, so it expects an object that has not been read before.
    for (const Field& field : FieldsOf(stance))
        for (std::size_t number = 0; number < field.numbers.size(); ++number)
            curves.push_back(ReadCurve(keys, field, number, length));
}

AnimationClip KeyedMotion::Bake(BodySide side) const {
    AnimationClip clip(FootballerSkeleton(), length, [&](float time) {
        return (side == BodySide::Left ? At(time).Mirrored() : At(time)).ToLocalPose();
    });
    clip.loops = loops;
    // A motion without a kick frame raises no ball hit event.
    if (kickFrame)
        clip.events.push_back({*kickFrame, std::string(BallHitEventName)});
    return clip;
}

Posture KeyedMotion::At(float time) const {
    Posture posture;
    auto curve = curves.begin();
    for (const Field& field : FieldsOf(posture))
        for (float* number : field.numbers)
            *number = (curve++)->Evaluate(time);
    return posture;
}

} // namespace Velmora::Content
