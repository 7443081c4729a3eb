#pragma once

#include <memory>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Database {
class PlayerEntry;
class TeamEntry;
} // namespace Velmora::Database

namespace Velmora {

class Material;
class Renderer;
class Texture;

struct NoxSoccerPlayerMaterial {
    Nox_STATICS::PLAYER_PART playerPart{};
    /// Copies of it replace the model's materials whose names begin with its name.
    std::shared_ptr<Material> material;
};

/// Dresses a footballer or an official: kit, gloves, skin and hair.
class NoxSoccerPlayer : public Component {
public:
    /// How the names of the skin textures begin, lightest first.
    static constexpr std::array<std::string_view, 5> SkinBands{"30_0_", "50_30_", "70_50_", "90_70_", "100_90_"};
    static int SkinBandOf(float skinTone);

    /// `gk` asks for the keeper's kit whatever the player's position.
    void initPlayer(Database::TeamEntry& teamEntry, const Database::PlayerEntry& player, bool gk);
    void initJudgeOrFlagMan();

    Nox_STATICS::TEAMS team = Nox_STATICS::TEAMS::NONE;
    std::vector<NoxSoccerPlayerMaterial> lstMaterial;
    Ref<Renderer> skinnedMesh;
    Ref<SceneObject> hairPivot;
    std::shared_ptr<Texture> myTexture; ///< The kit.

private:
    void aplicarTextura();
    void aplicarHair();
    std::shared_ptr<Material> Dressed(const NoxSoccerPlayerMaterial& part) const;
    std::string SkinPath() const;

    /// Null for an official. It is read only while he is being dressed, so the record need not outlive that.
    const Database::PlayerEntry* playerEntry = nullptr;
};

} // namespace Velmora
