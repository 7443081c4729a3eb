#pragma once

#include "Code/Database/LazyTexture.h"
#include "Platform/Core/Color.h"

namespace Velmora::Database {

struct LogoEntry {
    LazyTexture teamLogo;
    /// The mask through which the two colours are laid.
    LazyTexture TeamLogoMaterial;
    Color TeamLogoColor1;
    Color TeamLogoColor2;
};

} // namespace Velmora::Database

namespace Velmora {
using Database::LogoEntry;
} // namespace Velmora
