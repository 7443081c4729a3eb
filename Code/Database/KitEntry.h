#pragma once

#include "Code/Database/LazyTexture.h"
#include "Platform/Core/Color.h"

namespace Velmora::Database {

/// How a shirt's second colour lies on its first.
enum class KitPattern {
    Plain,        ///< collar and cuffs only
    Stripes,      ///< broad, upright
    Pinstripes,   ///< thin, upright
    Hoops,        ///< broad, level
    Halves,       ///< left and right
    Checks,       ///< a chequerboard
    Sash,         ///< from shoulder to hip
    Band,         ///< across the chest
    Chevron,      ///< a V on the chest
    CentreStripe, ///< one broad upright stripe
    Sleeves,      ///< shoulders and sleeves
};

/// What a kit's textures are drawn from.
struct KitDesign {
    KitPattern pattern = KitPattern::Plain;
    Color shirt;
    Color second;
    Color shorts;
    Color socks;
    /// The goalkeeper's whole strip.
    Color keeper;
};

struct KitEntry {
    /// The nation's flag.
    LazyTexture flag;
    /// Picks the crowd's look and colours the minimap's markers.
    Color mainColor;
    Color Color1;
    Color Color2;
    Color NumberColor;
    KitDesign design;
};

} // namespace Velmora::Database

namespace Velmora {
using Database::KitDesign;
using Database::KitEntry;
using Database::KitPattern;
} // namespace Velmora
