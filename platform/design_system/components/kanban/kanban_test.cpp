/*
 * Checks the layout arithmetic and the move rules as plain functions, then drives a shown board
 * with synthetic mouse and key events. BoardWindow builds a three-column board, records the calls
 * to the move handler and counts how often the move rule is asked. Its drag() plays the press and
 * the moves, and the release unless told otherwise, so a test can look at the board in the middle
 * of a drag. The board tests need a running QApplication and an exposed window.
 */
#include "platform/design_system/components/kanban/kanban_column_view.h"
#include "platform/design_system/components/kanban/kanban_drag_controller.h"
#include "platform/design_system/components/kanban/kanban_layout.h"
#include "platform/design_system/components/kanban/nuvra_kanban_board.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/shadow_painter.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Covers both branches of columnsGeometry() and the edges between them, with a gap of 16
// throughout.
TEST(KanbanLayout, ColumnWidthsFillOrScroll) {
    struct Case {
        int columns;
        double width;
        double available;
        double expected;
        bool scrolls;
        double minimum;
    };
    // The minimum is columns * width, plus 16 between columns, plus 32 at the ends: four columns
    // give 1240 + 48 + 32 = 1320. With no columns only the 32 remains and nothing scrolls.
    const Case cases[] = {
        {3, 310, 1200, (1200.0 - 32 - 32) / 3, false, 994},
        {4, 310, 1000, 310, true, 1320},
        {3, 310, 994, 310, true, 994},  // exactly the minimum: no stretching
        {1, 310, 500, 500 - 32, false, 342},
        {0, 310, 800, 310, false, 32},
    };
    for (const Case& c : cases) {
        const auto g = kanban::columnsGeometry(c.columns, c.width, c.available, 16);
        EXPECT_NEAR(g.columnWidth, c.expected, 1e-9) << c.columns << " in " << c.available;
        EXPECT_EQ(g.scrolls, c.scrolls) << c.columns << " in " << c.available;
        EXPECT_EQ(g.minimumWidth, c.minimum);
    }
    // The same first case against a literal, (1200 - 64) / 3, so that the expectation does not
    // rest on the formula in the table alone.
    EXPECT_NEAR(kanban::columnsGeometry(3, 310, 1200, 16).columnWidth, 378.67, 0.01);
    // The middle value is the edge: 252 - 32 is exactly the floor of 220.
    for (auto [height, expected] : {std::pair{150.0, 220.0}, {252.0, 220.0}, {600.0, 568.0}}) {
        EXPECT_EQ(kanban::columnHeight(height, 16), expected) << height;
    }
}

// Covers who may be asked about a move, and the column flags that follow from the answer.
TEST(KanbanLayout, MoveRuleAndColumnStates) {
    struct Rule {
        bool readOnly;
        const char* own;
        const char* target;
        bool owner;
        bool allowed;
        // Whether the owner's rule was consulted at all. The first two rows have an owner who
        // would agree, yet the move is refused before the question is put.
        bool asked;
    };
    const Rule rules[] = {{true, "OPEN", "DONE", true, false, false},
                          {false, "OPEN", "OPEN", true, false, false},
                          {false, "OPEN", "DONE", true, true, true},
                          {false, "OPEN", "DONE", false, false, true}};
    for (const Rule& r : rules) {
        bool asked = false;
        const bool allowed = kanban::isAllowedTarget(r.readOnly, QString::fromLatin1(r.own), QString::fromLatin1(r.target), [&] {
            asked = true;
            return r.owner;
        });
        EXPECT_EQ(allowed, r.allowed);
        EXPECT_EQ(asked, r.asked);
    }
    struct State {
        std::optional<QString> dragged;
        const char* column;
        bool rule;
        bool over;
        kanban::ColumnState expected;
    };
    // The expected flags are in declaration order: fromOtherColumn, allowed, blocked, hovered. The
    // last row has the pointer over a refusing column, which is blocked but does not count as
    // hovered.
    const State states[] = {
        {std::nullopt, "DONE", true, true, {false, false, false, false}},
        {QStringLiteral("OPEN"), "OPEN", false, true, {false, false, false, false}},
        {QStringLiteral("OPEN"), "DONE", true, false, {true, true, false, false}},
        {QStringLiteral("OPEN"), "DONE", true, true, {true, true, false, true}},
        {QStringLiteral("OPEN"), "DONE", false, true, {true, false, true, false}},
    };
    for (const State& s : states) {
        const auto got = kanban::columnState(s.dragged, QString::fromLatin1(s.column), s.rule, s.over);
        EXPECT_EQ(got.fromOtherColumn, s.expected.fromOtherColumn);
        EXPECT_EQ(got.allowed, s.expected.allowed);
        EXPECT_EQ(got.blocked, s.expected.blocked);
        EXPECT_EQ(got.hovered, s.expected.hovered);
    }
}

