// A round blot on the ground, straight beneath its mesh.
#include "Common.glsl"

uniform float _Base;
uniform float _Gain;
uniform float _Power;
uniform float _ConstantPower; // set by the time of day

varying vec2 vFromCentre;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vFromCentre = aUv * 2.0 - 1.0;
    gl_Position = ToClip(vec3(world.x, 0.0, world.z));
}
#else
void main() {
    float inside = max(1.0 - dot(vFromCentre, vFromCentre), 0.0);
    float strength = min((_Base + _Power * _Gain) * _ConstantPower, 0.8);
    fragColor = vec4(0.0, 0.02, 0.04, 1.0) * (inside * inside * strength);
}
#endif
