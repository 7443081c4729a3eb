#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Rendering/ListedComponent.h"

namespace Velmora {

enum class LightType { Directional, Spot };

/// Shines along its object's +z. A camera uses the first directional light and the first four spots that it sees;
/// with no directional light it is lent a white one from over its shoulder.
class Light final : public ListedComponent<Light> {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    /// How much of this light a shadow takes away, 0..1.
    float shadowStrength = 1;
    /// A spot has faded to nothing at this distance.
    float range = 150;
    /// The whole width of a spot's cone, in degrees.
    float spotAngle = 100;
};

} // namespace Velmora
