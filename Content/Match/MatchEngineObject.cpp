/*
 * Assembles the object a match runs on: the match manager, two teams, the marker points, the goal
 * areas, the pitch, the goals and the ball. They are children of one root, or components on it,
 * and the manager is given pointers to the parts it works with. The pitch runs from 0 to its
 * length in x and from 0 to its width in z, and whatever is numbered 1 among the goals belongs to
 * the end at x = 0.
 */
#include "Content/Match/MatchEngineObject.h"

#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Content/Match/PitchBuilder.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {

using namespace MatchEngine;

namespace {

constexpr float Middle = PitchLayout::Centre.z;
constexpr float GoalAreaHeight = 10;

// Metres in from the goal line and from the touchline.
constexpr Vector2 CornerSpot{0.5F, 0.5F};
// Four metres short of the middle on one side becomes four metres beyond it on the other once
// AddSpots mirrors the inset, given that the centre is at half the width.
constexpr Vector2 GoalKickSpot{PitchLayout::GoalAreaDepth, Middle - 4};
constexpr Vector2 CelebrationPoint{5, 4};

/// A point in each corner of the pitch, by corner index.
std::array<SceneObject*, 4> AddSpots(SceneObject& root, const std::string& name, Vector2 inset) {
    std::array<SceneObject*, 4> spots{};
    for (int index = 0; index < 4; ++index) {
        // Indices 0 and 1 lie at the end where x is low, and even ones on the side where z is low.
        // For the corner spots, index 3 is therefore at length - 0.5 and width - 0.5.
        const float x = index < 2 ? inset.x : PitchLayout::Length - inset.x;
        const float z = index % 2 == 0 ? inset.y : PitchLayout::Width - inset.y;
        spots[index] = &root.AddChild(name, {x, 0, z});
    }
    return spots;
}

void AddMarkers(SceneObject& root, MatchManager& match) {
    match.offsideLine1 = &root.AddChild("OffsideLine1", match.CentreSpot());
    match.offsideLine2 = &root.AddChild("OffsideLine2", match.CentreSpot());
    match.densityPoint1 = &root.AddChild("DensityPoint1", match.CentreSpot());
    match.densityPoint2 = &root.AddChild("DensityPoint2", match.CentreSpot());
    match.cornerSpots = AddSpots(root, "CornerSpot", CornerSpot);
    match.goalKickSpots = AddSpots(root, "GoalKickSpot", GoalKickSpot);
    const auto celebrationPoints = AddSpots(root, "CelebrationPoint", CelebrationPoint);
    match.celebrationPoints.assign(celebrationPoints.begin(), celebrationPoints.end());
}

void SetGoalAreas(MatchManager& match) {
    const Vector3 size{PitchLayout::GoalAreaDepth, GoalAreaHeight, PitchLayout::GoalAreaWidth};
    // The outline drops the height and puts z into the rectangle's second axis.
    const auto outline = [](const Bounds& area) {
        return Rect{{area.Min().x, area.Min().z}, {area.Max().x, area.Max().z}};
    };
    // Half the depth as the centre makes the box begin exactly on the goal line. The height of 10
    // is centred on the ground, so 5 of it is above.
    match.goal1SpotCollider = {{size.x / 2, 0, Middle}, size};
    match.goal2SpotCollider = {{PitchLayout::Length - size.x / 2, 0, Middle}, size};
    match.goalNet1Rect = outline(match.goal1SpotCollider);
    match.goalNet2Rect = outline(match.goal2SpotCollider);
}

GameTeam& AddTeam(SceneObject& root, const std::string& name, std::uint16_t id) {
    GameTeam& team = root.AddChild(name).Add<GameTeam>();
    team.TeamId = id;
    return team;
}

void BuildMatchEngine(SceneObject& root) {
    MatchManager& match = root.Add<MatchManager>();
    // The field's ends are set before AddMarkers asks the match for its centre spot; keep that
    // order.
    match.fieldEndX = PitchLayout::Length;
    match.fieldEndY = PitchLayout::Width;
    match.PlayerColliderMaterial = std::make_shared<PhysicsMaterial>(FootballerMaterial);
    match.GameTeam1 = &AddTeam(root, "GameTeam1", 0);
    match.GameTeam2 = &AddTeam(root, "GameTeam2", 1);
    AddMarkers(root, match);
    SetGoalAreas(match);

    AddPitch(root);
    match.goalNet1 = &AddGoal(root, PitchEnd::Left);
    match.goalNet2 = &AddGoal(root, PitchEnd::Right);
    match.ball = &AddBall(root);
}

} // namespace

void RegisterMatchEngineObject() {
    RegisterTemplate(MatchEnginePath, BuildMatchEngine);
}

} // namespace Velmora::Content
