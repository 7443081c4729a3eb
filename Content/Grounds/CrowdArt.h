#pragma once

#include "Platform/Rendering/Texture.h"

namespace Velmora::Content {

/// The colours that one side's supporters wear.
struct FanColors {
    Color main;
    Color trim;
};

/// A row of spectators, once for each frame of their animation, from the top down.
struct CrowdSheet {
    static constexpr int People = 64;
    static constexpr int Frames = 4;
    /// One person's share of the sheet, in metres.
    static constexpr Vector2 Cell{0.58F, 1.74F};
};

TexturePtr CrowdTexture(FanColors colors);

/// Strips that are four times as long as they are high, from the top down.
inline constexpr int BannerDesigns = 4;
TexturePtr BannerTexture(FanColors colors);

} // namespace Velmora::Content
