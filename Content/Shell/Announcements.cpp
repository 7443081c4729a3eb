/*
 * Registers the banners for a goal, half time and full time. Announce sets up a canvas with its
 * fade and removal, and AddBand draws the slanted band that opens on it. A Look carries what
 * differs between banners, and the time on screen is passed separately. The icon is handed back up
 * so that the goal can set its ball turning.
 */
#include "Content/Shell/Announcements.h"

#include "Content/Interface/Kit.h"
#include "Content/Sounds/SoundPlayers.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/RectMask.h"
#include "Scripts/NoxDestroyAfterXSeconds.h"
#include "Scripts/UI/Effects/NoxUICanvasFade.h"
#include "Scripts/UI/Effects/NoxUIOpenSizeDelta.h"
#include "Scripts/UI/Effects/NoxUIRotate.h"

namespace Velmora::Content {
namespace {

// In game seconds.
constexpr float OpeningTime = 0.45F;
// Part of the time on screen, not added to it, so a banner must last longer than this.
constexpr float FadingTime = 0.5F;
constexpr float GoalTime = 4;
constexpr float WhistleTime = 5;

// Filled by position in the calls below, so a change in the order of the fields must be made there
// too. The three colours would otherwise swap without an error.
struct Look {
    const char* key;
    const char* icon;
    float y; ///< Above the middle of the screen.
    Vector2 size;
    Color ground;
    Color ink;
    Color trim;
};

/// A slanted band between two slashes, which opens from its middle. Returns its icon.
Image& AddBand(SceneObject& root, const Look& look) {
    constexpr float SlashRoom = 150;
    const auto [width, height] = std::pair(look.size.x, look.size.y);

    // The window is wider than the band by 150 on either side, 1160 for the goal's 860, because it
    // clips what it holds and the slashes stick out by up to 70.
    SceneObject& window = Ui::Group(root, Ui::Center(0, look.y, width + 2 * SlashRoom, height), "Announcement");
    window.Add<RectMask>();
    auto& opening = window.Add<NoxUIOpenSizeDelta>();
    // The width starts from nothing while the height is full from the start, so the band opens
    // sideways.
    opening.sizeDeltaPercentModifier = {0, 1};
    opening.time = OpeningTime;

    Image& band = Ui::Bar(window, Ui::Center(0, 0, width, height), look.ground);
    band.gradientTo = look.ground.Scaled(0.82F);
    // How far the slanted edge moves across over the band's height. Slashes, icon and text are all
    // set off by it, to keep clear of the slope.
    const float lean = height * Theme::Slant;
    for (const bool right : {false, true}) {
        Ui::Bar(band, Ui::Mirrored(Ui::LeftStrip(-44, lean + 32), right), look.trim);
        Ui::Bar(band, Ui::Mirrored(Ui::LeftStrip(-70, lean + 14), right), look.trim.WithAlpha(0.7F));
    }

    const float iconSize = height * 0.62F;
    // The icon starts at lean + 32, so the text begins 16 after its end. For the goal's height of
    // 190 the icon is about 118 and the letters about 125.
    Ui::Label(band, Ui::Fill(lean + iconSize + 48, 0, lean + 24, 0), look.key,
              Theme::Sized(Theme::Display, height * 0.66F), TextAlign::Center, look.ink);
    return Ui::Icon(Ui::Group(band, Ui::Left(lean + 32, 0, iconSize, iconSize)), Ui::Fill(), look.icon, look.ink);
}

Image& Announce(SceneObject& root, const Look& look, float seconds) {
    Ui::Screen(root, Theme::Order::SnapCursor);
    root.Add<CanvasGroup>();
    auto& fade = root.Add<NoxUICanvasFade>(false);
    // The fade ends just as the time is up: a goal waits 3.5 and fades for 0.5, a whistle waits
    // 4.5.
    fade.delayTime = seconds - FadingTime;
    fade.time = FadingTime;
    auto& ending = root.Add<NoxDestroyAfterXSeconds>();
    ending.time = ending.destroyTime + seconds;
    return AddBand(root, look);
}

void RegisterWhistle(const std::string& path, const char* key) {
    // The key is kept as a bare pointer until the template is used, so it must be a string that
    // lasts, such as a literal.
    RegisterTemplate(path, [key](SceneObject& root) {
        Announce(root, {key, "Whistle", 30, {920, 140}, Theme::Raised, Theme::White, Theme::Accent}, WhistleTime);
    });
}

} // namespace

void RegisterAnnouncements() {
    RegisterTemplate("Canvas_GOAL", [](SceneObject& root) {
        Image& ball =
            Announce(root, {"Goal", "Ball", 250, {860, 190}, Theme::Accent, Theme::Night, Theme::White}, GoalTime);
        ball.Object().Add<NoxUIRotate>().axis = {0, 0, -160};
        CreateGoalRoar();
    });
    RegisterWhistle("Canvas_HALF_TIME_WHISHLE", "Half Time");
    RegisterWhistle("Canvas_GAME_FINISHED_WHISHLE", "Full Time");
}

} // namespace Velmora::Content
