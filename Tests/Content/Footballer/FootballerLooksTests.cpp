/*
 * Checks how a footballer looks: kit, skin, gloves, hair, photo, mesh and the label above the
 * head. Most tests change a player's entry, call Dress and read the result from the materials on
 * the model's main renderer or from the children of its hair pivot. Others go through the whole
 * database or build the meshes directly. The error log is checked in several tests, because a
 * missing resource may show up only there.
 */
#include <numeric>

#include "Code/Database/TeamEntry.h"
#include "Code/MatchEngine/Graphics/ColorTables.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerGraphic.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerWeight.h"
#include "Code/MatchEngine/Players/PlayerUI.h"
#include "Content/Footballer/Shape/BodyMesh.h"
#include "Content/Footballer/Shape/HairStyle.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/Sprite.h"
#include "Scripts/NoxSoccerPlayer.h"
#include "Tests/Content/Footballer/FootballerFixture.h"

namespace Velmora::Testing {
namespace {

using testing::IsEmpty;

class FootballerLooks : public FootballerFixture {
protected:
    // The values are indexes into the renderer's materials, and Kit and Skin also into the body's
    // submeshes, so their order must match the order in which the model is built.
    enum Slot { Kit, Skin, Gloves };

    static TexturePtr Named(std::string_view path) { return Resources::Load<Texture>(path); }
    const Material& Worn(Slot slot) const { return *model.graphic.mainRenderer->materials[slot]; }
    void Dress(const PlayerEntry* player) { model.graphic.SetPlayer(0, {}, player); }

