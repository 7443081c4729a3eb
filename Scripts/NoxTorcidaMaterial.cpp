/*
 * Picks the crowd and banner materials whose colour is nearest to the home kit, then animates the
 * crowd by stepping its texture offset.
 */
#include "Scripts/NoxTorcidaMaterial.h"

#include "Code/Database/TeamEntry.h"
#include "Platform/Core/Time.h"
#include "Scripts/NoxMatchManager.h"

namespace Velmora {
namespace {

constexpr float CalmFrameSeconds = 0.25F;

} // namespace

void NoxTorcidaMaterial::updateStadium(NoxMatchManager& manager, const TeamEntry& teamEntry) {
    matchManager = manager;
    indexMaterial = GetClosestColor(teamEntry.HomeKit->mainColor, lstMateriais);
    // An empty list gives index 0, for which at() throws instead of reading past the end.
    const NoxTorcidaMaterialConfig& chosen = lstMateriais.at(indexMaterial);
    peopleRender->SetMaterial(chosen.torcidaMaterial);
    bannersRender->materials.at(indexBanner) = chosen.BannersMaterial;
}

int NoxTorcidaMaterial::GetClosestColor(Color target, std::span<const NoxTorcidaMaterialConfig> configs) {
    const auto closest = std::ranges::min_element(configs, {}, [target](const NoxTorcidaMaterialConfig& config) {
        return ColorDistance(target, config.torcidaColor);
    });
    return static_cast<int>(closest - configs.begin());
}

void NoxTorcidaMaterial::OnLateFrame() {
    // Nothing moves until updateStadium has supplied the manager, and by then the material index
    // has been checked as well.
    if (!matchManager || materialOffsets.empty())
        return;
    // Excitement shortens the frame: at 0 a step takes about 0.25 seconds, at 1 about 0.125.
    timerOffset += Time::Delta() * (1 + matchManager->excitement);
    if (timerOffset <= CalmFrameSeconds)
        return;
    // The surplus is dropped, so a slow frame advances the animation by one step and not several.
    timerOffset = 0;
    materialOffsetIndex = (materialOffsetIndex + 1) % static_cast<int>(materialOffsets.size());
    lstMateriais[indexMaterial].torcidaMaterial->SetMainTextureOffset(materialOffsets[materialOffsetIndex]);
}

} // namespace Velmora
