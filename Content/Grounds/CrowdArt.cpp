/*
 * Draws the textures of the crowd as SVG. ComposeCrowd invents one spectator per column and draws
 * that person once per frame down the sheet: Invent fixes the looks and the habit, StanceOf turns
 * habit and frame into the height of the shoulders and the places of the hands, and DrawSpectator
 * builds the body from thick strokes. Banners come from an SVG template instead, which is filled
 * in with the two colours.
 */
#include "Content/Grounds/CrowdArt.h"

#include "Content/Grounds/Scenery.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Resources.h"
#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora::Content {
namespace {

// One to three, the same shape as CrowdSheet::Cell with its 0.58 by 1.74 m. If the two differ,
// people look stretched.
constexpr glm::ivec2 CellPixels{32, 96};

constexpr std::array Skins{0xF2C9A8U, 0xE6B48CU, 0xD9A276U, 0xB97C50U, 0x8A5636U, 0x5E3A24U};
constexpr std::array Hairs{0x17120FU, 0x17120FU, 0x3A2616U, 0x5C3C1EU, 0xB8904AU, 0x9C9C9CU};
constexpr std::array Everyday{0xECEEF2U, 0x232838U, 0x5A6478U, 0x2F4A7AU, 0x8A3434U, 0xB8BCC4U, 0x1A1C22U, 0x5F8CB4U};
constexpr std::array Trousers{0x1E2A44U, 0x30456EU, 0x1A1C22U, 0x5C5648U};

enum class Habit { Sits, Claps, Punches, Jumps, HoldsScarf };
// Repeats serve as weights: of nine entries four sit, two clap, and each other habit has one.
constexpr std::array Habits{Habit::Sits,  Habit::Sits,    Habit::Sits,  Habit::Sits,      Habit::Claps,
                            Habit::Claps, Habit::Punches, Habit::Jumps, Habit::HoldsScarf};

struct Spectator {
    Color skin, hair, shirt, trousers;
    Habit habit;
    float stature;
    int phase;
};

/// In the pixels of a cell, from the middle of its bottom edge with y up.
struct Stance {
    float shoulders;
    float lean;
    Vector2 leftHand;
    Vector2 rightHand;
};

Spectator Invent(RandomGenerator& random, FanColors colors) {
    const auto pick = [&](const auto& choices) { return choices[random.Range(0, static_cast<int>(choices.size()))]; };
    const float loyalty = random.Value();
    // Half wear the main colour, 12 in 100 the trim, and the rest everyday clothes.
    const Color shirt = loyalty < 0.5F ? colors.main : loyalty < 0.62F ? colors.trim : Color::Hex(pick(Everyday));
    // Braces evaluate their items from left to right, so the random draws follow the order of the
    // fields. Reordering them would change every spectator.
    return {Color::Hex(pick(Skins)),
            Color::Hex(pick(Hairs)),
            shirt.Scaled(random.Range(0.72F, 1.0F)),
            Color::Hex(pick(Trousers)),
            pick(Habits),
            random.Range(-4.0F, 3.0F),
            random.Range(0, CrowdSheet::Frames)};
}

Stance StanceOf(const Spectator& fan, int frame) {
    // Over the four frames the beat goes 0, 1, 0, -1 and then starts again without a jump. `phase`
    // only shifts where a person begins.
    const float beat = std::sin(static_cast<float>(frame + fan.phase) * 2 * Pi / CrowdSheet::Frames);
    const float seated = 42 + fan.stature;
    const float standing = 54 + fan.stature;
    switch (fan.habit) {
    case Habit::Sits: return {seated, beat * 0.9F, {-7, 21}, {7, 21}};
    case Habit::Claps: {
        // The hands switch between wide and nearly closed on each frame. An even number of frames
        // keeps this going across the loop.
        const float apart = (frame + fan.phase) % 2 ? 8.0F : 1.5F;
        return {seated + 3, 0, {-apart, seated - 4}, {apart, seated - 4}};
    }
    case Habit::Punches: return {standing, beat, {-11, standing - 22}, {11, standing + 15 + 8 * beat}};
    case Habit::Jumps: {
        // The tallest fan at the top of a jump has shoulders at 57 + 4 = 61 and hands at 84. Only
        // 93 pixels of the cell lie above the baseline, and anything higher would spill into the
        // frame above.
        const float top = standing + 4 * beat;
        return {top, 0, {-12, top + 19 + 4 * beat}, {12, top + 19 + 4 * beat}};
    }
    // At full sway a hand is 13 pixels from the middle, and the scarf's round end adds 3, which
    // just reaches the edge of the cell at 16.
    case Habit::HoldsScarf: return {standing, beat, {-11 + 2 * beat, standing + 24}, {11 + 2 * beat, standing + 24}};
    }
    return {};
}

std::string Stroke(Vector2 from, Vector2 to, Color color, float width) {
    return fmt::format(R"(<path d="M{:.1f} {:.1f}L{:.1f} {:.1f}" stroke="{}" stroke-width="{}"/>)", from.x, from.y,
                       to.x, to.y, ToHex(color), width);
}

std::string DrawSpectator(const Spectator& fan, const Stance& stance, FanColors colors) {
    const Vector2 neck(stance.lean, stance.shoulders);
    const Vector2 hips(0, stance.shoulders - 26);
    const auto up = [](float pixels) { return Vector2(0, pixels); };

    // Later strokes cover earlier ones, so the order matters: legs, body, hair, face, arms, scarf.
    // The head is two very short strokes, which the round caps turn into near discs.
    std::string svg;
    for (const float side : {-4.5F, 4.5F})
        svg += Stroke({side, 6}, {side, hips.y}, fan.trousers, 9);
    svg += Stroke(hips + up(6), neck - up(8), fan.shirt.Scaled(0.72F), 19);
    svg += Stroke(neck - up(11), neck - up(8), fan.shirt, 19);
    svg += Stroke(neck + up(9), neck + up(10), fan.hair, 12);
    svg += Stroke(neck + up(4.5F), neck + up(6.5F), fan.skin, 10);
    for (const auto& [side, hand] : {std::pair(-1.0F, stance.leftHand), std::pair(1.0F, stance.rightHand)}) {
        const Vector2 shoulder = neck + Vector2(8 * side, -4);
        // The elbow of a raised arm sits halfway up to the hand, and that of a lowered arm hangs
        // 11 below the shoulder. For a sitting fan with shoulders at 42, the arm starts at 38 and
        // bends at 27.
        const Vector2 elbow(12 * side, hand.y > neck.y ? (shoulder.y + hand.y) / 2 : shoulder.y - 11);
        svg += Stroke(elbow, hand, fan.skin.Scaled(0.94F), 4.5F) + Stroke(shoulder, elbow, fan.shirt.Scaled(0.9F), 6);
    }
    if (fan.habit == Habit::HoldsScarf)
        svg += Stroke(stance.leftHand, stance.rightHand, colors.main, 6) +
               Stroke(Lerp(stance.leftHand, stance.rightHand, 0.4F), Lerp(stance.leftHand, stance.rightHand, 0.6F),
                      colors.trim, 6);
    return svg;
}

std::string ComposeCrowd(FanColors colors) {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" stroke-linecap="round">)",
                    CellPixels.x * CrowdSheet::People, CellPixels.y * CrowdSheet::Frames);
    // The seed is fixed and the number of draws does not depend on the colours, so every sheet
    // holds the same people with the same habits. Changing colours leaves each seat with its own
    // person.
    RandomGenerator random(7);
    for (int seat = 0; seat < CrowdSheet::People; ++seat) {
        const Spectator fan = Invent(random, colors);
        for (int frame = 0; frame < CrowdSheet::Frames; ++frame)
            svg += fmt::format(R"svg(<g transform="matrix(1 0 0 -1 {} {})">{}</g>)svg",
                               CellPixels.x * seat + CellPixels.x / 2, CellPixels.y * (frame + 1) - 3,
                               DrawSpectator(fan, StanceOf(fan, frame), colors));
    }
    return svg + "</svg>";
}

} // namespace

TexturePtr CrowdTexture(FanColors colors) {
    return SvgTexture([colors] { return ComposeCrowd(colors); }, CellPixels.x * CrowdSheet::People,
                      CellPixels.y * CrowdSheet::Frames, Tiled);
}

TexturePtr BannerTexture(FanColors colors) {
    const auto compose = [colors] {
        // The whole SVG is a format string, so any brace in it that is not a placeholder must be
        // doubled, and names other than `main` and `trim` make the formatting throw.
        return fmt::format(fmt::runtime(Resources::ReadText("Art/Grounds/Banners.svg")),
                           fmt::arg("main", ToHex(colors.main)), fmt::arg("trim", ToHex(colors.trim)));
    };
    return SvgTexture(compose, 512, 512, Tiled);
}

} // namespace Velmora::Content
