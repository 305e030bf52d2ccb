/*
 * Runs two tables of cases, one over `movedCardFocus` and one over the two functions that classify
 * keys. A move case describes its list as plain button counts, which the test body wraps in the
 * `areaCount` callback, so no view or delegate is needed. An empty optional carries meaning on
 * both sides: as a start it is a ring not yet placed, as a result it is focus leaving the list. A
 * key case checks both classifiers on the same key, so a key that both moved and pressed would
 * show up.
 */
#include "platform/design_system/support/card_focus_moves.h"

#include <QList>

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using Move = CardFocusMove;
using Spot = std::optional<CardFocusSpot>;

// The name serves twice: as failure text and, with its punctuation replaced, as part of the test's
// name. An empty `expected` means the move must answer none, which is not the same as staying
// where the ring was.
struct MoveCase {
    const char* name;
    Qt::LayoutDirection direction;
    QList<int> areas;  // buttons per row
    Spot from;
    Move move;
    Spot expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `MoveCase`. Without it a failure prints the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CardFocusMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CardFocusMoves, LandsWhereReadingOrderSays) {
    const MoveCase& c = GetParam();
    // `value` answers 0 for a row outside the list, where `operator[]` would be out of bounds, so
    // a move that asks one row too far sees a row without buttons.
    const auto count = [&c](int row) { return c.areas.value(row); };
    const Spot to = movedCardFocus(c.from, c.move, c.direction, int(c.areas.size()), count);
    // Has to stop the test on a mismatch: the block below dereferences `expected` after testing
    // only `to`.
    ASSERT_EQ(to.has_value(), c.expected.has_value()) << c.name;
    if (to) {
        EXPECT_EQ(to->row, c.expected->row) << c.name;
        EXPECT_EQ(to->area, c.expected->area) << c.name;
    }
}

constexpr auto ltr = Qt::LeftToRight;
constexpr auto rtl = Qt::RightToLeft;
// The row lengths matter: the middle row is shorter than the first, so going down from area 4 has
// to clamp to area 1, and the last button of all is {2, 2}.
const QList<int> threeRows{5, 2, 3};

