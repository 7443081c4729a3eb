/*
 * Ties texture and sprite keys to loaders that draw SVG art or paint noise.
 * RegisterFootballerTextures walks the enums and gives Resources one lambda per picture, with the
 * drawing itself inside the lambda. Kit and photo loaders look their team up by name, and a team
 * that fails to load yields a null picture. HairTexture reads back what was registered, so it
 * belongs after registration.
 */
#include "Content/Footballer/Paint/FootballerTextures.h"

#include "Code/Database/TeamEntry.h"
#include "Content/Footballer/Paint/FootballerArt.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Resources.h"
#include "Platform/Widgets/Sprite.h"
#include "Platform/Widgets/SvgRasterizer.h"
#include "Scripts/NoxSoccerPlayer.h"

namespace Velmora::Content {

namespace {

constexpr int KitPixels = 512;
constexpr int SkinPixels = 384;
constexpr int HairPixels = 128;
constexpr std::string_view HairTextures = "Footballer/HairGrain/";
constexpr Sampling FromAfar{.mipmaps = true};

TexturePtr KitTexture(Strip strip) {
    return SvgTexture([strip = std::move(strip)] { return KitSvg(strip); }, KitPixels, KitPixels, FromAfar);
}

std::shared_ptr<TeamEntry> LoadTeam(std::string_view name) {
    return Resources::Load<TeamEntry>(fmt::format("Database/{}", name));
}

// The loaders keep `name` as a view, so the text behind it has to outlive them.
void RegisterTeam(Nox_STATICS::TEAMS nation, std::string_view name) {
    for (const bool awayKit : {false, true}) {
        for (const bool keeper : {false, true}) {
            Resources::Register<Texture>(TeamEntry::KitTexturePath(nation, awayKit, keeper), [=] {
                const auto team = LoadTeam(name);
                if (!team)
                    return TexturePtr();
                const KitDesign& design = (awayKit ? team->AwayKit : team->HomeKit)->design;
                return KitTexture(keeper ? Strip::Keeper(design) : Strip::Outfield(design));
            });
        }
    }

    Resources::RegisterFamily<Sprite>(fmt::format("Photo/{}_", name), [name](const std::string& playerName) {
        const auto team = LoadTeam(name);
        // A team that didn't load skips the loop and ends at the null sprite, as does an unknown
        // player. With duplicate names the first slot wins.
        for (std::size_t slot = 0; team && slot < team->Players.size(); ++slot) {
            if (team->Players[slot]->Name_RealLife != playerName)
                continue;
            // Slot 0 gets the keeper's strip, so the order of Players matters here. Photos use the
            // home kit.
            const Strip strip = (slot == 0 ? Strip::Keeper : Strip::Outfield)(team->HomeKit->design);
            return Sprite::FromSvg([player = team->Players[slot], strip] { return PortraitSvg(*player, strip); });
        }
        return std::shared_ptr<Sprite>();
    });
}

void RegisterSkins() {
    for (int band = 0; band < std::ssize(NoxSoccerPlayer::SkinBands); ++band) {
        for (const EnumMember<Beard>& beard : EnumMembers<Beard>()) {
            Resources::Register<Texture>(fmt::format("Skin/{}{}", NoxSoccerPlayer::SkinBands[band], beard.name), [=] {
                return SvgTexture([=] { return SkinSvg(band, beard.value); }, SkinPixels, SkinPixels, FromAfar);
            });
        }
    }
}

/// 0..1, the same for the same cell.
float Speckle(float column, float row) {
    // The casts drop fractions, so every point of a cell seeds the generator alike: column 2.7,
    // row 3.1 gives 2 * 7919 + 3 = 15841. Inputs must not be negative.
    return RandomGenerator(static_cast<std::uint64_t>(column) * 7919 + static_cast<std::uint64_t>(row)).Value();
}

/// u runs round the head and v from the crown to the hairline.
float HairLight(HairGrain grain, float u, float v) {
    switch (grain) {
    // Each of the 128 columns shifts its rows by its own speckle, so breaks in neighbouring
    // strands don't all line up. The second term adds broader bands, 40 to the round.
    case HairGrain::Strands: return 0.5F * Speckle(u * 128, v * 2 + Speckle(u * 128, 9)) + 0.5F * Speckle(u * 40, 0);
    case HairGrain::Curls: return Speckle(u * 128, v * 40);
    // The absolute sine makes 16 ridges with dark grooves between them; the other factor swings
    // from 0.4 to 1 along each ridge.
    case HairGrain::Rows: return std::abs(std::sin(u * 16 * Pi)) * (0.7F + 0.3F * std::sin(v * 110));
    }
    return 1;
}

TexturePtr PaintHair(HairGrain grain) {
    constexpr float Darkest = 0.6F;
    const auto colorAt = [grain](float u, float v) {
        return Colors::White.Scaled(Lerp(Darkest, 1, HairLight(grain, u, v)));
    };
    return std::make_shared<Texture>([colorAt] { return Bitmap::Paint(HairPixels, HairPixels, colorAt); }, FromAfar);
}

} // namespace

void RegisterFootballerTextures() {
    for (const auto& [team, name] : EnumMembers<Nox_STATICS::TEAMS>())
        if (team != Nox_STATICS::TEAMS::NONE)
            RegisterTeam(team, name);
    Resources::Register<Texture>("ALL_JUDDGE_FLAG_MAN", [] { return KitTexture(Strip::Official()); });
    RegisterSkins();
    for (const EnumMember<HairGrain>& grain : EnumMembers<HairGrain>())
        Resources::Register<Texture>(fmt::format("{}{}", HairTextures, grain.name),
                                     [=] { return PaintHair(grain.value); });
}

TexturePtr HairTexture(HairGrain grain) {
    // The formatted grain must read the same as `grain.name` does at registration, or the key
    // won't match.
    return Resources::Load<Texture>(fmt::format("{}{}", HairTextures, grain));
}

} // namespace Velmora::Content
