/*
 * Turns a team and a player record into textures, materials and hair on a model. The init methods
 * first set the player entry and the kit texture, because the private steps read both. Officials
 * share the material step but have no entry, which gives them a random skin and leaves their hair
 * alone.
 */
#include "Scripts/NoxSoccerPlayer.h"

#include "Code/Database/TeamEntry.h"
#include "Platform/Core/Random.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Scripts/NoxPlayerHair.h"

namespace Velmora {

namespace {

using Part = Nox_STATICS::PLAYER_PART;

/// The skin tone at which each band but the first begins.
constexpr std::array BandLimits{0.3F, 0.5F, 0.7F, 0.9F};

constexpr Vector3 OutOfSight{0, 999, 9};
constexpr float OldHairLifetime = 0.01F;

/// "Shirt (Instance)" gives "Shirt".
std::string_view BaseName(std::string_view name) {
    const std::size_t bracket = name.find('(');
    if (bracket == 0 || bracket == std::string_view::npos)
        return name;
    name = name.substr(0, bracket);
    // For a name that is blank before the bracket the search gives npos, which the minimum turns
    // into the whole length; the result is then empty.
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

} // namespace

int NoxSoccerPlayer::SkinBandOf(float skinTone) {
    // A tone equal to a limit belongs to the band above it: 0.29 gives 0, 0.3 gives 1 and 0.95
    // gives 4.
    return static_cast<int>(std::ranges::upper_bound(BandLimits, skinTone) - BandLimits.begin());
}

void NoxSoccerPlayer::initPlayer(TeamEntry& teamEntry, const PlayerEntry& player, bool gk) {
    playerEntry = &player;
    team = teamEntry.team;

    const bool keeper = gk || player.Position() == Positions::GK;
    // A reference into the team's entry, so a texture loaded here is kept there and reused for the
    // next player in the same kind of kit.
    TexturePtr& kit = keeper ? teamEntry.teamGoalKeeperTexture : teamEntry.teamPlayerTexture;
    if (!kit)
        kit = Resources::Load<Texture>(TeamEntry::KitTexturePath(team, false, keeper));
    myTexture = kit;

    aplicarTextura();
    aplicarHair();
}

void NoxSoccerPlayer::initJudgeOrFlagMan() {
    myTexture = Resources::Load<Texture>("ALL_JUDDGE_FLAG_MAN");
    playerEntry = nullptr;
    aplicarTextura();
}

void NoxSoccerPlayer::aplicarTextura() {
    for (const NoxSoccerPlayerMaterial& part : lstMaterial) {
        if (part.playerPart == Part::NUMBER_LEFT || part.playerPart == Part::NUMBER_RIGHT)
            continue;
        // The clone's name still begins with the part's name, as "ShirtClone" does with "Shirt",
        // so dressing the model again finds the same slots.
        for (MaterialPtr& material : skinnedMesh->materials)
            if (BaseName(material->name).starts_with(part.material->name))
                material = Dressed(part);
    }
}

void NoxSoccerPlayer::aplicarHair() {
    if (!hairPivot->Children().empty()) {
        SceneObject& old = *hairPivot->Children().front();
        const Vector3 position = old.Position();
        // Destruction is delayed, so the old hair is unhooked and moved far up to keep it from
        // showing beside the new one until then.
        old.SetParent(nullptr);
        old.SetPosition(position + OutOfSight);
        old.Destroy(OldHairLifetime);
    }

    const Ref<SceneObject> hair = Instantiate("Hairs/" + playerEntry->hair, hairPivot);
    if (!hair)
        return;
    const auto& colors = hair->Get<NoxPlayerHair>()->lstMaterials;
    // An unknown colour index falls back to the first material, so the list must not be empty.
    const bool known = playerEntry->color >= 0 && playerEntry->color < std::ssize(colors);
    hair->Get<Renderer>()->SetMaterial(colors[known ? playerEntry->color : 0]);
}

MaterialPtr NoxSoccerPlayer::Dressed(const NoxSoccerPlayerMaterial& part) const {
    // Texture and colour are set on a copy, which leaves the part's own material unchanged for
    // other models.
    MaterialPtr copy = part.material->Clone();
    copy->name += "Clone";
    copy->SetMainTexture(part.playerPart == Part::SKIN ? Resources::Load<Texture>(SkinPath()) : myTexture);
    if (part.playerPart == Part::UNIFORME_GLOVES) {
        // Gloves are hidden by zero alpha, and go by the recorded position rather than by the `gk`
        // argument.
        const bool worn = playerEntry && playerEntry->Position() == Positions::GK;
        copy->SetColor(copy->MainColor().WithAlpha(worn ? 1 : 0));
    }
    return copy;
}

std::string NoxSoccerPlayer::SkinPath() const {
    if (!playerEntry)
        return fmt::format("Skin/{}CLEAR", SkinBands[Random::Range(0, static_cast<int>(SkinBands.size()))]);
    // A tone of 0.6 falls in band 2, so the path is "Skin/70_50_" followed by the beard.
    return fmt::format("Skin/{}{}", SkinBands[SkinBandOf(playerEntry->skinTone)], playerEntry->beard);
}

} // namespace Velmora
