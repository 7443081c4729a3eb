#pragma once

#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

/// Places the active children that have a RectTransform, at the end of every frame.
class LayoutGroup : public Component {
public:
    Vector2 padding;
    /// Sizes its own rectangle to hold them all, as the content of a scroll view does.
    bool fitToContent = false;

    virtual void Arrange() = 0;

protected:
    void OnEnable() override { Arrange(); }
    /// Good until the next call.
    std::span<RectTransform* const> Members();

private:
    void OnLateFrame() override { Arrange(); }

    std::vector<RectTransform*> gathered; ///< Kept so that a frame allocates nothing.
};

/// One after another, left to right or top to bottom. Each keeps its size, and its anchors across the line.
class RowLayout : public LayoutGroup {
public:
    bool vertical = false;
    float spacing = 0;
    /// Where they gather when there is room to spare: 0 at the start, 0.5 in the middle, 1 at the end.
    float alignment = 0;

    void Arrange() override;
};

/// Equal cells from the top left, row by row.
class GridLayout : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing;
    /// The cells in a row; in a column when `byColumns`.
    int lineLength = 1;
    /// Fills column after column, for a grid that scrolls sideways.
    bool byColumns = false;

    void Arrange() override;
};

} // namespace Velmora
