// A mesh that its model matrix has pressed onto the ground.
#include "Common.glsl"

uniform float _Strength;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    fragColor = vec4(0.0, 0.03, 0.09, 1.0) * _Strength;
}
#endif
