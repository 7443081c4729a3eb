/*
 * Lists the colours for a footballer's looks. Each list ends in `ParametersCount`, whose value is
 * the number of entries before it, such as 7 for the boots.
 */
#pragma once

namespace Velmora::Data {

enum class BootColor { Black, Red, Orange, Purple, Cyan, Gray, White, ParametersCount };

// The order fixes the indices, from 0 for `Brown` to 14 for `Orange`; an entry inserted in between
// shifts those after it.
enum class HairColors {
    Brown,
    DarkBrown,
    Black,
    LightYellow,
    Yellow,
    Gray,
    White,
    Green,
    DarkGreen,
    Blue,
    DarkBlue,
    LightRed,
    Red,
    LightOrange,
    Orange,
    ParametersCount,
};

enum class SockAccessoryColor { None, Black, Gray, White, ParametersCount };

enum class SkinColor { SuperBright, Bright, LightBronze, Bronze, Dark, SuperDark, ParametersCount };

} // namespace Velmora::Data
