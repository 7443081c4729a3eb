#pragma once

#include "Platform/Rendering/ShaderValues.h"

namespace Velmora {

/// Shaders write colours that are already multiplied by alpha; with alpha 0 they add light.
enum class BlendMode { Opaque, Transparent };

/// What is drawn before what. Within a queue, opaque things go near to far and transparent ones far to near.
struct RenderQueue {
    // Nothing lies beneath the ground, so it and what lies on it are painted first, in order, with no depth test.
    static constexpr int Ground = 1000;
    static constexpr int GroundDecals = 1200;
    static constexpr int Shadows = 1400;
    static constexpr int Geometry = 2000;
    static constexpr int Sky = 2500;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

/// A shader with its values. Copy it to vary it; a copy shares the textures.
///
/// The shader "Name" is Assets/Shaders/Name.glsl. "Lit" and "Unlit" draw the main texture times the colour times the
/// vertex colour. A texture that is not set reads as white.
class Material : public ShaderValues {
public:
    explicit Material(std::string shader = "Lit", BlendMode blend = BlendMode::Opaque);

    std::string name;
    std::string shader;
    BlendMode blend;
    int renderQueue;
    bool doubleSided = false;
    /// Off for a label that shows through whatever stands before it.
    bool depthTest = true;

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// "_MainTex"
    TexturePtr MainTexture() const;
    void SetMainTexture(TexturePtr texture);
    /// "_Color", white at first. With alpha 0 the material is not drawn at all, whatever its blend mode.
    Color MainColor() const;
    void SetColor(Color color);
    using ShaderValues::SetColor;
    /// "_MainTexOffset"
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Velmora
