/*
 * Builds the stadium dialog from which a match is started, and leaves it inactive. A selector
 * component on the dialog's body owns the list of stadiums and is stepped by the two arrows. Back,
 * cancel and Kick Off go to the main menu component instead, which also keeps the screen itself.
 */
#include "Content/Menu/MenuParts.h"
#include "Scripts/UI/NoxUISelectStadium.h"

namespace Velmora::Content {
namespace {

void AddStadiumSelector(SceneObject& body) {
    using enum Nox_STATICS::SCENES;
    auto& selector = body.Add<NoxUISelectStadium>();
    // Scene, picture and name share an entry, so reordering the list cannot mismatch them.
    selector.lstStadiums = {
        {SCENE_STADIUM_1, Ui::Art("Menu/StadiumArena"), "Velmora Arena"},
        {SCENE_STADIUM_2, Ui::Art("Menu/StadiumBowl"), "Horizon Bowl"},
        {SCENE_STADIUM_TRAINING, Ui::Art("Menu/StadiumTraining"), "Training Ground"},
    };

    Image& picture = Ui::Picture(body, Ui::Top(0, 36, 1120, 560));
    picture.shape = Shape::Rounded(Theme::Radius);
    selector.imageStadium = picture;
    // The negative offset lets the plate hang 36 below the picture's lower edge.
    Image& plate = Ui::Bar(picture, Ui::Bottom(0, -36, 720, 88), Theme::Night);
    Ui::Bar(plate, Ui::LeftStrip(0, 32), Theme::Accent);
    Ui::Bar(plate, Ui::RightStrip(0, 32), Theme::Accent);
    selector.textStadiumName = Ui::Value(plate, Ui::Fill(48, 8, 48, 8), {}, Theme::Sized(Theme::Title, 46));

    // The arrows' middle, 256 + 60, matches the picture's, 36 + 280: both are 316 from the top.
    Wire(Ui::IconButton(body, Ui::TopLeft(28, 256, 128, 120), "Left").onClick, selector, &NoxUISelectStadium::previous);
    Wire(Ui::IconButton(body, Ui::TopRight(28, 256, 128, 120), "Right").onClick, selector, &NoxUISelectStadium::next);
}

} // namespace

void AddMatchSettings(Ui::Node parent, NoxUICanvasMainMenu& menu) {
    SceneObject& screen = Ui::Group(parent, Ui::Fill(), "Match Settings");
    menu.painelMatchSettings = screen;
    SceneObject& body = Ui::Dialog(screen, 1480, 916, "Select Stadium");
    AddStadiumSelector(body);

    // The inset of 180 lines the buttons up with the picture's sides: (1480 - 1120) / 2.
    Wire(Ui::TextButton(body, Ui::BottomLeft(180, 36, 360, 104), "Back").onClick, menu,
         &NoxUICanvasMainMenu::closeMatchSettings);
    Button& kickOff = Ui::PrimaryButton(body, Ui::BottomRight(180, 36, 520, 104), "Kick Off", "Ball");
    Wire(kickOff.onClick, menu, &NoxUICanvasMainMenu::onPlayMatchSelected);

    FocusScope& scope = Ui::Modal(screen);
    scope.firstSelected = kickOff;
    Wire(scope.onCancel, menu, &NoxUICanvasMainMenu::closeMatchSettings);
    screen.SetActive(false);
}

} // namespace Velmora::Content
