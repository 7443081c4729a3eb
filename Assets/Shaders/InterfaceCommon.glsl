// The vertex stage of every interface shader. Add a fragment stage under #ifndef VERTEX.
#include "Common.glsl"

varying vec2 vUv;
varying vec4 vTint; // multiplied by its alpha

#ifdef VERTEX
void main() {
    vUv = aUv;
    vTint = Premultiplied(aColor * _Color);
    gl_Position = ToClip(aPosition);
}
#endif
