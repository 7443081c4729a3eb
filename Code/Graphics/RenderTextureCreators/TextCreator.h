/*
 * Puts given words on a world text and photographs them into a new texture.
 */
#pragma once

#include "Code/Graphics/RenderTextureCreators/AbstractRenderTextureCreator.h"
#include "Platform/Widgets/WorldText.h"

namespace Velmora::Graphics::RenderTextureCreators {

class TextCreator : public AbstractRenderTextureCreator<TextCreator> {
public:
    /// Stands before the camera.
    Ref<WorldText> text;

    using AbstractRenderTextureCreator::Render;

    RenderTexturePtr Render(std::string words, Color color, float size) {
        text->look.color = color;
        text->SetText(std::move(words));
        text->Object().SetLocalScale(Vector3(size));
        // The camera renders last, after the text has changed. The text keeps its look, so a later
        // Render() without arguments photographs the same words again.
        return Render();
    }
};

} // namespace Velmora::Graphics::RenderTextureCreators
