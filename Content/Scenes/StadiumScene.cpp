/*
 * Puts together a stadium scene: the ground first, then a root named after the scene with the
 * penalty avoider and the audio, and the match shell beside it.
 */
#include "Content/Scenes/StadiumScene.h"

#include "Content/Grounds/Ground.h"
#include "Content/Match/PitchLayout.h"
#include "Content/Shell/ShellScenes.h"
#include "Content/Sounds/SoundPlayers.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/NoxPenaltyAvoider.h"

namespace Velmora::Content {

namespace {

/// The margin is there because the ball is tested, while the free kick is given where its holder stood.
void AddPenaltyAvoider(SceneObject& root) {
    constexpr float Margin = 1.5F;
    constexpr float Height = 20;
    // The length of the pitch runs along x and its width along z. Were the area 16 deep, the box
    // would be 19 deep and centred 8 from the end, reaching 1.5 past the area both ways.
    const Vector3 size{PitchLayout::PenaltyAreaDepth + 2 * Margin, Height, PitchLayout::PenaltyAreaWidth + 2 * Margin};
    const float fromEnd = PitchLayout::PenaltyAreaDepth / 2;
    root.AddChild("PenaltyAvoider").Add<NoxPenaltyAvoider>().lstAvoiders = {
        {{fromEnd, 0, PitchLayout::Centre.z}, size},
        {{PitchLayout::Length - fromEnd, 0, PitchLayout::Centre.z}, size},
    };
}

Venue VenueOf(Nox_STATICS::SCENES stadium) {
    switch (stadium) {
    case Nox_STATICS::SCENES::SCENE_STADIUM_TRAINING: return Venue::TrainingGround;
    case Nox_STATICS::SCENES::SCENE_STADIUM_2: return Venue::Bowl;
    // SCENE_STADIUM_1 comes here, as would a scene that has no case of its own.
    default: return Venue::Arena;
    }
}

} // namespace

void BuildStadiumScene(Nox_STATICS::SCENES stadium) {
    AddGround(VenueOf(stadium));
    SceneObject& root = SceneObject::Create(ToString(stadium));
    AddPenaltyAvoider(root);
    AddMatchShell();
    AddStadiumAudio(root);
}

} // namespace Velmora::Content
