#pragma once

#include "Content/Footballer/Shape/Loft.h"

namespace Velmora::Content {

enum class HairGrain { Strands, Curls, Rows };

/// A head of hair: a shell over the scalp, and whatever hangs from it.
class HairStyle {
public:
    /// Empty for a name that is no style.
    static std::optional<HairStyle> Named(std::string_view name);

    MeshData Build(FigureDetail detail) const;

    HairGrain grain = HairGrain::Strands;
    float opacity = 1; ///< Below 1 the scalp shows through.

private:
    struct Tuft {
        Vector3 centre;
        Vector3 radii;
        float height = 0;
    };

    void Read(const DataNode& data);
    /// `down` runs from the crown, 0, to the hairline, 1.
    Vertex ShellAt(const Loft& head, float degrees, float down) const;
    float ThicknessAt(Vector3 scalp) const;

    AnimationCurve hairline;
    float top = 0;
    float sides = 0;
    float ruffle = 0;
    float hangsFrom = -Infinity; ///< Below this height it falls straight and no longer follows the head.
    std::vector<Tuft> tufts;
    std::vector<Loft> parts;
};

} // namespace Velmora::Content
