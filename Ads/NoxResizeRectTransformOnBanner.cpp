/*
 * Lowers the target's top edge by the banner's height, at start and whenever that height changes.
 */
#include "Ads/NoxResizeRectTransformOnBanner.h"

#include "Ads/NoxAdMob.h"

namespace Velmora {

void NoxResizeRectTransformOnBanner::OnStart() {
    const NoxAdMob* adverts = NoxAdMob::Existing();
    if (!adverts)
        return;
    adverts->banner->OnBannerHeightChanged.Add(this, [this](float height) { UpdateHeight(height); });
    UpdateHeight(adverts->banner->ShownHeight());
}

void NoxResizeRectTransformOnBanner::UpdateHeight(float height) const {
    // Pixels become canvas units: 150 pixels at a scale factor of 1.5 give -100.
    if (target && myCanvas)
        target->SetOffsetMax({0, -height / myCanvas->ScaleFactor()});
}

} // namespace Velmora
