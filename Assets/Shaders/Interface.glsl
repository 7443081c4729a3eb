#include "InterfaceCommon.glsl"

#ifndef VERTEX
void main() {
    fragColor = texture(_MainTex, vUv) * vTint;
}
#endif
