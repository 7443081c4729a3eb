#pragma once

#include "Code/Database/PlayerEntry.h"
#include "Platform/Core/DataNode.h"

namespace Velmora::Database {

/// Its skills are the weights of the overall rating for every base position in its mask.
class SkillSchema : public PlayerEntry {
public:
    Positions position{};

    Positions Position() const override { return position; }

    void Read(const DataNode& data) {
        data.Require("position", position);
        ReadSkills(data);
    }
};

} // namespace Velmora::Database

namespace Velmora {
using Database::SkillSchema;
} // namespace Velmora
