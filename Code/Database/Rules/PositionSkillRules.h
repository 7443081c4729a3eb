#pragma once

#include "Code/Database/SkillSchema.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::Database::Rules {

/// Which skills matter in which position.
class PositionSkillRules : public SerializedSingletonScriptable<PositionSkillRules> {
public:
    std::vector<SkillSchema> PreferredSkillsForOverallCalc;

    /// The first schema whose mask holds the position, if any does.
    const SkillSchema* GetDefaultSkillSchema(Positions position) const {
        for (const SkillSchema& schema : PreferredSkillsForOverallCalc)
            if (HasFlag(schema.Position(), position))
                return &schema;
        return nullptr;
    }

    void Read(const DataNode& data) { data.Require("PreferredSkillsForOverallCalc", PreferredSkillsForOverallCalc); }
};

} // namespace Velmora::Database::Rules

namespace Velmora {
using Database::Rules::PositionSkillRules;
} // namespace Velmora