struct Card {
    QString id;
    QString status;
    QString title;
};

// One call to the move handler. draggingAtCall holds what board->isDragging() said during that
// call, which shows whether the drag had ended by then.
struct Move {
    QString id;
    QString target;
    bool draggingAtCall;
    bool operator==(const Move& o) const { return id == o.id && target == o.target && draggingAtCall == o.draggingAtCall; }
};

// A shown board with three columns; the owner allows OPEN -> IN_PROGRESS only.
struct BoardWindow {
    BoardWindow(Qt::LayoutDirection direction, bool readOnly, int width = 1200, int height = 520) {
        const bool rtl = direction == Qt::RightToLeft;
        window.setLayoutDirection(direction);
        ControlTheme theme = ControlTheme::builtInLight();
        // The tests read column opacity after processing events once and wait for no transition,
        // so animations are reduced before the board is built.
        theme.reduceAnimations = true;
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(theme));
        auto* column = design::flushColumn(&window);
        // The board gets no parent here; adding it to the layout of window makes it a child, which
        // window then deletes.
        board = new NuvraKanbanBoard(params(readOnly, rtl));
        column->addWidget(board);
        window.resize(width, height);
        window.show();
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion returns from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    NuvraKanbanBoardParams<Card> params(bool readOnly, bool rtl) {
        NuvraKanbanBoardParams<Card> p;
        p.readOnly = readOnly;
        p.emptyColumnText = rtl ? QStringLiteral("لا توجد مهام") : QStringLiteral("No tasks");
        p.transitionNotAllowedText = rtl ? QStringLiteral("لا يمكن النقل هنا") : QStringLiteral("Cannot move here");
        p.columnWidth = 310;
        // t1 and t2 start in OPEN, t3 in IN_PROGRESS, and DONE stays empty so that its zero count
        // and empty text can be checked.
        p.columns = {{"OPEN",
                      rtl ? "مفتوحة" : "Open",
                      "inbox_outlined",
                      QColor("#1D4ED8"),
                      {{"t1", "OPEN", rtl ? "سحب عينة دم" : "Draw blood sample"}, {"t2", "OPEN", rtl ? "مراجعة" : "Review CBC"}}},
                     {"IN_PROGRESS",
                      rtl ? "قيد التنفيذ" : "In progress",
                      "autorenew_rounded",
                      QColor("#B45309"),
                      {{"t3", "IN_PROGRESS", rtl ? "معايرة الجهاز" : "Calibrate analyser"}}},
                     {"DONE", rtl ? "منجزة" : "Done", "check_circle_outline", QColor("#1F9B74"), {}}};
        p.cardBuilder = [](QWidget* parent, const Card& c) {
            auto* label = design::makePlainLabel(c.title, parent);
            label->setMinimumHeight(56);
            label->setStyleSheet("QLabel{background:white;border:1px solid #DCE8F7;border-radius:8px;padding:8px;}");
            return label;
        };
        p.itemIdOf = [](const Card& c) { return c.id; };
        p.columnIdOf = [](const Card& c) { return c.status; };
        // Captures this to count the questions, so the rule must not be called after the
        // BoardWindow is gone.
        p.canMoveTo = [this](const Card& c, const QString& to) {
            ++ruleCalls;
            return c.status == "OPEN" && to == "IN_PROGRESS";
        };
        // board is still null when this lambda is made. It is read through this only when a move
        // arrives, and by then the constructor has set it.
        p.onMoveItem = [this](const Card& c, const QString& to) { moves.push_back({c.id, to, board->isDragging()}); };
        return p;
    }
    // The name is given to cards of a board that is not read-only, so on a read-only board this
    // returns null.
    QWidget* card(const QString& id) const { return board->findChild<QWidget*>("kanban_draggable_" + id); }
    // In window coordinates, as the mouse calls on &window expect. The id must name an existing
    // column, since the view is used without a check.
    QPoint centreOf(const QString& columnId) const {
        KanbanColumnView* view = board->column(columnId);
        return view->mapTo(&window, view->rect().center());
    }
    // Press on the card, move over the target column, release there.
    void drag(const QString& id, const QString& target, bool release = true) {
        QWidget* source = card(id);
        // A failure here leaves drag() only; the calling test goes on.
        ASSERT_TRUE(source);
        QTest::mousePress(source, Qt::LeftButton, {}, QPoint(20, 20));
        const QPoint start = source->mapTo(&window, QPoint(20, 20));
        // The offset is 24 in Manhattan length, above Qt's default drag distance of 10, so this
        // move begins the drag. It is sent to the window, not the card, and reaches the controller
        // through its application-wide filter.
        QTest::mouseMove(&window, start + QPoint(12, 12));
        // With the drag already under way, this second move changes the hovered column.
        QTest::mouseMove(&window, centreOf(target));
        QCoreApplication::processEvents();
        if (release) {
            QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(target));
            QCoreApplication::processEvents();
        }
    }

    QWidget window;
    NuvraKanbanBoard* board = nullptr;
    std::vector<Move> moves;
    int ruleCalls = 0;
};

