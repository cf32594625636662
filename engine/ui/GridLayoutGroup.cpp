/*
 * Sizes and places children in a grid of equal cells. One part reports the minimum and preferred
 * size per axis, the other derives how many cells fit the current rect and positions the children
 * along one axis per call. Both work from the child count, the constraint and the rect, and a
 * flexible grid's height depends on its width, so the width must be settled before the vertical
 * axis is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::Calculate(int axis, float& min, float& preferred, float& flexible) const {
    const int n = int(rectChildren().size());
    const int count = Mathf::Max(1, constraintCount);
    flexible = -1;
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minCols = prefCols = CeilDiv(n, count);
        } else {
            minCols = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns.
            prefCols = int(std::ceil(std::sqrt(float(n))));
        }
        // The stride counts one gap too many, so one spacing comes off: 3 columns of 100 with
        // spacing 10 take 330 - 10 = 320, plus padding.
        min = float(padding.horizontal()) + (cellSize.x + spacing.x) * float(minCols) - spacing.x;
        preferred =
            float(padding.horizontal()) + (cellSize.x + spacing.x) * float(prefCols) - spacing.x;
        return;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        const float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having no gap after it: a width of 320
        // gives 330.001 / 110, so 3 columns. The 0.001 keeps rounding errors from losing a column
        // that fits exactly.
        const int cols = Mathf::Max(
            1, int(std::floor((width - float(padding.horizontal()) + spacing.x + 0.001f) /
                              (cellSize.x + spacing.x))));
        rows = CeilDiv(n, cols);
    }
    min = preferred =
        float(padding.vertical()) + (cellSize.y + spacing.y) * float(rows) - spacing.y;
}

void GridLayoutGroup::CellCounts(int n, int& x, int& y) const {
    const Vector2 size = rectTransform()->rect().size();
    const int count = Mathf::Max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        x = count;
        y = n > 0 ? CeilDiv(n, count) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        y = count;
        x = n > 0 ? CeilDiv(n, count) : 1;
    } else {
        x = cellSize.x + spacing.x <= 0
                ? INT_MAX
                : Mathf::Max(
                      1,
                      int(std::floor((size.x - float(padding.horizontal()) + spacing.x + 0.001f) /
                                     (cellSize.x + spacing.x))));
        y = cellSize.y + spacing.y <= 0
                ? INT_MAX
                : Mathf::Max(
                      1, int(std::floor((size.y - float(padding.vertical()) + spacing.y + 0.001f) /
                                        (cellSize.y + spacing.y))));
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto kids = rectChildren();
    const int n = int(kids.size());
    if (n == 0) return;
    int cellsX, cellsY;
    CellCounts(n, cellsX, cellsY);
    // Relies on the order of the Corner values: the remainder tells left from right, the quotient
    // upper from lower.
    const int cornerX = int(startCorner) % 2;
    const int cornerY = int(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        actualX = Mathf::Clamp(cellsX, 1, n);
        actualY = Mathf::Clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, n);
        actualX = Mathf::Clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    // The space the occupied cells really take, not the whole capacity, so alignment works on the
    // visible block.
    const Vector2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                           float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
    const float start = GetStartOffset(axis, required[axis]);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Filling from the right or the bottom mirrors the index: with 3 columns, child 3 is at
        // column 0 of row 1 and moves to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        const int p = axis == 0 ? px : py;
        SetChildAlongAxis(kids[size_t(i)], axis,
                          start + (cellSize[axis] + spacing[axis]) * float(p), cellSize[axis]);
    }
}

}  // namespace engine
