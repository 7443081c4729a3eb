/*
 * Checks that objects which outlive a scene are not doubled when that scene is loaded again.
 */
#include "Scripts/NoxPersistence.h"

#include "Platform/Scene/Scenes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using PersistenceTest = RuntimeFixture;

TEST_F(PersistenceTest, ASceneLoadedAgainBringsNoDoubles) {
    Scenes::Register("Menu", [] {
        SceneObject::Create("Parent").AddChild("Kept").Add<NoxCheckBugAssistItem>();
        SceneObject& once = SceneObject::Create("Once");
        once.Add<NoxDontDestroyOnLoad>();
        once.SetActive(false);
        // The check object is given the inactive one to look after, so the list must be filled
        // while the scene is being built.
        SceneObject::Create("Check").Add<NoxCheckInstances>().lstToCheck = {once};
    });
    Scenes::Load("Menu");
    RunFrames(4);
    // Both references are taken before the second load, so they tell below whether the first
    // copies survived and not just whether some object of that name exists.
    const Ref<SceneObject> kept = Scenes::FindObject("Kept");
    const Ref<SceneObject> once = Scenes::FindObject("Once");

    Scenes::Load("Menu");
    RunFrames(4);
    EXPECT_TRUE(kept && once);
    EXPECT_THAT(Scenes::FindObject("Parent")->Children(), testing::IsEmpty());
    EXPECT_EQ(std::ranges::count(Scenes::Roots(), "Once", &SceneObject::name), 1);
}

} // namespace
} // namespace Velmora::Testing
