// The pitch. It fills most of the screen, so each quality adds only what it can pay for.
#include "Common.glsl"

uniform vec4 _Mowing; // the width of the bands in x and z, then their contrast
uniform sampler2D _Dirt;
uniform float _SHADER_LAYER_COUNT; // 2 to 18: how deep the grass looks from close by

varying vec2 vGround;
varying vec2 vDirtUv;
varying vec3 vColor;

const float GrainMetres = 7.0;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vGround = world.xz;
    vDirtUv = aUv;
    vColor = mix(aColor.rgb * Lighting(world, aNormal), _FogColor.rgb, Fog(world));
    gl_Position = ToClip(world);
}
#else
// -1 or 1 for each of the two directions, with a soft seam between the bands.
vec2 MownBands() {
    vec2 wave = (abs(fract(vGround / _Mowing.xy * 0.5 + 0.25) - 0.5) - 0.25) * _Mowing.xy * 2.0;
    return clamp(wave / (fwidth(vGround) + 0.06), -1.0, 1.0);
}

void main() {
    float grain = texture(_MainTex, vGround / GrainMetres, -0.6).r - 0.5;
#if QUALITY >= 4
    float depth = 0.6 + _SHADER_LAYER_COUNT / 90.0;
    grain = grain * 0.8 + (texture(_MainTex, vGround * (3.3 / GrainMetres), -0.6).r - 0.5) * depth;
#endif
    float shade = dot(MownBands(), _Mowing.zw) + grain * 0.6;
    vec3 color = vColor * (1.0 + shade * vec3(1.35, 1.0, 0.8));
#if QUALITY >= 1
    vec4 dirt = texture(_Dirt, vDirtUv);
    color = color * (1.0 - dirt.a) + dirt.rgb * (vColor.g * 1.8 + grain);
#endif
    fragColor = vec4(color, 1.0);
}
#endif
