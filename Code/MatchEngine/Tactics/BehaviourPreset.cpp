/*
 * Copies tactical values from a data node over those the preset already holds. Fields the node
 * leaves out stay as they are, which lets ManagerTactics read several nodes into one preset as
 * layers.
 */
#include "Code/MatchEngine/Tactics/BehaviourPreset.h"

namespace Velmora::MatchEngine::Tactics {

void BehaviourPreset::Read(const DataNode& node) {
    node.Override("DefenceAttackSlider", DefenceAttackSlider);
    node.Override("DefenceAttackSliderAddByBallProgress", DefenceAttackSliderAddByBallProgress);
    node.Override("HorizontalSuppress", HorizontalSuppress);
    node.Override("VerticalSuppress", VerticalSuppress);
    node.Override("StayCloseToBallVertically", StayCloseToBallVertically);
    node.Override("PlayCloseToBallByBallProgressCurve", PlayCloseToBallByBallProgressCurve);
    node.Override("howManyPlayersWillChaseTheBall", howManyPlayersWillChaseTheBall);
    node.Override("MarkOpponentByBallProgress", MarkOpponentByBallProgress);
    // The keys from here on spell "Supress" with one p, unlike "HorizontalSuppress" above. Data
    // must use each key exactly as written here.
    node.Override("HorizontalSupressWhenGoingForward", HorizontalSupressWhenGoingForward);
    node.Override("HorizontalSupressGoingForwardCurve", HorizontalSupressGoingForwardCurve);
    node.Override("HorizontalSupressWhenGoingDefense", HorizontalSupressWhenGoingDefense);
    node.Override("HorizontalSupressGoingDefenseCurve", HorizontalSupressGoingDefenseCurve);
}

} // namespace Velmora::MatchEngine::Tactics
