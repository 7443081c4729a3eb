#pragma once

#include <algorithm>

#include "Platform/Rendering/Texture.h"

namespace Velmora {

/// A texture that a camera draws into. It starts transparent, and its pixels live on the device alone.
class RenderTexture final : public Texture {
public:
    /// With 0 `depthBits` things are drawn over each other in order, however far away they are.
    RenderTexture(int width, int height, int depthBits = 24, Sampling sampling = {})
        : Texture(Bitmap{}, sampling), width(std::max(width, 1)), height(std::max(height, 1)), hasDepth(depthBits > 0) {
    }

    int Width() const override { return width; }
    int Height() const override { return height; }
    bool HasDepth() const { return hasDepth; }

private:
    int width;
    int height;
    bool hasDepth;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace Velmora
