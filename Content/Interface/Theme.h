#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Widgets/TextStyle.h"

// The look that every screen shares. Lengths are canvas units: pixels at 1920 x 1080.
namespace Velmora::Content::Theme {

inline constexpr Color Night = Color::Hex(0x050C22);  ///< Behind everything; also the ink on the accent.
inline constexpr Color Navy = Color::Hex(0x0B1838);   ///< Panels.
inline constexpr Color Raised = Color::Hex(0x172B5E); ///< Cards and rows on a panel.
inline constexpr Color Blue = Color::Hex(0x27489C);   ///< Buttons.
inline constexpr Color Accent = Color::Hex(0xC8FF2E);
inline constexpr Color White = Colors::White;
inline constexpr Color Muted = Color::Hex(0xA3B6E2); ///< Captions.
inline constexpr Color Danger = Color::Hex(0xFF5A4D);
inline constexpr Color Veil = Night.WithAlpha(0.78F); ///< Dims what lies behind a dialog.

/// The lean of every slanted edge: 12 degrees.
inline constexpr float Slant = 0.2126F;
inline constexpr float Radius = 10;
inline constexpr float TouchTarget = 96;
inline constexpr float Margin = 48;
inline constexpr float FocusRingWidth = 5;
/// From a control's edge to the outer edge of the ring round it.
inline constexpr float FocusRingReach = 8;

inline constexpr TextStyle Display{.size = 120, .bold = true, .italic = true, .capitals = true};
inline constexpr TextStyle Title{.size = 60, .bold = true, .italic = true, .capitals = true};
inline constexpr TextStyle Action{.size = 38, .bold = true, .italic = true, .capitals = true, .letterSpacing = 0.02F};
inline constexpr TextStyle Strong{.size = 34, .bold = true};
inline constexpr TextStyle Body{.size = 32};
inline constexpr TextStyle Caption{.size = 25, .bold = true, .capitals = true, .letterSpacing = 0.06F};

constexpr TextStyle Sized(TextStyle style, float size) {
    style.size = size;
    return style;
}

/// The sorting orders of the canvases.
namespace Order {
inline constexpr int Transition = -10;
inline constexpr int Pointer = -5;
inline constexpr int Hud = 0;
inline constexpr int TouchControls = 10;
inline constexpr int Panels = 20; ///< The match engine's own menus.
inline constexpr int Menu = 40;   ///< The shell's main menu, and its pause, half-time and full-time screens.
inline constexpr int Settings = 50;
inline constexpr int Language = 60;
inline constexpr int Loading = 70;
inline constexpr int Adverts = 80;
inline constexpr int Errors = 90;
inline constexpr int SnapCursor = 100; ///< It hides by itself when what it points at is covered.
} // namespace Order

} // namespace Velmora::Content::Theme
