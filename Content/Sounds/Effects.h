#pragma once

#include "Content/Sounds/Track.h"

// The short sounds, each written onto an empty track. Every call gives another take.
namespace Velmora::Content::Sounds {

// The ball (BallSounds.cpp)
void Touch(Track& track);
void Pass(Track& track);
void Chip(Track& track);
void LongBall(Track& track);
void Shot(Track& track);
void Catch(Track& track);
void Throw(Track& track);
void Net(Track& track);
void SideNetting(Track& track);
void Post(Track& track);

// Bodies (BodySounds.cpp)
void Bump(Track& track);
void Slide(Track& track);
void Fall(Track& track);

// The referee (WhistleSounds.cpp)
void ShortWhistle(Track& track);
void LongWhistle(Track& track);
void FinalWhistle(Track& track);

// Menus (InterfaceSounds.cpp)
void Tick(Track& track);
void Confirm(Track& track);
void SweepIn(Track& track);
void SweepOut(Track& track);

} // namespace Velmora::Content::Sounds
