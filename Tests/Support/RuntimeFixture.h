#pragma once

#include <gmock/gmock.h>

#include "Platform/Scene/Runtime.h"
#include "Platform/Scene/SceneObject.h"
#include "Tests/Support/LogCapture.h"

namespace Velmora::Testing {

/// An empty runtime with no systems, stepped at 60 frames a second.
class RuntimeFixture : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0F / 60;

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            runtime.RunFrame(FrameTime);
    }

    /// Real seconds.
    void RunFor(float seconds) { RunFrames(RoundToInt(seconds / FrameTime)); }

    /// A component on an object of its own.
    template <class T, class... Args>
    static T& Spawn(Args&&... args) {
        return SceneObject::Create("Test").Add<T>(std::forward<Args>(args)...);
    }

    LogCapture log;
    Runtime runtime;
};

} // namespace Velmora::Testing
