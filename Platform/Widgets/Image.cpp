#include "Platform/Widgets/Image.h"

#include "Platform/Widgets/Painter.h"

namespace Velmora {
namespace {

/// The rectangle that the whole of a picture takes up when it is fitted to an area.
Rect Fitted(Rect area, Vector2 picture, Image::Fit fit) {
    const Vector2 ratio = area.Size() / picture;
    const float scale = fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return {area.Center() - picture * scale / 2.0F, area.Center() + picture * scale / 2.0F};
}

float ProgressAlong(Image::Direction direction, Vector2 fraction) {
    switch (direction) {
    case Image::Direction::Right: return fraction.x;
    case Image::Direction::Left: return 1 - fraction.x;
    case Image::Direction::Up: return fraction.y;
    case Image::Direction::Down: return 1 - fraction.y;
    }
    return 0;
}

} // namespace

void Image::Paint(Painter& painter) {
    if (fillAmount <= 0 || (color.a <= 0 && !gradientTo))
        return;
    Rect area = painter.Snapped(painter.placement.rect);
    if (sprite && fit == Fit::Sliced)
        return PaintSlices(painter, area);

    const Rect picture = sprite && fit != Fit::Stretch ? painter.Snapped(Fitted(area, sprite->Size(), fit)) : area;
    if (fit == Fit::Contain) {
        if (!sprite && !material)
            return;
        area = picture;
    }
    const std::vector<Vector2> outline = shape.Polygon(FilledPart(area));
    if (outline.empty())
        return;

    const auto shade = [&](Vector2 point) {
        const Vector2 uv = (point - picture.min) / picture.Size();
        const float blend = ProgressAlong(gradientDirection, (point - area.min) / area.Size());
        return Vertex2D{point, {uv.x, 1 - uv.y}, Lerp(color, gradientTo.value_or(color), blend)};
    };
    painter.Polygon(outline, strokeWidth, shade,
                    sprite ? sprite->TextureFor(painter.PixelsFor(picture.Size())) : nullptr, material);
}

Rect Image::FilledPart(Rect area) const {
    const float lean = std::abs(shape.leftSlant) * area.Size().y;
    switch (fillDirection) {
    case Direction::Right: area.max.x = Lerp(area.min.x + lean, area.max.x, fillAmount); break;
    case Direction::Left: area.min.x = Lerp(area.max.x - lean, area.min.x, fillAmount); break;
    case Direction::Up: area.max.y = Lerp(area.min.y, area.max.y, fillAmount); break;
    case Direction::Down: area.min.y = Lerp(area.max.y, area.min.y, fillAmount); break;
    }
    return area;
}

void Image::PaintSlices(Painter& painter, Rect area) const {
    const TexturePtr texture = sprite->TextureFor(painter.PixelsFor(sprite->Size()));
    const Vector2 rim = glm::min(Vector2{sprite->border}, area.Size() / 2.0F);
    const Vector2 uvRim = sprite->border / sprite->Size();
    const std::array cuts{area.min, area.min + rim, area.max - rim, area.max};
    const std::array uvCuts{Vector2{0}, uvRim, 1.0F - uvRim, Vector2{1}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.Quad({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}}, color, texture,
                         material,
                         {{uvCuts[column].x, 1 - uvCuts[row + 1].y}, {uvCuts[column + 1].x, 1 - uvCuts[row].y}});
}

} // namespace Velmora
