#pragma once

#include <optional>

#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Runtime.h"
#include "Platform/Widgets/TextStyle.h"

namespace Velmora {

struct TextLink {
    std::string id;
    std::size_t begin = 0; ///< Bytes of the text.
    std::size_t end = 0;

    bool operator==(const TextLink&) const = default;
};

/// Text to be set in a box, centred vertically and shrunk until it fits. Every length is in pixels.
struct TextBlock {
    std::string text;
    std::vector<TextLink> links;
    TextStyle style;
    Vector2 box;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    float outlineWidth = 0;
    /// The two-letter code that picks among the glyphs that Chinese and Japanese share.
    std::string language;

    bool operator==(const TextBlock&) const = default;
};

/// White glyphs on nothing, no larger than their ink.
struct TextPicture {
    TexturePtr glyphs;  ///< Empty for blank text.
    TexturePtr outline; ///< The glyphs grown by the outline's width; of the same size, or empty.
    glm::ivec2 offset;  ///< From the box's top left corner to the textures', with y down.
};

class TextRasterizer : public System {
public:
    /// Recent blocks are remembered, so asking again is cheap.
    virtual std::shared_ptr<const TextPicture> Rasterize(const TextBlock& block) = 0;
    /// The byte of the text under a point, measured from the box's top left corner with y down.
    virtual std::optional<std::size_t> IndexAt(const TextBlock& block, Vector2 point) = 0;
};

/// One centred line for a texture: a name above a player, a shirt number, a board.
struct LabelLook {
    TextStyle style;
    Color color;
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
};

/// A texture of exactly that size, transparent round the text, that is not set until its pixels are first needed.
TexturePtr LabelTexture(std::string text, int width, int height, LabelLook look = {}, Sampling sampling = {});

} // namespace Velmora
