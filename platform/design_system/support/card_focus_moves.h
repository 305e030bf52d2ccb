#pragma once

#include <Qt>

#include <functional>
#include <optional>

namespace nuvra::design {

// One painted button (hit area) of one card row.
struct CardFocusSpot {
    int row = -1;
    int area = -1;
    bool operator==(const CardFocusSpot&) const = default;
};

// What a key asks of the focus ring. `left` and `right` are as seen on
// screen; reading order follows the card's areas, mirrored right to left.
enum class CardFocusMove { next, previous, left, right, up, down, first, last };

// The move a key press asks for: Tab and Backtab, the arrows, Home and End.
std::optional<CardFocusMove> cardFocusMoveFor(int key, Qt::KeyboardModifiers modifiers);
// Enter, Return, Space and Select press the focused area.
bool isCardActivationKey(int key, Qt::KeyboardModifiers modifiers);

// Where the ring goes from `from` (none: not placed yet) over `rowCount`
// rows, row r having `areaCount(r)` areas. Rows without areas are skipped.
// Tab and Backtab run through the areas in reading order and answer none
// past either end, so focus leaves the list; arrows and Home/End stop at
// the ends. Up and down keep the area's position, clamped to the row.
std::optional<CardFocusSpot> movedCardFocus(std::optional<CardFocusSpot> from, CardFocusMove move, Qt::LayoutDirection direction,
                                            int rowCount, const std::function<int(int row)>& areaCount);

// `spot` kept inside the rows and areas there are now; none when no row has an area.
std::optional<CardFocusSpot> clampedCardFocus(CardFocusSpot spot, int rowCount, const std::function<int(int row)>& areaCount);

}  // namespace nuvra::design
