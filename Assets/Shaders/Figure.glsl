#include "Common.glsl"

// People: lit at the vertices, with a sheen and a bright rim that lift them off the grass.
uniform float _Sheen;
uniform float _FakeClothPower; // grows with the wearer's speed, and makes his kit flutter

varying vec2 vUv;
varying vec4 vTint;
varying vec3 vAdded;

#ifdef VERTEX
void main() {
    vec3 normal = WorldNormal();
    vec3 world = WorldPosition();
    world += normal * (0.0005 * _FakeClothPower * sin(_Time * 19.0 + aUv.y * 70.0 + aUv.x * 45.0));

    vec3 toEye = normalize(_Eye.xyz - world);
    vec3 light = Lighting(world, normal);
    float facing = max(dot(normal, toEye), 0.0);
    float rim = pow(1.0 - facing, 3.0) * (0.6 + 0.4 * normal.y);
    float gleam = pow(max(dot(normal, normalize(toEye + _TowardSun.xyz)), 0.0), 14.0);
    float fog = Fog(world);

    vUv = aUv;
    vec3 fill = _Ambient.rgb * (0.22 * facing + 0.4 * rim);
    vTint = Premultiplied(aColor * _Color * vec4((light + fill) * (1.0 - fog), 1.0));
    vAdded = (_SunColor.rgb * (gleam * _Sheen) + light * (rim * 0.07) + _FogColor.rgb * fog) * vTint.a;
    gl_Position = ToClip(world);
}
#else
void main() {
    fragColor = texture(_MainTex, vUv) * vTint;
    fragColor.rgb += vAdded;
}
#endif
