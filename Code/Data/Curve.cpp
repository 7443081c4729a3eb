#include "Code/Data/Curve.h"

#include <algorithm>

namespace Shared {

Curve::Curve(std::initializer_list<Point> unsorted) : points(unsorted) {
    std::ranges::stable_sort(points, {}, &Point::Time);
}

float Curve::Evaluate(float time) const {
    // Of several points at one time, the first is the bound on both sides.
    const Point* lower = &points.front();
    for (const Point& point : points)
        if (point.Time <= time && point.Time > lower->Time)
            lower = &point;
    const auto later = std::ranges::lower_bound(points, time, {}, &Point::Time);
    const Point& upper = later != points.end() ? *later : points.back();

    if (time == lower->Time)
        return lower->Value;
    if (upper.Time == lower->Time)
        return upper.Value;
    return lower->Value + (upper.Value - lower->Value) * (time - lower->Time) / (upper.Time - lower->Time);
}

} // namespace Shared
