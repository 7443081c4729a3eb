#pragma once

#include "Content/Interface/Kit.h"
#include "Scripts/UI/NoxUIDeviceHints.h"

namespace Velmora::Content {

/// Makes the object a screen over the match. Returns the part of it that neither a notch nor the banner covers.
SceneObject& HudArea(SceneObject& root, int order);
/// A point from which to hang controls that are sized for a thumb, and shrink towards it without one.
SceneObject& ThumbCorner(Ui::Node parent, Ui::Box corner, NoxUIDeviceHints& hints);
/// A small cap that names the key, and one that names the pad's button. Each shows while its device is in hand,
/// and is as wide as its name needs.
void DeviceCaps(Ui::Node parent, Ui::Box box, NoxUIDeviceHints& hints, const std::string& key,
                const std::string& padButton);

} // namespace Velmora::Content
