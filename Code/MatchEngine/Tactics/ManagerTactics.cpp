/*
 * Builds the table of presets by situations from one data node, merging the layers of each cell
 * before storing it.
 */
#include "Code/MatchEngine/Tactics/ManagerTactics.h"

namespace Velmora::MatchEngine::Tactics {

void ManagerTactics::Read(const DataNode& node) {
    Presets.Entries.clear();
    for (const auto& [presetName, changes] : node["presets"].Fields()) {
        TacticPreset preset;
        for (const auto& [situationName, situation] : node["situations"].Fields()) {
            // A fresh copy for each cell keeps one situation's overrides out of the next. Only
            // names listed under "situations" get a cell.
            BehaviourPreset cell = node["common"].As<BehaviourPreset>();
            cell.Read(situation);
            changes.Override("always", cell);
            changes.Override(situationName, cell);
            preset.behaviours.Entries.push_back({situation.Named<TeamBehaviour>(situationName), std::move(cell)});
        }
        Presets.Entries.push_back({changes.Named<TacticPresetTypes>(presetName), std::move(preset)});
    }
}

} // namespace Velmora::MatchEngine::Tactics
