#pragma once

#include "Ads/NoxAdMob.h"
#include "Platform/Core/Time.h"

namespace Velmora {

/// Drives the developers' scene in which adverts are tried out, with the clock stopped.
class NoxAdvertTest : public Component {
public:
    static void ShowBanner() { NoxAdMob::Instance().banner->ShowAd(); }
    static void HideBanner() { NoxAdMob::Instance().banner->HideAd(); }
    static void ShowInterstitial() { NoxAdMob::Instance().interstitial->ShowAd(); }

private:
    void OnStart() override {
        NoxAdMob::Instance();
        Time::SetScale(0);
    }
};

} // namespace Velmora
