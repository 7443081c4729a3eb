#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Animation/Locomotion.h"

namespace Velmora {

/// Parameters, states and transitions are known by the hash of their bare names. Given the hash of a prefix, this
/// is the hash of the two joined.
constexpr int AnimatorHash(std::string_view name, int prefix = static_cast<int>(2166136261U)) {
    auto hash = static_cast<std::uint32_t>(prefix); // FNV-1a
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

/// What animators of one kind share: a skeleton, parameters, and layers of states. Its parts refer to one another by
/// their places in these lists.
struct AnimatorGraph {
    static constexpr int None = -1;
    static constexpr int AnyState = -1;

    enum class ParameterKind { Float, Bool, Trigger };

    struct Parameter {
        int name = 0;
        ParameterKind kind = ParameterKind::Float;
        float initial = 0;
    };

    struct State {
        int name = 0;
        std::shared_ptr<const AnimationClip> clip; ///< Without one, the locomotion or the layer below shows.
        BoneMask bones = AllBones;                 ///< The same goes for the bones outside this.
        int speedParameter = None;                 ///< A float that multiplies the clip's pace.
    };

    struct Transition {
        int from = AnyState;
        int to = 0;
        float duration = 0;   ///< Of the cross-fade, in seconds.
        int parameter = None; ///< A trigger or a bool. Without one it starts so as to end with the clip.
        bool when = true;     ///< The value that the bool must have.
        int name = 0;
    };

    struct Layer {
        std::vector<State> states; ///< It starts in the first.
        std::vector<Transition> transitions;
        float weight = 1;
    };

    /// The place of a parameter, or None.
    int FindParameter(int name) const {
        for (std::size_t index = 0; index < parameters.size(); ++index)
            if (parameters[index].name == name)
                return static_cast<int>(index);
        return None;
    }

    Skeleton skeleton;
    std::vector<Parameter> parameters;
    std::optional<Locomotion> locomotion; ///< Lies under the first layer; without it the rest pose does.
    std::vector<Layer> layers;
    bool staggered = false; ///< Each animator starts at its own point of the first clips, so that no two move as one.
};

} // namespace Velmora
