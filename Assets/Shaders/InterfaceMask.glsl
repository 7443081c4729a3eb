// The mask's red stands for the first colour, its green for the second, and its blue for white.
#include "InterfaceCommon.glsl"

#ifndef VERTEX
uniform sampler2D _MaskTexture;
uniform vec4 _FirstColor;
uniform vec4 _SecondColor;

void main() {
    vec4 mask = texture(_MaskTexture, vUv);
    fragColor = vec4(mask.r * _FirstColor.rgb + mask.g * _SecondColor.rgb + mask.b, mask.a) * vTint;
}
#endif
