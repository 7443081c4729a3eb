#pragma once

#include "Content/Footballer/Shape/Loft.h"

namespace Velmora::Content {

/// The submeshes of a body, in order. The gloves include a keeper's long sleeves.
enum class Cloth { Kit, Skin, Gloves };

/// The side of each texture, in millimetres of the body.
inline constexpr float KitTextureSize = 1280;
inline constexpr float SkinTextureSize = 320;

MeshData BuildBody(FigureDetail detail);
/// A chequered flag in the right hand.
MeshData BuildLinesmanFlag();

Loft ReadHead();

} // namespace Velmora::Content
