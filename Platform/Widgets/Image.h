#pragma once

#include <optional>

#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Shape.h"
#include "Platform/Widgets/Sprite.h"

namespace Velmora {

class Material;

/// A sprite, or without one a plain colour, cut to a shape.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain, ///< All of the sprite, in its own proportions.
        Cover,   ///< All of the rectangle; the sprite's overhang is cut off.
        Sliced,  ///< The sprite's border keeps its size and the middle stretches.
    };
    enum class Direction { Right, Left, Up, Down };

    std::shared_ptr<Sprite> sprite;
    /// Draws in place of the plain look.
    std::shared_ptr<Material> material;
    Fit fit = Fit::Stretch;
    Shape shape;
    /// Above 0 only a line this wide is drawn, along the inside of the shape.
    float strokeWidth = 0;

    /// The share that is shown, 0..1, growing in `fillDirection`.
    float fillAmount = 1;
    Direction fillDirection = Direction::Right;

    /// The colour runs from `color` to this one in `gradientDirection`.
    std::optional<Color> gradientTo;
    Direction gradientDirection = Direction::Down;

    void Paint(Painter& painter) override;

private:
    Rect FilledPart(Rect area) const;
    void PaintSlices(Painter& painter, Rect area) const;
};

} // namespace Velmora
