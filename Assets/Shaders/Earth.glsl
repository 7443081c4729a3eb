// Level ground beyond the pitch: vertex colours, roughened by a grain that is laid over the world.
#include "Common.glsl"

varying vec2 vUv;
varying vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vUv = world.xz / 7.0;
    vColor = mix(aColor.rgb * Lighting(world, aNormal), _FogColor.rgb, Fog(world));
    gl_Position = ToClip(world);
}
#else
void main() {
    fragColor = vec4(vColor * (0.78 + 0.44 * texture(_MainTex, vUv).r), 1.0);
}
#endif