    // Declared before hairPivot, which is looked up in this model while the fixture is being
    // constructed.
    Content::FootballerModel model = SpawnModel();
    std::shared_ptr<TeamEntry> team = Resources::Load<TeamEntry>("Database/GHANA");
    SceneObject& hairPivot = *model.object.FindChild("HairPivot");
};

TEST_F(FootballerLooks, KeepersOutfieldPlayersAndOfficialsEachGetTheirKit) {
    // Without a player entry the model is dressed as an official: no visible gloves, no hair and a
    // weight target of 0.
    Dress(nullptr);
    EXPECT_EQ(Worn(Kit).MainTexture(), Named("ALL_JUDDGE_FLAG_MAN"));
    EXPECT_EQ(Worn(Gloves).MainColor().a, 0);
    EXPECT_THAT(hairPivot.Children(), IsEmpty());
    EXPECT_EQ(model.graphic.playerWeight->target, 0);

    Dress(team->Players[0].get());
    EXPECT_EQ(Worn(Kit).MainTexture(), Named("ALL_GHANA_GK"));
    EXPECT_EQ(Worn(Gloves).MainColor().a, 1);

    team->Players[4]->height = 190;
    Dress(team->Players[4].get());
    EXPECT_EQ(Worn(Kit).MainTexture(), Named("ALL_GHANA"));
    EXPECT_EQ(team->teamPlayerTexture, Named("ALL_GHANA"));
    EXPECT_EQ(Worn(Gloves).MainColor().a, 0);
    EXPECT_EQ(model.graphic.playerWeight->target, 90);
    EXPECT_LT(model.animator.BoneScale(HumanBone::Head).x, 1);

    // Textures are compared by identity up to here. That must not cause them to be painted, so
    // dressing a player stays free of drawing work.
    EXPECT_FALSE(Worn(Kit).MainTexture()->IsPainted()) << "nothing has been drawn";
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FootballerLooks, TheSkinFollowsToneAndBeard) {
    PlayerEntry& player = *team->Players[3];
    player.beard = "GOATEE";
    // A band is named by its upper and then its lower edge, and the lower edge belongs to it: 0.29
    // is still in 30_0, while 0.3 is already in 50_30.
    for (const auto& [tone, band] :
         {std::pair{0.29F, "30_0_"}, {0.3F, "50_30_"}, {0.5F, "70_50_"}, {0.89F, "90_70_"}, {0.9F, "100_90_"}}) {
        player.skinTone = tone;
        Dress(&player);
        EXPECT_EQ(Worn(Skin).MainTexture(), Named(fmt::format("Skin/{}GOATEE", band))) << tone;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FootballerLooks, NewHairReplacesTheOld) {
    PlayerEntry& player = *team->Players[3];
    Dress(&player);
    // The reference does not keep the hair alive. It is used at the end to see that the old object
    // has been destroyed, not just detached.
    const Ref<SceneObject> old = hairPivot.Children().front();
    player.hair = "Afro";
    player.color = ToInt(Data::HairColors::Orange);
    Dress(&player);

    // The old hair must have left the pivot as soon as Dress returns, though its destruction is
    // only checked two frames later.
    ASSERT_EQ(hairPivot.Children().size(), 1U);
    EXPECT_EQ(hairPivot.Children().front()->name, "Afro");
    EXPECT_EQ(hairPivot.GetInChildren<Renderer>()->SharedMaterial()->MainColor(),
              MatchEngine::Graphics::PlayerHairColors::Current()->GetColor(Data::HairColors::Orange));
    RunFrames(2);
    EXPECT_FALSE(old);
}

TEST_F(FootballerLooks, EveryPlayerOfEveryTeamCanBeDressedAndHasAPhoto) {
    NoxSoccerPlayer& figure = *Instantiate("MenuFootballer")->Get<NoxSoccerPlayer>();
    const auto teams = Resources::LoadAll<TeamEntry>("Database");
    ASSERT_EQ(teams.size(), 39U);
    for (const auto& nation : teams) {
        for (const auto& player : nation->Players) {
            figure.initPlayer(*nation, *player, false);
            EXPECT_TRUE(Resources::Load<Sprite>(fmt::format("Photo/{}_{}", nation->team, player->Name_RealLife)));
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FootballerLooks, EveryShapeIsWholeAndAnOutfieldPlayerStaysLight) {
    using namespace Content;
    // Each vertex needs a skin entry whose weights add up to 1, since any other sum would shrink
    // or stretch the skinned shape. A failed assertion leaves only this lambda, so the remaining
    // meshes are still checked.
    const auto expectWhole = [](const MeshData& mesh) {
        ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            ASSERT_TRUE(IsFinite(mesh.vertices[i].position) && IsFinite(mesh.vertices[i].normal));
            ASSERT_NEAR(std::reduce(mesh.skin[i].weights.begin(), mesh.skin[i].weights.end()), 1, 1e-4F);
        }
    };
    expectWhole(BuildBody(FigureDetail::Menu));
    expectWhole(BuildLinesmanFlag());
    const MeshData body = BuildBody(FigureDetail::Match);
    expectWhole(body);

    for (const auto& [name, data] : Resources::ReadData("Footballer/Hair")["styles"].Fields()) {
        const MeshData hair = HairStyle::Named(name)->Build(FigureDetail::Match);
        expectWhole(hair);
        // Three corners make a triangle, so the limit is 1250 triangles for kit, skin and one hair
        // style together. The gloves are not counted.
        const std::size_t corners = body.submeshes[Kit].size() + body.submeshes[Skin].size() + hair.submeshes[0].size();
        EXPECT_LE(corners / 3, 1250U) << name;
    }
}

TEST_F(FootballerLooks, KitSkinAndPhotoArePaintedInThePlayersColours) {
    PlayerEntry& player = *team->Players[3];
    player.skinTone = 0;
    Dress(&player);
    const Color skin = MatchEngine::Graphics::SkinColors::Current()->GetColor(0);
    const auto shows = [](const Texture& texture, Color color) {
        // Only pixels of exactly this colour count, so shading alone cannot satisfy the check.
        // More than 20 are needed, which rules out a few stray ones.
        return std::ranges::count(texture.Picture().Pixels(), Pixel::From(color)) > 20;
    };
    EXPECT_TRUE(shows(*Worn(Kit).MainTexture(), team->HomeKit->design.shirt));
    EXPECT_TRUE(shows(*Worn(Kit).MainTexture(), team->HomeKit->design.shorts));
    EXPECT_TRUE(shows(*Worn(Skin).MainTexture(), skin));
    EXPECT_TRUE(shows(*Resources::Load<Sprite>("Photo/GHANA_" + player.Name_RealLife)->TextureFor({256, 256}), skin));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FootballerLooks, ALabelShowsWhatItIsToldAndLosesWhatItIsToldWhileInactive) {
    SceneObject& label = model.label.Object();
    const auto shown = [&](std::string_view sign) { return label.FindChild(sign)->IsActive(); };
    model.label.ShowName(true);
    RunFor(0.3F);
    EXPECT_TRUE(shown("Name"));
    EXPECT_FALSE(shown("Offside"));

    label.SetActive(false);
    EXPECT_THAT(MatchEngine::PlayerUI::Members(), IsEmpty());
    // The label is inactive and no longer among the members, so this request is lost and not kept
    // for later. The name was switched on before that and has to be switched off explicitly once
    // the label is active again.
    model.label.ShowOffside(true);
    label.SetActive(true);
    model.label.ShowName(false);
    RunFor(0.3F);
    EXPECT_FALSE(shown("Name"));
    EXPECT_FALSE(shown("Offside"));
}

} // namespace
} // namespace Velmora::Testing
