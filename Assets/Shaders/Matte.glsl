// Lit, with vertex colours alone: the cheapest solid surface.
#include "Common.glsl"

varying vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = mix(aColor.rgb * _Color.rgb * Lighting(world, WorldNormal()), _FogColor.rgb, Fog(world));
    gl_Position = ToClip(world);
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
