/*
 * Declares the language picker, to which a flag button reports its click through buttonSelected,
 * while onOk closes it.
 */
#pragma once

#include "Platform/Widgets/ScrollRect.h"

namespace Velmora {

class NoxUIFlagButtonLanguage;

class NoxUICanvasChooseLanguage : public Component {
public:
    Ref<SceneObject> listLanguages;
    Ref<ScrollRect> scrollRect;
    std::vector<Ref<NoxUIFlagButtonLanguage>> lstLanguages;

    void buttonSelected(const NoxUIFlagButtonLanguage& button);
    void onOk();

private:
    void OnStart() override;
};

} // namespace Velmora
