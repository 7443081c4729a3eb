// Every shader is compiled twice, once with VERTEX defined. QUALITY is the graphics quality, 0 to 4.
// SPOT_COUNT is the number of floodlights that shine: software renderers pay for a branch even when it is not taken.
// Colours are written already multiplied by their alpha.
#ifndef COMMON_GLSL
#define COMMON_GLSL

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#else
#define varying in
out vec4 fragColor;
#endif

uniform mat4 _Model;
uniform mat4 _ViewProjection;
uniform vec4 _Eye;
uniform float _Time;

uniform sampler2D _MainTex;
uniform vec4 _MainTexOffset;
uniform vec4 _Color;

uniform vec4 _Ambient;
uniform vec4 _TowardSun;
uniform vec4 _SunColor;
uniform vec4 _FogColor;
uniform vec4 _FogRange; // start, 1 / depth

uniform vec4 _SpotPosition0, _SpotPosition1, _SpotPosition2, _SpotPosition3;     // w: 1 / range
uniform vec4 _SpotDirection0, _SpotDirection1, _SpotDirection2, _SpotDirection3; // w: cosine of the cone's edge
uniform vec4 _SpotColor0, _SpotColor1, _SpotColor2, _SpotColor3;

#ifdef VERTEX
vec3 WorldPosition() {
    return (_Model * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(_Model) * aNormal);
}

vec4 ToClip(vec3 world) {
    return _ViewProjection * vec4(world, 1.0);
}
#endif

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

// Light wraps a little past the edge of a form, which keeps small figures readable.
float Facing(vec3 normal, vec3 towardLight) {
    return max(dot(normal, towardLight) * 0.85 + 0.15, 0.0);
}

vec3 Spot(vec3 world, vec3 normal, vec4 position, vec4 direction, vec4 color) {
    vec3 offset = position.xyz - world;
    float reach = length(offset);
    vec3 toward = offset / reach;
    float cone = smoothstep(direction.w, mix(direction.w, 1.0, 0.8), -dot(toward, direction.xyz));
    float fade = max(1.0 - reach * position.w, 0.0);
    return color.rgb * (Facing(normal, toward) * cone * fade);
}

// All the light that falls on a surface. Call it for each vertex: it is too dear for each pixel.
vec3 Lighting(vec3 world, vec3 normal) {
    vec3 light = _Ambient.rgb * (0.86 + 0.2 * normal.y) + _SunColor.rgb * Facing(normal, _TowardSun.xyz);
#if SPOT_COUNT > 0
    light += Spot(world, normal, _SpotPosition0, _SpotDirection0, _SpotColor0);
#endif
#if SPOT_COUNT > 1
    light += Spot(world, normal, _SpotPosition1, _SpotDirection1, _SpotColor1);
#endif
#if SPOT_COUNT > 2
    light += Spot(world, normal, _SpotPosition2, _SpotDirection2, _SpotColor2);
#endif
#if SPOT_COUNT > 3
    light += Spot(world, normal, _SpotPosition3, _SpotDirection3, _SpotColor3);
#endif
    return light;
}

// How much of a point the fog hides, 0 to 1.
float Fog(vec3 world) {
    return clamp((distance(world, _Eye.xyz) - _FogRange.x) * _FogRange.y, 0.0, 1.0);
}
#endif
