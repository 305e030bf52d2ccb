#include "platform/tree_layout/tidy_tree_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

namespace nuvra {
namespace {

constexpr double kEps = 1e-6;

double centreX(const QRectF& box) { return box.left() + box.width() / 2; }

// Node i > 0 hangs under a random earlier node; sizes vary per node.
std::vector<TidyTreeNode> randomTree(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<TidyTreeNode> nodes(count);
    for (int i = 0; i < count; ++i) {
        nodes[i].size =
            QSizeF(std::uniform_int_distribution<int>(30, 200)(random), std::uniform_int_distribution<int>(20, 70)(random));
        if (i > 0) {
            // Bias towards recent nodes for deeper trees.
            const int low = std::max(0, i - std::uniform_int_distribution<int>(1, 12)(random));
            nodes[i].parent = std::uniform_int_distribution<int>(low, i - 1)(random);
        }
    }
    return nodes;
}

std::vector<std::vector<int>> childrenOf(const std::vector<TidyTreeNode>& nodes) {
    std::vector<std::vector<int>> children(nodes.size());
    for (int i = 0; i < int(nodes.size()); ++i) {
        if (nodes[i].parent >= 0) children[nodes[i].parent].push_back(i);
    }
    return children;
}

// The same tree with every node's children in reverse order; `mapped[i]` is
// node i's index in the mirror.
std::vector<TidyTreeNode> mirrored(const std::vector<TidyTreeNode>& nodes, std::vector<int>& mapped) {
    const auto children = childrenOf(nodes);
    std::vector<TidyTreeNode> out;
    mapped.assign(nodes.size(), -1);
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        mapped[v] = int(out.size());
        out.push_back({nodes[v].size, nodes[v].parent < 0 ? -1 : mapped[nodes[v].parent]});
        for (const int child : children[v]) stack.push_back(child);  // popped last-first: reversed order
    }
    // Children must keep index order per parent: a pre-order numbering does.
    return out;
}

TEST(TidyTreeLayout, SmallTreesTable) {
    const TidyTreeSettings s;
    // A root with two children of width 100: centres 128 apart, root centred.
    const auto three = layoutTidyTree({{QSizeF(80, 40), -1}, {QSizeF(100, 30), 0}, {QSizeF(100, 50), 0}}, s);
    EXPECT_EQ(three[1], QRectF(0, 100, 100, 30));
    EXPECT_EQ(three[2], QRectF(128, 100, 100, 50));
    EXPECT_DOUBLE_EQ(centreX(three[0]), (50 + 178) / 2.0);
    EXPECT_EQ(three[0].top(), 0);

    // Cousins keep the subtree separation.
    const auto cousins = layoutTidyTree(
        {{QSizeF(10, 10), -1}, {QSizeF(10, 10), 0}, {QSizeF(10, 10), 0}, {QSizeF(50, 10), 1}, {QSizeF(50, 10), 2}}, s);
    EXPECT_NEAR(cousins[4].left() - cousins[3].right(), s.subtreeSeparation, kEps);

    EXPECT_TRUE(layoutTidyTree({}, s).empty());
    EXPECT_EQ(layoutTidyTree({{QSizeF(40, 20), -1}}, s)[0], QRectF(0, 0, 40, 20));
    EXPECT_THROW(layoutTidyTree({{QSizeF(1, 1), 3}}, s), std::invalid_argument);

    // Two roots side by side; a two-node cycle is left unplaced.
    const auto forest = layoutTidyTree({{QSizeF(20, 20), -1}, {QSizeF(20, 20), -1}, {QSizeF(5, 5), 3}, {QSizeF(5, 5), 2}}, s);
    EXPECT_NEAR(forest[1].left() - forest[0].right(), s.siblingSeparation, kEps);
    EXPECT_TRUE(forest[2].isNull());
    EXPECT_TRUE(forest[3].isNull());
}

TEST(TidyTreeLayout, SeededRandomTreesKeepEveryRule) {
    const TidyTreeSettings s;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const auto nodes = randomTree(seed, 20 + int(seed) * 7);
        const auto boxes = layoutTidyTree(nodes, s);
        const auto children = childrenOf(nodes);

        // Levels: every node of one depth shares its top; the next level
        // starts the level separation below the tallest box.
        std::vector<int> depth(nodes.size(), 0);
        for (size_t i = 1; i < nodes.size(); ++i) depth[i] = depth[nodes[i].parent] + 1;
        std::map<int, std::vector<int>> levels;
        for (size_t i = 0; i < nodes.size(); ++i) levels[depth[i]].push_back(int(i));
        double expectedTop = 0;
        for (auto& [d, members] : levels) {
            double tallest = 0;
            for (const int v : members) {
                EXPECT_NEAR(boxes[v].top(), expectedTop, kEps);
                tallest = std::max(tallest, boxes[v].height());
            }
            expectedTop += tallest + s.levelSeparation;
            // Neighbours on a level: the sibling or subtree separation at least.
            std::sort(members.begin(), members.end(), [&](int a, int b) { return boxes[a].left() < boxes[b].left(); });
            for (size_t k = 1; k < members.size(); ++k) {
                const int a = members[k - 1], b = members[k];
                const double need = nodes[a].parent == nodes[b].parent ? s.siblingSeparation : s.subtreeSeparation;
                EXPECT_GE(boxes[b].left() - boxes[a].right(), need - kEps) << a << " " << b;
            }
        }
        // Parents centred over their first and last child; no overlaps at all.
        for (size_t v = 0; v < nodes.size(); ++v) {
            if (!children[v].empty()) {
                EXPECT_NEAR(centreX(boxes[v]), (centreX(boxes[children[v].front()]) + centreX(boxes[children[v].back()])) / 2,
                            kEps);
            }
            for (size_t w = v + 1; w < nodes.size(); ++w) EXPECT_FALSE(boxes[v].intersects(boxes[w])) << v << " " << w;
        }
        double minLeft = 1e18;
        for (const QRectF& box : boxes) minLeft = std::min(minLeft, box.left());
        EXPECT_NEAR(minLeft, 0, kEps);
    }
}

TEST(TidyTreeLayout, AMirroredTreeLaysOutMirrored) {
    for (unsigned seed = 100; seed < 130; ++seed) {
        SCOPED_TRACE(seed);
        const auto nodes = randomTree(seed, 60);
        std::vector<int> mapped;
        const auto mirror = mirrored(nodes, mapped);
        const auto boxes = layoutTidyTree(nodes);
        const auto mirrorBoxes = layoutTidyTree(mirror);
        double width = 0;
        for (const QRectF& box : boxes) width = std::max(width, box.right());
        for (size_t v = 0; v < nodes.size(); ++v) {
            const QRectF& m = mirrorBoxes[mapped[v]];
            EXPECT_NEAR(m.left(), width - boxes[v].right(), 1e-6) << v;
            EXPECT_NEAR(m.top(), boxes[v].top(), kEps) << v;
        }
    }
}

}  // namespace
}  // namespace nuvra
