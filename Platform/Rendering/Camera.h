#pragma once

#include <cstdint>

#include "Platform/Rendering/ListedComponent.h"
#include "Platform/Rendering/RenderTexture.h"

namespace Velmora {

/// What a camera puts behind its picture. Nothing keeps what the target already shows.
enum class ClearMode { Skybox, SolidColor, Nothing };

/// Looks along its object's +z. While enabled it draws every frame; a disabled one draws only when told to Render.
class Camera final : public ListedComponent<Camera> {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    float nearClip = 0.5F;
    float farClip = 1000;
    /// Bit n lets it see the renderers and lights of layer n. With no bit set and ClearMode::Nothing it costs nothing.
    std::uint32_t cullingMask = ~0U;
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor = Colors::Black;
    /// None for the screen.
    RenderTexturePtr targetTexture;
    /// Lower ones draw first. Cameras with a target texture draw before all the others.
    int depth = 0;

    /// The first enabled camera whose object has the MainTag.
    static Camera* Main();

    /// Draws into the target texture now. With no window it does nothing.
    void Render() const;

    /// Pixels from the bottom left corner; z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector2 PixelSize() const;
    /// From the world to OpenGL's clip space.
    Matrix4 ViewProjection() const;
    bool Sees(int layer) const { return (cullingMask >> layer) & 1U; }
};

} // namespace Velmora
