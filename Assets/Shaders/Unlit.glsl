#include "Common.glsl"

varying vec2 vUv;
varying vec4 vTint;

#ifdef VERTEX
void main() {
    vUv = aUv + _MainTexOffset.xy;
    vTint = Premultiplied(aColor * _Color);
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    fragColor = texture(_MainTex, vUv) * vTint;
}
#endif
