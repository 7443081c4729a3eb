/*
 * Checks that the materials handed out for team logos are independent copies of one base material,
 * and that the flag and crest of each team in the database produce a visible picture.
 */
#include "Code/Database/TeamEntry.h"
#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Tests/Support/InterfaceFixture.h"

namespace Velmora::Testing {
namespace {

using UI::Graphics::TeamLogoMaterial;
using TeamLogoMaterialTest = InterfaceFixture;

constexpr Color Red{1, 0, 0};

TEST_F(TeamLogoMaterialTest, TintingOneCopyLeavesTheOthersAndTheBaseAlone) {
    const TeamLogoMaterial& logos = *TeamLogoMaterial::Current();
    const LogoEntry& logo = *Resources::Load<TeamEntry>("Database/BRAZIL")->TeamLogo;
    // This copy is held while a second one for the same logo is tinted. Were both the same
    // material, the red would show up here.
    const MaterialPtr kept = logos.GetColoredMaterial(logo);
    logos.GetColoredMaterial(logo)->SetColor("_FirstColor", Red);
    EXPECT_EQ(kept->GetColor("_FirstColor"), logo.TeamLogoColor1);
    EXPECT_FALSE(logos.mainMaterial->GetTexture("_MaskTexture"));

    // Both requests are started before either is awaited, so a material shared between them would
    // end up with the colours of only one.
    const Task<MaterialPtr> home = logos.GetScoreboardMaterial(Red, Colors::White);
    const Task<MaterialPtr> away = logos.GetScoreboardMaterial(Colors::Black, Red);
    RunFrames(2);
    EXPECT_EQ(home.Result()->GetColor("_FirstColor"), Red);
    EXPECT_EQ(away.Result()->GetColor("_SecondColor"), Red);
    EXPECT_TRUE(home.Result()->GetTexture("_MaskTexture"));
}

TEST_F(TeamLogoMaterialTest, EveryNationHasAFlagAndACrestThatDraw) {
    for (const auto& team : Resources::LoadAll<TeamEntry>("Database")) {
        for (const LazyTexture& art : {team->HomeKit->flag, team->TeamLogo->teamLogo}) {
            const TexturePtr picture = art.AsSprite()->TextureFor({16, 16});
            EXPECT_GT(picture->Picture().At(8, 8).a, 200) << art.path;
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace Velmora::Testing
