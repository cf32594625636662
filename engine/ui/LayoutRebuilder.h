#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a UI tree: horizontally for the whole tree (fitters, then groups, parents
// before children), then vertically, so heights can depend on the widths just set.
class LayoutRebuilder {
public:
    static void RebuildTree(RectTransform* root);
    static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }
};

}  // namespace engine
