/*
 * Renders the clips of the sound library and examines the samples directly, without playing them.
 * The constructor registers the clips before a test looks them up by name. Level, length and
 * ending are checked for each take, and the crowd loops are also joined to themselves to examine
 * the seam.
 */
#include "Content/Sounds/SoundLibrary.h"

#include "Tests/Support/Listening.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Content::Sounds;

class SoundLibraryTest : public RuntimeFixture {
protected:
    SoundLibraryTest() { RegisterClips(); }

    static bool Loops(std::string_view name) { return name == "Murmur" || name == "Clamour"; }
};

TEST_F(SoundLibraryTest, EveryTakeIsAudibleUnclippedAndItsOwn) {
    for (const std::string_view name : SoundNames()) {
        std::vector<float> previous;
        int take = 0;
        for (const AudioClipPtr& clip : Takes(name)) {
            const std::string label = fmt::format("{}-{}", name, ++take);
            SCOPED_TRACE(label);
            const StereoSamples sound = clip->render();
            OfferToListener(sound, label);

            EXPECT_NEAR(SecondsOf(sound), clip->length, 0.001F);
            EXPECT_GT(Loudness(sound), 0.005F);
            EXPECT_LT(Peak(sound), 1);
            // Compares this take with the one before and stores it for the next round; a name's
            // first take meets an empty vector.
            EXPECT_TRUE(sound.interleaved != std::exchange(previous, sound.interleaved));
            if (!Loops(name))
                EXPECT_LT(Peak(Excerpt(sound, clip->length - 0.002F, 1)), 0.001F) << "It ends with a click.";
        }
    }
}

TEST_F(SoundLibraryTest, TheCrowdLoopsWithoutASeam) {
    for (const std::string_view name : {"Murmur", "Clamour"}) {
        SCOPED_TRACE(name);
        StereoSamples twice = Takes(name).front()->render();
        // Must be read before the sound is doubled, as it marks where the second copy begins.
        const float seam = SecondsOf(twice);
        // A copy is needed because a vector must not be given its own range to insert.
        const std::vector<float> once = twice.interleaved;
        twice.interleaved.insert(twice.interleaved.end(), once.begin(), once.end());

        // A click would show high up, where the crowd itself is quiet; a bad cross-fade as a dip.
        EXPECT_LT(LoudnessAround(Excerpt(twice, seam - 0.004F, 0.008F), 7000), 2 * LoudnessAround(twice, 7000));
        for (const float from : {seam - 0.5F, seam, seam + 0.5F})
            EXPECT_NEAR(Loudness(Excerpt(twice, from, 0.5F)) / Loudness(twice), 1, 0.2F) << from;
    }
}

} // namespace
} // namespace Velmora::Testing
