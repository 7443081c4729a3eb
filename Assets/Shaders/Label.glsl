#include "Common.glsl"

// A sign that stands square to the screen over its object, and keeps its size however far away that is.
uniform vec4 _Place; // width, height and lift, as shares of the screen's height

varying vec2 vUv;

#ifdef VERTEX
void main() {
    mat4 rows = transpose(_ViewProjection);
    float heightOverWidth = length(rows[0].xyz) / length(rows[1].xyz);
    float pop = min(length(_Model[1].xyz), 1.0);
    vec2 corner = aPosition.xy * _Place.xy * pop + vec2(0.0, _Place.z);

    vUv = aUv;
    gl_Position = ToClip(_Model[3].xyz);
    gl_Position.xy += corner * vec2(heightOverWidth, 1.0) * 2.0 * gl_Position.w;
}
#else
void main() {
    fragColor = texture(_MainTex, vUv) * Premultiplied(_Color);
}
#endif
