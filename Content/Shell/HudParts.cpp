/*
 * Shared pieces for the screens over the match: an area clear of notch and banner, a corner for
 * thumb-sized controls, and caps naming keys and pad buttons. Corners and caps are listed in the
 * NoxUIDeviceHints passed in, which can then adapt them to the device.
 */
#include "Content/Shell/HudParts.h"

#include "Ads/NoxResizeRectTransformOnBanner.h"
#include "Ads/NoxSafeArea.h"

namespace Velmora::Content {
namespace {

SceneObject& Cap(Ui::Node parent, Ui::Box box, const std::string& name, Shape shape) {
    // Replaces the width given by the caller. At a height of 38, "C" gets about 40 and "Esc" about
    // 68. The size counts bytes, so a name with accents comes out wider.
    box.size.x = box.size.y * (0.7F + 0.36F * name.size());
    Image& cap = Ui::Block(parent, box, Theme::White);
    cap.shape = shape;
    const TextStyle style = Theme::Sized(Theme::Strong, box.size.y * 0.66F);
    Ui::Value(cap, Ui::Fill(4, 0, 4, 0), name, style, TextAlign::Center, Theme::Night);
    return cap.Object();
}

} // namespace

SceneObject& HudArea(SceneObject& root, int order) {
    Canvas& canvas = Ui::Screen(root, order);
    // Two nested groups, so that the notch and the banner each adjust an area of their own.
    SceneObject& area = Ui::Group(Ui::Group(root, Ui::Fill(), "Safe area"), Ui::Fill(), "Below the banner");
    root.Add<NoxSafeArea>();
    auto& resizer = root.Add<NoxResizeRectTransformOnBanner>();
    resizer.myCanvas = canvas;
    resizer.target = area.Get<RectTransform>();
    return area;
}

SceneObject& ThumbCorner(Ui::Node parent, Ui::Box corner, NoxUIDeviceHints& hints) {
    return *hints.thumbSized.emplace_back(Ui::Group(parent, corner, "Corner"));
}

void DeviceCaps(Ui::Node parent, Ui::Box box, NoxUIDeviceHints& hints, const std::string& key,
                const std::string& padButton) {
    // Both caps take the same place, which works because one is shown at a time.
    hints.forKeyboard.emplace_back(Cap(parent, box, key, Shape::Rounded(box.size.y / 5)));
    hints.forGamepad.emplace_back(Cap(parent, box, padButton, Shape::Round()));
}

} // namespace Velmora::Content
