#pragma once

#include <string_view>

#include "Code/Data/Positions.h"
#include "Code/MatchEngine/Forward.h"
#include "Platform/Core/DataNode.h"

namespace Velmora::MatchEngine::FieldPositions {

/// A slot on the pitch, whatever its size and whichever way the side attacks.
struct FieldPosition {
    FieldPosition() = default;
    explicit FieldPosition(Positions position) : Name(EnumName(position)), Position(position) {}

    void Read(const DataNode& node);

    std::string_view Name;
    Positions Position{};
    float HorizontalPlacement = 0; ///< Share of the width, from the side's right touchline.
    float VerticalPlacement = 0;   ///< Share of the length, from the side's own goal line.
};

class FieldPositionUtility {
public:
    /// `netDirection` is the way that the side's own goal faces.
    static Vector3 PositionToVector3(Vector3 netDirection, int fieldEndX, int fieldEndY, const FieldPosition& slot);
};

} // namespace Velmora::MatchEngine::FieldPositions

namespace Velmora::MatchEngine {
using FieldPositions::FieldPositionUtility;
}
