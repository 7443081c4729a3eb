#pragma once

#include "Code/Graphics/StadiumType.h"
#include "Code/Utilities/SerializableSceneCollection.h"

namespace Velmora::MatchEngine::Graphics::GraphicsModes {

using Velmora::Graphics::StadiumType;

/// Puts the stadium scene in place for a match, and takes it away afterwards.
class StadiumLoader {
public:
    SerializableSceneCollection<StadiumType> stadiums;

    void Read(const DataNode& node) { node.Require("stadiums", stadiums); }

    Task<> LoadStadium(StadiumType stadiumType) const {
        Log::Info("Load Stadium type {}", stadiumType);
        return stadiums.Load(stadiumType);
    }

    void Unload() const { stadiums.Unload(); }
};

} // namespace Velmora::MatchEngine::Graphics::GraphicsModes
