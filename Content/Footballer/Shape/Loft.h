#pragma once

#include <optional>

#include "Content/Footballer/Motion/FootballerSkeleton.h"
#include "Platform/Core/DataNode.h"
#include "Platform/Rendering/MeshBuilder.h"

namespace Velmora::Content {

enum class FigureDetail { Match, Menu };

/// A limb or a garment: a skin stretched over rings that are stacked along its own y axis, the highest first.
/// Its texture is two flat views of it, one from the front and one from the back.
class Loft {
public:
    void Read(const DataNode& data);

    /// The texture's side is given in millimetres. A loft that is for the other detail adds nothing.
    void AddTo(MeshBuilder& mesh, FigureDetail detail, float textureSize) const;

    /// A point of the smooth surface in the loft's own space, at a height and at degrees round from the front.
    Vector3 PointAt(float along, float degrees) const;
    float Top() const { return along.Evaluate(0); }
    Vector3 Origin() const { return origin; }

private:
    struct Binding {
        HumanBone bone{};
        HumanBone second{};
        float secondShare = 0;
    };

    struct Bump {
        Vector2 centre;
        Vector2 radii;
        float height = 0;
    };

    void ReadRings(const DataNode& data);
    void AddHalves(MeshBuilder& mesh, BodySide side, Vector3 shift, int fineness, float textureSize) const;
    /// `ring` counts from 0 and may lie between two.
    Vector3 OnRing(float ring, float degrees) const;
    float BumpHeight(Vector2 at) const;
    BoneWeights WeightsAt(float ring, BodySide side) const;

    std::optional<FigureDetail> only;
    bool paired = false;
    int sides = 0;
    int refinement = 3;   ///< How many times finer it is in the menu.
    float squareness = 2; ///< 2 is an ellipse.
    Vector3 origin;
    Vector3 tilt;
    std::vector<Vector3> copies{Vector3{}};
    std::optional<Vector2> frontView; ///< Without views it takes the colour of the texture's top right corner.
    Vector2 backView;
    AnimationCurve shade = AnimationCurve::Constant(1);
    std::vector<Bump> bumps;
    std::vector<Binding> bindings;
    AnimationCurve along, centreX, centreZ, halfWidth, front, back; ///< By ring.
};

} // namespace Velmora::Content
