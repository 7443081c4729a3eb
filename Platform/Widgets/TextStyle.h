#pragma once

namespace Velmora {

enum class TextAlign {
    Left,
    Center,
    Right,
    Start, ///< Where the selected language begins its lines.
};

/// Italics, capitals and spacing are left out for the scripts that have no use for them.
struct TextStyle {
    float size = 32; ///< The height of the em.
    bool bold = false;
    bool italic = false;
    bool capitals = false;
    float letterSpacing = 0; ///< In ems.

    bool operator==(const TextStyle&) const = default;
};

} // namespace Velmora
