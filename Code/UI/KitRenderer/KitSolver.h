/*
 * Fetches one kit material from UILargeKitMaterial and puts it on every listed image.
 */
#pragma once

#include "Code/UI/Graphics/UILargeKitMaterial.h"
#include "Platform/Widgets/Image.h"

namespace Velmora::UI::KitRenderer {

/// Dresses a set of images in one kit.
class KitSolver : public Component {
public:
    std::vector<Ref<Image>> kitImages;

    void SetKit(TexturePtr maskTexture, Color color1, Color color2) {
        // Fetched once, before the loop, so all images share the same material.
        const MaterialPtr kit = Graphics::UILargeKitMaterial::Current()->GetMaterial(maskTexture, color1, color2);
        for (const Ref<Image>& image : kitImages)
            image->material = kit;
    }
};

} // namespace Velmora::UI::KitRenderer
