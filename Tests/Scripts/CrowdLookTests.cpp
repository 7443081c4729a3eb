/*
 * Checks which entry of a list of crowd materials is picked for a colour, and how often the
 * crowd's texture shifts. The first test calls the static picker directly; the second starts a
 * match, lets the crowd choose its own entry, then drives the excitement by hand and counts the
 * shifts.
 */
#include "Platform/Core/Time.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/NoxTorcidaMaterial.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

using CrowdLook = MatchFixture;

TEST(CrowdColor, IsTheFirstOfTheNearestWhateverItsAlpha) {
    const std::vector<NoxTorcidaMaterialConfig> crowds{{{0, 1, 0}}, {{1, 0, 0, 0}}, {{0, 0, 1}}};
    EXPECT_EQ(NoxTorcidaMaterial::GetClosestColor({0.1F, 0.2F, 0.8F}, crowds), 2);
    // This colour is equally far from red at index 1 and blue at index 2, so the earlier one wins,
    // and red's alpha of 0 does not count against it.
    EXPECT_EQ(NoxTorcidaMaterial::GetClosestColor({0.5F, 0, 0.5F}, crowds), 1);
    EXPECT_EQ(NoxTorcidaMaterial::GetClosestColor({}, {}), 0);
}

TEST_F(CrowdLook, WearsTheUsersColoursAndMovesTwiceAsFastWhenExcited) {
    StartMatch({.home = {Nox_STATICS::TEAMS::BRAZIL}});
    RunFrames(2);
    NoxTorcidaMaterial& crowd = *Scenes::Find<NoxTorcidaMaterial>();
    const NoxTorcidaMaterialConfig& worn = crowd.lstMateriais.at(crowd.indexMaterial);
    EXPECT_LT(NoxTorcidaMaterial::ColorDistance(worn.torcidaColor, Color::Hex(0xFFDD00)), 0.1F);
    EXPECT_EQ(crowd.peopleRender->SharedMaterial(), worn.torcidaMaterial);
    EXPECT_EQ(crowd.bannersRender->materials.at(2), worn.BannersMaterial);

    // With the manager off, nothing it does per frame can overwrite the excitement set by hand.
    crowd.matchManager->SetEnabled(false);
    Time::SetScale(1);
    const auto movesInFiveSeconds = [&](float excitement) {
        crowd.matchManager->excitement = excitement;
        int moves = 0;
        for (int frame = 0; frame < 5 * Tools::HeadlessGame::DefaultFps; ++frame) {
            const Vector2 before = worn.torcidaMaterial->MainTextureOffset();
            RunFrames(1);
            // The comparison adds 0 or 1, so a frame counts once however far the texture moved.
            moves += worn.torcidaMaterial->MainTextureOffset() != before;
        }
        return moves;
    };
    EXPECT_NEAR(movesInFiveSeconds(0), 19, 1);
    EXPECT_NEAR(movesInFiveSeconds(1), 38, 2);
}

} // namespace
} // namespace Velmora::Testing
