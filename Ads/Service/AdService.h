#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Signal.h"

// What the game asks of whoever supplies its adverts. Every callback comes on the main thread.
namespace Velmora {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentController {
public:
    virtual ~ConsentController() = default;

    /// `Obtained` means that the user has answered, whichever way.
    virtual ConsentStatus Status() const = 0;
    virtual bool IsGranted() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Shows the consent form when an answer is required. The callback is given the text of any error.
    virtual void GatherConsent(std::function<void(std::optional<std::string> error)> onComplete) = 0;
};

/// A strip across the top of the screen, as high as suits the screen. It goes when this is destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;

    Signal<> loaded;
    Signal<const std::string&> loadFailed;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

/// A full-screen advert that can be shown once. It goes when this is destroyed.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    Signal<> closed;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual std::string Response() const = 0;
};

/// One of the sources that a service draws its adverts from.
struct MediationAdapter {
    std::string name;
    /// The name under which it keeps the user's consent.
    std::string consentKey;
    bool hasConsent = false;
    bool isReady = false;
};

struct AdServiceOptions {
    bool pauseAppWhileCovered = false;
    bool raiseEventsOnMainThread = false;
    std::vector<std::string> testDeviceIds;
};

class AdService {
public:
    using InterstitialCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<std::string> error)>;

    virtual ~AdService() = default;

    AdServiceOptions options;
    std::vector<MediationAdapter> adapters;

    /// The callback is told whether it succeeded.
    virtual void Initialize(const std::string& appId, std::function<void(bool)> onComplete) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, InterstitialCallback onComplete) = 0;
};

} // namespace Velmora
