#pragma once

#include "Content/Interface/Box.h"
#include "Content/Interface/Theme.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/FocusScope.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/ScrollRect.h"
#include "Platform/Widgets/Text.h"

// The builders that every screen is made of. Each adds one child to a parent and returns its main component:
//
//     Ui::Screen(root, Theme::Order::Menu);
//     auto& dialog = Ui::Dialog(root, 900, 600, "Pause");
//     Ui::PrimaryButton(dialog, Ui::Bottom(0, 48, 420, 96), "Resume").onClick.Add(pause, [&pause] { ... });
//
// A `key` is one of the string table "Labels_All"; its text follows the selected language.
namespace Velmora::Content::Ui {

/// An object, or any component on it.
struct Node {
    Node(SceneObject& object) : object(object) {}
    Node(const Component& component) : object(component.Object()) {}

    SceneObject* operator->() const { return &object; }

    SceneObject& object;
};

/// Makes the object a canvas that is at least 1920 x 1080 units: 1920 x 1440 at 4:3, 2520 x 1080 at 21:9.
Canvas& Screen(Node root, int order);
/// Makes the object a screen for keys and pads, which covers all that lies behind it.
FocusScope& Modal(Node root);
/// The floodlit stadium, over the whole parent.
Image& Backdrop(Node parent);
/// Dims the whole parent, and stops pointers.
Image& Veil(Node parent);
/// A veil with a titled panel in its middle. Returns the part of the panel below the title, which is 104 high.
SceneObject& Dialog(Node parent, float width, float height, const std::string& titleKey);

/// An empty rectangle.
SceneObject& Group(Node parent, Box box, std::string name = "Group");
RectTransform& Place(Node node, Box box);

/// A rectangle of one colour.
Image& Block(Node parent, Box box, Color color);
/// Navy, with a fine rim.
Image& Panel(Node parent, Box box);
/// A lighter tile on a panel.
Image& Card(Node parent, Box box, Color color = Theme::Raised);
/// A parallelogram.
Image& Bar(Node parent, Box box, Color color = Theme::Navy);
/// A slanted track. Returns the bar in it, whose `fillAmount` is the reading.
Image& Meter(Node parent, Box box, Color color = Theme::Accent);

/// A translated text.
Text& Label(Node parent, Box box, const std::string& key, TextStyle style = Theme::Body,
            TextAlign align = TextAlign::Center, Color color = Theme::White);
/// A text that is shown as it is: a number, a name, or nothing until code sets it.
Text& Value(Node parent, Box box, std::string text = {}, TextStyle style = Theme::Strong,
            TextAlign align = TextAlign::Center, Color color = Theme::White);
/// A translated title behind the accent's two slashes.
Text& Heading(Node parent, Box box, const std::string& key, TextStyle style = Theme::Title);
/// "VS" on a slanted tile.
void Versus(Node parent, Box box);

/// "Assets/Art/<path>.svg".
std::shared_ptr<Sprite> Art(const std::string& path);
/// All of the sprite, in its own proportions. It may be empty until code sets it.
Image& Picture(Node parent, Box box, std::shared_ptr<Sprite> sprite = {});
/// "Assets/Art/Icons/<name>.svg".
Image& Icon(Node parent, Box box, const std::string& name, Color color = Theme::White);
/// A framed flag, best at 4:3; `team` is a name such as "NEW_ZEALAND", or empty until code sets the sprite.
Image& Flag(Node parent, Box box, const std::string& team = {});

enum class Emphasis { Normal, Primary };

/// The look of a button alone, for controls that bring their own behaviour. An empty key or icon is left out.
Image& ButtonFace(Node parent, Box box, const std::string& key, const std::string& icon = {},
                  Emphasis emphasis = Emphasis::Normal);
/// Makes any image a button, with a focus ring and a pressed look of its own shape.
Button& Clickable(Image& face);
/// The object is named after the key, or else the icon.
Button& TextButton(Node parent, Box box, const std::string& key, const std::string& icon = {});
Button& PrimaryButton(Node parent, Box box, const std::string& key, const std::string& icon = {});
Button& IconButton(Node parent, Box box, const std::string& icon);

/// Gathers its children in the middle, left to right.
RowLayout& Row(Node parent, Box box, float spacing);
/// Stacks its children from the top.
RowLayout& Column(Node parent, Box box, float spacing);

enum class Scrolling { Vertical, Horizontal };

/// A masked scroll view with a bar. Children of its `content` become cells, `lanes` of them side by side.
/// Across, it needs the lanes and their spacing plus ListTrim.
ScrollRect& List(Node parent, Box box, Scrolling scrolling, Vector2 cellSize, float spacing, int lanes = 1);
inline constexpr float ListTrim = 36;

} // namespace Velmora::Content::Ui
