/*
 * Rates a footballer for the position he holds and reads his record. The position comes from his
 * place in the team's player list, and it selects a schema whose skills serve as weights. One
 * table of names and member pointers drives reading, rating and listing, so the three agree on the
 * set of skills. Rating needs `team` to be set and the player to be in that team's list.
 */
#include "Code/Database/PlayerEntry.h"

#include "Code/Data/FormationRules.h"
#include "Code/Data/PositionRules.h"
#include "Code/Database/Rules/PositionSkillRules.h"
#include "Code/Database/TeamEntry.h"

namespace Velmora::Database {
namespace {

/// Makes the few skills that a position leans on outweigh all the rest.
constexpr float WeightExponent = 2.25F;
// The failure message in `ReadSkills` spells out this bound too, so the two have to change
// together.
constexpr int HighestSkill = 100;

// The order is what `Skills()` returns, so it has to match the order of the fields in the header.
// The names are the keys in the data.
constexpr std::array<std::pair<std::string_view, int PlayerEntry::*>, PlayerEntry::SkillCount> SkillFields{{
    {"strength", &PlayerEntry::strength},
    {"acceleration", &PlayerEntry::acceleration},
    {"topSpeed", &PlayerEntry::topSpeed},
    {"dribbleSpeed", &PlayerEntry::dribbleSpeed},
    {"jump", &PlayerEntry::jump},
    {"tackling", &PlayerEntry::tackling},
    {"ballKeeping", &PlayerEntry::ballKeeping},
    {"passing", &PlayerEntry::passing},
    {"longBall", &PlayerEntry::longBall},
    {"agility", &PlayerEntry::agility},
    {"shooting", &PlayerEntry::shooting},
    {"shootPower", &PlayerEntry::shootPower},
    {"positioning", &PlayerEntry::positioning},
    {"reaction", &PlayerEntry::reaction},
    {"ballControl", &PlayerEntry::ballControl},
}};

} // namespace

// Searches by address rather than by `id`, which is 0 for every fresh clone. The index found is
// the squad slot, and `at` throws if the list runs past the formation's eleven slots.
Positions PlayerEntry::Position() const {
    const auto slot = std::ranges::find(team->Players, this, &std::shared_ptr<PlayerEntry>::get);
    if (slot == team->Players.end())
        throw std::logic_error(fmt::format("{} does not play for {}.", Name, team->TeamName));
    return FormationRules::GetTeamFormation(team->Formation).Positions.at(slot - team->Players.begin());
}

// A weighted mean. With weights 100 and 50 and the rest 0, the exponent makes the first count
// about 4.76 times as much as the second. Skills of 80 and 40 then give about 73, where plain
// weights would give 67.
int PlayerEntry::Overall() const {
    const Positions base = PositionRules::GetBasePosition(Position());
    const SkillSchema* schema = PositionSkillRules::Current()->GetDefaultSkillSchema(base);
    if (!schema)
        return 0;

    float weighted = 0;
    float weights = 0;
    for (const auto& [name, skill] : SkillFields) {
        // A schema is itself a `PlayerEntry`, so the same member pointer reads the player's skill
        // and its weight.
        weighted += CalculateOverallEffect(this->*skill, schema->*skill);
        weights += MaxBaseSkill(schema->*skill);
    }
    // If all weights are 0 the sum is 0 too, and the test avoids dividing by it.
    return weights > 0 ? RoundToInt(weighted / weights) : 0;
}

std::array<int, PlayerEntry::SkillCount> PlayerEntry::Skills() const {
    std::array<int, SkillCount> skills;
    std::ranges::transform(SkillFields, skills.begin(), [this](const auto& field) { return this->*field.second; });
    return skills;
}

// Sets the link to the new team but does not join its list; until the caller adds the clone there,
// `Position()` throws for it.
std::shared_ptr<PlayerEntry> PlayerEntry::Clone(TeamEntry* teamEntry) const {
    auto clone = std::make_shared<PlayerEntry>(*this);
    clone->team = teamEntry;
    clone->id = 0;
    clone->number = 0;
    return clone;
}

float PlayerEntry::MaxBaseSkill(int baseSkill) {
    return std::pow(static_cast<float>(baseSkill), WeightExponent);
}

float PlayerEntry::CalculateOverallEffect(int mySkill, int baseSkill) {
    return MaxBaseSkill(baseSkill) * static_cast<float>(mySkill);
}

void PlayerEntry::Read(const DataNode& data) {
    data.Require("Name", Name);
    data.Require("Name_RealLife", Name_RealLife);
    data.Require("number", number);
    data.Require("skinTone", skinTone);
    data.Require("beard", beard);
    data.Require("hair", hair);
    data.Require("color", color);
    data.Require("height", height);
    data.Require("weight", weight);
    ReadSkills(data);
    // Has to follow the reading of `Name_RealLife`, or it would copy the default. `team` is left
    // for `TeamEntry::Read` to set.
    assetName = Name_RealLife;
}

void PlayerEntry::ReadSkills(const DataNode& data) {
    for (const auto& [name, skill] : SkillFields) {
        data.Require(name, this->*skill);
        // Schemas are read through here as well, so the check also covers weights; a negative one
        // raised to a fractional power would be NaN.
        if (this->*skill < 0 || this->*skill > HighestSkill)
            data[name].Fail("a skill runs from 0 to 100");
    }
}

} // namespace Velmora::Database
