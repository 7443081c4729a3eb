#pragma once

#include "Platform/Core/Maths.h"

// Where a widget goes in its parent. From an edge, x and y count inwards; from the middle, right and up.
namespace Velmora::Content::Ui {

struct Box {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
};

inline Box Anchored(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

// clang-format off
inline Box TopLeft(float x, float y, float w, float h)     { return Anchored({0, 1},       {x, -y},  {w, h}); }
inline Box Top(float x, float y, float w, float h)         { return Anchored({0.5F, 1},    {x, -y},  {w, h}); }
inline Box TopRight(float x, float y, float w, float h)    { return Anchored({1, 1},       {-x, -y}, {w, h}); }
inline Box Left(float x, float y, float w, float h)        { return Anchored({0, 0.5F},    {x, y},   {w, h}); }
inline Box Center(float x, float y, float w, float h)      { return Anchored({0.5F, 0.5F}, {x, y},   {w, h}); }
inline Box Right(float x, float y, float w, float h)       { return Anchored({1, 0.5F},    {-x, y},  {w, h}); }
inline Box BottomLeft(float x, float y, float w, float h)  { return Anchored({0, 0},       {x, y},   {w, h}); }
inline Box Bottom(float x, float y, float w, float h)      { return Anchored({0.5F, 0},    {x, y},   {w, h}); }
inline Box BottomRight(float x, float y, float w, float h) { return Anchored({1, 0},       {-x, y},  {w, h}); }
// clang-format on

/// For a member of a row or grid, which does the placing.
inline Box Sized(float w, float h) {
    return Center(0, 0, w, h);
}

/// The whole parent, less a margin on each side.
inline Box Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {0.5F, 0.5F}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Box Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// As wide as the parent, less a margin on both sides.
inline Box TopStrip(float y, float h, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5F, 1}, {0, -y}, {-2 * margin, h}};
}
inline Box BottomStrip(float y, float h, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5F, 0}, {0, y}, {-2 * margin, h}};
}

/// As tall as the parent, less a margin above and below.
inline Box LeftStrip(float x, float w, float margin = 0) {
    return {{0, 0}, {0, 1}, {0, 0.5F}, {x, 0}, {w, -2 * margin}};
}
inline Box RightStrip(float x, float w, float margin = 0) {
    return {{1, 0}, {1, 1}, {1, 0.5F}, {-x, 0}, {w, -2 * margin}};
}

/// The same box on the other side of the parent, for screens with a side for each team.
inline Box Mirrored(Box box, bool mirror = true) {
    if (!mirror)
        return box;
    return {{1 - box.anchorMax.x, box.anchorMin.y},
            {1 - box.anchorMin.x, box.anchorMax.y},
            {1 - box.pivot.x, box.pivot.y},
            {-box.position.x, box.position.y},
            box.size};
}

} // namespace Velmora::Content::Ui
