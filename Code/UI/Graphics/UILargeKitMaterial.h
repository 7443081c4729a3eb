/*
 * Gives large kits a KitMaterial type of their own, adding nothing.
 */
#pragma once

#include "Code/MatchEngine/Graphics/KitMaterial.h"

namespace Velmora::UI::Graphics {

class UILargeKitMaterial : public MatchEngine::Graphics::KitMaterial<UILargeKitMaterial> {};

} // namespace Velmora::UI::Graphics
