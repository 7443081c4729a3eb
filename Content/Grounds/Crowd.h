#pragma once

#include "Content/Grounds/Terrace.h"

namespace Velmora::Content {

/// Fills the terraces, given from the lowest up, with moving spectators, their flags and their banners.
/// `brands` is the material of the hoardings along the fronts of the upper tiers.
void AddCrowd(SceneObject& ground, const std::vector<Terrace>& terraces, MaterialPtr brands);

} // namespace Velmora::Content
