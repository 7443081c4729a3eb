/*
 * Checks the lookup rules for formations and positions: formations are walked by index and tested
 * for their keeper, distinct slots and back line, while positions are looked up by bit flags,
 * including combinations that have no base position of their own.
 */
#include "Code/Data/FormationRules.h"

#include <set>

#include <gmock/gmock.h>

#include "Code/Data/PositionRules.h"

namespace Velmora::Testing {
namespace {

using enum Positions;

TEST(FormationRules, EveryFormationHasAKeeperAndTheBackLineOfItsName) {
    for (int index = 0; index < FormationCount; ++index) {
        const auto formation = static_cast<Formations>(index);
        SCOPED_TRACE(ToString(formation));
        const auto& slots = FormationRules::GetTeamFormation(formation).Positions;
        const auto defends = [](Positions slot) { return HasFlag(LB | RB | CB, PositionRules::GetBasePosition(slot)); };
        EXPECT_EQ(slots.front(), GK);
        EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), 11);
        // The second character of the enum name is read as a digit, so a '4' there demands four
        // slots whose base is LB, RB or CB.
        EXPECT_EQ(std::ranges::count_if(slots, defends), EnumName(formation)[1] - '0');
    }
    EXPECT_THAT([] { FormationRules::GetTeamFormation(Formations::ParametersCount); },
                testing::ThrowsMessage<std::logic_error>("Formation is not implemented: ParametersCount"));
}

TEST(PositionRules, LookUpsTestForSubsets) {
    EXPECT_EQ(PositionRules::GetBasePosition(AMF_R), AMF);
    EXPECT_EQ(PositionRules::GetBasePosition(CB | CM), CB | CM);
    EXPECT_EQ(PositionRules::GetBasePosition({}), GK);
    // 7340032 is 7 << 20, so ST yields three flags, whereas ST_L yields none.
    EXPECT_EQ(ToInt(PositionRules::GetPositions(ST)), 7340032);
    EXPECT_EQ(ToInt(PositionRules::GetPositions(ST_L)), 0);
}

} // namespace
} // namespace Velmora::Testing
