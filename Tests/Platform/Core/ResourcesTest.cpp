/*
 * Checks how resources are parsed, made and cached, and what is logged when that fails. Makers are
 * registered under a name or a prefix, and loading by name runs them. The fixture's log collects
 * the errors.
 */
#include "Platform/Core/Resources.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ResourcesTest = Testing::RuntimeFixture;

enum class Mood { Calm, Wild };

struct Sample {
    // Mood has to be present, while the others may be left out: the row with a bad tint has no
    // points, and the tint alone is reported.
    void Read(const DataNode& node) {
        node.Require("mood", mood);
        node.Override("points", points);
        node.Override("tint", tint);
    }

    Mood mood{};
    std::vector<Vector2> points;
    Color tint;
};

TEST_F(ResourcesTest, AMalformedAssetGivesOneErrorThatNamesTheFileAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({})", "sample.json: mood is missing"},
        {R"({"mood": "Sad"})", "sample.json: mood \"Sad\" is not a known name"},
        {R"({"mood": "Wild", "points": [[1, 2], [3, "x"]]})", "sample.json: points[1][1] must be a number"},
        {R"({"mood": "Wild", "tint": "#12345"})", "sample.json: tint must be a colour"},
        {R"({"mood": "Wi)", "sample.json: parse error at line 1"},
    };
    for (const auto& row : cases) {
        // The JSON text doubles as the resource's name, which gives each row an entry of its own.
        Resources::Register<Sample>(row.first, [&] {
            return std::make_shared<Sample>(DataNode::Parse(row.first, "sample.json").As<Sample>());
        });
        // The first load gives null, so the second one runs too, yet a single error is expected
        // for both.
        EXPECT_FALSE(Resources::Load<Sample>(row.first) || Resources::Load<Sample>(row.first));
        // Takes the errors out of the log, so that the next row starts with an empty one.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(row.second)));
    }
    EXPECT_FALSE(Resources::Load<Sample>("No/Such"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Assets/No/Such.json")));
}

TEST_F(ResourcesTest, AResourceIsMadeOnceAndAReferenceLoadsItOnALaterFrame) {
    int made = 0;
    // The maker gets the name without its prefix: "Words/goal" arrives as "goal".
    Resources::RegisterFamily<std::string>("Words/", [&](const std::string& name) {
        ++made;
        return std::make_shared<std::string>(name);
    });
    const Task load = AssetReference<std::string>("Words/goal").LoadAsync();
    EXPECT_EQ(made, 0);
    RunFrames(1);
    EXPECT_EQ(*load.Result(), "goal");
    EXPECT_EQ(Resources::Load<std::string>("Words/goal"), load.Result());
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace Velmora
