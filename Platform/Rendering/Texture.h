#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/Maths.h"
#include "Platform/Rendering/Bitmap.h"

namespace Velmora {

enum class TextureWrap { Clamp, Repeat };

/// How a texture is read between its pixels.
struct Sampling {
    TextureWrap wrap = TextureWrap::Clamp;
    /// For whatever is seen from afar or at a slant. Interface art drawn at its own size needs none.
    bool mipmaps = false;
};

/// A picture to draw with. It is painted only when first needed, so a match with no window paints nothing.
class Texture {
public:
    explicit Texture(std::function<Bitmap()> paint, Sampling sampling = {});
    explicit Texture(Bitmap bitmap, Sampling sampling = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// The pixels, painted now if they have not been yet.
    const Bitmap& Picture() const;
    /// For the device, once it has its own copy. Should anyone ask for the pixels again, they are painted again.
    void DropPicture() const;
    virtual int Width() const { return Size().x; }
    virtual int Height() const { return Size().y; }
    bool IsPainted() const { return size.has_value(); }
    bool CanBeMadeAgain() const { return paint != nullptr; }
    Sampling SampledAs() const { return sampling; }

private:
    glm::ivec2 Size() const;

    std::function<Bitmap()> paint;
    mutable Bitmap bitmap;
    mutable std::optional<glm::ivec2> size;
    Sampling sampling;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Velmora
