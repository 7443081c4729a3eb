/*
 * Loads one interstitial at a time and requests another when it closes. RequestAd remembers the
 * identifier, drops the old advert and starts a load, whose result OnLoaded keeps if it is usable.
 */
#include "Ads/NoxAdMob_Interstitial.h"

#include "Platform/Core/Log.h"

namespace Velmora {

void NoxAdMob_Interstitial::RequestAd(std::string adUnitId) {
    lastAdUnitAd = adUnitId;
    DestroyAd();
    Log::Info("Loading interstitial ad.");
    service->LoadInterstitial(adUnitId, [self = Ref<NoxAdMob_Interstitial>(this)](auto advert, const auto& error) {
        // The load may finish after this component has gone, in which case the advert is let go
        // with the callback.
        if (self)
            self->OnLoaded(std::move(advert), error);
    });
}

void NoxAdMob_Interstitial::OnLoaded(std::shared_ptr<InterstitialAd> advert, const std::optional<std::string>& error) {
    if (error)
        return Log::Error(" interstitial ad failed to load an ad with error : {}", *error);
    if (!advert)
        return Log::Error("Unexpected error:  interstitial load event fired with null ad and null error.");

    Log::Info("Rewarded interstitial ad loaded with response : {}", advert->Response());
    interstitialAd = std::move(advert);
    // RequestAd has stored the identifier before any load can finish, so it is present here.
    interstitialAd->closed.Add(this, [this] { RequestAd(*lastAdUnitAd); });
}

void NoxAdMob_Interstitial::ShowAd() {
    // Without consent none is ever requested, and that is no failure.
    if (!lastAdUnitAd)
        return;
    if (interstitialAd && interstitialAd->CanShow())
        interstitialAd->Show();
    else
        Log::Error("Rewarded interstitial ad is not ready yet.");
}

void NoxAdMob_Interstitial::DestroyAd() {
    if (!interstitialAd)
        return;
    Log::Info("Destroying rewarded interstitial ad.");
    interstitialAd.reset();
}

} // namespace Velmora
