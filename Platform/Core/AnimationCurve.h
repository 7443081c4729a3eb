#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace Velmora {

/// A smooth curve through its keys that never overshoots them and holds its end values.
/// Two keys give a straight line and none gives 0. In data files: [[time, value], ...].
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> points) : AnimationCurve(std::vector<Key>(points)) {}
    explicit AnimationCurve(std::vector<Key> points);

    static AnimationCurve Constant(float value) { return AnimationCurve(std::vector{Key{0, value}}); }
    /// These three run from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    static AnimationCurve EaseInOut();
    static AnimationCurve EaseOut();

    float Evaluate(float time) const;
    std::span<const Key> Keys() const { return keys; }

private:
    std::vector<Key> keys;
    std::vector<float> slopes;
};

} // namespace Velmora
