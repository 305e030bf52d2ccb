#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace nuvra {

struct TidyTreeSettings {
    double siblingSeparation = 28;  // between boxes with the same parent
    double subtreeSeparation = 36;  // between boxes of neighbouring subtrees
    double levelSeparation = 60;    // between the deepest box of a level and the next level
};

// One box of the tree: its measured size and the index of its parent (-1 for
// a root). Children keep the order of their indexes.
struct TidyTreeNode {
    QSizeF size;
    int parent = -1;
};

// Top-to-bottom tidy layout (Buchheim-Walker): parents centred over their
// first and last child, no overlaps, a mirrored tree drawn mirrored, linear
// time. Several roots are laid out side by side. Gives each node's box, the
// whole drawing starting at (0, 0); a node that no root reaches (a parent
// cycle) gets a null rectangle. Throws std::invalid_argument for a parent
// index outside the list.
std::vector<QRectF> layoutTidyTree(const std::vector<TidyTreeNode>& nodes, const TidyTreeSettings& settings = {});

}  // namespace nuvra
