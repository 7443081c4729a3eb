#pragma once

#include <deque>

#include "Platform/Widgets/TextRasterizer.h"

namespace Velmora {

/// No font is opened until the first text is drawn.
class PangoRasterizer final : public TextRasterizer {
public:
    std::shared_ptr<const TextPicture> Rasterize(const TextBlock& block) override;
    std::optional<std::size_t> IndexAt(const TextBlock& block, Vector2 point) override;

private:
    struct Remembered {
        TextBlock block;
        std::shared_ptr<const TextPicture> picture;
    };

    /// The newest first.
    std::deque<Remembered> recent;
};

} // namespace Velmora
