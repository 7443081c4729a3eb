/*
 * Builds the formation dialog, with a scrolling list on one side and a pitch with an icon for each
 * place in the squad on the other. The pieces are handed to one component, which receives a
 * template for the formation buttons instead of finished ones. Confirm, Cancel and the dialog's
 * own cancel signal all go to that component, and the screen is left inactive once it is built.
 */
#include "Code/Data/TeamFormation.h"
#include "Content/Menu/MenuParts.h"
#include "Scripts/UI/NoxUIFormationButton.h"

namespace Velmora::Content {
namespace {

void BuildFormationButton(SceneObject& object) {
    Image& tile = Tile(object);
    auto& button = object.Add<NoxUIFormationButton>();
    // The name is left empty here, as one template serves every formation.
    button.formationName = Ui::Value(tile, Ui::Fill(20), {}, Theme::Sized(Theme::Action, 36));
    // Comes last, because it needs the button component, sets its frame and lays that frame over
    // the contents.
    MakeChoice(tile, button);
}

NoxUIFormationIcon& AddIcon(Ui::Node field, bool isKeeper) {
    // The group has no size of its own: it is a single point that the badge and plate hang from,
    // so moving myRect moves both.
    SceneObject& object = Ui::Group(field, Ui::Left(0, 0, 0, 0), "Player");
    auto& icon = object.Add<NoxUIFormationIcon>();
    icon.myRect = object.Get<RectTransform>();

    // The badge is 34 high about 17 and the plate below is 36 high about -18, so they cover 0 to
    // 34 and -36 to 0 and meet at the icon's point.
    Image& badge = Ui::Bar(object, Ui::Center(0, 17, 104, 34), isKeeper ? Theme::White : Theme::Accent);
    icon.namePosition =
        Ui::Value(badge, Ui::Fill(10, 0, 10, 0), {}, Theme::Sized(Theme::Action, 23), TextAlign::Center, Theme::Night);
    Image& plate = Ui::Bar(object, Ui::Center(-4, -18, 152, 36), Theme::Navy);
    icon.namePlayer = Ui::Value(plate, Ui::Fill(10, 0, 10, 0), {}, Theme::Sized(Theme::Strong, 23));
    return icon;
}

void AddPitch(Ui::Node body, NoxUIFormationList& picker) {
    Image& pitch = Ui::Picture(body, Ui::TopRight(32, 112, 1200, 640), Ui::Art("Menu/Pitch"));
    pitch.shape = Shape::Rounded(Theme::Radius);
    // Larger than the picture, so that the placements, which keep to the middle of the field, spread over all of it.
    picker.field = Ui::Group(pitch, Ui::Left(56, 0, 1630, 1080), "Field").Get<RectTransform>();
    // Slot 0 is the keeper, whose badge is white; lstIcons keeps the slot order.
    for (int slot = 0; slot < SquadSize; ++slot)
        picker.lstIcons.emplace_back(AddIcon(*picker.field, slot == 0));
}

} // namespace

void AddFormationPicker(Ui::Node parent) {
    SceneObject& screen = Ui::Group(parent, Ui::Fill(), "Formation Picker");
    auto& picker = screen.Add<NoxUIFormationList>();
    SceneObject& body = Ui::Dialog(screen, 1700, 1000, "Formation");

    picker.rectFormation =
        Ui::List(body, Ui::LeftStrip(22, 426, 14), Ui::Scrolling::Vertical, {390, Theme::TouchTarget}, 10);
    // This is the object that scrolls inside the list, not the list's outer frame.
    picker.listFormations = picker.rectFormation->content->Object();
    picker.formationButtonTemplate = {"Formation", BuildFormationButton};

    picker.flag = Ui::Flag(body, Ui::TopLeft(468, 22, 96, 72));
    picker.textTeam =
        Ui::Value(body, Ui::TopLeft(584, 22, 560, 72), {}, Theme::Sized(Theme::Title, 48), TextAlign::Left);
    picker.textFormation = Ui::Value(body, Ui::TopRight(36, 22, 500, 72), {}, Theme::Sized(Theme::Title, 48),
                                     TextAlign::Right, Theme::Accent);
    AddPitch(body, picker);

    Wire(Ui::TextButton(body, Ui::BottomRight(452, 24, 380, Theme::TouchTarget), "Cancel").onClick, picker,
         &NoxUIFormationList::onFormationCancel);
    Wire(Ui::PrimaryButton(body, Ui::BottomRight(32, 24, 410, Theme::TouchTarget), "Confirm").onClick, picker,
         &NoxUIFormationList::onFormationConfirmed);
    Wire(Ui::Modal(screen).onCancel, picker, &NoxUIFormationList::onFormationCancel);
    // Hidden until something activates it.
    screen.SetActive(false);
}

} // namespace Velmora::Content
