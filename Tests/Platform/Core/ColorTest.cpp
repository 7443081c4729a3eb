/*
 * Compares the perceived colour difference with a table of figures, and checks that swapping the
 * two colours changes nothing.
 */
#include <gmock/gmock.h>

#include "Platform/Core/Color.h"

namespace Velmora {
namespace {

TEST(ColorTest, PerceivedDifferenceIsTheLabDistance) {
    struct Case {
        Color a;
        Color b;
        float difference;
    };
    // Reference figures for sRGB under D65.
    const Case cases[] = {
        {Colors::Black, Colors::White, 100},
        {Color::Hex(0xFF0000), Colors::Black, 117.33F},
        {Color::Hex(0x0000FF), Color::Hex(0x00FF00), 258.68F},
        {Color::Hex(0x808080), Color::Hex(0x808080, 0), 0},
        {Color::Hex(0x010101), Colors::Black, 0.27F},
    };
    for (const auto& [a, b, difference] : cases) {
        SCOPED_TRACE(ToHex(a) + " against " + ToHex(b));
        // The grey row differs in alpha alone and expects 0, so alpha must not count. The
        // near-black row falls in the straight part of the sRGB curve.
        EXPECT_NEAR(PerceivedDifference(a, b), difference, 0.02F);
        EXPECT_FLOAT_EQ(PerceivedDifference(b, a), PerceivedDifference(a, b));
    }
}

} // namespace
} // namespace Velmora
