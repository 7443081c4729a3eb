// Glossy, and never as dark as its surroundings: the eye must find it at once.
#include "Common.glsl"

varying vec2 vUv;
varying vec3 vLight;
varying vec3 vNormal;
varying vec3 vHalfway;

const float SmallestShareOfScreen = 0.0135;
const float LargestGrowth = 1.65;

#ifdef VERTEX
// From afar the ball is drawn larger than life, and raised so that it still rests on the grass.
vec3 GrownPosition() {
    vec3 centre = _Model[3].xyz;
    float radius = length(aPosition);
    float zoom = length(transpose(_ViewProjection)[1].xyz);
    float growth = clamp(SmallestShareOfScreen * ToClip(centre).w / (radius * zoom), 1.0, LargestGrowth);
    return centre + (WorldPosition() - centre) * growth + vec3(0.0, radius * (growth - 1.0), 0.0);
}

void main() {
    vec3 world = GrownPosition();
    vUv = aUv;
    vNormal = WorldNormal();
    vLight = Lighting(world, vNormal) * 0.7 + 0.28;
    vHalfway = normalize(_TowardSun.xyz + normalize(_Eye.xyz - world));
    gl_Position = ToClip(world);
}
#else
void main() {
    float gloss = pow(max(dot(normalize(vNormal), vHalfway), 0.0), 40.0) * 0.3;
    fragColor = vec4(texture(_MainTex, vUv).rgb * vLight + gloss, 1.0);
}
#endif
