/*
 * Builds the team selection screen: two mirrored sides with a flag strip, squad, player card and
 * plan, and a display model for each side between them. The builders place widgets and store
 * references to them in the side's NoxUITeamSelectionList or in the menu; team and player data are
 * not read here. Flags and squad buttons are given as templates, for the list to fill later. The
 * left side is laid out in numbers, and the opponent's is derived from it by mirroring. The
 * finished screen is left inactive.
 */
#include "Content/Menu/MenuParts.h"
#include "Scripts/UI/NoxUIFlagButton.h"
#include "Scripts/UI/NoxUIPlayerButton.h"

namespace Velmora::Content {
namespace {

constexpr float SideWidth = 650;
constexpr float SideMargin = 36;
// The start screen's three cover stars take booths 0 to 2, so the two models here take 3 and 4.
// Another cover star would need this raised.
constexpr int FirstBooth = 3;

/// Writes a meter's reading, out of a hundred, into the text on its object.
class MeterReading : public Component {
public:
    explicit MeterReading(Image& meter) : meter(meter) {}

private:
    // Reads the meter late in the frame, after ordinary updates have moved it, so text and bar
    // agree: a fill of 0.756 is written as 76. The Text must be on the same object as this
    // component.
    void OnLateFrame() override { Object().Get<Text>()->SetText(std::to_string(RoundToInt(meter->fillAmount * 100))); }

