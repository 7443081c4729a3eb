/*
 * Puts together the objects and components of an animated footballer, in a full version for
 * matches and a plain one for menus. In a match, the main animator moves the body and the points
 * where a held or dribbled ball sits. The hand targets hang from the held ball's point, so they
 * move with it. References to the parts are handed back for the body's own components to use.
 */
#include "Content/Footballer/FootballerModel.h"

#include "Code/MatchEngine/Graphics/HeadLook.h"
#include "Code/MatchEngine/Graphics/IKController.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerGraphic.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerWeight.h"
#include "Code/Utilities/Layers.h"
#include "Content/Footballer/FootballerLooks.h"
#include "Content/Footballer/Motion/FootballerGraphs.h"
#include "Content/Footballer/Motion/FootballerSkeleton.h"
#include "Content/Footballer/PlayerLabel.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {

namespace {

using namespace MatchEngine::Graphics;
using namespace MatchEngine::Players::PlayerController;

/// A keeper's right wrist, from the ball that he holds, and the pitch that points his fingers round it.
constexpr Vector3 GripOffset{0.115F, -0.035F, -0.075F};
constexpr float GripPitch = -112;
constexpr float GripSpeed = 10;

// The left target mirrors the right one: x 0.115 becomes -0.115 and the last angle changes sign,
// while y, z and the pitch stay the same.
SceneObject& AddHandTarget(SceneObject& ball, BodySide side) {
    SceneObject& hand =
        ball.AddChild(side == BodySide::Left ? "LeftHand" : "RightHand", GripOffset * Vector3{SignOf(side), 1, 1});
    hand.SetLocalRotation(Euler(GripPitch, 0, -SignOf(side) * RestingArmSpread));
    return hand;
}

IKController& AddHandGoals(SceneObject& model, SceneObject& ball) {
    auto& hands = model.Add<IKController>();
    hands.weightCurve = AnimationCurve::EaseOut();
    hands.curveSpeed = GripSpeed;
    hands.leftHand = AddHandTarget(ball, BodySide::Left);
    hands.rightHand = AddHandTarget(ball, BodySide::Right);
    return hands;
}

/// The body's scale widens a big man all over and narrows a small one. This gives some of that back, the head most.
PlayerWeight& AddBuild(SceneObject& model, Animator& animator) {
    auto& build = model.Add<PlayerWeight>();
    build.animator = animator;
    // The curve changes sign at weight 76: a man of 65 gets 1 and one of 98 gets -1, so light and
    // heavy men are corrected in opposite directions.
    build.weightEffectCurve = {{65, 1}, {76, 0}, {98, -1}};
    build.weightEffect = 0.1F;
    build.boneWeights = {{.bone = HumanBone::Hips, .scaleAxisByWeight = {0.4F, 0, 1}},
                         {.bone = HumanBone::Spine, .scaleAxisByWeight = {0.6F, 0, 1}},
                         {.bone = HumanBone::Chest, .scaleAxisByWeight = {0, 0, 0.6F}},
                         {.bone = HumanBone::Head, .scaleAxisByWeight = {1, 0.3F, 1}, .scaleMod = 1.4F}};
    return build;
}

void BuildMenuFootballer(SceneObject& root) {
    root.layer = Layers::MenuModels;
    // The animator sits on a child because AddLooks puts NoxSoccerPlayer on the parent of the
    // animator's object, which here is the root.
    AddLooks(root.AddChild("Model").Add<Animator>(MenuGraph()), FigureDetail::Menu);
}

} // namespace

FootballerModel AddFootballerModel(SceneObject& body) {
    SceneObject& model = body.AddChild("Model");
    auto& animator = model.Add<Animator>(MatchGraph());
    SceneObject& ballInHands = model.AddChild("BallInHands");
    animator.Attach(HumanBone::Prop, ballInHands);

    // Two animators are stacked here. The main one moves Dribble with its lift bone, and Dribble's
    // own animator moves BallAtFeet below it, so the ball's place combines both motions.
    SceneObject& dribble = model.AddChild("Dribble");
    animator.Attach(BallLiftBone, dribble);
    SceneObject& ballAtFeet = dribble.AddChild("BallAtFeet");
    auto& dribbleAnimator = dribble.Add<Animator>(DribbleGraph());
    dribbleAnimator.Attach(0, ballAtFeet);

    auto& headLook = model.Add<HeadLook>();
    headLook.animator = animator;
    auto& graphic = model.Add<PlayerGraphic>();
    graphic.playerWeight = AddBuild(model, animator);
    graphic.mainRenderer = AddLooks(animator, FigureDetail::Match);
    graphic.refereeFlag = AddLinesmanFlag(animator);

    // The values follow the order of the struct's members. Of the three ball points, the first two
    // share the object in the hands and the third is at the feet. AddHandGoals and AddPlayerLabel
    // also do their work here, in that order.
    return {model,           animator,
            dribbleAnimator, {ballInHands, ballInHands, ballAtFeet},
            headLook,        AddHandGoals(model, ballInHands),
            graphic,         AddPlayerLabel(body)};
}

void RegisterFootballer() {
    RegisterFootballerLooks();
    RegisterPlayerLabel();
    // Only the menu figure becomes a template here; the match figure is added to a body that its
    // caller supplies.
    RegisterTemplate("MenuFootballer", BuildMenuFootballer);
}

} // namespace Velmora::Content
