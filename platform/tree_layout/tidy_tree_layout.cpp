/*
 * Turns a parent-indexed list of sized boxes into a drawing in two passes over arrays indexed by
 * node. The constructor builds the child lists; the first pass then works bottom-up and gives each
 * node a centre relative to its siblings and a modifier for its descendants. The second pass works
 * top-down, sums the modifiers into absolute centres and sets the vertical place by level. It must
 * wait for the first, since a subtree can still be pushed right long after its own nodes were
 * placed. Shifts accumulate in the arrays, so one object serves one run.
 */
#include "platform/tree_layout/tidy_tree_layout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace nuvra {

namespace {

// Walker's positioning with Buchheim's linear-time threads, ancestors and
// deferred shifts. Node n (one past the input) is a zero-sized virtual root
// over the real roots, so a forest is one tree; it is not drawn.
class TidyTree {
public:
    TidyTree(const std::vector<TidyTreeNode>& nodes, const TidyTreeSettings& settings)
        : nodes_(nodes), settings_(settings), count_(int(nodes.size())) {
        const int all = count_ + 1;
        children_.resize(all);
        for (int i = 0; i < count_; ++i) {
            const int parent = nodes[i].parent;
            // Only the range is checked. A node naming itself or closing a cycle passes, but no
            // walk from the virtual root reaches it.
            if (parent < -1 || parent >= count_) throw std::invalid_argument("tree node parent out of range");
            children_[parent < 0 ? count_ : parent].push_back(i);
        }
        parent_.assign(all, -1);
        number_.assign(all, 0);
        for (int p = 0; p < all; ++p) {
            for (int k = 0; k < int(children_[p].size()); ++k) {
                parent_[children_[p][k]] = p;
                number_[children_[p][k]] = k;
            }
        }
        prelim_.assign(all, 0);
        mod_.assign(all, 0);
        shift_.assign(all, 0);
        change_.assign(all, 0);
        thread_.assign(all, -1);
        ancestor_.resize(all);
        for (int i = 0; i < all; ++i) ancestor_[i] = i;
        defaultAncestor_.assign(all, -1);
    }

    std::vector<QRectF> run() {
        firstWalk();
        return secondWalk();
    }

private:
    double width(int v) const { return v == count_ ? 0.0 : nodes_[v].size.width(); }
    bool isLeaf(int v) const { return children_[v].empty(); }
    int leftSibling(int v) const { return number_[v] > 0 ? children_[parent_[v]][number_[v] - 1] : -1; }
    int leftmostSibling(int v) const { return children_[parent_[v]].front(); }
    // The next node down the left contour: the first child or, for a leaf, its thread, which links
    // to where the contour goes on. -1 ends the contour.
    int nextLeft(int v) const { return isLeaf(v) ? thread_[v] : children_[v].front(); }
    int nextRight(int v) const { return isLeaf(v) ? thread_[v] : children_[v].back(); }

    // Between the centres of two neighbouring boxes on one level.
    double distance(int left, int right, bool siblings) const {
        return (width(left) + width(right)) / 2 + (siblings ? settings_.siblingSeparation : settings_.subtreeSeparation);
    }

    // Post-order over the virtual root: each node is placed after its
    // subtree, then pushed clear of its left siblings' subtrees.
    void firstWalk() {
        std::vector<std::pair<int, int>> stack{{count_, 0}};
        while (!stack.empty()) {
            auto& [v, next] = stack.back();
            if (next < int(children_[v].size())) {
                // After the increment, next is 1 exactly for the first child. push_back may
                // reallocate the stack and leave v and next dangling, so neither is used after it.
                const int child = children_[v][next++];
                if (next == 1) defaultAncestor_[v] = child;
                stack.push_back({child, 0});
                continue;
            }
            const int node = v;
            stack.pop_back();
            place(node);
            if (parent_[node] >= 0) apportion(node);
        }
    }

    // Two leaf children of width 100 with a separation of 28 get 0 and 50 + 50 + 28 = 128; their
    // parent, if it has no left sibling, gets the midpoint 64.
    void place(int v) {
        const int left = leftSibling(v);
        if (isLeaf(v)) {
            prelim_[v] = left >= 0 ? prelim_[left] + distance(left, v, true) : 0;
            return;
        }
        executeShifts(v);
        const double midpoint = (prelim_[children_[v].front()] + prelim_[children_[v].back()]) / 2;
        if (left >= 0) {
            prelim_[v] = prelim_[left] + distance(left, v, true);
            // The children stand around their own midpoint; the modifier carries them under v's
            // actual centre.
            mod_[v] = prelim_[v] - midpoint;
        } else {
            prelim_[v] = midpoint;
        }
    }

