/*
 * Loads from a data node which clips and animations matter when the ball is struck, along with the
 * block times and height limits.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallHitAnimations.h"

namespace Velmora::MatchEngine::EngineOptions {

void EngineOptions_BallHitAnimations::Read(const DataNode& data) {
    data.Require("AnimSettings", AnimSettings);
    data.Require("BlockBehavioursWhenThisClipsAreaPlaying", BlockBehavioursWhenThisClipsAreaPlaying);
    data.Require("BallHitActionBlockers", BallHitActionBlockers);
    data.Override("BlockForVolley", BlockForVolley);
    data.Override("BlockForHeader", BlockForHeader);
    data.Override("BlockForGroundHeader", BlockForGroundHeader);
    data.Override("Header_VelMulti", Header_VelMulti);
    // The heights are read independently, so data that changes one must keep their order in mind:
    // the defaults run 1.1 for the ground header, then 1.5 and 1.75 for the volley.
    data.Override("BALL_HEIGHT_VOLLEY_END", BALL_HEIGHT_VOLLEY_END);
    data.Override("BALL_HEIGHT_VOLLEY_START", BALL_HEIGHT_VOLLEY_START);
    data.Override("BALL_HEIGHT_GROUND_HEADER_UNTIL", BALL_HEIGHT_GROUND_HEADER_UNTIL);
    data.Override("SPECIAL_BALL_HIT_TIME_OFFSET", SPECIAL_BALL_HIT_TIME_OFFSET);
}

} // namespace Velmora::MatchEngine::EngineOptions
