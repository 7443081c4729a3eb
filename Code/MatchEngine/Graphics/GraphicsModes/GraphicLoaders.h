/*
 * Gathers the stadium and ball loaders and the match camera's layer mask in one shared settings
 * asset. Read passes each loader its own required node; the mask is not read there and keeps its
 * default unless code assigns it.
 */
#pragma once

#include "Code/MatchEngine/Graphics/GraphicsModes/BallLoader.h"
#include "Code/MatchEngine/Graphics/GraphicsModes/StadiumLoader.h"
#include "Code/Utilities/Layers.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::Graphics::GraphicsModes {

class GraphicLoaders : public SerializedSingletonScriptable<GraphicLoaders> {
public:
    StadiumLoader stadiumLoader;
    BallLoader ballLoader;
    /// What the main camera sees during a match.
    std::uint32_t renderLayer = ~Layers::Mask(Layers::UI, Layers::Decals, Layers::MenuModels);

    void Read(const DataNode& node) {
        node.Require("stadiumLoader", stadiumLoader);
        node.Require("ballLoader", ballLoader);
    }
};

} // namespace Velmora::MatchEngine::Graphics::GraphicsModes
