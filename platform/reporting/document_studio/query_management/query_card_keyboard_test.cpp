// The query cards' buttons answer the keyboard alone: key sequences run
// left to right and right to left, and the pressed action is checked.

#include "platform/localization/localization_extension.h"
#include "platform/reporting/document_studio/query_management/query_card_list.h"
#include "platform/reporting/document_studio/query_management/query_management_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace nuvra;
using namespace nuvra::reporting;
using namespace nuvra::reporting::qm_testing;

namespace {

using Action = QueryCardAction;

// The code is kept as an int and cast to Qt::Key when it is sent.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct Pressed {
    int row;
    Action action;
    bool operator==(const Pressed&) const = default;
};

// Where the focus rests when the keys are done: on the list or on one of the two fields around it.
enum class Focus { before, list, after };

// An empty `pressed` means that no action may fire at all, not that the result is ignored.
struct KeyCase {
    const char* name;
    Qt::LayoutDirection direction;
    std::vector<Key> keys;  // sent to the focused widget, from the field before the list
    std::optional<Pressed> pressed;
    Focus focus;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the bytes of the
// struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

constexpr Key tab{Qt::Key_Tab};
// Qt delivers Shift+Tab as a key of its own, with the Shift modifier still set.
constexpr Key backtab{Qt::Key_Backtab, Qt::ShiftModifier};
constexpr Key left{Qt::Key_Left};
constexpr Key right{Qt::Key_Right};
constexpr Key down{Qt::Key_Down};
constexpr Key up{Qt::Key_Up};
constexpr Key enter{Qt::Key_Return};
constexpr Key space{Qt::Key_Space};
constexpr Key end{Qt::Key_End};

// Puts the list between two line edits, so that Tab and Backtab have somewhere to enter from and
// leave to, and records each action the delegate reports without carrying it out.
class QueryCardKeyboard : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override {
        // The children inherit the direction from the window.
        window.setLayoutDirection(GetParam().direction);
        auto* column = new QVBoxLayout(&window);
        // Widgets join the tab chain as they are created, so creating before, list and after in
        // this order is what makes Tab run through them so.
        before = new QLineEdit(&window);
        before->setObjectName("before");
        list = new QueryCardList(&window);
        after = new QLineEdit(&window);
        after->setObjectName("after");
        column->addWidget(before);
        column->addWidget(list, 1);
        column->addWidget(after);
        // Every action, the preview only, every action again.
        list->cards()->setRows(
            {QueryManagementRow::fromJson(queryRowJson("q1", "أ", "First")), QueryManagementRow::fromJson(previewOnly()),
             QueryManagementRow::fromJson(queryRowJson("q3", "ج", "Third"))},
            QStringLiteral("en"));
        QObject::connect(list->delegate(), &QueryCardDelegate::actionTriggered, &window, [this](int row, Action action) {
            pressed.push_back({row, action});
        });
        window.resize(900, 600);
        window.show();
        window.activateWindow();
        // Without an active window there is no focus widget, and no key could be delivered.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::OtherFocusReason);
    }

    // Builds the card with a single button, which the cases need for moving between cards of
    // different length.
    static Json previewOnly() {
        Json row = queryRowJson("q2", "ب", "Second", false);
        row["allowedActions"]["canPreview"] = true;
        return row;
    }

    // Anything that is neither the list nor the field after it counts as before, also when no
    // widget has the focus.
    Focus focused() const {
        QWidget* widget = QApplication::focusWidget();
        if (widget == list) return Focus::list;
        if (widget == after) return Focus::after;
        return Focus::before;
    }

    QWidget window;
    QLineEdit* before = nullptr;
    QueryCardList* list = nullptr;
    QLineEdit* after = nullptr;
    std::vector<Pressed> pressed;
};

