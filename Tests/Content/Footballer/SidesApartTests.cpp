/*
 * Compares the shirt colours that a match would put on the pitch, without running one.
 * MatchDetails is built straight from a request and two kit selections, and the tests read the
 * kits it settles on, since it may overrule the away side's selection. The last test leaves
 * colours as data and looks for them among the pixels of a team record's textures.
 */
#include "Code/Database/DatabaseService.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Content/Footballer/Paint/FootballerArt.h"
#include "Platform/Rendering/Texture.h"
#include "Tests/Content/Footballer/FootballerFixture.h"

namespace Velmora::Testing {
namespace {

using Content::Strip;
using MatchEngine::MatchDetails;

/// From the broadcast camera a footballer is a few dozen pixels tall, and his shirt is what tells the sides apart.
constexpr float OutfieldShirtsApart = 35;
// Keepers are held to a smaller difference, but against three shirts: both outfield ones and the
// officials'.
constexpr float KeeperApart = 25;

using SidesApart = FootballerFixture;

/// The kits that a match between the two dresses them in, as the pre-match panel asks for them: home at home, away
/// away.
MatchDetails Meeting(const TeamEntry& home, const TeamEntry& away) {
    return {UpcomingMatchEvent(MatchCreateRequest(home, away)), false, true};
}

TEST_F(SidesApart, EveryPairingTellsTheSidesTheirKeepersAndTheOfficialsApart) {
    const Color official = Strip::Official().shirt;
    for (const auto& home : DatabaseService::LoadTeams()) {
        // Both orders of a pair count, because only the away side gives way, and so does a team
        // against itself.
        for (const auto& away : DatabaseService::LoadTeams()) {
            SCOPED_TRACE(home->TeamName + " against " + away->TeamName);
            const MatchDetails match = Meeting(*home, *away);
            const std::array outfield{Strip::Outfield(match.HomeKit()->design).shirt,
                                      Strip::Outfield(match.AwayKit()->design).shirt};
            EXPECT_GE(PerceivedDifference(outfield[0], outfield[1]), OutfieldShirtsApart);

            for (const auto& kit : {match.HomeKit(), match.AwayKit()}) {
                const Color keeper = Strip::Keeper(kit->design).shirt;
                for (const Color shirt : {outfield[0], outfield[1], official})
                    EXPECT_GE(PerceivedDifference(keeper, shirt), KeeperApart) << ToHex(keeper) << " " << ToHex(shirt);
            }
        }
    }
}

TEST_F(SidesApart, TheAwaySideWearsTheKitAskedForUnlessItLooksLikeTheHomeSides) {
    using enum Nox_STATICS::TEAMS;
    const auto team = [](Nox_STATICS::TEAMS nation) { return DatabaseService::LoadTeam(nation); };
    for (const auto& [home, away] : {std::pair{BRAZIL, BRAZIL}, {ENGLAND, GERMANY}, {BELGIUM, NEW_ZEALAND}}) {
        SCOPED_TRACE(fmt::format("{} against {}", home, away));
        for (const bool homeKit : {false, true}) {
            for (const bool awayKit : {false, true}) {
                const MatchDetails match(UpcomingMatchEvent(MatchCreateRequest(*team(home), *team(away))), homeKit,
                                         awayKit);
                const KitEntry& asked = *(awayKit ? team(away)->AwayKit : team(away)->HomeKit);
                const KitEntry& other = *(awayKit ? team(away)->HomeKit : team(away)->AwayKit);
                const auto from = [&](const KitEntry& kit) {
                    return PerceivedDifference(kit.design.shirt, match.HomeKit()->design.shirt);
                };
                // Brazil against Brazil with both asking for the home kit gives a difference of 0,
                // so the away side is expected to flip to its away kit. When both its kits are too
                // close to the home shirt, the farther one wins, and a tie keeps the one asked
                // for.
                const bool keepsItsChoice = from(asked) >= MatchDetails::LookAlikeShirts || from(asked) >= from(other);
                EXPECT_EQ(match.homeKitSelection, homeKit);
                EXPECT_EQ(match.awayKitSelection, keepsItsChoice ? awayKit : !awayKit);
                EXPECT_GE(from(*match.AwayKit()), MatchDetails::LookAlikeShirts);
            }
        }
    }
}

TEST_F(SidesApart, AMatchRecordWearsTheTexturesOfTheKitItIsGiven) {
    // The kit is put on a clone, not on the record that the database returned.
    const auto record = DatabaseService::LoadTeam(Nox_STATICS::TEAMS::NETHERLANDS)->Clone();
    const auto shows = [](const TexturePtr& texture, Color color) {
        // Only exact matches count, and more than 20 of them, so a few stray pixels don't pass for
        // a shirt.
        return std::ranges::count(texture->Picture().Pixels(), Pixel::From(color)) > 20;
    };
    // The away kit goes first, so that the second pass proves its navy is gone from the texture
    // once the home kit replaces it.
    for (const bool awayKit : {true, false}) {
        SCOPED_TRACE(awayKit ? "away" : "home");
        record->WearKit(awayKit);
        const KitDesign& design = (awayKit ? record->AwayKit : record->HomeKit)->design;
        EXPECT_TRUE(shows(record->teamPlayerTexture, design.shirt));
        EXPECT_TRUE(shows(record->teamPlayerTexture, design.shorts));
        EXPECT_TRUE(shows(record->teamGoalKeeperTexture, design.keeper));
        // Navy is the away kit's alone.
        EXPECT_EQ(shows(record->teamPlayerTexture, record->AwayKit->design.shirt), awayKit);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Velmora::Testing
