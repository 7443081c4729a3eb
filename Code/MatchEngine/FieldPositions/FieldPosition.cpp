/*
 * Loads a slot from data and turns its shares of the pitch into a world position for either
 * direction of play.
 */
#include "Code/MatchEngine/FieldPositions/FieldPosition.h"

namespace Velmora::MatchEngine::FieldPositions {

void FieldPosition::Read(const DataNode& node) {
    *this = FieldPosition(node["Position"].As<Positions>());
    node.Require("HorizontalPlacement", HorizontalPlacement);
    node.Require("VerticalPlacement", VerticalPlacement);
}

Vector3 FieldPositionUtility::PositionToVector3(Vector3 netDirection, int fieldEndX, int fieldEndY,
                                                const FieldPosition& slot) {
    const Vector3 point{slot.VerticalPlacement * fieldEndX, 0, slot.HorizontalPlacement * fieldEndY};
    // On a pitch of 100 by 60, shares of 0.25 long and 0.1 wide give (25, 0, 6). A goal that faces
    // towards negative x mirrors both axes, which gives (75, 0, 54).
    return netDirection.x < 0 ? Vector3(fieldEndX, 0, fieldEndY) - point : point;
}

} // namespace Velmora::MatchEngine::FieldPositions
