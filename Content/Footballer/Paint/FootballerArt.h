#pragma once

#include <optional>
#include <string>

#include "Code/Database/KitEntry.h"

namespace Velmora::Database {
class PlayerEntry;
}

namespace Velmora::Content {

/// Everything that a kit's picture is drawn from.
struct Strip {
    static Strip Outfield(const KitDesign& design);
    static Strip Keeper(const KitDesign& design);
    static Strip Official();

    std::string pattern; ///< The id of a group in Patterns.svg.
    Color shirt;
    Color second;
    Color sleeves;
    Color shorts;
    Color socks;
    Color boots;
};

enum class Beard { CLEAR, STUBBLE, MOUSTACHE, GOATEE, FULL };

// SVG documents, filled in from the files in Assets/Art/Footballer.
std::string KitSvg(const Strip& strip);
std::string SkinSvg(int skinBand, Beard beard);
std::string PortraitSvg(const Database::PlayerEntry& player, const Strip& strip);

} // namespace Velmora::Content
