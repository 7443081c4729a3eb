/*
 * Produces SVG text for flags and crests. A flag is read whole from one file, while a crest is put
 * together on each call from a template, the table's parts and three colours. Both kinds of crest
 * take the same path and differ in their palette alone.
 */
#include "Content/Interface/NationArt.h"

#include "Code/Database/TeamEntry.h"
#include "Platform/Core/Resources.h"

namespace Velmora::Content {
namespace {

struct CrestPalette {
    std::string first;
    std::string second;
    std::string white;
};

std::string Crest(const std::string& team, const CrestPalette& palette) {
    const DataNode table = Resources::ReadData("Art/Nations");
    const DataNode nation = table["nations"][team];
    // Looks up twice: the nation's entry names a variant of the kind, and the table's section for
    // that kind holds its text.
    const auto part = [&](std::string_view kind) {
        return table[kind][nation[kind].As<std::string>()].As<std::string>();
    };
    // The template is parsed at run time, so literal braces in it must be doubled and an unknown
    // name throws.
    return fmt::format(fmt::runtime(Resources::ReadText("Art/Crest.svg")), fmt::arg("shape", part("shape")),
                       fmt::arg("pattern", part("pattern")), fmt::arg("emblem", part("emblem")),
                       fmt::arg("code", nation["code"].As<std::string>()), fmt::arg("first", palette.first),
                       fmt::arg("second", palette.second), fmt::arg("white", palette.white));
}

} // namespace

std::string FlagSvg(const std::string& team) {
    const DataNode nation = Resources::ReadData("Art/Nations")["nations"][team];
    if (nation.Has("ownFlag"))
        return Resources::ReadText(nation["ownFlag"].As<std::string>());
    return CountryFlagSvg(nation["flag"].As<std::string>());
}

std::string CountryFlagSvg(const std::string& country) {
    return Resources::ReadText(fmt::format("{}/{}.svg", SystemFlags, country));
}

std::string CrestSvg(const std::string& team) {
    const LogoEntry& logo = *Resources::Load<TeamEntry>("Database/" + team)->TeamLogo;
    return Crest(team, {ToHex(logo.TeamLogoColor1), ToHex(logo.TeamLogoColor2), "#fff"});
}

std::string CrestMaskSvg(const std::string& team) {
    return Crest(team, {"#f00", "#0f0", "#00f"});
}

} // namespace Velmora::Content
