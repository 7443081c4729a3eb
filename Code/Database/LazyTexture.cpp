#include "Code/Database/LazyTexture.h"

#include "Platform/Core/Resources.h"
#include "Platform/Rendering/Texture.h"

namespace Velmora::Database {

std::shared_ptr<Texture> LazyTexture::Get() const {
    return path.empty() ? nullptr : Resources::Load<Texture>(path);
}

} // namespace Velmora::Database
