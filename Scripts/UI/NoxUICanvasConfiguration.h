#pragma once

#include "Platform/Widgets/Text.h"

namespace Velmora {

class NoxUICanvasConfiguration : public Component {
public:
    /// One for each quality level. The second child of each marks it as chosen.
    std::vector<Ref<SceneObject>> buttonQuality;
    Ref<Text> textLanguage;

    static int StoredQuality();

    void onQualityChange(int level);
    void updateVisuals();
    void onLanguageChange();
    void onOkPressed();

private:
    void OnStart() override;
};

} // namespace Velmora
