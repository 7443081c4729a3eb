#pragma once

#include <memory>
#include <string>

namespace Velmora {
class Sprite;
class Texture;
} // namespace Velmora

namespace Velmora::Database {

/// A picture named by its resource path, which is drawn only when somebody asks for it.
struct LazyTexture {
    std::string path;

    /// Empty when there is no path.
    std::shared_ptr<Texture> Get() const;
    operator std::shared_ptr<Texture>() const { return Get(); }
    /// The same picture for an image widget, which draws it crisply at any size.
    std::shared_ptr<Sprite> AsSprite() const;
    operator std::shared_ptr<Sprite>() const { return AsSprite(); }
    bool operator==(const LazyTexture&) const = default;
};

} // namespace Velmora::Database

namespace Velmora {
using Database::LazyTexture;
} // namespace Velmora
