/*
 * Keeps one SVG document per sprite and a small set of textures made from it, one for each pixel
 * size. The document is fetched on first use by Size or TextureFor, and later sizes reuse the
 * text.
 */
#include "Platform/Widgets/Sprite.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/ResizeWatch.h"
#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora {
namespace {

/// With more sizes than this, those that are no longer on the screen are let go.
constexpr std::size_t RenditionsKept = 3;
/// So are the other sizes of a picture as large as this.
constexpr int MostPixelsKept = 512 * 512;

} // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(SvgSource source) {
    auto sprite = std::make_shared<Sprite>();
    sprite->source = std::move(source);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromFile(std::string path) {
    return FromSvg([file = std::move(path) + ".svg"] { return Resources::ReadText(file); });
}

Vector2 Sprite::Size() {
    // A zero size stands for not yet measured.
    if (size == Vector2{})
        size = Runtime::Get<SvgRasterizer>().Measure(Svg());
    return size;
}

TexturePtr Sprite::TextureFor(glm::ivec2 pixels) {
    auto found = std::ranges::find(renditions, pixels, &Rendition::pixels);
    // While a resize is going on, the nearest size already made is used instead of rasterising for
    // every step. With none made yet, the search gives the end and one is created.
    if (ResizeWatch::IsResizing())
        found = std::ranges::min_element(renditions, {}, [pixels](const Rendition& made) {
            return Distance(Vector2(made.pixels), Vector2(pixels));
        });
    if (found == renditions.end()) {
        // Sizes used in this frame or the last one stay: at frame 10, those last used in frame 8
        // or earlier go.
        if (renditions.size() >= RenditionsKept || pixels.x * pixels.y > MostPixelsKept)
            std::erase_if(renditions, [](const Rendition& old) { return old.lastUsedFrame < Time::FrameCount() - 1; });
        found = renditions.insert(renditions.end(), {pixels, SvgTexture(Svg(), pixels.x, pixels.y)});
    }
    found->lastUsedFrame = Time::FrameCount();
    return found->texture;
}

const std::string& Sprite::Svg() {
    // The source is emptied before it runs, so one that throws is not called again and svg stays
    // empty.
    if (source)
        Guarded([this] { svg = std::exchange(source, nullptr)(); });
    return svg;
}

} // namespace Velmora
