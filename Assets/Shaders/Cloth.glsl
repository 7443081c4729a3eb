// Flags and banners in the wind. aColor.a is how freely a vertex flies.
#include "Common.glsl"

varying vec2 vUv;
varying vec3 vLight;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    float phase = (world.x + world.z) * 2.2 + world.y - _Time * 4.0;
    vUv = aUv;
    vLight = aColor.rgb * Lighting(world, WorldNormal()) * (0.92 + 0.16 * cos(phase) * min(aColor.a * 3.0, 1.0));
    gl_Position = ToClip(world + vec3(0.06, 0.14, 0.22) * (sin(phase) * aColor.a));
}
#else
void main() {
    fragColor = vec4(texture(_MainTex, vUv).rgb * vLight, 1.0);
}
#endif
