/*
 * Registers two resources that lean on each other: the kit asset holds only the path of the
 * officials' material, and that material's factory asks the current kit asset to make it.
 */
#include "Content/Match/MatchKitMaterials.h"

#include "Code/MatchEngine/Graphics/InGameKitMaterial.h"

namespace Velmora::Content {
namespace {

using MatchEngine::Graphics::InGameKitMaterial;

constexpr const char* RefereeMaterial = "Materials/Referee";
constexpr Color RefereeBlack = Color::Hex(0x16181E);

} // namespace

void RegisterMatchKitMaterials() {
    Resources::Register<InGameKitMaterial>("Singletons/InGameKitMaterial", [] {
        auto asset = std::make_shared<InGameKitMaterial>();
        asset->Material = std::make_shared<Material>("LitMask");
        asset->RefereeMaterial = RefereeMaterial;
        return asset;
    });
    // The same near-black goes in for both colours, and no texture or other first argument is
    // supplied.
    Resources::Register<Material>(
        RefereeMaterial, [] { return InGameKitMaterial::Current()->GetMaterial({}, RefereeBlack, RefereeBlack); });
}

} // namespace Velmora::Content
