// A goal net. aUv is in metres along the cords, and aColor.a is the slack.
#include "Common.glsl"

uniform vec4 _BallPosition;
uniform float _NetsFactor; // rises to 1 when a goal is scored

varying vec2 vCells;
varying vec3 vColor;

const float CellMetres = 0.16;
const float CordShare = 0.11;

#ifdef VERTEX
float Bulge(vec3 world) {
    float reach = distance(world, _BallPosition.xyz);
    float pocket = 0.45 * exp(-reach * reach * 0.9);
    float ripple = 0.13 * sin(reach * 3.5 - _Time * 9.0) * exp(-reach * 0.35);
    float breeze = 0.02 * sin(world.z * 1.1 + world.y * 1.7 + _Time * 1.3);
    return (pocket + ripple) * _NetsFactor + breeze;
}

void main() {
    vec3 world = WorldPosition();
    world += WorldNormal() * (Bulge(world) * aColor.a);
    vCells = aUv / CellMetres;
    vColor = min(Lighting(world, vec3(0.0, 1.0, 0.0)) * 0.92, 1.0);
    gl_Position = ToClip(world);
}
#else
// How much cord lies between the net's edge and a point.
vec2 CordUpTo(vec2 cells) {
    return floor(cells) * CordShare + min(fract(cells), CordShare);
}

void main() {
    vec2 pixel = fwidth(vCells) * 1.2 + 0.001;
    vec2 cord = (CordUpTo(vCells + pixel * 0.5) - CordUpTo(vCells - pixel * 0.5)) / pixel;
    fragColor = vec4(vColor, 1.0) * (cord.x + cord.y - cord.x * cord.y);
}
#endif
