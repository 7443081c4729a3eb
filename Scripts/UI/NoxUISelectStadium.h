/*
 * Holds the list of stadiums to choose from and the widgets that show the current one.
 */
#pragma once

#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora {

struct NoxUISelectStadiumConfig {
    Nox_STATICS::SCENES sceneStadium{};
    std::shared_ptr<Sprite> stadiumSprite;
    // A key for updateLocalization, not the text itself.
    std::string stadiumNameKey;
};

class NoxUISelectStadium : public Component {
public:
    std::vector<NoxUISelectStadiumConfig> lstStadiums;
    int indexSelected = 0;
    Ref<Image> imageStadium;
    Ref<Text> textStadiumName;

    void selectStadium(int index);
    void previous();
    void next();

private:
    void OnStart() override;

    // Signed, so that the index arithmetic stays in int.
    int Count() const { return static_cast<int>(lstStadiums.size()); }
};

} // namespace Velmora
