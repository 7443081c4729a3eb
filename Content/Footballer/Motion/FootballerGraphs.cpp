/*
 * Builds the animator graphs for a footballer in a match, a posing footballer, the ball he
 * dribbles and the label over him. The footballers' clips are baked from data files, the ball's
 * and the label's from small functions. States, parameters and bones refer to one another by
 * index, so the order in which they are pushed is part of the result. The public functions go
 * through one cache, which builds a graph at its first request and then hands out the same one.
 */
#include "Content/Footballer/Motion/FootballerGraphs.h"

#include "Code/MatchEngine/Players/PlayerController/PlayerAnimatorVariable.h"
#include "Code/MatchEngine/Players/PlayerUI.h"
#include "Content/Footballer/Motion/GaitMotion.h"
#include "Content/Footballer/Motion/KeyedMotion.h"
#include "Platform/Core/Resources.h"

namespace Velmora::Content {

namespace {

using Graph = AnimatorGraph;
using Kind = Graph::ParameterKind;
using Variable = MatchEngine::PlayerAnimatorVariable;
using enum Variable;

// The place of the state a layer falls back to: Locomotion, Slump or Hidden. Whatever stands first
// in a layer's states takes this role.
constexpr int FirstState = 0;
constexpr float FadeIntoAction = 0.08F;
constexpr float FadeOutOfAction = 0.2F;
constexpr float FadeBetweenPoses = 0.25F;
/// A stroll asks for a quarter of a player's pace, and must already move his feet in full.
constexpr float FullIntent = 0.15F;

/// A state that its trigger starts from any other, and that ends with its clip.
struct Action {
    // Names the data file, not the state, which is named after the trigger.
    std::string_view clip;
    Variable trigger;
    // Starts the same clip mirrored to the left. Left empty where one trigger covers the motion.
    std::optional<Variable> mirrored;
};

// States are numbered in this order, right before left. Locomotion is 0, so Pass_R becomes 1,
// Pass_L 2 and LongBall_R 3.
constexpr Action Actions[]{
    {"Pass", Pass_R, Pass_L},
    {"LongBall", LongBall_R, LongBall_L},
    {"Shoot", Shoot_R, Shoot_L},
    {"Header", Header_R, Header_L},
    {"GroundHeader", GroundHeader_R, GroundHeader_L},
    {"Volley", Volley_R, Volley_L},
    {"Throw", Throw_R, Throw_L},
    {"GKDegage", GKDegage_R, GKDegage_L},
    {"GKJump", GKJumpRight, GKJumpLeft},
    {"GKMiss", GKMiss},
    {"GKBallSave_Low", GKBallSave_Low},
    {"Tackling", Tackling},
    {"Tackled", Tackled},
    {"Struggle", Struggle},
    {"Spin", Spin},
};

DataNode ReadMotion(std::string_view name) {
    return Resources::ReadData(fmt::format("Animations/Footballer/{}", name));
}

// Reads and bakes the file anew at each call, so an action with two sides is read twice and gives
// two separate clips.
std::shared_ptr<const AnimationClip> Clip(std::string_view name, BodySide side = BodySide::Right) {
    return std::make_shared<AnimationClip>(ReadMotion(name).As<KeyedMotion>().Bake(side));
}

BoneMask UpperBody() {
    return FootballerSkeleton().Branch(HumanBone::Spine);
}

// Relies on the order of the enum: whatever is declared up to Agility is a float. A variable added
// after it becomes a trigger unless it is named among the bools below.
Kind KindOf(Variable variable) {
    if (variable <= Agility)
        return Kind::Float;
    return variable == IsHoldingBall || variable == ThrowInIdle || variable == IsHappy ? Kind::Bool : Kind::Trigger;
}

Locomotion ReadLocomotion() {
    const DataNode data = ReadMotion("Gaits");
    // The idle entry holds the name of another motion file, which is baked like any other clip.
    Locomotion locomotion{ToInt(Horizontal), ToInt(Vertical), ToInt(MoveSpeed), FullIntent,
                          Clip(data["idle"].As<std::string>())};
    for (const DataNode& gait : data["gaits"].Items())
        locomotion.gaits.push_back(gait.As<GaitMotion>().Bake());
    return locomotion;
}

/// Adds the state of a trigger or a bool, with the way into it from any other. Answers its place.
int AddState(Graph::Layer& layer, Variable variable, std::shared_ptr<const AnimationClip> clip, float fade) {
    // Taken before the push, so it is the index that the new state is about to get.
    const int state = static_cast<int>(layer.states.size());
    // A stumbling player is still carried along, so his legs keep running.
    layer.states.push_back({.name = AnimatorHash(EnumName(variable)),
                            .clip = std::move(clip),
                            .bones = variable == Struggle ? UpperBody() : AllBones,
                            .speedParameter = variable == Spin ? ToInt(Agility) : Graph::None});
    // No starting state is given, which lets the transition begin from any. The exit is left to
    // the caller, because actions and held poses end differently.
    layer.transitions.push_back({.to = state,
                                 .duration = fade,
                                 .parameter = ToInt(variable),
                                 .name = AnimatorHash(ToString(variable) + "Transition")});
    return state;
}

// Locomotion comes first and has no clip of its own; the graph's gaits move the legs there. The
// actions follow, and the throw-in pose is last.
Graph::Layer BaseLayer() {
    Graph::Layer layer{.states = {{.name = AnimatorHash("Locomotion")}}};
    const auto addAction = [&](Variable trigger, std::shared_ptr<const AnimationClip> clip) {
        const int state = AddState(layer, trigger, std::move(clip), FadeIntoAction);
        // Without a parameter nothing has to be set for the way back: the action fades to
        // Locomotion as its clip ends.
        layer.transitions.push_back({state, FirstState, FadeOutOfAction});
    };
    for (const Action& action : Actions) {
        addAction(action.trigger, Clip(action.clip));
        if (action.mirrored)
            addAction(*action.mirrored, Clip(action.clip, BodySide::Left));
    }
    // Kept out of the table because a bool holds this pose for as long as the thrower waits, where
    // an action ends by itself.
    const int throwIn = AddState(layer, ThrowInIdle, Clip("ThrowInIdle"), FadeIntoAction);
    // Leaves when the bool turns false, the opposite of the condition that led in.
    layer.transitions.push_back({throwIn, FirstState, FadeBetweenPoses, ToInt(ThrowInIdle), false});
    return layer;
}

// Both states are masked to the upper body, so the legs go on with the base layer. IsHappy starts
// at 0, which makes Slump the pose until it is set. The weight of 0 keeps the layer from showing
// until it is raised at run time.
Graph::Layer MoodLayer() {
    constexpr int Cheer = 1;
    return {.states = {{AnimatorHash("Slump"), Clip("Slump"), UpperBody()},
                       {AnimatorHash("Cheer"), Clip("Cheer"), UpperBody()}},
            .transitions = {{FirstState, Cheer, FadeIntoAction, ToInt(IsHappy), true},
                            {Cheer, FirstState, FadeIntoAction, ToInt(IsHappy), false}},
            .weight = 0};
}

// Layer order matters: the mood lies over the base layer and is addressed as layer 1.
Graph MakeMatchGraph() {
    Graph graph{.skeleton = FootballerSkeleton(),
                .locomotion = ReadLocomotion(),
                .layers = {BaseLayer(), MoodLayer()},
                .staggered = true};
    // Pushed in enum order, so a parameter's index equals ToInt of its variable, which the
    // transitions, Spin's speed and the locomotion count on. Agility starts at 1 because it scales
    // the speed of Spin, which would stand still at 0.
    for (const auto& [variable, name] : EnumMembers<Variable>().first(ToInt(ParameterCount)))
        graph.parameters.push_back({AnimatorHash(name), KindOf(variable), variable == Agility ? 1.0F : 0.0F});
    return graph;
}

// One state with no parameters or transitions, so the pose simply keeps playing.
Graph MakeMenuGraph() {
    return {.skeleton = FootballerSkeleton(),
            .layers = {{.states = {{AnimatorHash("Pose"), Clip("Pose")}}}},
            .staggered = true};
}

// The clip is measured in metres instead of seconds. Played at a speed in m/s, it advances by the
// distance rolled, so the ball's spin fits its travel at any pace.
Graph MakeDribbleGraph() {
    const DataNode data = ReadMotion("Dribble");
    const auto metres = data["metres"].As<float>();
    const auto turns = data["turns"].As<float>();
    const auto height = data["height"].As<float>();
    const auto ahead = data["ahead"].As<AnimationCurve>();

    Graph graph{.skeleton = {{{}}}, .parameters = {{AnimatorHash("Speed")}}};
    auto clip = std::make_shared<AnimationClip>(graph.skeleton, metres, [&](float rolled) {
        // With 4 metres and 3 turns, a ball that has rolled 2 metres is at 0.5 and has turned by
        // 540 degrees. The loop closes smoothly if the turns are whole and the ahead curve ends
        // where it began.
        const float progress = rolled / metres;
        return Pose{{BonePose{AngleAxis(360 * turns * progress, Axis::Right), {0, height, ahead.Evaluate(progress)}}}};
    });
    clip->loops = true;
    // Speed parameter 0 is the index of "Speed", the one parameter of this graph.
    graph.layers = {{.states = {{.name = AnimatorHash("Dribble"), .clip = clip, .speedParameter = 0}}}};
    return graph;
}

// Gives each bone a layer and a bool of its own, so the name and the offside mark can pop up and
// vanish independently.
Graph MakeLabelGraph() {
    constexpr int Shown = 1;
    constexpr float PopTime = 0.15F;
    Graph graph{.skeleton = {{{}, {}}}};
    // A still clip of length 0 that scales both bones; the state's mask then picks the one it is
    // for. Scale 0 hides the bone and 1 shows it at full size.
    const auto sized = [&](float scale) {
        return std::make_shared<AnimationClip>(graph.skeleton, 0, [scale](float) {
            return Pose{{BonePose{.scale = scale}, BonePose{.scale = scale}}};
        });
    };
    for (const BoneIndex bone : {NameBone, OffsideBone}) {
        // The bone's index also serves as the index of its parameter and as the value of its UI
        // variable. The three agree as long as the loop runs from 0 upward without gaps.
        graph.parameters.push_back(
            {AnimatorHash(EnumName(MatchEngine::PlayerUI::UIAnimatorVariable{bone.index})), Kind::Bool});
        graph.layers.push_back(
            {.states = {{AnimatorHash("Hidden"), sized(0), MaskOf(bone)},
                        {AnimatorHash("Shown"), sized(1), MaskOf(bone)}},
             .transitions = {{FirstState, Shown, PopTime, bone, true}, {Shown, FirstState, PopTime, bone, false}}});
    }
    return graph;
}

/// A graph never changes once it is baked, so one serves the whole process.
template <Graph (*Make)()>
std::shared_ptr<const Graph> Baked() {
    // Each Make gets its own static, since it is a template argument. The language runs the
    // initializer once, even if several threads ask at the same time.
    static const auto graph = std::make_shared<const Graph>(Make());
    return graph;
}

} // namespace

std::shared_ptr<const AnimatorGraph> MatchGraph() {
    return Baked<MakeMatchGraph>();
}

std::shared_ptr<const AnimatorGraph> MenuGraph() {
    return Baked<MakeMenuGraph>();
}

std::shared_ptr<const AnimatorGraph> DribbleGraph() {
    return Baked<MakeDribbleGraph>();
}

std::shared_ptr<const AnimatorGraph> LabelGraph() {
    return Baked<MakeLabelGraph>();
}

} // namespace Velmora::Content