// Compares a board that has room with one that is too small both ways: 700 is below the minimum of
// 994, and a height of 150 is below the column floor of 220.
TEST(KanbanBoard, ColumnsFillTheWidthOrScrollAndKeepTheirMinimumHeight) {
    struct Case {
        int width;
        int height;
        bool scrolls;
    };
    for (const Case& c : {Case{1200, 520, false}, Case{700, 150, true}}) {
        BoardWindow w(Qt::LeftToRight, false, c.width, c.height);
        EXPECT_EQ(w.board->geometry().scrolls, c.scrolls);
        KanbanColumnView* open = w.board->column("OPEN");
        ASSERT_TRUE(open);
        // The view gets a whole number of pixels, cut off rather than rounded: 378.67 becomes 378.
        EXPECT_EQ(open->width(), int(w.board->geometry().columnWidth));
        EXPECT_GE(open->height(), 220);
        // The bar has a range only if the row is wider than the visible area.
        const QScrollBar* bar = w.board->columnArea()->horizontalScrollBar();
        EXPECT_EQ(bar->maximum() > 0, c.scrolls) << c.width;
    }
}

// Follows one accepted drag through its states, then tries three that must not reach the move
// handler, in both reading directions.
TEST(KanbanBoard, DragShowsColumnStatesAndDropsCallTheOwnerOnce) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        BoardWindow w(direction, false);
        // Columns follow the reading direction.
        EXPECT_EQ(w.centreOf("OPEN").x() < w.centreOf("DONE").x(), direction == Qt::LeftToRight);
        EXPECT_EQ(w.board->findChild<QLabel*>("kanban_column_count_DONE")->text(), QStringLiteral("0"));
        EXPECT_TRUE(w.board->findChild<QLabel*>("kanban_column_empty_DONE"));
        // Without a dragged item the board has nothing to ask about, so building it must not call
        // the rule.
        EXPECT_EQ(w.ruleCalls, 0);

        // Not released, so the checks below see the board in the middle of the drag.
        w.drag("t1", "IN_PROGRESS", false);
        ASSERT_TRUE(w.board->isDragging());
        // Starting the drag asks about the columns other than the card's own, here IN_PROGRESS and
        // DONE.
        EXPECT_GT(w.ruleCalls, 0);
        auto* feedback = w.board->dragController()->feedback();
        ASSERT_TRUE(feedback);
        EXPECT_LE(
            feedback->pixmap().deviceIndependentSize().width(),
            KanbanDragController::kFeedbackMaxWidth + 2 * std::ceil(shadowExtent(KanbanDragController::kFeedbackElevation)));
        // The copy keeps the point where the card was grabbed under the pointer.
        const int room = int(std::ceil(shadowExtent(KanbanDragController::kFeedbackElevation)));
        EXPECT_EQ(feedback->pos(), w.window.mapToGlobal(w.centreOf("IN_PROGRESS")) - QPoint(20 + room, 20 + room));
        EXPECT_NEAR(feedback->windowOpacity(), KanbanDragController::kFeedbackOpacity, 0.01);
        const auto& inProgress = w.board->column("IN_PROGRESS")->state();
        // OPEN to IN_PROGRESS is the one move the owner's rule accepts, and the pointer rests
        // there.
        EXPECT_TRUE(inProgress.allowed);
        EXPECT_TRUE(inProgress.hovered);
        EXPECT_TRUE(w.board->column("DONE")->state().blocked);
        EXPECT_NEAR(w.board->column("DONE")->opacity(), 0.55, 1e-9);
        EXPECT_NEAR(w.board->column("IN_PROGRESS")->opacity(), 1.0, 1e-9);
        EXPECT_TRUE(w.board->findChild<QWidget*>("kanban_column_disabled_DONE")->isVisible());
        EXPECT_EQ(w.board->findChild<QWidget*>("kanban_column_disabled_DONE")->toolTip(),
                  direction == Qt::RightToLeft ? QStringLiteral("لا يمكن النقل هنا") : QStringLiteral("Cannot move here"));
        EXPECT_TRUE(w.board->findChild<QWidget*>("kanban_column_allowed_IN_PROGRESS")->isVisible());
        const auto& own = w.board->column("OPEN")->state();
        // The item's own column is not a target, so it is not shown as refused either.
        EXPECT_FALSE(own.allowed || own.blocked || own.hovered);
        testing::saveScreenshot(&w.window, "design_system",
                                QStringLiteral("kanban_dragging_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));

        QTest::mouseRelease(&w.window, Qt::LeftButton, {}, w.centreOf("IN_PROGRESS"));
        QCoreApplication::processEvents();
        // The false means that the board had already ended its drag when it called the handler.
        EXPECT_EQ(w.moves, (std::vector<Move>{{"t1", "IN_PROGRESS", false}}));
        EXPECT_FALSE(w.board->isDragging());
        EXPECT_FALSE(w.board->column("DONE")->state().blocked);
        // The board never moves the card itself.
        EXPECT_TRUE(w.board->column("OPEN")->findChild<QWidget*>("kanban_draggable_t1"));

        // Refused and own columns never call the owner.
        w.drag("t1", "DONE");
        w.drag("t2", "OPEN");
        // t3 comes from IN_PROGRESS, and the rule accepts only items whose status is OPEN.
        w.drag("t3", "OPEN");
        EXPECT_EQ(w.moves.size(), 1u);
        testing::saveScreenshot(&w.window, "design_system",
                                QStringLiteral("kanban_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
    }
}

// A read-only board must ignore the whole gesture and never ask the rule.
TEST(KanbanBoard, ReadOnlyBoardHasNoDraggableCards) {
    BoardWindow w(Qt::LeftToRight, true);
    EXPECT_EQ(w.card("t1"), nullptr);
    auto* label = w.board->column("OPEN")->findChild<QLabel*>();
    ASSERT_TRUE(label);
    QWidget* firstCard = nullptr;
    // Read-only cards carry no object name of their own, so the card is found by its text.
    for (QLabel* l : w.board->column("OPEN")->findChildren<QLabel*>()) {
        if (l->text() == "Draw blood sample") firstCard = l;
    }
    ASSERT_TRUE(firstCard);
    // The card is not watched by the controller, so this press starts nothing that the move and
    // release could continue.
    QTest::mousePress(firstCard, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&w.window, w.centreOf("IN_PROGRESS"));
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, w.centreOf("IN_PROGRESS"));
    EXPECT_FALSE(w.board->isDragging());
    EXPECT_TRUE(w.moves.empty());
    EXPECT_EQ(w.ruleCalls, 0);
}

// Escape must end the drag without a move, even though the mouse button is still down.
TEST(KanbanBoard, EscapeCancelsTheDrag) {
    BoardWindow w(Qt::LeftToRight, false);
    w.drag("t1", "IN_PROGRESS", false);
    ASSERT_TRUE(w.board->isDragging());
    // Sent to the window; the controller gets it through its application filter, whichever widget
    // receives the key.
    QTest::keyClick(&w.window, Qt::Key_Escape);
    EXPECT_FALSE(w.board->isDragging());
    // The release that follows a cancelled drag must not count as a drop.
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, w.centreOf("IN_PROGRESS"));
    EXPECT_TRUE(w.moves.empty());
}

}  // namespace
}  // namespace nuvra::design
