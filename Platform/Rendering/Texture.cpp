/*
 * Paints a picture on demand and remembers its size, so that dropping the pixels does not force a
 * repaint just to measure it.
 */
#include "Platform/Rendering/Texture.h"

#include <utility>

namespace Velmora {

Texture::Texture(std::function<Bitmap()> paint, Sampling sampling) : paint(std::move(paint)), sampling(sampling) {}

Texture::Texture(Bitmap bitmap, Sampling sampling) : bitmap(std::move(bitmap)), sampling(sampling) {}

const Bitmap& Texture::Picture() const {
    if (paint && bitmap.IsEmpty())
        bitmap = paint();
    size = {bitmap.Width(), bitmap.Height()};
    return bitmap;
}

void Texture::DropPicture() const {
    // Pixels handed over directly have no painter to bring them back, so they stay.
    if (paint)
        bitmap = {};
}

glm::ivec2 Texture::Size() const {
    if (!size)
        Picture();
    return *size;
}

} // namespace Velmora
