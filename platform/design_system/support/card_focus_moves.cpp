/*
 * Works out keyboard focus over rows that each have a number of areas, without touching widgets. A
 * key becomes a move, the old spot is fitted to the present rows, and the move yields the new
 * spot. Rows without areas are skipped, and an empty result means there is no spot to go to.
 */
#include "platform/design_system/support/card_focus_moves.h"

#include <algorithm>

namespace nuvra::design {

namespace {

// The nearest row from `row` (inclusive) in steps of `step` that has areas; -1 when none.
int rowWithAreas(int row, int step, int rowCount, const std::function<int(int)>& areaCount) {
    // A start outside the rows gives -1 at once, so callers may pass the row before the first or
    // after the last.
    for (; row >= 0 && row < rowCount; row += step)
        if (areaCount(row) > 0) return row;
    return -1;
}

std::optional<CardFocusSpot> firstSpot(int rowCount, const std::function<int(int)>& areaCount) {
    const int row = rowWithAreas(0, 1, rowCount, areaCount);
    if (row < 0) return std::nullopt;
    return CardFocusSpot{row, 0};
}

std::optional<CardFocusSpot> lastSpot(int rowCount, const std::function<int(int)>& areaCount) {
    const int row = rowWithAreas(rowCount - 1, -1, rowCount, areaCount);
    if (row < 0) return std::nullopt;
    return CardFocusSpot{row, areaCount(row) - 1};
}

// One step in reading order; none past either end.
std::optional<CardFocusSpot> stepped(CardFocusSpot from, bool forward, int rowCount, const std::function<int(int)>& areaCount) {
    // With area counts 2, 0 and 3, a step forward from row 0, area 1 skips the empty row and lands
    // on row 2, area 0; a step back from there returns to row 0, area 1.
    if (forward && from.area + 1 < areaCount(from.row)) return CardFocusSpot{from.row, from.area + 1};
    if (!forward && from.area > 0) return CardFocusSpot{from.row, from.area - 1};
    const int row = rowWithAreas(from.row + (forward ? 1 : -1), forward ? 1 : -1, rowCount, areaCount);
    if (row < 0) return std::nullopt;
    return CardFocusSpot{row, forward ? 0 : areaCount(row) - 1};
}

}  // namespace

std::optional<CardFocusMove> cardFocusMoveFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is ignored so keypad arrows work too. Shift is set aside because it turns
    // Tab into a backward move.
    const Qt::KeyboardModifiers relevant = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (relevant != Qt::NoModifier) return std::nullopt;
    switch (key) {
    case Qt::Key_Tab: return (modifiers & Qt::ShiftModifier) ? CardFocusMove::previous : CardFocusMove::next;
    // Qt usually reports Shift+Tab as this key.
    case Qt::Key_Backtab: return CardFocusMove::previous;
    default: break;
    }
    if (modifiers & Qt::ShiftModifier) return std::nullopt;
    switch (key) {
    case Qt::Key_Left: return CardFocusMove::left;
    case Qt::Key_Right: return CardFocusMove::right;
    case Qt::Key_Up: return CardFocusMove::up;
    case Qt::Key_Down: return CardFocusMove::down;
    case Qt::Key_Home: return CardFocusMove::first;
    case Qt::Key_End: return CardFocusMove::last;
    default: return std::nullopt;
    }
}

bool isCardActivationKey(int key, Qt::KeyboardModifiers modifiers) {
    // Shift is not ignored here, so Shift+Enter does not activate. The keypad flag is, because the
    // keypad's Enter carries it.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

std::optional<CardFocusSpot> clampedCardFocus(CardFocusSpot spot, int rowCount, const std::function<int(int row)>& areaCount) {
    if (rowCount <= 0) return std::nullopt;
    // The early return above keeps the upper bound at 0 or more, which std::clamp needs.
    int row = std::clamp(spot.row, 0, rowCount - 1);
    if (areaCount(row) <= 0) {
        // Rows further down are preferred over rows above. With counts 2, 0 and 0, a spot at row
        // 2, area 5 finds nothing below, goes up to row 0 and is clamped to area 1.
        const int after = rowWithAreas(row, 1, rowCount, areaCount);
        row = after >= 0 ? after : rowWithAreas(row, -1, rowCount, areaCount);
        if (row < 0) return std::nullopt;
    }
    return CardFocusSpot{row, std::clamp(spot.area, 0, areaCount(row) - 1)};
}

std::optional<CardFocusSpot> movedCardFocus(std::optional<CardFocusSpot> from, CardFocusMove move, Qt::LayoutDirection direction,
                                            int rowCount, const std::function<int(int row)>& areaCount) {
    // The rows may have changed since the spot was stored. If none has areas left, the spot
    // becomes empty and is handled like having no focus.
    if (from) from = clampedCardFocus(*from, rowCount, areaCount);
    const bool rtl = direction == Qt::RightToLeft;
    if (move == CardFocusMove::left)
        move = rtl ? CardFocusMove::right : CardFocusMove::left;
    else if (move == CardFocusMove::right)
        move = rtl ? CardFocusMove::left : CardFocusMove::right;
    // Now `left` means back in reading order and `right` forward.
    switch (move) {
    case CardFocusMove::first: return firstSpot(rowCount, areaCount);
    case CardFocusMove::last: return lastSpot(rowCount, areaCount);
    case CardFocusMove::next: return from ? stepped(*from, true, rowCount, areaCount) : firstSpot(rowCount, areaCount);
    case CardFocusMove::previous: return from ? stepped(*from, false, rowCount, areaCount) : lastSpot(rowCount, areaCount);
    case CardFocusMove::right:
    case CardFocusMove::left: {
        if (!from) return firstSpot(rowCount, areaCount);
        const auto to = stepped(*from, move == CardFocusMove::right, rowCount, areaCount);
        // Arrows stay on the spot at either end, whereas next and previous return nothing there.
        return to ? to : from;
    }
    case CardFocusMove::up:
    case CardFocusMove::down: {
        if (!from) return firstSpot(rowCount, areaCount);
        const int step = move == CardFocusMove::down ? 1 : -1;
        const int row = rowWithAreas(from->row + step, step, rowCount, areaCount);
        if (row < 0) return from;
        // Keeps the area where it can: from area 3 into a row with 2 areas gives area 1. The wider
        // position is not remembered for the next move.
        return CardFocusSpot{row, std::min(from->area, areaCount(row) - 1)};
    }
    }
    return from;
}

}  // namespace nuvra::design
