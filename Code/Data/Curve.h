#pragma once

#include <initializer_list>
#include <vector>

namespace Shared {

/// Straight lines through a few points, holding its end values. It needs at least one point.
class Curve {
public:
    struct Point {
        Point() = default;
        Point(float time, float value) : IsValid(true), Time(time), Value(value) {}

        bool IsValid = false;
        float Time = 0;
        float Value = 0;
    };

    Curve(std::initializer_list<Point> unsorted);

    float Evaluate(float time) const;

private:
    std::vector<Point> points;
};

} // namespace Shared

namespace Velmora {
using Shared::Curve;
} // namespace Velmora
