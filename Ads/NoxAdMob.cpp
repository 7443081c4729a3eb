/*
 * Brings one manager, kept across scenes, from consent to a running advert service. OnStart starts
 * the service at once if consent already allows it, and gathers consent in either case. The
 * outcome leads to the same InitializeAdService, where isInitialized turns away a second start.
 * When the service reports success, the banner and the interstitial are requested with the
 * identifiers chosen at the start.
 */
#include "Ads/NoxAdMob.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora {
namespace {

constexpr std::string_view ResourceName = "NoxAdMob";

Ref<NoxAdMob> instance;
// The flag is static and outlives any single manager. If it stayed set, InitializeAdService would
// return at once for the next one.
const ResetHook reset{[] { NoxAdMob::isInitialized.reset(); }};

void LogConsent(ConsentStatus status) {
    Log::Info("Consent status: {}", status);
    switch (status) {
    case ConsentStatus::Unknown: return Log::Info("Consent unknow.");
    case ConsentStatus::NotRequired: return Log::Info("Consent not required.");
    case ConsentStatus::Required: return Log::Info("Consent required.");
    case ConsentStatus::Obtained: return Log::Info("Consent obtained.");
    }
    Log::Error("Unknown consent status: {}", status);
}

} // namespace

NoxAdMob& NoxAdMob::Instance() {
    if (!instance) {
        instance = Scenes::Find<NoxAdMob>();
        if (!instance)
            instance = Instantiate(ResourceName)->Get<NoxAdMob>();
        instance->Object().name = ResourceName;
    }
    return *instance;
}

NoxAdMob* NoxAdMob::Existing() {
    return instance;
}

void NoxAdMob::OnCreate() {
    Log::Info("The advert manager has been created.");
    // A second manager destroys itself and the first stays. The comparison with this matters
    // because Instance() may have stored this very object already.
    if (instance && instance != this)
        return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void NoxAdMob::OnStart() {
    service->options = {.pauseAppWhileCovered = true, .raiseEventsOnMainThread = true, .testDeviceIds = testDeviceIds};
    if (consentController->CanRequestAds())
        InitializeAdService();
    InitializeAdConsent();
}

void NoxAdMob::InitializeAdConsent() {
    Log::Info("Gathering consent.");
    consentController->GatherConsent([self = Ref<NoxAdMob>(this)](const std::optional<std::string>& error) {
        if (self)
            self->OnConsentGathered(error);
    });
}

void NoxAdMob::OnConsentGathered(const std::optional<std::string>& error) {
    if (error)
        Log::Error("Failed to gather consent with error: {}", *error);
    else
        LogConsent(consentController->Status());

    // InitializeAdService tells the adapters too, but returns early once the service has been
    // started, so a new answer reaches them only through this call. It also runs after an error,
    // when an earlier answer may still hold.
    TellAdaptersTheConsent();
    if (consentController->CanRequestAds())
        InitializeAdService();
}

void NoxAdMob::TellAdaptersTheConsent() {
    for (MediationAdapter& adapter : service->adapters)
        adapter.hasConsent = consentController->IsGranted();
}

void NoxAdMob::InitializeAdService() {
    if (isInitialized.has_value())
        return;
    Log::Info("Initializing the advert service.");
    // False already counts as a value for the test above. If consent is known in OnStart and
    // GatherConsent calls back immediately, the second call arrives while the first start is still
    // pending and is dropped here.
    isInitialized = false;

    TellAdaptersTheConsent();
    APP_ID = ANDROID_APP_ID;
    BANNER_ID = ANDROID_BANNER_ID;
    INTERSTITIAL_ID = ANDROID_INTERSTITIAL_ID;
    service->Initialize(APP_ID, [self = Ref<NoxAdMob>(this)](bool succeeded) {
        if (self)
            self->OnServiceInitialized(succeeded);
    });
}

void NoxAdMob::OnServiceInitialized(bool succeeded) {
    if (!succeeded) {
        Log::Error("The advert service failed to initialize.");
        // Empty again, not false, so that a later call can try another start.
        return isInitialized.reset();
    }
    isInitialized = true;
    for (const MediationAdapter& adapter : service->adapters)
        Log::Info("Adapter {} is {}", adapter.name, adapter.isReady ? "Ready" : "NotReady");
    banner->RequestBanner(BANNER_ID);
    interstitial->RequestAd(INTERSTITIAL_ID);
}

} // namespace Velmora