TEST_P(QueryCardKeyboard, PressesTheRingedButton) {
    const KeyCase& c = GetParam();
    for (const Key& key : c.keys) {
        // Looked up again for each key, because the one before may have moved the focus out of the
        // list or into it.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << c.name;
        QTest::keyClick(target, Qt::Key(key.key), key.modifiers);
    }
    if (c.pressed) {
        // Exactly one press is expected, so a key that fires twice fails as well.
        ASSERT_EQ(pressed.size(), 1u) << c.name;
        EXPECT_EQ(pressed.front().row, c.pressed->row) << c.name;
        EXPECT_EQ(int(pressed.front().action), int(c.pressed->action)) << c.name;
    } else {
        EXPECT_TRUE(pressed.empty()) << c.name;
    }
    EXPECT_EQ(int(focused()), int(c.focus)) << c.name;
}

constexpr auto ltr = Qt::LeftToRight;
constexpr auto rtl = Qt::RightToLeft;

// The buttons count from 0 as preview, edit, rename, duplicate, remove. The first Tab only enters
// at button 0, so four Tabs reach 3, duplicate, and the sixth passes button 4 into the next card.
// Tab follows this order in both directions, while the arrows follow the screen: Left moves
// forward in right to left. Three Rights and a Down go from button 3 to a card that has only
// button 0, so preview is pressed there.
INSTANTIATE_TEST_SUITE_P(
    Sequences, QueryCardKeyboard,
    ::testing::Values(
        KeyCase{"tab in and enter previews", ltr, {tab, enter}, Pressed{0, Action::preview}, Focus::list},
        KeyCase{"tab in and enter previews rtl", rtl, {tab, enter}, Pressed{0, Action::preview}, Focus::list},
        KeyCase{"right right renames", ltr, {tab, right, right, enter}, Pressed{0, Action::rename}, Focus::list},
        KeyCase{"left left renames rtl", rtl, {tab, left, left, enter}, Pressed{0, Action::rename}, Focus::list},
        KeyCase{"right stays on the first button rtl", rtl, {tab, right, space}, Pressed{0, Action::preview}, Focus::list},
        KeyCase{"left stays on the first button", ltr, {tab, left, space}, Pressed{0, Action::preview}, Focus::list},
        KeyCase{"tab walks the buttons", ltr, {tab, tab, tab, tab, enter}, Pressed{0, Action::duplicate}, Focus::list},
        KeyCase{"tab walks the buttons rtl", rtl, {tab, tab, tab, tab, tab, space}, Pressed{0, Action::remove}, Focus::list},
        KeyCase{"tab runs on into the next card",
                ltr,
                {tab, tab, tab, tab, tab, tab, enter},
                Pressed{1, Action::preview},
                Focus::list},
        KeyCase{"down clamps to the shorter card",
                ltr,
                {tab, right, right, right, down, enter},
                Pressed{1, Action::preview},
                Focus::list},
        KeyCase{"down down keeps the first button", rtl, {tab, down, down, enter}, Pressed{2, Action::preview}, Focus::list},
        KeyCase{"up returns to the card above", ltr, {tab, down, down, up, up, enter}, Pressed{0, Action::preview}, Focus::list},
        KeyCase{"end deletes the last card", rtl, {tab, end, enter}, Pressed{2, Action::remove}, Focus::list},
        KeyCase{"backtab from the last button", ltr, {tab, end, backtab, enter}, Pressed{2, Action::duplicate}, Focus::list},
        KeyCase{"tab past the last button leaves", ltr, {tab, end, tab}, std::nullopt, Focus::after},
        KeyCase{"backtab before the first button leaves", rtl, {tab, backtab}, std::nullopt, Focus::before},
        KeyCase{
            "backtab enters at the last button", rtl, {tab, end, tab, backtab, enter}, Pressed{2, Action::remove}, Focus::list},
        KeyCase{"arrows alone press nothing", ltr, {tab, right, down}, std::nullopt, Focus::list}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "tab in and enter
        // previews" becomes tab_in_and_enter_previews. Names must still differ after this.
        std::string name = info.param.name;
        // The cast is needed because isalnum() is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A fixture type of its own, so that the tests below run once per direction and not once per key
// sequence.
class QueryCardKeyboardRing : public QueryCardKeyboard {};

// The ringed button is the current row and its name the list's accessible
// description; a mouse press takes the ring away.
TEST_P(QueryCardKeyboardRing, IsReportedToAccessibility) {
    // Tab enters at card 0, two Downs lead to card 2 and one arrow forward to button 1, edit. The
    // forward arrow is Left in right to left.
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, GetParam().direction == rtl ? Qt::Key_Left : Qt::Key_Right);
    const auto spot = list->keyboard()->spot();
    ASSERT_TRUE(spot.has_value());
    EXPECT_EQ(spot->row, 2);
    EXPECT_EQ(spot->area, 1);
    EXPECT_EQ(list->currentIndex().row(), 2);
    const QString edit = nuvra::tr(u"qm_action_edit", {}, u"platform.reporting.query_management");
    EXPECT_EQ(list->accessibleDescription(), edit);
    EXPECT_EQ(list->keyboard()->focusedName(), edit);
    EXPECT_TRUE(list->keyboard()->ringAt(list->model()->index(2, 0), 1));
    EXPECT_FALSE(list->keyboard()->ringAt(list->model()->index(2, 0), 0));

    // Rows going away keep the ring inside the list.
    list->cards()->setRows({QueryManagementRow::fromJson(previewOnly())}, QStringLiteral("en"));
    // The ring stood at card 2, button 1, but one card with one button is left. Return must
    // therefore press card 0, preview.
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed.front().row, 0);
    EXPECT_EQ(int(pressed.front().action), int(Action::preview));

    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(list->keyboard()->spot().has_value());
    EXPECT_TRUE(list->accessibleDescription().isEmpty());
}

