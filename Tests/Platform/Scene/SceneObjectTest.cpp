/*
 * Runs small trees of scene objects frame by frame and checks the order of their hooks, the life
 * of references, transforms, physics steps and scene loads. A Diarist writes a line into the
 * journal of the test for each hook it gets, and Read takes the lines out, so that the next check
 * sees only new ones. Destroying an object or loading a scene takes effect in later frames, which
 * is why frames are run before the results are checked.
 */
#include "Platform/Core/Time.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Scene/Scenes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// It does not derive from Component, so it shows that components can be found and referred to
// through an unrelated interface.
struct INamed {
    virtual ~INamed() = default;
};

struct Diarist : Component, INamed {
    Diarist(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string_view hook) { journal.push_back(fmt::format("{} {}", name, hook)); }

    // Only a reference, so the journal must outlive the component.
    Journal& journal;
    std::string name;
};

// A base of its own, listed before the fixture, so that the journal is built first and destroyed
// last. Hooks that run while the fixture is taken down still have somewhere to write.
struct Notebook {
    Journal journal;
};

struct SceneObjectTest : Notebook, Testing::RuntimeFixture {
    Journal Read() { return std::exchange(journal, {}); }
};

TEST_F(SceneObjectTest, ATemplateIsBuiltWholeAndThenRunsItsHooksInCreationOrder) {
    SceneObject& root = SceneObject::Build("Root", nullptr, [&](SceneObject& object) {
        // The child gets its component before the root does, so "a" comes before "b" in every
        // stage: creation counts, not the place in the tree. No hook runs until this function has
        // returned, so a template can set its fields before they are read.
        object.AddChild("Child").Add<Diarist>(journal, "a");
        object.Add<Diarist>(journal, "b");
        EXPECT_TRUE(journal.empty());
    });
    RunFrames(1);
    EXPECT_THAT(Read(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a frame",
                                    "b frame", "a late", "b late"));

    root.Destroy();
    RunFrames(1);
    // Every component is disabled before the first one is destroyed, so a hook for disabling can
    // still reach its neighbours.
    EXPECT_THAT(Read(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneObjectTest, AnInactiveBranchSleepsUntilItIsActivated) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    root.AddChild("Child").Add<Diarist>(journal, "a");
    RunFrames(1);
    EXPECT_TRUE(journal.empty());

    // The switches do not cancel out: each leaves its own line. Creation happens at the first
    // activation and is not repeated, and the start waits until the branch is awake in a frame.
    for (const bool active : {true, false, true})
        root.SetActive(active);
    RunFrames(1);
    EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "a disable", "a enable", "a start", "a frame", "a late"));
}

TEST_F(SceneObjectTest, ADestroyedObjectReadsAsEmptyThroughEveryRef) {
    const Ref<SceneObject> survivor = SceneObject::Create("Survivor");
    const Ref<SceneObject> object = survivor->AddChild("Object");
    const Ref<SceneObject> child = object->AddChild("Child");
    const Ref<Diarist> component = child->Add<Diarist>(journal, "a");
    const Ref<Component> asBase = component;
    const Ref<INamed> asInterface = child->Get<INamed>();

    // Destroying the object in the middle takes its child and the component with it, but not its
    // parent.
    object->Destroy();
    EXPECT_TRUE(component) << "it lasts to the end of the frame";
    RunFrames(1);
    // Something new is made after the deaths, so that a reference which knew only a place in
    // memory could be caught pointing at the newcomer.
    SceneObject::Create("Newcomer").Add<Diarist>(journal, "b");

    EXPECT_FALSE(object || child || component || asBase || asInterface);
    // Use of an empty reference throws instead of reaching into a dead object.
    EXPECT_THROW(component->Note("from the grave"), std::logic_error);
    EXPECT_TRUE(survivor->Children().empty());
}

TEST_F(SceneObjectTest, AFailingHookIsLoggedAndStopsNobodyElse) {
    struct Faulty : Component {
        void OnFrame() override { throw std::runtime_error("broken"); }
    };
    // Made first, so its hook throws before the turn of the Diarist comes in the same frame.
    Spawn<Faulty>();
    Spawn<Diarist>(journal, "a");
    RunFrames(1);
    EXPECT_THAT(log.errors, ElementsAre("broken"));
    EXPECT_THAT(journal, testing::Contains("a frame"));
}

TEST_F(SceneObjectTest, PhysicsStepsFollowScaledTimeAndALongFrameIsCapped) {
    struct Counter : Component {
        void OnPhysicsStep() override { ++steps; }
        int steps = 0;
    };
    const Counter& counter = Spawn<Counter>();
    runtime.RunFrame(0);
    Time::SetScale(1.5F);
    runtime.RunFrame(30);
    // Without a cap, 30 s at scale 1.5 would be 45 s of steps; only 7 are made. At scale 0 a whole
    // second then adds none.
    EXPECT_EQ(counter.steps, 7);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(counter.steps, 7);
}

TEST_F(SceneObjectTest, AChildFollowsItsParent) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Middle").AddChild("Child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));

    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Yaw(90));
    parent.SetLocalScale(Vector3(2));
    // The offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // 10 to (12, 0, 0).
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4F);
    // A world position has to be carried back through the parents: less 10, turned back and
    // halved, it becomes the local (-1.5, 1, -4.5).
    child.SetPosition({1, 2, 3});
    EXPECT_LT(Distance(child.Position(), {1, 2, 3}), 1e-4F);
}

TEST_F(SceneObjectTest, LoadingASceneReplacesAllButTheLastingRoots) {
    Scenes::Register("Next", [] { SceneObject::Create("Arrival"); });
    const Ref<SceneObject> passing = SceneObject::Create("Passing");
    const Ref<SceneObject> lasting = SceneObject::Create("Lasting");
    lasting->KeepAcrossScenes();

    // The number picks the scene by its place in the order of registration. The old objects are
    // still alive when the call returns.
    const Task<std::string> load = Scenes::Load(0);
    EXPECT_TRUE(passing);
    RunFrames(2);
    EXPECT_EQ(load.Result(), "Next");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting && Scenes::FindObject("Arrival"));
    EXPECT_THROW(Scenes::Load("Nowhere").Result(), std::runtime_error);
}

} // namespace
} // namespace Velmora
