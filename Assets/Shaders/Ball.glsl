// Glossy, and never as dark as its surroundings: the eye must find it at once.
#include "Common.glsl"

varying vec2 vUv;
varying vec3 vLight;
varying vec3 vNormal;
varying vec3 vHalfway;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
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
