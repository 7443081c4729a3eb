#include "Platform/Rendering/Texture.h"

#include <utility>

namespace Velmora {

Texture::Texture(std::function<Bitmap()> paint, Sampling sampling) : paint(std::move(paint)), sampling(sampling) {}

Texture::Texture(Bitmap bitmap, Sampling sampling) : bitmap(std::move(bitmap)), sampling(sampling) {}

const Bitmap& Texture::Picture() const {
    if (paint)
        bitmap = std::exchange(paint, nullptr)();
    return bitmap;
}

} // namespace Velmora
