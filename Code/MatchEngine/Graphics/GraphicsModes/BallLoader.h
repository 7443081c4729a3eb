#pragma once

#include "Code/Utilities/SerializableAssetCollection.h"

namespace Velmora::MatchEngine::Graphics::GraphicsModes {

/// Gives the match ball its model.
class BallLoader : public Tracked {
public:
    Ref<SceneObject> activeBall;
    int activeBallType = 0;
    /// The keys run from 0 without a gap.
    SerializableAssetCollection<int, ObjectTemplate> balls;

    void Read(const DataNode& node) { node.Require("balls", balls); }

    Task<> LoadBall(int ballType, Ref<SceneObject> holder);
    Task<> LoadRandomBall();
    void UnloadBall();
};

} // namespace Velmora::MatchEngine::Graphics::GraphicsModes
