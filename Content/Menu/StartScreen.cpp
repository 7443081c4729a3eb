#include "Code/Database/TeamEntry.h"
#include "Content/Menu/MenuParts.h"
#include "Platform/Core/Resources.h"
#include "Platform/Widgets/CameraView.h"
#include "Scripts/UI/Effects/NoxUITranslate.h"

namespace Velmora::Content {
namespace {

struct CoverStar {
    const char* team;
    int slot;
    float x;
    float feet; ///< Below the middle of the screen.
    float height;
    float turn;
};

/// From the back to the front.
constexpr std::array<CoverStar, 3> CoverStars{{
    {"NETHERLANDS", 9, -730, 410, 760, 14},
    {"ARGENTINA", 10, -230, 410, 760, -24},
    {"BRAZIL", 8, -480, 510, 940, -8},
}};

NoxUITranslate& AddCoverStar(Ui::Node parent, const CoverStar& star, int booth) {
    SceneObject& picture =
        Ui::Group(parent, Ui::Center(star.x, star.height / 2 - star.feet, star.height / 2, star.height), star.team);
    TeamEntry& team = *Resources::Load<TeamEntry>(fmt::format("Database/{}", star.team));
    AddStudio(picture, booth, star.turn).initPlayer(team, *team.Players[star.slot], false);
    // Only the man in front moves: each figure costs as much to draw as the rest of the screen.
    picture.GetInChildren<CameraView>()->still = &star != &CoverStars.back();
    return picture.Add<NoxUITranslate>();
}

/// A dark, slanted wing over the right half, for the logo to stand out on.
void AddWing(Ui::Node parent) {
    constexpr float Overlap = 250;
    const Ui::Box box{.anchorMin = {0.5F, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5F}, .size = {Overlap, 0}};
    Image& wing = Ui::Block(parent, box, Theme::Night.WithAlpha(0.82F));
    wing.shape.leftSlant = Theme::Slant;
    wing.gradientTo = Theme::Night.WithAlpha(0.45F);
    wing.gradientDirection = Image::Direction::Right;
}

NoxUITranslate& AddLogo(Ui::Node parent) {
    Image& logo = Ui::Picture(parent, Ui::Center(440, 150, 940, 267), Ui::Art("Menu/Logo"));
    Ui::Label(logo, Ui::Bottom(-10, -76, 800, 60), "Tagline", Theme::Sized(Theme::Action, 40));
    return logo.Object().Add<NoxUITranslate>();
}

/// Placed by its object's position, which is what the menu mirrors to roll it away.
SceneObject& AddBall(Ui::Node parent) {
    SceneObject& ball = Ui::Group(parent, Ui::Center(0, 0, 124, 124), "Ball");
    ball.SetLocalPosition({-310, -424, 0});
    Ui::Picture(ball, Ui::Bottom(0, -20, 170, 50), Ui::Art("Menu/Shadow")).fit = Image::Fit::Stretch;
    Ui::Picture(ball, Ui::Fill(), Ui::Art("Menu/Ball"));
    return ball;
}

} // namespace

void AddStartScreen(Ui::Node parent, NoxUICanvasMainMenu& menu) {
    SceneObject& screen = Ui::Group(parent, Ui::Fill(), "Start Screen");
    menu.canvasGroupStart = screen.Add<CanvasGroup>();

    AddWing(screen);
    for (int booth = 0; const CoverStar& star : CoverStars)
        menu.players.emplace_back(AddCoverStar(screen, star, booth++));
    menu.ball = AddBall(screen);
    menu.logo = AddLogo(screen);

    Button& start = Ui::PrimaryButton(screen, Ui::Center(420, -190, 520, 124), "Start");
    start.Object().GetInChildren<Text>()->style.size = 54;
    start.Object().Add<CanvasGroup>();
    menu.buttonStart = start.Object();
    Wire(start.onClick, menu, &NoxUICanvasMainMenu::onStartPressed);
    Wire(Ui::TextButton(screen, Ui::Center(392, -326, 520, 96), "Settings", "Settings").onClick, menu,
         &NoxUIMainCanvas::onConfigPressed);
    Ui::Modal(screen).firstSelected = start;
}

} // namespace Velmora::Content
