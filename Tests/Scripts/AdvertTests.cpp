/*
 * Runs the adverts on the headless platform and answers the question about consent as a player
 * would, by finding a control by its label and submitting it. Start brings up the single NoxAdMob
 * object and gives the answer. The tests then look at the consent each adapter was told of, at the
 * scope in front, which shows whether a dialog or an advert is open, and at the log.
 */
#include "Ads/NoxAdMob.h"

#include "Ads/NoxShowBannerOnStart.h"
#include "Content/Content.h"
#include "Content/Shell/HudParts.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Platform/Input/Devices.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/StoredSettings.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tools/ScreenTour/Hands.h"

namespace Velmora::Testing {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Tools::Hands;

/// A supplier that fails to start once, and never has an advert.
class FailingService : public Component, public AdService {
public:
    int starts = 0;

    // Answers within the call: the first start gives 1 > 1, which is false, and the second 2 > 1,
    // which is true.
    void Initialize(const std::string&, std::function<void(bool)> onComplete) override { onComplete(++starts > 1); }
    std::shared_ptr<BannerView> CreateBanner(const std::string&) override { return nullptr; }
    void LoadInterstitial(const std::string&, InterstitialCallback onComplete) override { onComplete({}, "no fill"); }
};

class AdvertTest : public RuntimeFixture {
protected:
    AdvertTest() {
        InstallHeadlessPlatform(runtime);
        Content::RegisterAll();
    }

    NoxAdMob& Start(const char* answer = nullptr) {
        NoxAdMob& adverts = NoxAdMob::Instance();
        // Gives the question time to appear. Without an answer it stays open, or was never asked.
        RunFrames(2);
        // The result is used unchecked, so the labelled control must be on the screen by now.
        if (answer)
            Hands::Find(answer)->OnSubmit();
        RunFrames(4);
        return adverts;
    }

    // A banner is known by the name of its object. An interstitial can bear the same name, so ask
    // only while none is open.
    static bool BannerShows() { return Scenes::FindObject("Fizzaloo") != nullptr; }
};

TEST_F(AdvertTest, DecliningIsRememberedAndLeavesTheGameWholeWithoutAdverts) {
    NoxAdMob& adverts = Start("Decline");
    EXPECT_THAT(adverts.service->adapters, testing::SizeIs(3));
    EXPECT_THAT(adverts.service->adapters, Each(Field(&MediationAdapter::hasConsent, false)));
    // After a refusal these requests must all pass quietly, with no banner, no new question and no
    // error.
    adverts.banner->ShowAd();
    adverts.interstitial->ShowAd();
    adverts.InitializeAdConsent();
    RunFrames(4);
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(FocusScope::Foremost(), nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AdvertTest, TheAdaptersAreNeverToldOfConsentThatWasNotGiven) {
    NoxAdMob& adverts = Start();
    // Started by hand while the question is still open, so the adapters must hear of no consent.
    // The answer below reaches them at once, without a frame in between.
    adverts.InitializeAdService();
    EXPECT_THAT(adverts.service->adapters, Each(Field(&MediationAdapter::hasConsent, false)));
    Hands::Find("Accept")->OnSubmit();
    EXPECT_THAT(adverts.service->adapters, Each(Field(&MediationAdapter::hasConsent, true)));
}

TEST_F(AdvertTest, ConsentFromAnEarlierRunStartsTheServiceOnceAndAsksNothing) {
    const LogCapture lines(LogLevel::Info);
    // Stored before the start, so the answer is already there when the object looks for it.
    StoredSettings::SetInt("AD_CONSENT", 1);
    Start();
    EXPECT_EQ(std::ranges::count(lines.infos, "Loading interstitial ad."), 1);
    EXPECT_EQ(FocusScope::Foremost(), nullptr);

    // A second copy must remove itself and must not load another advert.
    const Ref<SceneObject> second = Instantiate("NoxAdMob");
    RunFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(std::ranges::count(lines.infos, "Loading interstitial ad."), 1);
}

TEST_F(AdvertTest, TheBannerWaitsToBeAskedAndThenPushesTheHudDown) {
    Start("Accept");
    SceneObject* area = nullptr;
    SceneObject& hud = SceneObject::Build("Hud", nullptr, [&](SceneObject& root) {
        area = &Content::HudArea(root, 0);
        // Set while the template is being built, and so before any hook can read it.
        root.Add<NoxShowBannerOnStart>().showBanner = NoxShowBannerOnStart::SHOW_STATE::ON_START;
    });
    const auto gapAbove = [&] {
        return PlacementOf(hud).ScreenBounds().max.y - PlacementOf(*area).ScreenBounds().max.y;
    };

    // The banner comes about two seconds after the start: not yet at 1.9 s, but there at 2.1 s. It
    // takes 64 from the top of the area, and closing it gives them back without a further frame.
    RunFor(1.9F);
    EXPECT_FALSE(BannerShows());
    EXPECT_NEAR(gapAbove(), 0, 0.01F);
    RunFor(0.2F);
    EXPECT_TRUE(BannerShows());
    EXPECT_NEAR(gapAbove(), 64, 0.01F);

    Hands::Find("Close banner")->OnSubmit();
    EXPECT_FALSE(BannerShows());
    EXPECT_NEAR(gapAbove(), 0, 0.01F);
}

TEST_F(AdvertTest, ClosingAnInterstitialLoadsTheNext) {
    NoxAdMob& adverts = Start("Accept");
    std::vector<std::string> shown;
    for (int turn = 0; turn < 3; ++turn) {
        adverts.interstitial->ShowAd();
        RunFrames(1);
        shown.push_back(FocusScope::Foremost()->Object().name);
        Devices::Tap(Device::Keyboard(), Control::Escape);
        // These frames close the advert and let the next one load. If none were ready, the next
        // turn would find no scope in front to take a name from.
        RunFrames(3);
        EXPECT_EQ(FocusScope::Foremost(), nullptr);
    }
    EXPECT_THAT(shown, ElementsAre("Quorvia", "Strydeko", "Fizzaloo"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AdvertTest, AFailingSupplierCostsOnlyItsAdvertsAndIsTriedAgain) {
    NoxAdMob& adverts = NoxAdMob::Instance();
    auto& service = Spawn<FailingService>();
    // Replaced before any frame has run, so the first start already meets the failing supplier.
    // The interstitial holds its own reference and must be changed too.
    adverts.service = adverts.interstitial->service = service;
    Start("Accept");
    // A failure leaves the state empty rather than false, so a later call may try again.
    EXPECT_EQ(NoxAdMob::isInitialized, std::nullopt);

    // The second try succeeds and goes on to load an interstitial, which finds no fill. Showing it
    // then adds the last of the three errors.
    adverts.InitializeAdService();
    adverts.interstitial->ShowAd();
    EXPECT_EQ(NoxAdMob::isInitialized, true);
    EXPECT_THAT(log.errors, ElementsAre("The advert service failed to initialize.",
                                        " interstitial ad failed to load an ad with error : no fill",
                                        "Rewarded interstitial ad is not ready yet."));
}

} // namespace
} // namespace Velmora::Testing