// Tab enters at the first card in sight and Backtab at the last one, so a
// scrolled list stays where the user left it.
TEST_P(QueryCardKeyboardRing, EntersAtTheCardsInSightWithoutScrolling) {
    // Forty cards overflow the window, so there is something to scroll.
    QList<QueryManagementRow> rows;
    for (int i = 0; i < 40; ++i)
        rows << QueryManagementRow::fromJson(queryRowJson(("q" + std::to_string(i)).c_str(), "أ", "Card"));
    list->cards()->setRows(rows, QStringLiteral("en"));
    // Lets the list lay out the new rows first; until then the scroll range is not up to date.
    QApplication::processEvents();
    // Row 20 at the top leaves cards out of sight on both sides.
    list->scrollTo(list->model()->index(20, 0), QAbstractItemView::PositionAtTop);
    const int scrolled = list->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const int firstInSight = list->indexAt(QPoint(1, 1)).row();
    // The last card wholly in sight: the one at the bottom edge is cut.
    const int lastInSight = list->indexAt(list->viewport()->rect().bottomLeft() + QPoint(1, -1)).row() - 1;
    // Proves that the card at the bottom edge really is cut, on which the minus one above rests:
    // with card 24 at the edge, 23 is the last one wholly in sight.
    ASSERT_GT(list->visualRect(list->model()->index(lastInSight + 1, 0)).bottom(), list->viewport()->rect().bottom());
    // Entering at the first card in sight can only be told from entering at card 0 if the two
    // differ.
    ASSERT_GT(firstInSight, 0);
    ASSERT_GT(lastInSight, firstInSight);

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->keyboard()->spot(), (design::CardFocusSpot{firstInSight, 0}));
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed.front().row, firstInSight);
    EXPECT_EQ(int(pressed.front().action), int(Action::preview));

    // The focus is set directly, without Tab, so that Backtab enters the list afresh from below.
    after->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // Area 4 is the last of the five buttons, so Backtab enters at the end of the card as well as
    // at the last card.
    EXPECT_EQ(list->keyboard()->spot(), (design::CardFocusSpot{lastInSight, 4}));
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
}

// Only the direction is read by these tests; they send their own keys. The names are plain letters
// and need no conversion.
INSTANTIATE_TEST_SUITE_P(Directions, QueryCardKeyboardRing,
                         ::testing::Values(KeyCase{"ltr", ltr, {}, std::nullopt, Focus::list},
                                           KeyCase{"rtl", rtl, {}, std::nullopt, Focus::list}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
