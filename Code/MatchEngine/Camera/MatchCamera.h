#pragma once

#include <string>

#include "Platform/Core/DataNode.h"

namespace Velmora::MatchEngine::Cameras {

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 0; ///< Vertical, in degrees.
};

/// One way of filming the match.
class MatchCamera {
public:
    virtual ~MatchCamera() = default;

    std::string cameraName;

    const std::string& CameraName() const { return cameraName; }
    /// Where the camera would like to be while it follows that point.
    virtual CameraPose Behave(float deltaTime, Vector3 targetPosition) = 0;
};

} // namespace Velmora::MatchEngine::Cameras
