/*
 * Sorts the keys by time and gives each one a slope, then evaluates a cubic Hermite piece between
 * the two keys around a time. The presets replace the slopes that the constructor worked out, so
 * keys and slopes must stay equally long.
 */
#include "Platform/Core/AnimationCurve.h"

#include <algorithm>

namespace Velmora {

namespace {

float Secant(AnimationCurve::Key from, AnimationCurve::Key to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Key> points) : keys(std::move(points)), slopes(keys.size()) {
    std::ranges::stable_sort(keys, {}, &Key::time);
    if (keys.size() < 2)
        return;

    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An end key has one neighbour, so both secants are the same and its slope is that secant.
        const float in = i > 0 ? Secant(keys[i - 1], keys[i]) : Secant(keys[0], keys[1]);
        const float out = i + 1 < keys.size() ? Secant(keys[i], keys[i + 1]) : in;
        // The harmonic mean is what keeps each piece between its two keys.
        slopes[i] = in * out > 0 ? 2 * in * out / (in + out) : 0;
    }
}

AnimationCurve AnimationCurve::Linear() {
    return {{0, 0}, {1, 1}};
}

AnimationCurve AnimationCurve::EaseInOut() {
    AnimationCurve curve = Linear();
    curve.slopes = {0, 0};
    return curve;
}

AnimationCurve AnimationCurve::EaseOut() {
    AnimationCurve curve = Linear();
    curve.slopes = {3, 0};
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Written as a negation so that a NaN time also returns here and never reaches the search.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;

    // The guards above leave next between 1 and the last index, with from.time <= time < to.time,
    // so span is above 0.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const Key from = keys[next - 1];
    const Key to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // EaseOut at 0.5: bend is 0.25 * (3 * 0.5) = 0.375, added to 0.5 gives 0.875.
    const float bend = span * t * (1 - t) * (slopes[next - 1] * (1 - t) - slopes[next] * t);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace Velmora
