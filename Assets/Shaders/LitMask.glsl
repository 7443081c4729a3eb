// Two colours, divided by the red of a mask.
#include "Common.glsl"

uniform sampler2D _MaskTexture;
uniform vec4 _FirstColor;
uniform vec4 _SecondColor;

varying vec2 vUv;
varying vec3 vLight;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vUv = aUv;
    vLight = Lighting(world, WorldNormal());
    gl_Position = ToClip(world);
}
#else
void main() {
    fragColor = vec4(mix(_FirstColor.rgb, _SecondColor.rgb, texture(_MaskTexture, vUv).r) * vLight, 1.0);
}
#endif
