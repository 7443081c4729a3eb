#pragma once

namespace Velmora {

/// How a surface grips and bounces. Where two meet, their frictions multiply, and so do their bouncinesses.
struct PhysicsMaterial {
    float friction = 0.6F;
    float bounciness = 0;      ///< The share of its approach speed with which a body leaves again.
    float rollingFriction = 0; ///< Brakes a round body that rolls on it.
};

} // namespace Velmora