// Arrows also run on between rows. In the last case {5, 4} is first clamped to {1, 0}, the only
// button of the last row, and left then steps back to {0, 2}. Skipping works the same way for Tab:
// with counts {2, 0, 0, 1} the button after {0, 1} is {3, 0}. Right to left, left is the forward
// arrow, so it is the one that stops at {2, 2}.
INSTANTIATE_TEST_SUITE_P(
    Table, CardFocusMoves,
    ::testing::Values(
        MoveCase{"tab enters at the first button", ltr, threeRows, std::nullopt, Move::next, CardFocusSpot{0, 0}},
        MoveCase{"backtab enters at the last button", ltr, threeRows, std::nullopt, Move::previous, CardFocusSpot{2, 2}},
        MoveCase{"tab moves along the card", ltr, threeRows, CardFocusSpot{0, 1}, Move::next, CardFocusSpot{0, 2}},
        MoveCase{"tab runs on into the next card", ltr, threeRows, CardFocusSpot{0, 4}, Move::next, CardFocusSpot{1, 0}},
        MoveCase{"backtab runs back into the previous card", ltr, threeRows, CardFocusSpot{1, 0}, Move::previous,
                 CardFocusSpot{0, 4}},
        MoveCase{"tab past the last button leaves", ltr, threeRows, CardFocusSpot{2, 2}, Move::next, std::nullopt},
        MoveCase{"backtab before the first button leaves", rtl, threeRows, CardFocusSpot{0, 0}, Move::previous, std::nullopt},
        MoveCase{"tab is reading order right to left too", rtl, threeRows, CardFocusSpot{0, 1}, Move::next, CardFocusSpot{0, 2}},
        MoveCase{"right goes forward left to right", ltr, threeRows, CardFocusSpot{0, 1}, Move::right, CardFocusSpot{0, 2}},
        MoveCase{"right goes back right to left", rtl, threeRows, CardFocusSpot{0, 1}, Move::right, CardFocusSpot{0, 0}},
        MoveCase{"left goes forward right to left", rtl, threeRows, CardFocusSpot{0, 1}, Move::left, CardFocusSpot{0, 2}},
        MoveCase{"left goes back left to right", ltr, threeRows, CardFocusSpot{0, 1}, Move::left, CardFocusSpot{0, 0}},
        MoveCase{"an arrow stops at the first button", ltr, threeRows, CardFocusSpot{0, 0}, Move::left, CardFocusSpot{0, 0}},
        MoveCase{"an arrow stops at the last button", rtl, threeRows, CardFocusSpot{2, 2}, Move::left, CardFocusSpot{2, 2}},
        MoveCase{"down keeps the position, clamped", ltr, threeRows, CardFocusSpot{0, 4}, Move::down, CardFocusSpot{1, 1}},
        MoveCase{"down keeps the position", rtl, threeRows, CardFocusSpot{1, 1}, Move::down, CardFocusSpot{2, 1}},
        MoveCase{"up from the first card stays", ltr, threeRows, CardFocusSpot{0, 3}, Move::up, CardFocusSpot{0, 3}},
        MoveCase{"home goes to the first button", ltr, threeRows, CardFocusSpot{2, 1}, Move::first, CardFocusSpot{0, 0}},
        MoveCase{"end goes to the last button", rtl, threeRows, CardFocusSpot{0, 1}, Move::last, CardFocusSpot{2, 2}},
        MoveCase{"cards without buttons are skipped", ltr, QList<int>{2, 0, 0, 1}, CardFocusSpot{0, 1}, Move::next,
                 CardFocusSpot{3, 0}},
        MoveCase{"down skips cards without buttons", ltr, QList<int>{2, 0, 3}, CardFocusSpot{0, 1}, Move::down,
                 CardFocusSpot{2, 1}},
        MoveCase{"no buttons anywhere: tab leaves", ltr, QList<int>{0, 0}, std::nullopt, Move::next, std::nullopt},
        MoveCase{"a spot beyond shrunk rows is clamped first", ltr, QList<int>{3, 1}, CardFocusSpot{5, 4}, Move::left,
                 CardFocusSpot{0, 2}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique within the
        // suite, so two case names must differ in more than punctuation. "tab enters at the first
        // button" becomes "tab_enters_at_the_first_button".
        std::string name = info.param.name;
        // `isalnum` is undefined for negative values, which a plain `char` can hold, hence the
        // cast.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// No move and `activates` false together describe a key that the ring leaves to others.
struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<Move> move;
    bool activates;
};

class CardFocusKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CardFocusKeys, MapToMovesAndPresses) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(cardFocusMoveFor(c.key, c.modifiers), c.move) << c.key;
    EXPECT_EQ(isCardActivationKey(c.key, c.modifiers), c.activates) << c.key;
}

// Shift+Tab must count as going back whether it arrives as Key_Tab or as Key_Backtab. The keypad
// modifier must not matter, since keys on the numeric pad carry it. Control, Alt, or Shift with an
// arrow turn the key into something else, so those cases expect neither a move nor a press.
INSTANTIATE_TEST_SUITE_P(Table, CardFocusKeys,
                         ::testing::Values(KeyCase{Qt::Key_Tab, Qt::NoModifier, Move::next, false},
                                           KeyCase{Qt::Key_Tab, Qt::ShiftModifier, Move::previous, false},
                                           KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, Move::previous, false},
                                           KeyCase{Qt::Key_Tab, Qt::ControlModifier, std::nullopt, false},
                                           KeyCase{Qt::Key_Left, Qt::NoModifier, Move::left, false},
                                           KeyCase{Qt::Key_Right, Qt::KeypadModifier, Move::right, false},
                                           KeyCase{Qt::Key_Down, Qt::ShiftModifier, std::nullopt, false},
                                           KeyCase{Qt::Key_Left, Qt::AltModifier, std::nullopt, false},
                                           KeyCase{Qt::Key_End, Qt::NoModifier, Move::last, false},
                                           KeyCase{Qt::Key_Return, Qt::NoModifier, std::nullopt, true},
                                           KeyCase{Qt::Key_Enter, Qt::KeypadModifier, std::nullopt, true},
                                           KeyCase{Qt::Key_Space, Qt::NoModifier, std::nullopt, true},
                                           KeyCase{Qt::Key_Space, Qt::ControlModifier, std::nullopt, false},
                                           KeyCase{Qt::Key_A, Qt::NoModifier, std::nullopt, false}));

}  // namespace
}  // namespace nuvra::design
