#pragma once

#include "Platform/Rendering/Renderer.h"

namespace Velmora::Database {
class TeamEntry;
}

namespace Velmora {

class NoxMatchManager;

struct NoxTorcidaMaterialConfig {
    Color torcidaColor;
    MaterialPtr torcidaMaterial;
    MaterialPtr BannersMaterial;
};

/// Dresses the crowd in the user's colours, and moves it faster the more exciting the play is.
class NoxTorcidaMaterial : public Component {
public:
    std::vector<NoxTorcidaMaterialConfig> lstMateriais;
    int indexMaterial = 0;
    Ref<Renderer> peopleRender;
    Ref<Renderer> bannersRender;
    /// The slot of `bannersRender` that shows the supporters' banners.
    int indexBanner = 2;
    /// The frames of the crowd's animation.
    std::vector<Vector2> materialOffsets;
    int materialOffsetIndex = 0;
    Ref<NoxMatchManager> matchManager;
    float timerOffset = 0;

    void updateStadium(NoxMatchManager& manager, const Database::TeamEntry& teamEntry);

    /// The first of the nearest entries; 0 when there are none.
    static int GetClosestColor(Color target, std::span<const NoxTorcidaMaterialConfig> configs);
    /// Squared, over red, green and blue.
    static float ColorDistance(Color a, Color b) { return SquaredLength(a.Rgb() - b.Rgb()); }

private:
    void OnLateFrame() override;
};

} // namespace Velmora
