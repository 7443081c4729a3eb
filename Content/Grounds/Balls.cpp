/*
 * Paints balls from functions that give a colour for a direction, so a pattern needn't know how
 * the texture is laid out. PaintBall turns each texel into a unit direction and asks the design;
 * RegisterBall puts the result on an ellipsoid in a template under "Balls/". The shadow is a
 * separate flat object, added by its own call.
 */
#include "Content/Grounds/Balls.h"

#include "Content/Grounds/Decals.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {
namespace {

/// The colour of a ball in a direction from its centre.
using Design = Color (*)(Vector3 direction);

constexpr Color Leather = Color::Hex(0xFFFFFF);
constexpr Color Ink = Color::Hex(0x161A26);
constexpr float Golden = 1.618034F;
constexpr float ShadowSize = 0.62F;

/// 0 before the edge and 1 after it, smooth over about a pixel.
float Past(float edge, float value) {
    constexpr float Softness = 0.015F;
    return glm::smoothstep(edge - Softness, edge + Softness, value);
}

/// How squarely a direction meets the nearest of the twelve or twenty faces that `normal` stands for.
float NearestFace(Vector3 direction, Vector3 normal) {
    // Taking absolutes folds the sign variants together and the three rotations of n cover the
    // axes, so `normal` must have no negative parts. The result is a cosine, 1 at a face's centre.
    const Vector3 d = glm::abs(direction);
    const Vector3 n = Normalized(normal);
    return std::max({Dot(d, n), Dot(d, {n.y, n.z, n.x}), Dot(d, {n.z, n.x, n.y})});
}

Color Classic(Vector3 direction) {
    constexpr float PentagonNearness = 0.974F;
    // The factor 0.974 shrinks the pentagons against the hexagons; ink goes where the pentagon
    // still wins.
    const float pentagon = NearestFace(direction, {0, 1, Golden}) * PentagonNearness;
    const float hexagon = std::max(NearestFace(direction, {1, 1, 1}), NearestFace(direction, {0, Golden, 1 / Golden}));
    return Lerp(Leather, Ink, Past(0, (pentagon - hexagon) * 3));
}

Color Comet(Vector3 direction) {
    // The factor 1 - y * y flattens the three waves toward the poles, where the angle round the
    // ball is undefined.
    const float wave =
        direction.y - 0.42F * std::sin(3 * std::atan2(direction.z, direction.x)) * (1 - direction.y * direction.y);
    const Color band = Lerp(Color::Hex(0x1650E0), Color::Hex(0xFF3D5A), Past(0, wave));
    // White within 0.05 of the wave and beyond 0.24, coloured between them: 0.1 is red and -0.1 is
    // blue.
    return Lerp(Lerp(Leather, band, Past(0.05F, std::abs(wave))), Leather, Past(0.24F, std::abs(wave)));
}

Color Orbit(Vector3 direction) {
    // Rounding can lift the cosine just over 1, where acos gives NaN.
    const float angle = std::acos(std::min(NearestFace(direction, {1, 0, 0}), 1.0F));
    const Color ringed = Lerp(Color::Hex(0xF5B81E), Ink, Past(0.3F, angle));
    return Lerp(Lerp(Leather, ringed, Past(0.18F, angle)), Leather, Past(0.42F, angle));
}

Color Ember(Vector3 direction) {
    // On a unit sphere x * y * z peaks at 0.192, so flame reaches 0.96 at most. Where the product
    // is negative the ball stays yellow.
    const float flame = direction.x * direction.y * direction.z * 5;
    return Lerp(Lerp(Color::Hex(0xFFF23C), Color::Hex(0xFF5A1E), Past(0.35F, flame)), Color::Hex(0x3A1C8C),
                Past(0.65F, flame));
}

Bitmap PaintBall(Design design) {
    return Bitmap::Paint(256, 128, [design](float u, float v) {
        const float ring = std::sin(v * Pi);
        return design({ring * std::cos(2 * Pi * u), std::cos(v * Pi), ring * std::sin(2 * Pi * u)});
    });
}

void RegisterBall(const std::string& name, Design design) {
    RegisterTemplate("Balls/" + name, [design](SceneObject& ball) {
        const MaterialPtr leather =
            Solid("Ball", std::make_shared<Texture>([design] { return PaintBall(design); }, Tiled));
        ball.Add<MeshRenderer>(
            Model([](MeshBuilder& mesh) { mesh.AddEllipsoid({}, Vector3(PitchLayout::BallRadius), 18, 12); }), leather);
    });
}

} // namespace

void RegisterBalls() {
    RegisterBall("Classic", Classic);
    RegisterBall("Comet", Comet);
    RegisterBall("Orbit", Orbit);
    RegisterBall("Ember", Ember);
}

MeshRenderer& AddBallShadow(SceneObject& parent) {
    // It never fades out: it is how a player judges where a high ball is.
    return AddScenery(parent, "BallShadow", SoftShadow(0.7F, 0.9F),
                      [](MeshBuilder& mesh) { AddLying(mesh, {}, Vector2(ShadowSize)); });
}

} // namespace Velmora::Content
