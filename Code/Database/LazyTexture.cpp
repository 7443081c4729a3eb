/*
 * Resolves a picture's path on each call and keeps no result in the struct itself. The requested
 * type decides whether the path is loaded as a texture or a sprite.
 */
#include "Code/Database/LazyTexture.h"

#include "Platform/Core/Resources.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Sprite.h"

namespace Velmora::Database {

std::shared_ptr<Texture> LazyTexture::Get() const {
    return path.empty() ? nullptr : Resources::Load<Texture>(path);
}

std::shared_ptr<Sprite> LazyTexture::AsSprite() const {
    return path.empty() ? nullptr : Resources::Load<Sprite>(path);
}

} // namespace Velmora::Database
