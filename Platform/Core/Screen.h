#pragma once

#include "Platform/Core/Maths.h"

namespace Velmora {

/// The picture's size in pixels. Screen points have their origin at the bottom left, with y up.
class Screen {
public:
    static int Width() { return static_cast<int>(size.x); }
    static int Height() { return static_cast<int>(size.y); }
    static Vector2 Size() { return size; }
    static bool IsLandscape() { return size.x >= size.y; }
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea() { return safeArea; }

    /// For the window's backend. The safe area becomes the whole screen.
    static void Resize(int width, int height) {
        size = Vector2(std::max(width, 1), std::max(height, 1));
        safeArea = {{}, size};
    }

    static void SetSafeArea(Rect area) { safeArea = area; }

private:
    static inline Vector2 size{1280, 720};
    static inline Rect safeArea{{0, 0}, {1280, 720}};
};

} // namespace Velmora
