#pragma once

#include <map>
#include <vector>

#include "Code/MatchEngine/FieldPositions/FieldPosition.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::FieldPositions {

/// Where every position stands in one situation.
class IFieldPositioning {
public:
    IFieldPositioning();

    /// Throws `std::out_of_range` for a position that has no slot. Slots edited after the first call are not seen.
    const FieldPosition& GetPosition(Positions position) const;
    /// Refuses a position that is listed twice.
    void Read(const DataNode& node);

    bool FixedLength = true; ///< A hint to whoever edits the set: move slots, but add or remove none.
    std::vector<FieldPosition> FieldPositions;

private:
    mutable std::map<Positions, FieldPosition> Indexed;
};

template <class T>
class BasePositionsData : public SerializedSingletonScriptable<T>, public IFieldPositioning {};

/// Open play.
class FormalPositioning : public BasePositionsData<FormalPositioning> {};
/// At a kick-off a side fills the eleven deepest slots, from its deepest player up, whatever they are called.
class KickOffPositioning : public BasePositionsData<KickOffPositioning> {};
class KickOffPositioning_Starter : public BasePositionsData<KickOffPositioning_Starter> {};
/// At a corner the five tallest players take the five foremost slots, and the others are dealt out at random.
class AttackerCornerPositioning : public BasePositionsData<AttackerCornerPositioning> {};
class DefenderCornerPositioning : public BasePositionsData<DefenderCornerPositioning> {};

} // namespace Velmora::MatchEngine::FieldPositions
