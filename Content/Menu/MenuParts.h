#pragma once

#include "Content/Interface/Kit.h"
#include "Scripts/NoxSoccerPlayer.h"
#include "Scripts/UI/ChoiceButton.h"
#include "Scripts/UI/NoxUICanvasMainMenu.h"

namespace Velmora::Content {

void AddStartScreen(Ui::Node parent, NoxUICanvasMainMenu& menu);
void AddTeamSelection(Ui::Node parent, NoxUICanvasMainMenu& menu);
void AddFormationPicker(Ui::Node parent);
void AddMatchSettings(Ui::Node parent, NoxUICanvasMainMenu& menu);
void BuildLanguageChooser(SceneObject& root);
void BuildConfiguration(SceneObject& root);

/// Calls a member of a component, for as long as that exists.
template <class Target, class Base>
void Wire(Signal<>& signal, Target& target, void (Base::*action)()) {
    signal.Add(target, [&target, action] { (target.*action)(); });
}

/// Turns an object into a tile that fills its cell of a list. Add its contents, then call MakeChoice.
Image& Tile(SceneObject& object);
/// The accent's frame, hidden until a tile is chosen.
SceneObject& ChosenFrame(Image& tile, bool washed = true);
/// Makes a tile clickable, and frames it when it is the choice among its siblings.
void MakeChoice(Image& tile, ChoiceButton& choice);

/// A picture of one lit footballer, who fills its height. `turn` is in degrees from facing the viewer; every studio
/// needs a `booth` number of its own, so that no camera sees another's figure.
NoxSoccerPlayer& AddStudio(Ui::Node picture, int booth, float turn);

} // namespace Velmora::Content
