/*
 * Serves adverts built from templates, with each result put off to the next frame by Later.
 * Initialize marks the adapters ready; from then on NextBrand picks names for banners and
 * interstitials alike from one shared turn counter. A banner builds its strip as soon as it
 * arrives, while an interstitial holds only a brand until Show builds its screen.
 */
#include "Ads/Service/HouseAdService.h"

#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {
namespace {

constexpr const char* NoFill = "No advert is available.";

/// An instance of a template that is destroyed with its holder.
class OwnedInstance {
public:
    OwnedInstance() = default;
    // A copy would hold the same object, and both holders would destroy it.
    OwnedInstance(const OwnedInstance&) = delete;
    ~OwnedInstance() { Drop(); }

    void Make(const std::string& path, SceneObject& parent) {
        Drop();
        object = Instantiate(path, &parent);
    }
    void Drop() {
        if (SceneObject* old = std::exchange(object, nullptr))
            old->Destroy();
    }

    Ref<SceneObject> object;
};

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    explicit HouseBanner(HouseAdService& service) : service(service) {}

    void Load() override {
        // The weak pointer keeps a waiting load from prolonging the banner's life; if the holder
        // has dropped it by the next frame, nothing arrives.
        service->Later([weak = weak_from_this()] {
            if (const auto banner = weak.lock())
                banner->Arrive();
        });
    }

    void Show() override {
        if (strip.object)
            strip.object->SetActive(true);
    }

    void Hide() override {
        if (strip.object)
            strip.object->SetActive(false);
    }

    float HeightInPixels() const override {
        return strip.object ? PlacementOf(*strip.object->Children().front()).ScreenBounds().Size().y : 0;
    }

private:
    void Arrive() {
        // When no brand may serve, a strip from an earlier load stays and is reported as loaded.
        // The failure is sent only if there is no strip at all.
        if (const std::optional<std::string> brand = service->NextBrand())
            strip.Make("Adverts/Banner/" + *brand, service->Object());
        if (strip.object)
            loaded.Invoke();
        else
            loadFailed.Invoke(NoFill);
    }

    Ref<HouseAdService> service;
    OwnedInstance strip;
};

class HouseInterstitial : public InterstitialAd, public Tracked {
public:
    HouseInterstitial(SceneObject& parent, std::string brand) : parent(parent), brand(std::move(brand)) {}

    bool CanShow() const override { return !wasShown; }
    std::string Response() const override { return brand; }

    void Show() override {
        wasShown = true;
        screen.Make("Adverts/Interstitial/" + brand, *parent);
        if (screen.object)
            screen.object->Get<HouseAdvertCloser>()->close.Add(this, [this] { Close(); });
    }

private:
    void Close() {
        screen.Drop();
        // This has to come last: the listener in NoxAdMob_Interstitial drops its reference to this
        // advert, so no member may be used afterwards.
        closed.Invoke();
    }

    Ref<SceneObject> parent;
    std::string brand;
    OwnedInstance screen;
    bool wasShown = false;
};

} // namespace

void HouseAdService::Initialize(const std::string& /*appId*/, std::function<void(bool)> onComplete) {
    Later([this, onComplete] {
        for (MediationAdapter& adapter : adapters)
            adapter.isReady = true;
        onComplete(true);
    });
}

std::shared_ptr<BannerView> HouseAdService::CreateBanner(const std::string& /*adUnitId*/) {
    return std::make_shared<HouseBanner>(*this);
}

void HouseAdService::LoadInterstitial(const std::string& /*adUnitId*/, InterstitialCallback onComplete) {
    Later([this, onComplete] {
        if (const std::optional<std::string> brand = NextBrand())
            onComplete(std::make_shared<HouseInterstitial>(Object(), *brand), {});
        else
            onComplete(nullptr, NoFill);
    });
}

std::optional<std::string> HouseAdService::NextBrand() {
    // Each adapter is tried at most once, and with no adapters the remainder is never computed.
    // With three adapters and turn at 4, the order is 1, 2, 0; if 1 lacks consent and 2 may serve,
    // turn ends at 6 and the next search begins at 0.
    for (std::size_t tried = 0; tried < adapters.size(); ++tried)
        if (const MediationAdapter& adapter = adapters[turn++ % adapters.size()]; adapter.isReady && adapter.hasConsent)
            return adapter.name;
    return std::nullopt;
}

Task<> HouseAdService::Later(std::function<void()> step) {
    // The wait lets the caller finish first, so LoadInterstitial has returned before its callback
    // runs.
    co_await Wait::NextFrame(this);
    step();
}

} // namespace Velmora
