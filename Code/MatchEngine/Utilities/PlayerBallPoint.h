#pragma once

#include "Platform/Core/Enum.h"
#include "Platform/Scene/SceneObject.h"

#include <array>

namespace Velmora::MatchEngine::Utilities {

/// The places on a footballer's model at which he carries the ball.
class PlayerBallPoint : public Component {
public:
    enum class Situation {
        GK,      ///< In a keeper's hands.
        ThrowIn, ///< Over the head.
        Normal,  ///< At the feet.
    };

    Vector3 GetPosition(Situation situation) const { return ballPoints[ToInt(situation)]->Position(); }
    Quaternion GetRotation(Situation situation) const { return ballPoints[ToInt(situation)]->Rotation(); }

    std::array<Ref<SceneObject>, 3> ballPoints; ///< By situation.
};

} // namespace Velmora::MatchEngine::Utilities

namespace Velmora::MatchEngine {
using Utilities::PlayerBallPoint;
}
