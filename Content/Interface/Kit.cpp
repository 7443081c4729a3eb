/*
 * Builds the interface's widgets from a few primitives. Group adds a named child and places it,
 * Block puts an image on such a child, and cards, bars, pictures, buttons and lists are Blocks
 * with shape, colour and behaviour added. Functions return the part a caller is likely to go on
 * with, which is not always the outermost object: Dialog returns its body, Heading its text and
 * Meter its inner bar. Children are added from back to front, so the order of calls within a
 * function matters.
 */
#include "Content/Interface/Kit.h"

#include "Platform/Core/Resources.h"
#include "Platform/Services/Localization.h"
#include "Platform/Widgets/RectMask.h"

namespace Velmora::Content::Ui {
namespace {

constexpr Color Rim = Color::Hex(0x6F94F0, 0.3F);
constexpr float DialogTitleHeight = 104;
constexpr float ListPadding = 10;
constexpr float ScrollbarWidth = 8;

/// Turns its object about in a language that reads from the right, and turns the text in it back.
class ReadingOrder : public Component {
    // A scale of -1 on the title mirrors its bars and gradient to the other side. The same scale
    // on the text cancels the first, -1 * -1 = 1, so the letters read normally. It runs every
    // frame and so follows a change of language; the object must have a Text below it.
    void OnLateFrame() override {
        const Vector3 scale{Localization::SelectedLocale().rightToLeft ? -1 : 1, 1, 1};
        Object().SetLocalScale(scale);
        Object().GetInChildren<Text>()->Object().SetLocalScale(scale);
    }
};

Image& Stroke(Node parent, Box box, Shape shape, Color color, float width) {
    Image& line = Block(parent, box, color);
    line.shape = shape;
    line.strokeWidth = width;
    return line;
}

Scrollbar& AddScrollbar(Node list, bool vertical) {
    // Centres the bar in the trim left after the list's padding on both sides. With a padding of
    // 10 and a width of 8 that is (ListTrim - 28) / 2, so a ListTrim below 28 would push the bar
    // over the list's edge.
    constexpr float Inset = (ListTrim - 2 * ListPadding - ScrollbarWidth) / 2;
    Image& track = Block(list,
                         vertical ? RightStrip(Inset, ScrollbarWidth, ListPadding)
                                  : BottomStrip(Inset, ScrollbarWidth, ListPadding),
                         Theme::White.WithAlpha(0.12F));
    Image& handle = Block(track, Fill(), Theme::Muted);
    track.shape = handle.shape = Shape::Round();
    track.raycastTarget = true;
    auto& bar = track.Object().Add<Scrollbar>();
    bar.vertical = vertical;
    bar.handle = handle.rectTransform();
    return bar;
}

} // namespace

Canvas& Screen(Node root, int order) {
    root->Add<CanvasScaler>();
    auto& canvas = root->Add<Canvas>();
    canvas.sortingOrder = order;
    return canvas;
}

FocusScope& Modal(Node root) {
    return root->Add<FocusScope>();
}

Image& Backdrop(Node parent) {
    Image& picture = Picture(parent, Fill(), Art("Menu/Backdrop"));
    picture.fit = Image::Fit::Cover;
    // Takes the pointer's hits, so that widgets behind the picture do not get them. Veil does the
    // same.
    picture.raycastTarget = true;
    return picture;
}

Image& Veil(Node parent) {
    Image& veil = Block(parent, Fill(), Theme::Veil);
    veil.raycastTarget = true;
    return veil;
}

// Callers add their content to the returned body, whose coordinates start below the title. The
// veil goes in first so that it lies behind the panel.
SceneObject& Dialog(Node parent, float width, float height, const std::string& titleKey) {
    Veil(parent);
    Image& panel = Panel(parent, Center(0, 0, width, height));
    // Starts 2 in from the top and sides to leave the panel's rim showing, and is 102 high, so it
    // ends at 104, where the body begins. The corner radius shrinks by the same 2 to stay parallel
    // to the panel's.
    Image& title = Block(panel, TopStrip(2, DialogTitleHeight - 2, 2), Theme::Blue);
    title.shape = Shape::Rounded(Theme::Radius - 2);
    title.gradientTo = Theme::Raised.WithAlpha(0.4F);
    title.gradientDirection = Image::Direction::Right;
    Block(title, BottomStrip(0, 3), Theme::Accent);
    Heading(title, Fill(38, 24, 38, 26), titleKey, Theme::Sized(Theme::Title, 50)).align = TextAlign::Start;
    title.Object().Add<ReadingOrder>();
    return Group(panel, Fill(0, DialogTitleHeight, 0, 0), "Body");
}

SceneObject& Group(Node parent, Box box, std::string name) {
    return Place(parent->AddChild(std::move(name)), box).Object();
}

// Reuses a RectTransform that is already there, so an object can be placed again and references to
// its transform stay valid.
RectTransform& Place(Node node, Box box) {
    auto* existing = node->Get<RectTransform>();
    RectTransform& rect = existing ? *existing : node->Add<RectTransform>();
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.pivot = box.pivot;
    rect.anchoredPosition = box.position;
    rect.sizeDelta = box.size;
    return rect;
}

Image& Block(Node parent, Box box, Color color) {
    auto& image = Group(parent, box, "Image").Add<Image>();
    image.color = color;
    return image;
}

Image& Panel(Node parent, Box box) {
    Image& panel = Card(parent, box, Lerp(Theme::Navy, Theme::Raised, 0.35F));
    panel.gradientTo = Theme::Navy;
    Stroke(panel, Fill(), panel.shape, Rim, 2);
    return panel;
}

Image& Card(Node parent, Box box, Color color) {
    Image& card = Block(parent, box, color);
    card.shape = Shape::Rounded(Theme::Radius);
    return card;
}

Image& Bar(Node parent, Box box, Color color) {
    Image& bar = Block(parent, box, color);
    bar.shape = Shape::Slanted(Theme::Slant);
    return bar;
}

// Returns the filled part, not the track. It starts out full, and changing its extent leaves the
// track as it is.
Image& Meter(Node parent, Box box, Color color) {
    return Bar(Bar(parent, box, Theme::White.WithAlpha(0.14F)), Fill(), color);
}

Text& Label(Node parent, Box box, const std::string& key, TextStyle style, TextAlign align, Color color) {
    // Starts empty; the words come from the key bound on the next line.
    Text& text = Value(parent, box, {}, style, align, color);
    text.Bind(key);
    return text;
}

Text& Value(Node parent, Box box, std::string value, TextStyle style, TextAlign align, Color color) {
    auto& text = Group(parent, box, "Text").Add<Text>();
    text.SetText(std::move(value));
    text.style = style;
    text.align = align;
    text.color = color;
    return text;
}

// All measures follow the text size. At 50, the first bar spans 0 to 20, the second 17 to 31, and
// the text begins at 45.
Text& Heading(Node parent, Box box, const std::string& key, TextStyle style) {
    SceneObject& heading = Group(parent, box, "Heading");
    const float em = style.size;
    Bar(heading, Left(0, 0, em * 0.4F, em * 0.8F), Theme::Accent);
    Bar(heading, Left(em * 0.34F, 0, em * 0.28F, em * 0.8F), Theme::Accent);
    return Label(heading, Fill(em * 0.9F, 0, 0, 0), key, style, TextAlign::Left);
}

// The letters are sized from box.size.y, so the box needs a fixed height. One that stretches with
// its parent, such as Fill(), has 0 or less there.
void Versus(Node parent, Box box) {
    Value(Bar(parent, box, Theme::Accent), Fill(14, 0, 14, 0), "VS", Theme::Sized(Theme::Display, box.size.y * 0.58F),
          TextAlign::Center, Theme::Night);
}

std::shared_ptr<Sprite> Art(const std::string& path) {
    return Resources::Load<Sprite>("Art/" + path);
}

Image& Picture(Node parent, Box box, std::shared_ptr<Sprite> sprite) {
    Image& picture = Block(parent, box, Theme::White);
    picture.sprite = std::move(sprite);
    picture.fit = Image::Fit::Contain;
    return picture;
}

Image& Icon(Node parent, Box box, const std::string& name, Color color) {
    Image& icon = Picture(parent, box, Art("Icons/" + name));
    icon.color = color;
    return icon;
}

// An empty team gives a flag without a sprite, and nothing is looked up.
Image& Flag(Node parent, Box box, const std::string& team) {
    Image& flag = Picture(parent, box, team.empty() ? nullptr : Resources::Load<Sprite>("Flags/" + team));
    flag.fit = Image::Fit::Cover;
    flag.shape = Shape::Rounded(5);
    Stroke(flag, Fill(), flag.shape, Theme::White.WithAlpha(0.35F), 1.5F);
    return flag;
}

// Draws the button without making it respond; Clickable does that. An icon alone is centred. With
// a label it stands 36 from the left, and the text begins at 36 + 44 + 14 = 94. The object is
// named after the key, or after the icon if there is no key.
Image& ButtonFace(Node parent, Box box, const std::string& key, const std::string& icon, Emphasis emphasis) {
    constexpr float IconSize = 44;
    constexpr float Inset = 36;
    const bool primary = emphasis == Emphasis::Primary;
    const Color ink = primary ? Theme::Night : Theme::White;

    Image& face = Bar(parent, box, primary ? Theme::Accent : Theme::Blue);
    face.Object().name = key.empty() ? icon : key;
    face.shape.cornerRadius = 6;
    face.gradientTo = primary ? Color::Hex(0x9EE31A) : Lerp(Theme::Blue, Theme::Raised, 0.55F);
    face.raycastTarget = true;
    if (!icon.empty())
        Icon(face, key.empty() ? Center(0, 0, IconSize, IconSize) : Left(Inset, 0, IconSize, IconSize), icon, ink);
    if (!key.empty())
        Label(face, Fill(icon.empty() ? Inset : Inset + IconSize + 14, 8, Inset, 8), key, Theme::Action,
              TextAlign::Center, ink);
    return face;
}

// Call this once the face has its final shape and content: the marks copy the shape as it is now,
// and being added last they lie over the icon and label.
Button& Clickable(Image& face) {
    constexpr float Reach = Theme::FocusRingReach;
    face.raycastTarget = true;
    auto& button = face.Object().Add<Button>();

    Image& shade = Block(face, Fill(), Theme::Night.WithAlpha(0.35F));
    shade.shape = face.shape;
    button.pressMark = shade.Object();

    Image& glow = Block(face, Fill(), Theme::White.WithAlpha(0.07F));
    glow.shape = face.shape;
    // A slanted end needs more room sideways for the ring to keep its distance, so a left slant of
    // 0.25 widens the reach at the sides by a quarter.
    const float sideReach = Reach * (1 + face.shape.leftSlant);
    // Negative margins make the ring larger than the face. It is a child of the glow, so switching
    // the focus mark shows or hides both.
    Image& ring =
        Stroke(glow, Fill(-sideReach, -Reach, -sideReach, -Reach), face.shape, Theme::White, Theme::FocusRingWidth);
    // Widening the corners by the same reach keeps the ring's curve parallel to the face's.
    ring.shape.cornerRadius += Reach;
    button.focusMark = glow.Object();

    button.pressMark->SetActive(false);
    button.focusMark->SetActive(false);
    return button;
}

Button& TextButton(Node parent, Box box, const std::string& key, const std::string& icon) {
    return Clickable(ButtonFace(parent, box, key, icon));
}

Button& PrimaryButton(Node parent, Box box, const std::string& key, const std::string& icon) {
    return Clickable(ButtonFace(parent, box, key, icon, Emphasis::Primary));
}

// The empty key makes ButtonFace centre the icon and name the object after it.
Button& IconButton(Node parent, Box box, const std::string& icon) {
    return TextButton(parent, box, {}, icon);
}

RowLayout& Row(Node parent, Box box, float spacing) {
    auto& row = Group(parent, box, "Row").Add<RowLayout>();
    row.spacing = spacing;
    row.alignment = 0.5F;
    return row;
}

RowLayout& Column(Node parent, Box box, float spacing) {
    auto& column = Group(parent, box, "Column").Add<RowLayout>();
    column.spacing = spacing;
    column.vertical = true;
    return column;
}

// The view is a fixed window that clips its children, and the grid inside it is what moves. The
// scrollbar is a child of the view as well, so it too must lie within the box.
ScrollRect& List(Node parent, Box box, Scrolling scrolling, Vector2 cellSize, float spacing, int lanes) {
    const bool vertical = scrolling == Scrolling::Vertical;
    // Unseen, but a drag may start between the cells.
    Image& view = Block(parent, box, Colors::Clear);
    view.Object().name = "List";
    view.raycastTarget = true;
    view.Object().Add<RectMask>();

    // Starts with no size, pinned to the top left corner; fitToContent then sizes it to its cells.
    auto& grid = Group(view, TopLeft(0, 0, 0, 0), "Content").Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vector2{spacing};
    grid.padding = Vector2{ListPadding};
    // Lanes counts the cells across the scrolling direction: columns in a vertical list, rows in a
    // horizontal one.
    grid.lineLength = lanes;
    grid.byColumns = !vertical;
    grid.fitToContent = true;

    auto& list = view.Object().Add<ScrollRect>();
    list.content = grid.Object().Get<RectTransform>();
    list.vertical = vertical;
    list.horizontal = !vertical;
    // One unit of scrolling moves the list by a cell and its gap: cells 100 high with a spacing of
    // 12 move by 112.
    list.scrollSensitivity = (vertical ? cellSize.y : cellSize.x) + spacing;
    (vertical ? list.verticalScrollbar : list.horizontalScrollbar) = AddScrollbar(view, vertical);
    return list;
}

} // namespace Velmora::Content::Ui
