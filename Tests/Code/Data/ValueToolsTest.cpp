/*
 * Pins down the edge behaviour of four small helpers with numbers that can be checked by hand.
 * Each test builds its own object; the weighted picker also seeds the shared random generator
 * first, so that its counts repeat.
 */
#include <gmock/gmock.h>

#include "Code/Data/Curve.h"
#include "Code/Data/Dropper.h"
#include "Code/MatchEngine/Utilities/LimitedCollection.h"
#include "Code/Utilities/LineSegmentIntersection.h"

namespace Velmora {
namespace {

TEST(CurveTest, TheFirstOfTwoPointsAtOneTimeIsTheBoundOnBothSides) {
    const Curve curve{{2, 9}, {1, 5}, {1, 7}, {0, 0}};
    // The points arrive unsorted. At 1.5 the value is halfway between 5 and 9, which is 7;
    // starting from the second point at time 1 would give 8.
    for (const auto& [time, value] : {std::pair{-1.0F, 0.0F}, {0.5F, 2.5F}, {1.0F, 5.0F}, {1.5F, 7.0F}, {5.0F, 9.0F}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << "at " << time;
}

TEST(DropperTest, PicksByWeight) {
    struct Item : IDroppable {
        explicit Item(int rate) : rate(rate) {}
        int Rate() const override { return rate; }
        int rate;
        int picks = 0;
    } never(0), seldom(1), often(3);

    Random::Seed(1);
    const Dropper<Item> dropper({&never, &seldom, &often});
    for (int i = 0; i < 4000; ++i)
        ++dropper.Select()->picks;
    EXPECT_EQ(never.picks, 0);
    // Weights 1 and 3 give this item a quarter of the 4000 picks.
    EXPECT_NEAR(seldom.picks, 1000, 100);
    EXPECT_EQ(Dropper<Item>({&never}).Select(), nullptr);
}

TEST(LineSegmentTest, SegmentsMeetInTheGroundPlane) {
    const LineSegment2f diagonal{{0, 3, 0}, {2, 0, 2}};
    Vector3 point;
    float t = 0;
    float u = 0;
    EXPECT_TRUE(diagonal.TryIntersect({{0, 9, 2}, {2, 9, 0}}, point, t, u));
    // Only x and z decide the crossing; y is the 3 of the diagonal's start, not the 1.5 halfway
    // along it.
    EXPECT_EQ(point, Vector3(1, 3, 1));
    EXPECT_TRUE(diagonal.TryIntersect({{2, 0, 2}, {5, 0, 2}}, point, t, u)) << "ends count";
    EXPECT_FALSE(diagonal.TryIntersect({{0, 0, 9}, {9, 0, 0}}, point, t, u));
    // Parallel to the diagonal, which leaves t and u as NaN.
    EXPECT_FALSE(diagonal.TryIntersect({{1, 0, 0}, {3, 0, 2}}, point, t, u));
    EXPECT_TRUE(std::isnan(t) && std::isnan(u));
}

TEST(LimitedCollectionTest, KeepsTheNewestFirst) {
    LimitedCollection<int> recent(3);
    for (const int item : {1, 2, 0, 2})
        recent.Add(item);
    EXPECT_THAT(recent.Members(), testing::ElementsAre(2, 0, 2));
    // Only the newest 2 goes; the older one stays.
    recent.Remove(2);
    EXPECT_THAT(recent.Members(), testing::ElementsAre(0, 2));
}

} // namespace
} // namespace Velmora
