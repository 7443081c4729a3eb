/*
 * Builds the advert manager, its consent form, the adverts of invented brands and a scene for
 * trying them out. Registration covers only the manager and the test scene. The brands' own
 * templates are registered when the manager is built, because their names and colours come from
 * the settings file. The manager, banner and interstitial share one HouseAdService, which must be
 * in place before the settings are read, since the brands are added to it as adapters.
 */
#include "Content/Shell/Adverts.h"

#include "Ads/NoxAdvertTest.h"
#include "Ads/Service/ConsentForm.h"
#include "Ads/Service/HouseAdService.h"
#include "Content/Interface/Kit.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora::Content {
namespace {

constexpr float BannerHeight = Theme::TouchTarget;

/// An invented advertiser. Its emblem is "Art/Adverts/<name>" and its slogan the label "<name> Slogan".
struct Brand {
    std::string name;
    std::string consentKey;
    Color light;
    Color dark;

    // Each field is required, so a brand with a missing colour or key counts as broken and is not
    // filled in with defaults.
    void Read(const DataNode& data) {
        data.Require("name", name);
        data.Require("consentKey", consentKey);
        data.Require("light", light);
        data.Require("dark", dark);
    }
};

Image& BrandGround(Ui::Node parent, Ui::Box box, const Brand& brand) {
    Image& ground = Ui::Block(parent, box, brand.light);
    ground.gradientTo = brand.dark;
    ground.gradientDirection = Image::Direction::Right;
    // Presses on the advert stop at it and do not reach what lies underneath.
    ground.raycastTarget = true;
    return ground;
}

void AdvertLabel(Ui::Node parent, Ui::Box box) {
    Ui::Label(parent, box, "Advertisement", Theme::Caption, TextAlign::Left, Theme::White.WithAlpha(0.8F));
}

// Measured from the middle, the emblem spans -540 to -460, the name -440 to -120 and the slogan
// -90 to 630. The close button is not part of the banner; AddCloseButton puts it on a canvas
// above.
void BuildBanner(SceneObject& root, const Brand& brand) {
    Ui::Screen(root, Theme::Order::TouchControls);
    Image& strip = BrandGround(root, Ui::TopStrip(0, BannerHeight), brand);
    AdvertLabel(strip, Ui::Left(32, 0, 280, 40));
    Ui::Picture(strip, Ui::Center(-500, 0, 80, 80), Ui::Art("Adverts/" + brand.name));
    Ui::Value(strip, Ui::Center(-280, 0, 320, 80), brand.name, Theme::Title, TextAlign::Left);
    Ui::Label(strip, Ui::Center(270, 0, 720, 72), brand.name + " Slogan", Theme::Strong, TextAlign::Left);
}

void BuildInterstitial(SceneObject& root, const Brand& brand) {
    Ui::Screen(root, Theme::Order::Adverts).opaque = true;
    BrandGround(root, Ui::Fill(), brand);
    Ui::Bar(root,
            {.anchorMin = {0.5F, 0},
             .anchorMax = {0.5F, 1},
             .pivot = {0.5F, 0.5F},
             .position = {-470, 0},
             .size = {900, 0}},
            Theme::White.WithAlpha(0.1F));
    AdvertLabel(root, Ui::TopLeft(Theme::Margin, Theme::Margin, 400, 40));
    Ui::Picture(root, Ui::Center(-470, 0, 620, 620), Ui::Art("Adverts/" + brand.name));
    Ui::Value(root, Ui::Center(440, 110, 820, 200), brand.name, Theme::Sized(Theme::Display, 160));
    Ui::Label(root, Ui::Center(440, -90, 760, 180), brand.name + " Slogan", Theme::Sized(Theme::Strong, 56)).wrap =
        true;

    auto& closer = root.Add<HouseAdvertCloser>();
    // Shared by the button and the cancel action, so both ways out raise the same event. The
    // reference stays good because the closer sits on the same root as the widgets that call it.
    const auto close = [&closer] { closer.close.Invoke(); };
    Ui::TextButton(root, Ui::TopRight(Theme::Margin, Theme::Margin, 340, Theme::TouchTarget), "Close", "Close")
        .onClick.Add(closer, close);
    Ui::Modal(root).onCancel.Add(closer, close);
}

// The form sits on the manager, while its dialog is a child that starts inactive. So the component
// can be reached while nothing is shown.
ConsentForm& AddConsentForm(SceneObject& manager) {
    auto& form = manager.Add<ConsentForm>();
    SceneObject& screen = manager.AddChild("Consent form");
    form.dialog = screen;
    Ui::Screen(screen, Theme::Order::Adverts).opaque = true;
    // Neither a first selection nor a cancel action is set, so cancelling is not wired to an
    // answer: a reply comes from one of the two buttons.
    Ui::Modal(screen);
    Ui::Backdrop(screen);

    SceneObject& body = Ui::Dialog(screen, 1160, 580, "Consent Title");
    // The 176 kept free at the bottom is for the row of answers, which starts 48 above the
    // dialog's edge.
    Ui::Label(body, Ui::Fill(64, 32, 64, 176), "Consent Text", Theme::Sized(Theme::Body, 38), TextAlign::Start).wrap =
        true;
    // The two answers look alike: neither is pressed on the player.
    RowLayout& answers = Ui::Row(body, Ui::BottomStrip(48, Theme::TouchTarget), 24);
    Ui::TextButton(answers, Ui::Sized(440, Theme::TouchTarget), "Decline", "Close").onClick.Add(form, [&form] {
        form.Reply(ConsentForm::Answer::Declined);
    });
    Ui::TextButton(answers, Ui::Sized(440, Theme::TouchTarget), "Accept", "Check").onClick.Add(form, [&form] {
        form.Reply(ConsentForm::Answer::Accepted);
    });
    screen.SetActive(false);
    return form;
}

SceneObject& AddCloseButton(NoxAdMob_Banner& banner) {
    SceneObject& screen = banner.Object().AddChild("Banner's close button");
    // One above the banner's order, so that the button is drawn over the strip and gets the press
    // before it. The square is as high as the banner and sits in its right-hand end.
    Ui::Screen(screen, Theme::Order::TouchControls + 1);
    Image& face = Ui::Block(screen, Ui::TopRight(0, 0, BannerHeight, BannerHeight), Theme::Night.WithAlpha(0.35F));
    face.Object().name = "Close banner";
    Ui::Icon(face, Ui::Center(0, 0, 40, 40), "Close");
    Ui::Clickable(face).onClick.Add(banner, [&banner] { banner.HideAd(); });
    // Hidden until there is a banner to close; the banner component is given this screen to show.
    screen.SetActive(false);
    return screen;
}

void ReadIdentifiers(const DataNode& data, NoxAdMob& manager) {
    data.Require("ANDROID_APP_ID", manager.ANDROID_APP_ID);
    data.Require("ANDROID_BANNER_ID", manager.ANDROID_BANNER_ID);
    data.Require("ANDROID_INTERSTITIAL_ID", manager.ANDROID_INTERSTITIAL_ID);
    data.Require("IOS_APP_ID", manager.IOS_APP_ID);
    data.Require("IOS_BANNER_ID", manager.IOS_BANNER_ID);
    data.Require("IOS_INTERSTITIAL_ID", manager.IOS_INTERSTITIAL_ID);
    data.Require("testDeviceIds", manager.testDeviceIds);
}

/// A broken settings file costs the adverts and nothing else.
void ReadSettings(NoxAdMob& manager) {
    const DataNode data = Resources::ReadData("Adverts/Settings");
    // Comes before the brands, so a missing identifier ends the reading with no brand registered.
    ReadIdentifiers(data, manager);
    // The whole list is converted before the first pass, so one unreadable brand leaves none of
    // them registered.
    for (const Brand& brand : data["brands"].As<std::vector<Brand>>()) {
        manager.service->adapters.push_back({.name = brand.name, .consentKey = brand.consentKey});
        // The brand is captured by copy, as the list is gone by the time a template is used. A
        // brand "X" gives an adapter "X" and the templates "Adverts/Banner/X" and
        // "Adverts/Interstitial/X", so names must differ from one another.
        RegisterTemplate("Adverts/Banner/" + brand.name, [brand](SceneObject& root) { BuildBanner(root, brand); });
        RegisterTemplate("Adverts/Interstitial/" + brand.name,
                         [brand](SceneObject& root) { BuildInterstitial(root, brand); });
    }
}

void BuildManager(SceneObject& root) {
    auto& manager = root.Add<NoxAdMob>();
    manager.consentController = AddConsentForm(root);
    manager.banner = root.Add<NoxAdMob_Banner>();
    manager.banner->closeButton = AddCloseButton(*manager.banner);
    manager.interstitial = root.Add<NoxAdMob_Interstitial>();
    // One service for all three, so that they work with the same adapters. It has to be set before
    // ReadSettings, which adds to manager.service.
    manager.service = manager.banner->service = manager.interstitial->service = root.Add<HouseAdService>();
    // Last, so that a failure in the file still leaves a manager with its parts linked.
    Guarded([&] { ReadSettings(manager); });
}

void BuildTestScene() {
    // Plain functions that need no object, so the buttons can call them without holding on to a
    // component.
    constexpr std::pair<const char*, void (*)()> Trials[] = {{"Show banner", NoxAdvertTest::ShowBanner},
                                                             {"Hide banner", NoxAdvertTest::HideBanner},
                                                             {"Show interstitial", NoxAdvertTest::ShowInterstitial}};
    SceneObject& root = SceneObject::Create("Advert test");
    root.Add<NoxAdvertTest>();
    Ui::Screen(root, Theme::Order::Hud);
    Ui::Modal(root);
    Ui::Backdrop(root);
    RowLayout& row = Ui::Row(root, Ui::Center(0, 0, 1600, Theme::TouchTarget), 24);
    for (const auto& [name, trial] : Trials) {
        Button& button = Ui::TextButton(row, Ui::Sized(480, Theme::TouchTarget), {});
        Ui::Value(button, Ui::Fill(), name, Theme::Action);
        button.onClick.Add(trial);
    }
}

} // namespace

void RegisterAdverts() {
    RegisterTemplate("NoxAdMob", BuildManager);
    Scenes::Register("SCENE_ADVERT_TEST", BuildTestScene);
}

} // namespace Velmora::Content
