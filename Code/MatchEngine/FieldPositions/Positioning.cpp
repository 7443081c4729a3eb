/*
 * Keeps the slots of one situation and finds them by position. The constructor lists a default set
 * of positions with both placements at zero, and reading the data supplies the real ones. The
 * lookup index is built on the first request, so loading has to come before it.
 */
#include "Code/MatchEngine/FieldPositions/Positioning.h"

namespace Velmora::MatchEngine::FieldPositions {

IFieldPositioning::IFieldPositioning() {
    using enum Positions;
    for (const Positions position :
         {GK, CB, CB_R, CB_L, LB, RB, CM, CM_R, CM_L, RMF, LMF, AMF, AMF_R, AMF_L, ST, ST_R, ST_L})
        FieldPositions.emplace_back(position);
}

const FieldPosition& IFieldPositioning::GetPosition(Positions position) const {
    // An empty index means that it is not built yet. It holds copies, so the returned reference
    // stays valid even if the slot list changes.
    if (Indexed.empty())
        for (const FieldPosition& slot : FieldPositions)
            Indexed.emplace(slot.Position, slot);

    const auto found = Indexed.find(position);
    if (found == Indexed.end())
        throw std::out_of_range(fmt::format("The positioning data has no slot for {}.", position));
    return found->second;
}

void IFieldPositioning::Read(const DataNode& node) {
    node.Override("FixedLength", FixedLength);
    node.Require("FieldPositions", FieldPositions);
    // The count includes the slot itself, so 1 is normal and 2 already means a duplicate, of which
    // the index would keep just the first.
    for (const FieldPosition& slot : FieldPositions)
        if (std::ranges::count(FieldPositions, slot.Position, &FieldPosition::Position) > 1)
            node["FieldPositions"].Fail(fmt::format("lists {} twice", slot.Position));
}

} // namespace Velmora::MatchEngine::FieldPositions
