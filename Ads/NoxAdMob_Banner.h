#pragma once

#include "Ads/Service/AdService.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// The banner at the top of the screen. It stays hidden until a screen asks for it.
class NoxAdMob_Banner : public Component {
public:
    Ref<AdService> service;
    Ref<SceneObject> closeButton;
    /// With the banner's height in pixels; 0 when it is hidden.
    Signal<float> OnBannerHeightChanged;
    /// Pixels, whether it is shown or not.
    float height = 0;
    bool loaded = false;

    void RequestBanner(const std::string& adUnitId);
    void ShowAd();
    void HideAd();
    void UpdateCanvas(float newHeight);
    void DestroyBanner();

    /// The height that the listeners were told last.
    float ShownHeight() const { return shownHeight; }

private:
    void OnStart() override { closeButton->SetActive(false); }
    void OnDestroy() override { DestroyBanner(); }
    void OnLoaded();

    std::shared_ptr<BannerView> bannerView;
    bool first = true;
    float shownHeight = 0;
};

} // namespace Velmora
