/*
 * Writes the SVG text of kits, skins and portraits by filling named blanks in template files. A
 * Strip is first made from a kit's design, the keeper's colour or the official's fixed ones, and
 * is then turned into a list of blanks, as is a face. Blanks are filled in list order, so a shared
 * drawing that has blanks of its own must come before the values that fill them.
 */
#include "Content/Footballer/Paint/FootballerArt.h"

#include "Code/Database/PlayerEntry.h"
#include "Code/MatchEngine/Graphics/ColorTables.h"
#include "Scripts/NoxSoccerPlayer.h"

namespace Velmora::Content {

namespace {

using namespace MatchEngine::Graphics;
using Blanks = std::vector<std::pair<std::string_view, std::string>>;

// The second colour of keepers and officials, and the official's shorts and socks.
constexpr Color Charcoal = Color::Hex(0x1B1D22);
/// No nation plays in it.
constexpr Color OfficialShirt = Color::Hex(0xD92BD0);

/// The tones of the five skin bands, and the beard and eyes that go with each.
struct Complexion {
    // The key into the game's table of skin colours, from which the tone itself is read when a
    // face is drawn.
    Data::SkinColor skin;
    Color beard;
    Color iris;
};

// Indexed directly by skin band, so the order counts and a band must lie from 0 to 4.
constexpr Complexion Complexions[]{
    {Data::SkinColor::SuperBright, Color::Hex(0x543A26), Color::Hex(0x4F7590)},
    {Data::SkinColor::Bright, Color::Hex(0x37271D), Color::Hex(0x55452A)},
    {Data::SkinColor::LightBronze, Color::Hex(0x261C18), Color::Hex(0x43291A)},
    {Data::SkinColor::Dark, Color::Hex(0x1A1413), Color::Hex(0x2E1C13)},
    {Data::SkinColor::SuperDark, Color::Hex(0x120F0F), Color::Hex(0x24160F)},
};

/// A file with each "{name}" replaced, in the order given.
std::string Filled(std::string_view file, const Blanks& blanks) {
    std::string svg = Resources::ReadText(fmt::format("Art/Footballer/{}.svg", file));
    for (const auto& [name, value] : blanks) {
        // Doubled braces stand for plain ones, so the name "shirt" gives "{shirt}".
        const std::string blank = fmt::format("{{{}}}", name);
        // Goes on after the inserted value, so a value that contains its own blank is not expanded
        // without end.
        for (std::size_t at = svg.find(blank); at != std::string::npos; at = svg.find(blank, at + value.size()))
            svg.replace(at, blank.size(), value);
    }
    return svg;
}

float Brightness(Color color) {
    // Weighted toward green, to which the eye is most sensitive. The weights add up to 1, so white
    // gives 1.
    return Dot(color.Rgb(), {0.3F, 0.59F, 0.11F});
}

/// Whichever of a strip's two colours stands out more against the ground.
Color TrimOn(Color ground, const Strip& strip) {
    // Distance in RGB. On sleeves of the shirt's colour the shirt scores 0, so the second colour
    // wins if it differs at all; a tie goes to the shirt.
    const auto contrast = [&](Color color) { return Distance(color.Rgb(), ground.Rgb()); };
    return contrast(strip.second) > contrast(strip.shirt) ? strip.second : strip.shirt;
}

Blanks StripBlanks(const Strip& strip) {
    // The pattern drawings come first, so that the colours after them also reach the blanks
    // inside.
    return {{"patterns", Filled("Patterns", {})}, {"pattern", strip.pattern},
            {"shirt", ToHex(strip.shirt)},        {"second", ToHex(strip.second)},
            {"sleeves", ToHex(strip.sleeves)},    {"cuffs", ToHex(TrimOn(strip.sleeves, strip))},
            {"shorts", ToHex(strip.shorts)},      {"shortsTrim", ToHex(TrimOn(strip.shorts, strip))},
            {"socks", ToHex(strip.socks)},        {"socksTrim", ToHex(TrimOn(strip.socks, strip))},
            {"boots", ToHex(strip.boots)}};
}

Blanks FaceBlanks(int skinBand, std::string_view beard) {
    const Complexion& complexion = Complexions[skinBand];
    const Color skin = SkinColors::Current()->GetColor(ToInt(complexion.skin));
    // The face drawing and then the beard's name go in ahead of the colours. Shadow, crease and
    // lips multiply the skin channel by channel and keep the most red, so they stay warm on any
    // tone.
    return {{"face", Filled("Face", {})},
            {"beard", std::string(beard)},
            {"skin", ToHex(skin)},
            {"shadow", ToHex(skin * Color{0.62F, 0.5F, 0.47F})},
            {"crease", ToHex(skin * Color{0.36F, 0.26F, 0.24F})},
            {"glow", ToHex(Lerp(skin, Color::Hex(0xFFEBD8), 0.35F))},
            {"lips", ToHex(skin * Color{0.86F, 0.64F, 0.66F})},
            {"whiskers", ToHex(complexion.beard)},
            {"iris", ToHex(complexion.iris)}};
}

Color Boots(Data::BootColor color) {
    return BootColors::Current()->GetColor(color);
}

} // namespace

Strip Strip::Outfield(const KitDesign& design) {
    // Dark socks get orange boots, since black ones would hardly show against them.
    const bool darkSocks = Brightness(design.socks) < 0.3F;
    return {.pattern = ToString(design.pattern),
            .shirt = design.shirt,
            .second = design.second,
            .sleeves = design.pattern == KitPattern::Sleeves ? design.second : design.shirt,
            .shorts = design.shorts,
            .socks = design.socks,
            .boots = Boots(darkSocks ? Data::BootColor::Orange : Data::BootColor::Black)};
}

Strip Strip::Keeper(const KitDesign& design) {
    const Color strip = design.keeper;
    // Shirt, sleeves, shorts and socks share the keeper's colour, so the trims come out charcoal
    // wherever the two differ.
    return {"Keeper", strip, Charcoal, strip, strip, strip, Boots(Data::BootColor::Black)};
}

Strip Strip::Official() {
    return {"Official", OfficialShirt, Charcoal, OfficialShirt, Charcoal, Charcoal, Boots(Data::BootColor::Black)};
}

std::string KitSvg(const Strip& strip) {
    return Filled("Kit", StripBlanks(strip));
}

std::string SkinSvg(int skinBand, Beard beard) {
    return Filled("Skin", FaceBlanks(skinBand, EnumName(beard)));
}

std::string PortraitSvg(const PlayerEntry& player, const Strip& strip) {
    const auto& hairColors = PlayerHairColors::Current()->colors;
    // A colour outside the table falls back to the first entry, so the table must not be empty.
    const Color hair = hairColors[player.color >= 0 && player.color < std::ssize(hairColors) ? player.color : 0];
    // A man who is heavy for his height has the broader face.
    const float breadth = Clamp(1 + static_cast<float>(player.weight - player.height + 104) * 0.007F, 0.93F, 1.07F);

    // The face's blanks go before the strip's, and the hair and breadth last, so blanks inside the
    // face drawing can still be filled by what follows.
    Blanks blanks = FaceBlanks(NoxSoccerPlayer::SkinBandOf(player.skinTone), player.beard);
    std::ranges::move(StripBlanks(strip), std::back_inserter(blanks));
    blanks.insert(blanks.end(), {{"style", player.hair},
                                 {"hair", ToHex(hair)},
                                 {"hairLight", ToHex(Lerp(hair, Color::Hex(0xFFF2DC), 0.22F))},
                                 {"breadth", fmt::format("{:.3f}", breadth)}});
    return Filled("Portrait", blanks);
}

} // namespace Velmora::Content
