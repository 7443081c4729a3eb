/*
 * Gives the renderer a new label texture on each SetText, reading look and pixels then, so later
 * changes to them need another call.
 */
#include "Platform/Widgets/WorldText.h"

#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

void WorldText::SetText(std::string value) {
    content = std::move(value);
    if (Renderer* renderer = Object().Get<Renderer>())
        renderer->OwnMaterial()->SetMainTexture(LabelTexture(content, pixels.x, pixels.y, look, {.mipmaps = true}));
}

} // namespace Velmora
