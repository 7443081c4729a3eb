#pragma once

#include "Code/MatchEngine/Tactics/BehaviourPreset.h"
#include "Code/MatchEngine/Tactics/TacticPresetTypes.h"
#include "Code/MatchEngine/Tactics/TeamBehaviour.h"
#include "Code/Utilities/SerializableCollection.h"

namespace Velmora::MatchEngine::Tactics {

struct TacticPreset {
    SerializableCollection<TeamBehaviour, BehaviourPreset> behaviours;
};

/// Six presets by seven situations.
class ManagerTactics {
public:
    /// Each cell is read in layers, later over earlier: "common", its entry in "situations", its preset's "always",
    /// and its preset's entry for that situation.
    void Read(const DataNode& node);

    SerializableCollection<TacticPresetTypes, TacticPreset> Presets;
};

} // namespace Velmora::MatchEngine::Tactics
