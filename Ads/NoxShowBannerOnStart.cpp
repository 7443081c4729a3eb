#include "Ads/NoxShowBannerOnStart.h"

#include "Ads/NoxAdMob.h"

namespace Velmora {

Task<> NoxShowBannerOnStart::ReachStart() {
    constexpr float StartDelay = 2;
    co_await Wait::EndOfFrame(this);
    co_await Wait::Seconds(StartDelay, this);
    Reach(SHOW_STATE::ON_START);
}

void NoxShowBannerOnStart::Reach(SHOW_STATE moment) const {
    // Without a manager there is no banner, and none must be made while the game shuts down.
    const NoxAdMob* adverts = NoxAdMob::Existing();
    if (adverts && showBanner == moment)
        adverts->banner->ShowAd();
    if (adverts && hideBanner == moment)
        adverts->banner->HideAd();
}

} // namespace Velmora
