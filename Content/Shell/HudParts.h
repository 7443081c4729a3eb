#pragma once

#include "Content/Interface/Kit.h"
#include "Scripts/UI/NoxUIDeviceHints.h"

namespace Velmora::Content {

/// Makes the object a screen over the match. Returns the part of it that neither a notch nor the banner covers.
SceneObject& HudArea(SceneObject& root, int order);
/// A small cap that names the key, and one that names the pad's button. Each shows while its device is in hand.
void DeviceCaps(Ui::Node parent, Ui::Box box, NoxUIDeviceHints& hints, const std::string& key,
                const std::string& padButton);

} // namespace Velmora::Content
