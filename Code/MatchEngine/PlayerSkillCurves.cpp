/*
 * Loads the eleven skill curves from a data node, each under a key spelled like its field, so a
 * key renamed here must be renamed in the data as well.
 */
#include "Code/MatchEngine/PlayerSkillCurves.h"

namespace Velmora::MatchEngine {

void PlayerSkillCurves::Read(const DataNode& data) {
    data.Require("SpeedCurve", SpeedCurve);
    data.Require("PassingCurve", PassingCurve);
    data.Require("ShootingCurve", ShootingCurve);
    data.Require("DribbleSpeedCurve", DribbleSpeedCurve);
    data.Require("AgilityCurve", AgilityCurve);
    data.Require("StrengthCurve", StrengthCurve);
    data.Require("TacklingCurve", TacklingCurve);
    data.Require("PositioningCurve", PositioningCurve);
    data.Require("ReactionCurve", ReactionCurve);
    data.Require("BallControlCurve", BallControlCurve);
    data.Require("JumpingCurve", JumpingCurve);
}

} // namespace Velmora::MatchEngine
