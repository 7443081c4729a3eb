#pragma once

#include "Ads/Service/AdService.h"
#include "Platform/Core/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// On the root of an interstitial's template: whatever closes the advert invokes this.
class HouseAdvertCloser : public Component {
public:
    Signal<> close;
};

/// Serves the game's own adverts, and uses no network. Each adapter is a brand, which takes its turn with the
/// templates "Adverts/Banner/<name>" and "Adverts/Interstitial/<name>" if it has the user's consent.
class HouseAdService : public Component, public AdService {
public:
    void Initialize(const std::string& appId, std::function<void(bool)> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId, InterstitialCallback onComplete) override;

    /// The brand whose turn it is; none when no adapter may serve.
    std::optional<std::string> NextBrand();
    /// Runs the step on the next frame, as a supplier's answer would come.
    Task<> Later(std::function<void()> step);

private:
    std::size_t turn = 0;
};

} // namespace Velmora