    Ref<Image> meter;
};

void BuildFlagButton(SceneObject& object) {
    Image& flag = Tile(object);
    flag.fit = Image::Fit::Cover;
    auto& button = object.Add<NoxUIFlagButton>();
    button.myImage = flag;
    MakeChoice(flag, button);
}

void BuildPlayerButton(SceneObject& object) {
    Image& tile = Tile(object);
    auto& button = object.Add<NoxUIPlayerButton>();
    button.textNumber =
        Ui::Value(tile, Ui::TopStrip(10, 42), {}, Theme::Sized(Theme::Title, 38), TextAlign::Center, Theme::Accent);
    button.playerName = Ui::Value(tile, Ui::BottomStrip(10, 34, 8), {}, Theme::Sized(Theme::Strong, 24));
    MakeChoice(tile, button);
}

// Reads list.isPlayer, which must be set by then. Two strips of 912 fit the 1848 between the
// stage's margins and leave 24 between them.
void AddFlags(Ui::Node side, NoxUITeamSelectionList& list) {
    Image& panel = Ui::Panel(side, Ui::Mirrored(Ui::TopLeft(0, 0, 912, 138), !list.isPlayer));
    list.rectTeams = Ui::List(panel, Ui::Fill(6, 4, 6, 2), Ui::Scrolling::Horizontal, {128, 96}, 12);
    list.listTeams = list.rectTeams->content->Object();
    list.teamButtonTemplate = {"Flag", BuildFlagButton};
}

void AddTeamHeader(Ui::Node panel, NoxUITeamSelectionList& list) {
    list.teamFlag = Ui::Flag(panel, Ui::TopLeft(16, 16, 136, 102));
    Ui::Label(panel, Ui::TopLeft(170, 14, 340, 30), list.isPlayer ? "Your Team" : "Opponent",
              Theme::Sized(Theme::Caption, 23), TextAlign::Left, list.isPlayer ? Theme::Accent : Theme::Muted);
    list.teamName =
        Ui::Value(panel, Ui::TopLeft(168, 44, 360, 54), {}, Theme::Sized(Theme::Title, 46), TextAlign::Left);
    list.imgRating = Ui::Meter(panel, Ui::TopLeft(170, 104, 356, 14));
    // The rating has no field of its own in the list: whoever sets the meter's fill changes this
    // number too.
    Ui::Value(panel, Ui::TopRight(14, 20, 100, 70), {}, Theme::Sized(Theme::Title, 66))
        .Object()
        .Add<MeterReading>(*list.imgRating);
    Ui::Label(panel, Ui::TopRight(12, 94, 104, 26), "Rating", Theme::Sized(Theme::Caption, 19), TextAlign::Center,
              Theme::Muted);
}

void AddSquad(Ui::Node panel, NoxUITeamSelectionList& list) {
    auto& grid = Ui::Group(panel, Ui::TopStrip(134, 304, 15), "Squad").Add<GridLayout>();
    // Four cells of 149 and three gaps of 8 make 620, which is the side's 650 less a margin of 15
    // at either end. A change to one of these numbers needs the others adjusted.
    grid.cellSize = {149, Theme::TouchTarget};
    grid.spacing = Vector2{8};
    grid.lineLength = 4;
    list.listPlayers = grid.Object();
    list.playerButtonTemplate = {"Player", BuildPlayerButton};
    // Eleven players leave the twelfth cell free.
    list.teamCrest = Ui::Picture(panel, Ui::TopRight(15, 344, grid.cellSize.x, 92));
}

// Rows are 30 apart from 56 down, so row 4 starts at 176 and ends at 206, inside the card's height
// of 216. A sixth row would not fit. The returned meter is all the caller has to drive, as the
// number beside it follows.
Image& AddSkill(Ui::Node card, int row, const char* key) {
    SceneObject& line = Ui::Group(card, Ui::TopRight(14, 56 + 30.0F * row, 396, 30), key);
    Ui::Label(line, Ui::LeftStrip(0, 146), key, Theme::Sized(Theme::Body, 23), TextAlign::Left, Theme::Muted);
    Image& meter = Ui::Meter(line, Ui::Left(152, 0, 196, 13));
    Ui::Value(line, Ui::RightStrip(0, 42), {}, Theme::Sized(Theme::Strong, 23), TextAlign::Right)
        .Object()
        .Add<MeterReading>(meter);
    return meter;
}

// The card is 620 wide. The skill lines start 210 from its left edge (620 - 14 - 396), which keeps
// them clear of the photo's 192.
void AddPlayerCard(Ui::Node panel, NoxUITeamSelectionList& list) {
    Image& card = Ui::Card(panel, Ui::BottomStrip(15, 216, 15), Theme::Night.WithAlpha(0.6F));
    Image& mount = Ui::Card(card, Ui::LeftStrip(0, 192), Theme::Blue);
    mount.gradientTo = Theme::Raised;
    list.photo = Ui::Picture(mount, Ui::Fill());
    list.photo->fit = Image::Fit::Cover;
    // The photo fills the mount, so it needs the same outline to keep its corners from showing
    // outside it.
    list.photo->shape = mount.shape;
    list.playerName =
        Ui::Value(card, Ui::TopRight(14, 10, 398, 44), {}, Theme::Sized(Theme::Title, 34), TextAlign::Left);
    list.imgSpeed = AddSkill(card, 0, "Speed");
    list.imgAgility = AddSkill(card, 1, "Agility");
    list.imgPower = AddSkill(card, 2, "Power");
    list.imgControl = AddSkill(card, 3, "Control");
    list.imgReaction = AddSkill(card, 4, "Reaction");
}

// Holds references to widgets that belong to the scene, so it is meant for wiring straight after
// building and not for keeping.
struct OptionButton {
    Button& button;
    Image& icon;
    Text& value;
};

/// A caption over the value that a press changes.
OptionButton AddOptionButton(Ui::Node parent, Ui::Box box, const char* key) {
    Image& face = Ui::ButtonFace(parent, box, {});
    face.Object().name = key;
    Image& icon = Ui::Picture(face, Ui::Left(30, 0, 46, 46));
    Ui::Label(face, Ui::Fill(92, 12, 24, 56), key, Theme::Sized(Theme::Caption, 20), TextAlign::Left, Theme::Muted);
    Text& value = Ui::Value(face, Ui::Fill(90, 42, 26, 12), {}, Theme::Sized(Theme::Strong, 30), TextAlign::Left);
    return {Ui::Clickable(face), icon, value};
}

void AddPlan(Ui::Node column, NoxUITeamSelectionList& list) {
    // 650 / 2 + 3 is 328, so the two buttons, set against opposite edges of the column, overlap by
    // 6 in the middle.
    constexpr float Width = SideWidth / 2 + 3;
    const OptionButton tactic = AddOptionButton(column, Ui::BottomLeft(0, 0, Width, Theme::TouchTarget), "Tactic");
    list.imgTatics = tactic.icon;
    list.textTatics = tactic.value;
    // The order fixes each sprite's index in the list; a name put in the middle would shift those
    // after it.
    for (const char* name : {"Offensive", "Defensive", "Balanced", "CounterAttack", "HighPressure"})
        list.lstTaticsSprite.push_back(Ui::Art(fmt::format("Tactics/{}", name)));
    Wire(tactic.button.onClick, list, &NoxUITeamSelectionList::onTaticsClicked);

    const OptionButton formation =
        AddOptionButton(column, Ui::BottomRight(0, 0, Width, Theme::TouchTarget), "Formation");
    // The formation's icon is set once, here, whereas the tactic's icon is handed to the list
    // together with the sprites to choose from.
    formation.icon.sprite = Ui::Art("Icons/Formation");
    list.textFormation = formation.value;
    Wire(formation.button.onClick, list, &NoxUITeamSelectionList::onFormationClicked);
}

NoxUITeamSelectionList& AddSide(Ui::Node stage, bool isPlayer) {
    SceneObject& side = Ui::Group(stage, Ui::Fill(SideMargin, 120, SideMargin, 24), isPlayer ? "PLAYER" : "OPPONENT");
    auto& list = side.Add<NoxUITeamSelectionList>();
    // Set before the parts are added, because AddFlags and AddTeamHeader read it to choose the
    // side, caption and colour.
    list.isPlayer = isPlayer;
    AddFlags(side, list);

    // The column is mirrored as a whole; what lies inside it keeps its left-to-right order on both
    // sides. Its 788 and the flags' 138 leave a gap of 10 in the side's height of 936.
    SceneObject& column = Ui::Group(side, Ui::Mirrored(Ui::BottomLeft(0, 0, SideWidth, 788), !isPlayer));
    Image& panel = Ui::Panel(column, Ui::TopStrip(0, 680));
    AddTeamHeader(panel, list);
    AddSquad(panel, list);
    AddPlayerCard(panel, list);
    AddPlan(column, list);
    return list;
}

NoxSoccerPlayer& AddDisplayModel(Ui::Node stage, bool isPlayer) {
    constexpr float TowardRival = -18;
    SceneObject& picture = Ui::Group(stage, Ui::Mirrored(Ui::Center(-138, -74, 320, 620), !isPlayer), "Model");
    // The bool counts as 0 or 1, which gives the opponent booth 3 and the player booth 4. The
    // turns are opposite, -18 and 18, so that the two face each other.
    NoxSoccerPlayer& model = AddStudio(picture, FirstBooth + isPlayer, isPlayer ? TowardRival : -TowardRival);
    model.Object().SetActive(false);
    return model;
}

} // namespace

void AddTeamSelection(Ui::Node parent, NoxUICanvasMainMenu& menu) {
    SceneObject& screen = Ui::Group(parent, Ui::Fill(), "Team Selection");
    menu.canvasGroupTeamSelection = screen.Add<CanvasGroup>();
    // A fixed area in the middle of the screen, on which the measurements of both sides are based.
    SceneObject& stage = Ui::Group(screen, Ui::Center(0, 0, 1920, 1080));

    Ui::Heading(stage, Ui::TopLeft(SideMargin, 22, 1200, 80), "Select Teams");
    Wire(Ui::IconButton(stage, Ui::TopRight(SideMargin, 12, 132, Theme::TouchTarget), "Settings").onClick, menu,
         &NoxUIMainCanvas::onConfigPressed);

    // The models come before the sides so that the panels are drawn over them: the player's
    // picture starts at 662 across, and the panel reaches to 686.
    menu.soccerPlayerPlayer = AddDisplayModel(stage, true);
    menu.soccerPlayerOpponent = AddDisplayModel(stage, false);
    Ui::Versus(stage, Ui::Top(0, 284, 100, 62));
    menu.teamSelectionListPlayer = AddSide(stage, true);
    menu.teamSelectionListOpponent = AddSide(stage, false);

    Button& play = Ui::PrimaryButton(stage, Ui::Bottom(0, 24, 460, 112), "Play");
    play.Object().GetInChildren<Text>()->style.size = 52;
    Wire(play.onClick, menu, &NoxUICanvasMainMenu::onPlayMatchOpenMatchSettings);
    Ui::Modal(screen).firstSelected = play;
    screen.SetActive(false);
}

} // namespace Velmora::Content
