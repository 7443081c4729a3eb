#pragma once

#include "Content/Grounds/Scenery.h"

namespace Velmora::Content {

/// How a groundsman keeps his pitch.
struct TurfStyle {
    Color grass;
    /// How much lighter and darker the mower leaves the bands that run across the pitch (x) and along it (y).
    Vector2 mowing;
    /// How bare the goalmouths are trodden, 0..1.
    float wear = 0;
};

/// The grass out to the boards, with its markings. It shows `dirt`, a picture of the same area from above.
void AddTurf(SceneObject& ground, const TurfStyle& style, TexturePtr dirt);

/// The area that the turf covers, in x and z.
Rect TurfArea();

/// Blades of grass in shades of grey. It tiles, and the turf and all the land round it share it.
TexturePtr GrassGrain();

} // namespace Velmora::Content
