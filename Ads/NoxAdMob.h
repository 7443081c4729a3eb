#pragma once

#include "Ads/NoxAdMob_Banner.h"
#include "Ads/NoxAdMob_Interstitial.h"

namespace Velmora {

/// The one advert manager: it gathers consent, starts the advert service once, and requests a banner and an
/// interstitial. Without consent it requests nothing, and the game goes on without adverts.
class NoxAdMob : public Component {
public:
    std::string ANDROID_APP_ID;
    std::string ANDROID_BANNER_ID;
    std::string ANDROID_INTERSTITIAL_ID;
    std::string IOS_APP_ID;
    std::string IOS_BANNER_ID;
    std::string IOS_INTERSTITIAL_ID;
    std::vector<std::string> testDeviceIds;

    /// The identifiers in use.
    std::string APP_ID;
    std::string BANNER_ID;
    std::string INTERSTITIAL_ID;

    Ref<NoxAdMob_Banner> banner;
    Ref<NoxAdMob_Interstitial> interstitial;
    Ref<AdService> service;
    Ref<ConsentController> consentController;

    /// Empty before the service is started, false while it starts, true once it has.
    static inline std::optional<bool> isInitialized;

    /// Made from the resource "NoxAdMob" when there is none.
    static NoxAdMob& Instance();
    /// Null when there is none yet.
    static NoxAdMob* Existing();

    void InitializeAdConsent();
    void InitializeAdService();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnConsentGathered(const std::optional<std::string>& error);
    void TellAdaptersTheConsent();
    void OnServiceInitialized(bool succeeded);
};

} // namespace Velmora
