#pragma once

#include "Content/Footballer/Shape/HairStyle.h"
#include "Platform/Rendering/Texture.h"

namespace Velmora::Content {

/// The kits ("ALL_" + team, with "_GK" for its keeper), the skins ("Skin/" + band + beard) and the players' photos
/// ("Photo/" + team + "_" + name).
void RegisterFootballerTextures();

/// Greys, for a hair colour to tint.
TexturePtr HairTexture(HairGrain grain);

} // namespace Velmora::Content
