// A line on the ground. aUv.y is the distance from its middle in metres; each pixel takes its exact share of paint.
#include "Common.glsl"

varying float vOffset;
varying vec4 vColor;

const float HalfWidth = 0.06;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vOffset = aUv.y;
    vColor = Premultiplied(aColor * vec4(min(Lighting(world, aNormal) * vec3(0.9, 0.92, 0.86), 1.0), 0.94));
    gl_Position = ToClip(world);
}
#else
void main() {
    float pixel = max(fwidth(vOffset) * 1.1, 0.008);
    vec2 covered = clamp(vOffset + vec2(-0.5, 0.5) * pixel, -HalfWidth, HalfWidth);
    fragColor = vColor * ((covered.y - covered.x) / pixel);
}
#endif
