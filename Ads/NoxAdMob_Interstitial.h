#pragma once

#include "Ads/Service/AdService.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Keeps one full-screen advert ready, and loads the next as soon as it is closed.
class NoxAdMob_Interstitial : public Component {
public:
    Ref<AdService> service;

    void RequestAd(std::string adUnitId);
    void ShowAd();
    void DestroyAd();

private:
    void OnDestroy() override { DestroyAd(); }
    void OnLoaded(std::shared_ptr<InterstitialAd> advert, const std::optional<std::string>& error);

    std::shared_ptr<InterstitialAd> interstitialAd;
    /// Empty for as long as none has been requested.
    std::optional<std::string> lastAdUnitAd;
};

} // namespace Velmora
