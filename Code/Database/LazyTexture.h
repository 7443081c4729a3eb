#pragma once

#include <memory>
#include <string>

namespace Velmora {
class Texture;
}

namespace Velmora::Database {

/// A picture named by its resource path, which is drawn only when somebody asks for it.
struct LazyTexture {
    std::string path;

    /// Empty when there is no path.
    std::shared_ptr<Texture> Get() const;
    operator std::shared_ptr<Texture>() const { return Get(); }
    bool operator==(const LazyTexture&) const = default;
};

} // namespace Velmora::Database

namespace Velmora {
using Database::LazyTexture;
} // namespace Velmora
