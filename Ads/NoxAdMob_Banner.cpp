/*
 * Holds one banner view and reports the height it takes up. RequestBanner replaces the view and
 * starts a load, OnLoaded records the height, and ShowAd and HideAd switch the view and send the
 * height or 0 to the listeners. Without a view neither of them sends anything.
 */
#include "Ads/NoxAdMob_Banner.h"

#include "Platform/Core/Log.h"

namespace Velmora {

void NoxAdMob_Banner::RequestBanner(const std::string& adUnitId) {
    first = true;
    loaded = false;
    DestroyBanner();
    bannerView = service->CreateBanner(adUnitId);
    bannerView->loaded.Add(this, [this] { OnLoaded(); });
    bannerView->loadFailed.Add(this, [this](const std::string& error) {
        Log::Warning("The banner failed to load: {}", error);
        loaded = false;
    });
    bannerView->Load();
}

void NoxAdMob_Banner::OnLoaded() {
    // Only the first load after a request hides the banner; a later load of the same view leaves a
    // shown one alone.
    if (first)
        HideAd();
    first = false;
    loaded = true;
    height = bannerView->HeightInPixels();
}

void NoxAdMob_Banner::ShowAd() {
    Log::Info("banner SHOW ");
    if (!bannerView)
        return;
    bannerView->Show();
    // The window may have been resized since the banner was loaded.
    height = bannerView->HeightInPixels();
    UpdateCanvas(height);
    Log::Info("banner SHOW ");
    closeButton->SetActive(loaded);
}

void NoxAdMob_Banner::HideAd() {
    if (!bannerView)
        return;
    closeButton->SetActive(false);
    bannerView->Hide();
    UpdateCanvas(0);
}

void NoxAdMob_Banner::UpdateCanvas(float newHeight) {
    shownHeight = newHeight;
    OnBannerHeightChanged.Invoke(newHeight);
}

void NoxAdMob_Banner::DestroyBanner() {
    if (!bannerView)
        return;
    // The handlers capture this, so they must go before the shared view is released.
    bannerView->loaded.Remove(this);
    bannerView->loadFailed.Remove(this);
    bannerView.reset();
}

} // namespace Velmora