    // Walks down the facing edges of v's subtree (vir) and of those to its left (vil), with vor
    // and vol on the far edges. The four sums hold the modifiers gathered on the way, so prelim_
    // plus sum compares nodes under different parents.
    void apportion(int v) {
        const int w = leftSibling(v);
        if (w < 0) return;
        int& defaultAncestor = defaultAncestor_[parent_[v]];
        int vir = v, vor = v, vil = w, vol = leftmostSibling(v);
        double sir = mod_[vir], sor = mod_[vor], sil = mod_[vil], sol = mod_[vol];
        while (nextRight(vil) >= 0 && nextLeft(vir) >= 0) {
            vil = nextRight(vil);
            vir = nextLeft(vir);
            vol = nextLeft(vol);
            vor = nextRight(vor);
            ancestor_[vor] = v;
            // With facing boxes 50 wide at 0 and 38 and a separation of 36, shift is 0 - 38 + 50 +
            // 36 = 48.
            const double shift = (prelim_[vil] + sil) - (prelim_[vir] + sir) + distance(vil, vir, false);
            if (shift > 0) {
                moveSubtree(ancestorOf(vil, v, defaultAncestor), v, shift);
                // moveSubtree() raised v's modifier, which these two sums already include in its
                // old value.
                sir += shift;
                sor += shift;
            }
            sil += mod_[vil];
            sir += mod_[vir];
            sol += mod_[vol];
            sor += mod_[vor];
        }
        // The left side is deeper: a thread continues v's right edge into it for later siblings,
        // and the modifier makes up the difference between the two sums.
        if (nextRight(vil) >= 0 && nextRight(vor) < 0) {
            thread_[vor] = nextRight(vil);
            mod_[vor] += sil - sor;
        }
        if (nextLeft(vir) >= 0 && nextLeft(vol) < 0) {
            thread_[vol] = nextLeft(vir);
            mod_[vol] += sir - sol;
            defaultAncestor = v;
        }
    }

    // An ancestor entry may be left from a deeper level; it counts only if it is a sibling of v.
    int ancestorOf(int vil, int v, int defaultAncestor) const {
        const int candidate = ancestor_[vil];
        return parent_[candidate] == parent_[v] ? candidate : defaultAncestor;
    }

    // Moves wr at once and records how the gap is spread over the siblings between. wl stands left
    // of wr, so the divisor is at least 1.
    void moveSubtree(int wl, int wr, double shift) {
        const double subtrees = number_[wr] - number_[wl];
        change_[wr] -= shift / subtrees;
        shift_[wr] += shift;
        change_[wl] += shift / subtrees;
        prelim_[wr] += shift;
        mod_[wr] += shift;
    }

    // Applies the recorded spreading in one sweep from the right. If the third of three children
    // moved by 30, the middle one gets 15 here and the first 0.
    void executeShifts(int v) {
        double shift = 0, change = 0;
        for (auto it = children_[v].rbegin(); it != children_[v].rend(); ++it) {
            prelim_[*it] += shift;
            mod_[*it] += shift;
            change += change_[*it];
            shift += shift_[*it] + change;
        }
    }

    // Pre-order: absolute centres from the accumulated modifiers, then boxes
    // with each level below the tallest box of the level above.
    std::vector<QRectF> secondWalk() {
        std::vector<double> centre(count_ + 1, 0);
        std::vector<int> depth(count_ + 1, -1);
        std::vector<double> levelHeight;
        std::vector<std::pair<int, double>> stack{{count_, 0.0}};
        while (!stack.empty()) {
            const auto [v, m] = stack.back();
            stack.pop_back();
            centre[v] = prelim_[v] + m;
            if (v != count_) {
                // The parent left the stack before this node was pushed, so its depth is known.
                depth[v] = parent_[v] == count_ ? 0 : depth[parent_[v]] + 1;
                if (int(levelHeight.size()) <= depth[v]) levelHeight.resize(depth[v] + 1, 0);
                levelHeight[depth[v]] = std::max(levelHeight[depth[v]], nodes_[v].size.height());
            }
            for (const int child : children_[v]) stack.push_back({child, m + mod_[v]});
        }
        std::vector<double> levelTop(levelHeight.size(), 0);
        for (size_t d = 1; d < levelHeight.size(); ++d)
            levelTop[d] = levelTop[d - 1] + levelHeight[d - 1] + settings_.levelSeparation;
        double minLeft = std::numeric_limits<double>::infinity();
        // Nodes in a cycle kept depth -1 and must not affect the left edge.
        for (int v = 0; v < count_; ++v) {
            if (depth[v] >= 0) minLeft = std::min(minLeft, centre[v] - width(v) / 2);
        }
        std::vector<QRectF> boxes(count_);
        for (int v = 0; v < count_; ++v) {
            if (depth[v] < 0) continue;
            boxes[v] = QRectF(QPointF(centre[v] - width(v) / 2 - minLeft, levelTop[depth[v]]), nodes_[v].size);
        }
        return boxes;
    }

    // References to the caller's arguments, which must outlive this object.
    const std::vector<TidyTreeNode>& nodes_;
    const TidyTreeSettings& settings_;
    const int count_;
    std::vector<std::vector<int>> children_;
    std::vector<int> parent_, number_, thread_, ancestor_, defaultAncestor_;
    std::vector<double> prelim_, mod_, shift_, change_;
};

}  // namespace

std::vector<QRectF> layoutTidyTree(const std::vector<TidyTreeNode>& nodes, const TidyTreeSettings& settings) {
    if (nodes.empty()) return {};
    return TidyTree(nodes, settings).run();
}

}  // namespace nuvra
