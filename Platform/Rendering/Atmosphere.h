#pragma once

#include "Platform/Rendering/ListedComponent.h"
#include "Platform/Rendering/Material.h"

namespace Velmora {

/// The air of an outdoor scene, whose ground lies at y = 0. A camera that sees none has grey ambient light, no fog,
/// no sky and no shadows.
class Atmosphere final : public ListedComponent<Atmosphere> {
public:
    Color ambientLight{0.5F, 0.5F, 0.5F};
    Color fogColor;
    /// The fog thickens evenly between these distances from the camera.
    float fogStart = 1000;
    float fogEnd = 2000;
    /// Drawn behind everything, over the colour of the fog, by cameras that clear to the skybox.
    MaterialPtr sky;
};

} // namespace Velmora
