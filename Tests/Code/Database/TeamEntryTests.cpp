/*
 * Runs the team database through loading, rating, kit comparison and match setup. Teams come from
 * DatabaseService as shared records, so the rating test changes players on a clone, and another
 * test proves that building a match request leaves the record as it was. Ratings depend on the
 * current PositionSkillRules, which the rating test replaces before it calls Overall.
 */
#include "Code/Database/TeamEntry.h"

#include <set>

#include "Code/Database/DatabaseService.h"
#include "Code/Database/MatchCreateRequest.h"
#include "Code/Database/Rules/PositionSkillRules.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using TEAMS = Nox_STATICS::TEAMS;
using TeamEntryTest = RuntimeFixture;

TEST_F(TeamEntryTest, AllNationsLoadWithDistinctRatedPlayers) {
    const auto& teams = DatabaseService::LoadTeams();
    ASSERT_EQ(teams.size(), Nox_STATICS::TeamCount);

    std::set<int> ratings;
    for (const auto& team : teams) {
        SCOPED_TRACE(team->TeamName);
        // A lookup by enum must return the very object in the list, not a second copy.
        EXPECT_EQ(DatabaseService::LoadTeam(team->team), team);
        EXPECT_EQ(team->teamRating, team->Overall());
        ratings.insert(team->Overall());

        std::set<std::string> names;
        std::set<int> numbers;
        for (const auto& player : team->Players) {
            EXPECT_GE(player->Overall(), 55) << player->Name;
            names.insert(player->Name);
            numbers.insert(player->number);
        }
        EXPECT_EQ(names.size(), 11);
        EXPECT_EQ(numbers.size(), 11);
    }
    EXPECT_GE(*ratings.rbegin() - *ratings.begin(), 15);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TeamEntryTest, NoTwoNationsDressAlike) {
    const auto apart = [](Color a, Color b) { return Distance(a.Rgb(), b.Rgb()); };
    for (const auto& first : DatabaseService::LoadTeams()) {
        const KitDesign& a = first->HomeKit->design;
        EXPECT_GT(apart(a.shirt, a.keeper), 0.4F) << first->TeamName;
        for (const auto& second : DatabaseService::LoadTeams()) {
            const KitDesign& b = second->HomeKit->design;
            // Socks count half, and the distances are added up, so two kits can pass on one strong
            // contrast or on several weaker ones.
            const float difference = apart(a.shirt, b.shirt) + apart(a.shorts, b.shorts) + apart(a.socks, b.socks) / 2;
            EXPECT_TRUE(first == second || difference > 0.5F) << first->TeamName << " and " << second->TeamName;
        }
    }
}

TEST_F(TeamEntryTest, TheRatingWeighsSkillsForThePositionAndRoundsHalvesToEven) {
    SkillSchema weights;
    weights.Read(DataNode::Parse(R"({"position": ["GK", "ST"], "strength": 1, "jump": 1, "acceleration": 0,
        "topSpeed": 0, "dribbleSpeed": 0, "tackling": 0, "ballKeeping": 0, "passing": 0, "longBall": 0, "agility": 0,
        "shooting": 0, "shootPower": 0, "positioning": 0, "reaction": 0, "ballControl": 0})",
                                 "weights"));
    auto& schemas = PositionSkillRules::Current()->PreferredSkillsForOverallCalc;
    // The one schema covers GK and ST alone, and just strength and jump carry weight, so the
    // ratings below follow from two skills.
    schemas = {weights};

    const auto team = DatabaseService::LoadTeam(TEAMS::SWEDEN)->Clone();
    PlayerEntry& striker = *team->Players.back();
    ASSERT_EQ(striker.Position(), Positions::ST_R);
    const auto rate = [&](int strength, int jump) {
        striker.strength = strength;
        striker.jump = jump;
        return striker.Overall();
    };
    // The mean of 72 and 73 is 72.5 and goes down to 72, while 73.5 goes up to 74: the even
    // neighbour in both cases.
    EXPECT_EQ(rate(72, 73), 72);
    EXPECT_EQ(rate(73, 74), 74);
    // The schema is edited in place, and the next Overall() must already use the new weight.
    schemas.front().jump = 2;
    EXPECT_EQ(rate(0, 100), 83);
    EXPECT_EQ(team->Players[1]->Overall(), 0) << "no schema covers a full back";
}

TEST_F(TeamEntryTest, ARequestNumbersClonesAndLeavesTheSharedRecordAlone) {
    const auto brazil = DatabaseService::LoadTeam(TEAMS::BRAZIL);
    const MatchCreateRequest request(*brazil, *brazil);
    for (int slot = 0; slot < 11; ++slot) {
        const PlayerEntry& away = *request.awayTeam->Players[slot];
        EXPECT_EQ(request.homeTeam->Players[slot]->id, slot);
        EXPECT_EQ(away.id, 11 + slot);
        // The loaded players have distinct shirt numbers, so a 0 here shows that the request does
        // not carry them over.
        EXPECT_EQ(away.number, 0);
        EXPECT_EQ(away.team, request.awayTeam.get());
        EXPECT_EQ(away.Skills(), brazil->Players[slot]->Skills());
        EXPECT_EQ(brazil->Players[slot]->id, 0);
    }
    EXPECT_THROW(MatchCreateRequest(*brazil, TeamEntry()), std::out_of_range);
}

TEST_F(TeamEntryTest, AMalformedTeamNamesItsFileAndField) {
    std::string text = Resources::ReadText("Database/PERU.json");
    // Puts a 1 in front of the first jump value, so 70, say, becomes 170: still valid JSON, but a
    // value that loading must refuse.
    text.replace(text.find("\"jump\": "), 8, "\"jump\": 1");
    using testing::HasSubstr;
    EXPECT_THAT([&] { TeamEntry().Read(DataNode::Parse(text, "PERU")); },
                testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("PERU"), HasSubstr("jump"))));
}

} // namespace
} // namespace Velmora::Testing
