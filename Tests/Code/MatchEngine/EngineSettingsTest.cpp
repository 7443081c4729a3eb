/*
 * Checks the tuning assets of the match engine and the formulas that read them. The first tests
 * look at the assets as shipped: they must load, their divisor curves must stay positive, and the
 * pass options must fit the buttons. The later ones replace curves with simple ones, so that the
 * expected results can be worked out by hand.
 */
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPrediction.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPredictionForCrosses.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallHitAnimations.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_CrossBallSettings.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_ShootingSettings.h"
#include "Code/MatchEngine/GKSettings.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/PlayerSkillCurves.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using namespace MatchEngine;
using Players::PassType;

using EngineSettingsTest = RuntimeFixture;

// The fold stops at the first asset whose Current() is null. It names no culprit, so a failure
// just says that one of them is missing.
template <class... Assets>
bool AllLoad() {
    return (Assets::Current() && ...);
}

TEST_F(EngineSettingsTest, TheShippedAssetsLoadAndKeepTheFormulasAwayFromZero) {
    // The extra parentheses keep the macro from splitting its argument at the commas of the
    // template list.
    ASSERT_TRUE((AllLoad<EngineSettings, GKSettings, PlayerSkillCurves, EngineOptions_BallDropPrediction,
                         EngineOptions_BallDropPredictionForCrosses, EngineOptions_BallHitAnimations,
                         EngineOptions_CrossBallSettings, EngineOptions_ShootingSettings>()));

    const EngineSettings& settings = *EngineSettings::Current();
    // These curves end up below a fraction bar. Their lowest key must be above zero, as a zero
    // there would turn a height, speed or tolerance into infinity.
    for (const AnimationCurve& divisor :
         {settings.passHeightDistanceCurve, settings.crossHeightDistanceCurve,
          settings.AI_ShootToleranceDividerAngleCurveMod, PlayerSkillCurves::Current()->AgilityCurve,
          PlayerSkillCurves::Current()->JumpingCurve, PlayerSkillCurves::Current()->SpeedCurve})
        EXPECT_GT(std::ranges::min(divisor.Keys(), {}, &AnimationCurve::Key::value).value, 0);
    EXPECT_EQ(settings.RunningForwardCurves.size(), 3U);
    EXPECT_EQ(settings.JoinTheAttackCurves.size(), 2U);
}

TEST_F(EngineSettingsTest, EachPassButtonHasAnOptionAndOnlyTheCrossButtonLoftsTheBall) {
    for (const PassType button : {PassType::ShortPass, PassType::LongPass, PassType::ThroughtPass}) {
        int options = 0;
        for (const ThroughtPassOption& option : EngineSettings::Current()->ThroughtPassOptions) {
            if (!option.IsEnabled || !option.EnableUserInput || std::ranges::count(option.PassTypes, button) == 0)
                continue;
            ++options;
            // An option may list several pass types, and the first one decides how the ball is
            // played. It has to be LongPass exactly when the option answers the LongPass button.
            EXPECT_EQ(option.PassTypes.front() == PassType::LongPass, button == PassType::LongPass) << option.Name;
        }
        EXPECT_GT(options, 0) << ToString(button);
    }
}

TEST_F(EngineSettingsTest, TheWillToShootFallsWithTheAngleWhichCountsMoreFromAfar) {
    EngineSettings settings;
    settings.AI_ShootToleranceDistanceCurveMod = {{0, 2}, {30, 0}};
    settings.AI_DistanceToAngleCurveMod = {{0, 0}, {30, 4}};
    settings.AI_ShootToleranceDividerAngleCurveMod = {{0, 1}, {90, 4}};
    const auto percent = [&](float angle, float distance) {
        int shots = 0;
        for (int roll = 0; roll < 10'000; ++roll)
            shots += settings.ShootRoll(angle, distance, 2);
        return shots / 100.0;
    };

    // At distance 15 the tolerance is 1, halfway from 2 to 0. With angle 0 the divider is 1, and 1
    // against the last argument of 2 succeeds in half of the rolls.
    EXPECT_NEAR(percent(0, 15), 50, 2);
    // At distance 15 the angle counts double, so 15 becomes 30, a third of the way to 90. The
    // divider is then 2 and the chance halves to 25 percent. At distance 30 the tolerance is 0 and
    // no roll succeeds.
    EXPECT_NEAR(percent(15, 15), 25, 2);
    EXPECT_EQ(percent(0, 30), 0);
}

TEST_F(EngineSettingsTest, ACrossIsAimedAndExpectedShortOfItsEnd) {
    EngineOptions_CrossBallSettings cross;
    cross.distanceSubtractor = {{0, 1}, {40, 5}};
    cross.dragMinusPerDistance = 0.25F;

    // For a cross of 20 the subtractor lies halfway between 1 and 5, so it ends 3 short, at 17.
    // The drag target is 20 · 0.25 = 5 short, at 15.
    EXPECT_EQ(cross.CrossPoint({1, 0, 0}, {1, 0, 20}), Vector3(1, 0, 17));
    EXPECT_EQ(cross.TargetPointForDrag({1, 0, 0}, {1, 0, 20}), Vector3(1, 0, 15));
    // With start and end in the same place there is no direction to shorten along. The point must
    // come back unchanged rather than as NaN.
    EXPECT_EQ(cross.CrossPoint({1, 0, 2}, {1, 0, 2}), Vector3(1, 0, 2));
}

TEST_F(EngineSettingsTest, SkillsShareTheirCurvesAndRoundHalfToEven) {
    PlayerSkillCurves& curves = *PlayerSkillCurves::Current();
    // Constant curves fix the result whatever the entry's skill is. Both values land on a half,
    // 62.5 and 37.5, and halves go to the even neighbour: 62 and 38.
    curves.TacklingCurve = AnimationCurve::Constant(0.625F);
    curves.PassingCurve = AnimationCurve::Constant(0.375F);
    curves.SpeedCurve = curves.DribbleSpeedCurve = AnimationCurve::Linear();
    EngineSettings::Current()->PassingModifier = 2;
    EngineSettings::Current()->DribbleModifier = 1;
    const auto entry = std::make_shared<PlayerEntry>();
    entry->acceleration = 30;
    entry->topSpeed = 90;
    entry->dribbleSpeed = 40;

    const MatchPlayer player(9, entry, Positions::ST);

    EXPECT_EQ(player.ActualBallKeeping(), 62);
    // Rounding comes before the modifier: 38 · 2 is 76, whereas doubling 37.5 first would give 75.
    EXPECT_EQ(player.GetLongBall(), 2 * 38);
    EXPECT_EQ(player.ActualAcceleration(), 30);
    EXPECT_EQ(player.ActualTopSpeed(), 90);
    EXPECT_FLOAT_EQ(player.GetDribbleSpeedModifier(), 0.85F);
}

} // namespace
} // namespace Velmora::Testing
