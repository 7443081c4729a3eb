#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Maths.h"

namespace Velmora {

class Texture;

/// A picture for images. Vector art is rasterised when it is first drawn, at the very size that it is drawn at.
class Sprite {
public:
    /// Composes the SVG document; called once, and not before the picture is needed.
    using SvgSource = std::function<std::string()>;

    static std::shared_ptr<Sprite> FromSvg(SvgSource source);
    /// From "Assets/<path>.svg".
    static std::shared_ptr<Sprite> FromFile(std::string path);

    /// The picture's own size: the SVG's view box.
    Vector2 Size();
    std::shared_ptr<Texture> TextureFor(glm::ivec2 pixels);

    /// The rim that a sliced image does not stretch, in the units of Size.
    float border = 0;

private:
    struct Rendition {
        glm::ivec2 pixels;
        std::shared_ptr<Texture> texture;
        std::int64_t lastUsedFrame = 0;
    };

    const std::string& Svg();

    SvgSource source;
    std::string svg;
    Vector2 size;
    std::vector<Rendition> renditions;
};

} // namespace Velmora
