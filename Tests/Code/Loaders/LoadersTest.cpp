/*
 * Exercises two pools, a loader for one instance and a keyed asset table, mostly on a registered
 * Row template. Row takes its Word one frame late and is also a singleton, so the loader test can
 * tell through Row::Current() whether an instance exists. Loads finish on later frames, which is
 * why the tests run frames before they look.
 */
#include "Code/Loaders/Pool.h"
#include "Code/Loaders/SingleAddressableLoader.h"
#include "Code/Loaders/StaticPool.h"
#include "Code/Utilities/SceneObjectSingleton.h"
#include "Code/Utilities/SerializableAssetCollection.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora {
namespace {

struct Word : IUnique<Word> {
    explicit Word(char letter) : letter(letter) {}
    bool IsSame(const Word& other) const override { return letter == other.letter; }
    char letter;
};

struct Row : SceneObjectSingleton<Row>, IStaticPoolMember<Word> {
    bool IsActive() const override { return shown; }
    void MarkAsActive() override { shown = true; }
    void MarkAsDeactive() override { shown = false; }
    std::shared_ptr<Word> Member() const override { return word; }
    Task<> SetMember(std::shared_ptr<Word> member) override {
        // Delays the assignment, so a row can be shown while word is still null or old; readers
        // must run frames first.
        co_await Wait::NextFrame(this);
        word = member;
    }

    std::shared_ptr<Word> word;
    bool shown = false;
};

struct LoadersTest : Testing::RuntimeFixture {
    LoadersTest() {
        RegisterTemplate("Row", [](SceneObject& object) { object.Add<Row>(); });
    }

    SceneObject& holder = SceneObject::Create("Holder");
};

TEST_F(LoadersTest, AStaticPoolKeepsRowsReusesFreeOnesAndGrows) {
    StaticPool<Row, Word> pool("Row", holder, false);
    const auto show = [&](std::string_view letters) {
        std::vector<std::shared_ptr<Word>> words;
        for (const char letter : letters)
            words.push_back(std::make_shared<Word>(letter));
        pool.SetMembers(words);
        RunFrames(10);
        std::string rows;
        for (const Row* row : pool.Members())
            rows += row->shown ? row->word->letter : '-';
        return rows;
    };
    // The second x is a duplicate and gets no row.
    EXPECT_EQ(show("xxy"), "xy");
    // y keeps its row and z takes the one x left, so the result follows the order of the rows, not
    // of the request.
    EXPECT_EQ(show("yz"), "zy");
    // No row is free for a, so a third one is added.
    EXPECT_EQ(show("ayz"), "zya");
    EXPECT_EQ(show(""), "---");
}

TEST_F(LoadersTest, APoolHandsOutItsCopiesInTurn) {
    Pool<SceneObject> pool(*Resources::Load<ObjectTemplate>("Row"), &holder, 3);
    // The fourth request wraps round to the first copy, although nobody gave it back.
    for (const int expected : {0, 1, 2, 0})
        EXPECT_EQ(pool.Get(), holder.Children()[expected]);
}

TEST_F(LoadersTest, ALoaderMakesOneInstanceAtATimeAndTheSingletonFollowsIt) {
    SingleAddressableLoader loader;
    loader.reference = "Row";
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Row::Current());
        EXPECT_TRUE(loader.Load().IsRunning());
        // A second call during the load ends at once and starts no second instance.
        EXPECT_TRUE(loader.Load().IsDone());
        RunFrames(1);
        EXPECT_EQ(&Row::Current()->Object(), loader.CurrentInstantiated());
        loader.Unload();
        // Gives the unload a frame to take effect before the next round expects no Row.
        RunFrames(1);
    }
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(LoadersTest, AnAssetTableTakesTheFirstEntryAndReleasesByTheLastKeyAskedFor) {
    auto table = DataNode::Parse(R"([{"Id": 1, "Val": "Row"}, {"Id": 1, "Val": "Other"}])", "table")
                     .As<SerializableAssetCollection<int, ObjectTemplate>>();
    const Task found = table.FindAsync(1);
    RunFrames(1);
    EXPECT_EQ(found.Result()->name, "Row");

    // This miss makes 2 the last key asked for, so Release has nothing to let go and entry 0 stays
    // loaded.
    EXPECT_FALSE(table.FindAsync(2).Result());
    table.Release();
    EXPECT_TRUE(table.Entries[0].Val.IsLoaded());
    table.ReleaseAll();
    EXPECT_FALSE(table.Entries[0].Val.IsLoaded());
}

} // namespace
} // namespace Velmora
