/*
 * Moves between pages by keeping the current entry apart from the stack of earlier ones. push()
 * stacks the old current entry, goBack() takes the newest one back, and the other operations
 * replace or drop entries. The current entry can be empty after invalidateContext(), so callers
 * must check current() before using it.
 */
#include "platform/navigation/nuvra_navigation_history_controller.h"

namespace nuvra {

NuvraNavigationHistoryController::NuvraNavigationHistoryController(NuvraNavigationEntry initial, QObject* parent)
    : QObject(parent), current_(std::move(initial)) {}

bool NuvraNavigationHistoryController::push(const NuvraNavigationEntry& entry) {
    if (current_ && *current_ == entry) return false;
    if (current_) {
        // The oldest entries go first once the limit is passed. With no current entry there is
        // nothing to stack.
        stack_.append(*current_);
        while (stack_.size() > kMaximumDepth) stack_.removeFirst();
    }
    current_ = entry;
    emit changed();
    return true;
}

void NuvraNavigationHistoryController::replace(const NuvraNavigationEntry& entry) {
    if (current_ && *current_ == entry) return;
    current_ = entry;
    emit changed();
}

bool NuvraNavigationHistoryController::goBack() {
    if (stack_.isEmpty()) return false;
    // The entry being left is not kept, so there is no way forward again.
    current_ = stack_.takeLast();
    emit changed();
    return true;
}

void NuvraNavigationHistoryController::goHome(const NuvraNavigationEntry& entry) {
    stack_.clear();
    current_ = entry;
    emit changed();
}

void NuvraNavigationHistoryController::invalidateContext(const QString& contextKey) {
    // Stacked entries without a context are dropped, but a current entry without one stays, as the
    // test below requires a key.
    const auto removed =
        stack_.removeIf([&](const NuvraNavigationEntry& entry) { return !entry.contextKey || *entry.contextKey != contextKey; });
    bool currentCleared = false;
    if (current_ && current_->contextKey && *current_->contextKey != contextKey) {
        current_.reset();
        currentCleared = true;
    }
    // Both removals share one signal, sent when the state is final.
    if (removed > 0 || currentCleared) emit changed();
}

}  // namespace nuvra
