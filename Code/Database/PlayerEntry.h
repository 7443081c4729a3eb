#pragma once

#include <array>
#include <memory>
#include <string>

#include "Code/Data/IUnique.h"
#include "Code/Data/Positions.h"

namespace Velmora {
class DataNode;
}

namespace Velmora::Database {

class TeamEntry;

/// A footballer's identity, looks and skills.
class PlayerEntry : public IUnique<PlayerEntry> {
public:
    static constexpr int SkillCount = 15;

    /// The record's own name as an asset.
    std::string assetName;
    /// In a match: 0-10 for the home side, 11-21 for the away side.
    int id = 0;
    /// The team that owns this record.
    TeamEntry* team = nullptr;
    std::string Name = "Unnamed";
    std::string Name_RealLife = "Unnamed";
    /// 0 is the lightest skin and 1 the darkest.
    float skinTone = 0.5F;
    std::string beard;
    std::string hair;
    /// Index of the hair colour.
    int color = 0;
    /// The number on the squad list.
    int number = 0;
    int height = 180; ///< cm
    int weight = 80;  ///< kg

    // The skills run from 0 to 100.
    int strength = 50;
    int acceleration = 50;
    int topSpeed = 50;
    int dribbleSpeed = 50;
    int jump = 50;
    int tackling = 50;
    int ballKeeping = 50;
    int passing = 50;
    int longBall = 50;
    int agility = 50;
    int shooting = 50;
    int shootPower = 50;
    int positioning = 50;
    int reaction = 50;
    int ballControl = 50;

    bool IsSame(const PlayerEntry& other) const override { return this == &other; }
    /// The position of this player's slot in his team's formation.
    virtual Positions Position() const;
    /// The skills, weighted for the position. 0 when no schema gives the position any weight.
    int Overall() const;
    /// The skills in the order above.
    std::array<int, SkillCount> Skills() const;

    /// A copy for another team record, without `id` and `number`.
    std::shared_ptr<PlayerEntry> Clone(TeamEntry* teamEntry) const;

    static float MaxBaseSkill(int baseSkill);
    static float CalculateOverallEffect(int mySkill, int baseSkill);

    void Read(const DataNode& data);

protected:
    void ReadSkills(const DataNode& data);
};

} // namespace Velmora::Database

namespace Velmora {
using Database::PlayerEntry;
} // namespace Velmora
