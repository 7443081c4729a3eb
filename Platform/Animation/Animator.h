#pragma once

#include <string_view>

#include "Platform/Animation/LayerPlayback.h"
#include "Platform/Core/Signal.h"
#include "Platform/Rendering/PoseSource.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Where a human figure looks and reaches, in the world. A weight of 0 leaves the clips alone.
struct IKGoals {
    struct Hand {
        Vector3 position; ///< Of the wrist.
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    Vector3 lookAtPosition;
    float lookAtWeight = 0;
    Hand leftHand;
    Hand rightHand;
};

/// A component beside an animator that has a say in its inverse-kinematics pass. The pass runs only when the whole pose
/// is wanted, which is for drawing: it must change nothing but the goals.
class IIKSource {
public:
    virtual ~IIKSource() = default;
    virtual void OnAnimatorIK(IKGoals& goals) const = 0;
};

/// Plays a graph on scaled time. Each frame only its clocks move; a pose is worked out when something reads it.
class Animator final : public Component, public PoseSource {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> sharedGraph);

    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }
    int ParameterCount() const { return static_cast<int>(values.size()); }

    /// A parameter that the graph lacks takes nothing and reads as 0.
    void SetFloat(int name, float value);
    float GetFloat(int name) const;
    void SetBool(int name, bool value);
    bool GetBool(int name) const { return GetFloat(name) != 0; }
    /// Triggers are taken at the next animation step, in the order they were set.
    void SetTrigger(int name);
    void SetLayerWeight(int layer, float weight);

    /// The hash of the state's bare name. A state is current from the moment that it starts to fade in.
    int CurrentStateHash(int layer) const { return layers[layer].StateName(); }
    /// The hash of the running transition's name, or 0.
    int CurrentTransitionHash(int layer) const { return layers[layer].TransitionName(); }

    /// A quick read of one bone in the world, the same whether or not anything is drawn. It is exact within one clip
    /// and close during a blend, and takes no account of look and hand goals.
    BonePose BoneInWorld(BoneIndex bone) const;
    Vector3 BonePosition(BoneIndex bone) const { return BoneInWorld(bone).position; }

    /// Makes a child of this object follow a bone wherever states move it. It is inactive while the bone's scale is 0.
    void Attach(BoneIndex bone, SceneObject& child);
    /// Thickens or thins the skin about a bone, and moves no joint.
    void SetBoneScale(BoneIndex bone, Vector3 scale);
    Vector3 BoneScale(BoneIndex bone) const { return boneScales[bone]; }

    /// The whole pose in the model, goals included.
    Pose ModelPose() const;
    /// For each bone, from the model at rest to the model as posed. Worked out once for each step that is drawn.
    std::span<const Matrix4> SkinMatrices() override;

    /// One step; AnimationSystem takes it every frame.
    void Advance(float deltaTime);

    /// Invoked with the name of each clip event as its time comes.
    Signal<std::string_view> onEvent;

private:
    struct Attachment {
        BoneIndex bone;
        Ref<SceneObject> object;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void TakeParameters();
    void AdvanceStride(float deltaTime);
    void PlaceAttachments() const;
    BonePose Sample(PoseSpace space, BoneIndex bone) const;
    void PlaceFoot(Pose& pose, BoneIndex thigh) const;
    void ApplyGoals(Pose& pose) const;

    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<float> values;
    std::vector<int> pendingTriggers;
    std::vector<LayerPlayback> layers;
    Stride stride;
    Vector3 lastPosition;
    Vector2 velocity;
    bool steered = true; ///< A bool, a trigger, a weight or a state has changed since the last step.
    bool still = false;
    std::vector<Attachment> attachments;
    std::vector<Vector3> boneScales;
    std::vector<Matrix4> skinMatrices;
    bool skinOutdated = true;
};

} // namespace Velmora
