#pragma once

#include "Content/Grounds/Perimeter.h"

namespace Velmora::Content {

/// One tier of seats.
struct Terrace {
    static constexpr float AisleWidth = 1.1F;

    Perimeter perimeter;
    /// The foot of the first row, and the step from row to row: outward and up.
    Vector2 front;
    Vector2 step{0.85F, 0.48F};
    int rows = 1;
    Color seats;
    Color concrete;
    /// The wall below the first row reaches this far down, and hides its feet.
    float wallDrop = 0;
    Color wall;
    /// How much daylight reaches the first row and the last.
    Vector2 daylight{1, 1};

    Vector2 Row(float row) const { return front + step * row; }
    Vector2 Back() const { return Row(static_cast<float>(rows)); }
    /// The top of the front wall.
    Vector2 Parapet() const { return front + Vector2(-0.5F, 0.55F); }
    /// Whether steps run up from that station, to its right.
    static bool HasAisle(std::size_t station) { return station % 3 == 0; }
};

/// The seats, steps and front wall of a tier, without its people.
void AddTerrace(SceneObject& ground, const Terrace& terrace);

/// Closes both ends of a tier that does not go all the way round, from its seats to the ground.
void ModelEndWalls(MeshBuilder& mesh, const Terrace& terrace);

} // namespace Velmora::Content
