#include "Common.glsl"

varying vec2 vUv;
varying vec4 vTint;
varying float vFog;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vUv = aUv + _MainTexOffset.xy;
    vFog = Fog(world);
    vTint = Premultiplied(aColor * _Color * vec4(Lighting(world, WorldNormal()) * (1.0 - vFog), 1.0));
    gl_Position = ToClip(world);
}
#else
void main() {
    fragColor = texture(_MainTex, vUv) * vTint;
    fragColor.rgb += _FogColor.rgb * (vFog * fragColor.a);
}
#endif
