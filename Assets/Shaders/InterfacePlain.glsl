// Panels and bars have no picture, and cover too much of the screen to read a white one.
#include "InterfaceCommon.glsl"

#ifndef VERTEX
void main() {
    fragColor = vTint;
}
#endif
