// Fills the screen above the horizon, behind everything. Its colours follow from the fog and the sun, so one sky serves every time of day.
#include "Common.glsl"

varying vec3 vRay;

#ifdef VERTEX
vec3 RayThrough(vec2 screen) {
    vec4 point = inverse(_ViewProjection) * vec4(screen, 0.9, 1.0);
    return point.xyz / point.w - _Eye.xyz;
}

void main() {
    vec2 corner = aPosition.xy * 2.0;
    float bottom = RayThrough(vec2(corner.x, -1.0)).y;
    float top = RayThrough(vec2(corner.x, 1.0)).y;
    float horizon = -bottom / max(top - bottom, 0.0001) * 2.0 - 1.0;
    corner.y = max(corner.y, horizon);
    vRay = RayThrough(corner);
    gl_Position = vec4(corner, 1.0, 1.0);
}
#else
void main() {
    vec3 ray = normalize(vRay);
    float height = max(ray.y, 0.0);
    float day = smoothstep(0.2, 0.7, _FogColor.g);
    vec3 zenith = mix(vec3(0.01, 0.02, 0.07), vec3(0.2, 0.47, 0.88), day);
    vec3 color = mix(_FogColor.rgb, zenith, 1.0 - exp(-height * 5.0));

    vec2 cloud = texture(_MainTex, ray.xz / (height + 0.16) * 0.17 + _Time * 0.0012).rg;
    vec3 cloudColor = mix(_FogColor.rgb, vec3(1.0), 0.05 + 0.6 * day) * (1.05 - 0.2 * cloud.g);
    fragColor = vec4(mix(color, cloudColor, cloud.r * smoothstep(0.0, 0.1, height) * 0.92), 1.0);
}
#endif
