#pragma once

#include <string>

// SVG documents for a team such as "NEW_ZEALAND", from the table "Art/Nations".
namespace Velmora::Content {

/// Where the package iso-flags-svg puts its public-domain flags.
inline constexpr std::string_view SystemFlags = "/usr/share/iso-flags-svg/country-4x3";

/// 4:3.
std::string FlagSvg(const std::string& team);
/// The same for a country's two-letter code in lower case.
std::string CountryFlagSvg(const std::string& country);
/// Square, in the colours of the team's logo.
std::string CrestSvg(const std::string& team);
/// The crest with red for its first colour, green for its second and blue for white.
std::string CrestMaskSvg(const std::string& team);

} // namespace Velmora::Content
