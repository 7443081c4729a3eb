#pragma once

#include "Content/Grounds/Perimeter.h"

// What more than one ground is furnished with.
namespace Velmora::Content {

/// Level ground between a perimeter and the turf, in the grain of grass or of cinders.
void AddApron(SceneObject& ground, const Perimeter& rim, Color color);

/// Two team benches under shelters, behind the far boards.
void AddDugouts(SceneObject& ground, Color seats);

/// Photographers behind the goal lines, and stewards along the far side of `rim`.
void AddMatchStaff(SceneObject& ground, const Perimeter& rim);

/// A mast with a bank of lamps at `lamps`, turned to the pitch. `size` is the width of the bank.
void AddFloodlightMast(SceneObject& ground, Vector3 lamps, float size);

/// Land out to the horizon from the back of `rim`, closed by a range of hills.
void AddLandscape(SceneObject& ground, const Perimeter& rim, float fromOutward, Color land, Color hills, float height);

} // namespace Velmora::Content
