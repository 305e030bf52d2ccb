/*
 * Checks the work item views without a back end: items come from short JSON texts, a translator
 * that echoes its key stands in for real labels, and a fixed time decides what is overdue. The
 * element and card tests look up child widgets by object names built from the item id. The table
 * tests ask the widget for its rows, columns and button rects instead, because its cells are
 * painted. Tests that read geometry from shown widgets run the event loop first, so that layouts
 * have settled.
 */
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/tasks/my_work/ui/my_work_cards_grid.h"
#include "platform/tasks/my_work/ui/my_work_item_card.h"
#include "platform/tasks/my_work/ui/my_work_item_elements.h"
#include "platform/tasks/my_work/ui/my_work_pill.h"
#include "platform/tasks/my_work/ui/my_work_table.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Makes labels predictable: key "myWorkDue" with date "x" becomes "myWorkDue date=x". QMap
// iterates in key order, so several arguments come out sorted by name.
QString echo(const QString& key, const QMap<QString, QString>& args) {
    QString text = key;
    for (auto it = args.begin(); it != args.end(); ++it) text += " " + it.key() + "=" + it.value();
    return text;
}

// Fields left out of the JSON take whatever fromJson gives them, so a test names just the fields
// it is about.
WorkItemModel itemOf(const char* json) { return WorkItemModel::fromJson(Json::parse(json)); }

// Noon UTC on 15 March 2026. Against it a due date of 14 March is overdue and an activity at 11:00
// is one hour old.
const QDateTime kNow(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC);

TEST(MyWorkElements, ButtonsFollowTheServersActionsInOrder) {
    QStringList calls;
    MyWorkItemCallbacks callbacks;
    callbacks.onClaim = [&](const WorkItemModel& item) { calls << "claim " + item.id; };
    callbacks.onUnwatch = [&](const WorkItemModel& item) { calls << "unwatch " + item.id; };
    // The list is out of order and holds a lower-case double and an unknown code. Two buttons must
    // remain, in the fixed order and not the server's.
    const WorkItemModel item = itemOf(R"({"id": "a1", "available_actions": ["UNWATCH", "claim", "CLAIM", "X"]})");
    EXPECT_EQ(MyWorkItemActions::shownActions(item), (QStringList{"CLAIM", "UNWATCH"}));
    MyWorkItemActions actions(item, false, echo, callbacks);
    const QList<QPushButton*> buttons = actions.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->objectName(), "btn_claim_a1");
    EXPECT_EQ(buttons[1]->objectName(), "btn_unwatch_a1");
    buttons[0]->click();
    buttons[1]->click();
    EXPECT_EQ(calls, (QStringList{"claim a1", "unwatch a1"}));
    MyWorkItemActions busy(item, true, echo, callbacks);
    for (QPushButton* button : busy.findChildren<QPushButton*>()) EXPECT_FALSE(button->isEnabled());
    // An item without available actions gets no buttons at all, not disabled ones.
    MyWorkItemActions none(itemOf(R"({"id": "b"})"), false, echo, callbacks);
    EXPECT_TRUE(none.findChildren<QPushButton*>().isEmpty());
}

TEST(MyWorkElements, PillsBadgesAndBars) {
    QWidget parent;
    // The last argument asks to leave out the pill of an open item. With true there is no widget,
    // with false the same item gets one.
    EXPECT_EQ(MyWorkItemElements::statusPill(&parent, itemOf(R"({"status": "open"})"), echo, true), nullptr);
    auto* shown = static_cast<MyWorkPill*>(MyWorkItemElements::statusPill(&parent, itemOf(R"({"status": "open"})"), echo, false));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "open") << "an unknown code shows as sent";
    EXPECT_EQ(
        static_cast<MyWorkPill*>(MyWorkItemElements::statusPill(&parent, itemOf(R"({"status": "OPEN"})"), echo, false))->text(),
        "taskStatusOpen");
    EXPECT_EQ(MyWorkItemElements::statusPill(&parent, itemOf(R"({"status": "OPEN"})"), echo, true), nullptr);
    // Priority codes are case-sensitive: lower-case "urgent" counts as unknown and reads as
    // normal.
    auto* urgent = static_cast<MyWorkPill*>(MyWorkItemElements::priorityPill(&parent, itemOf(R"({"priority": "urgent"})"), echo));
    EXPECT_EQ(urgent->text(), "taskHubPriorityNormal");
    auto* due = static_cast<MyWorkPill*>(MyWorkItemElements::dueLabel(
        &parent, itemOf(R"({"id": "d", "status": "OPEN", "due_at": "2026-03-14T08:00:00Z"})"), echo, true, kNow));
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->objectName(), "due_d");
    EXPECT_EQ(due->icon(), "warning_amber");
    // Checks the start alone, because the date that follows depends on how it is formatted.
    EXPECT_TRUE(due->text().startsWith("myWorkDue date="));
    EXPECT_EQ(MyWorkItemElements::dueLabel(&parent, itemOf(R"({})"), echo, true, kNow), nullptr);

    // The item has both the ASSIGNED_BY_ME mark and a named assigner. The mark wins, so the badge
    // with the name must be absent.
    QWidget* badges = MyWorkItemElements::relationBadges(
        &parent, itemOf(R"({"id": "r", "oversight": ["ASSIGNED_BY_ME", "WATCHING"], "assigned_by": {"display_name": "Sara"}})"),
        echo);
    ASSERT_NE(badges, nullptr);
    EXPECT_NE(badges->findChild<QWidget*>("badge_assigned_by_me_r"), nullptr);
    EXPECT_EQ(badges->findChild<QWidget*>("badge_assigned_by_r"), nullptr);
    EXPECT_NE(badges->findChild<QWidget*>("badge_watching_r"), nullptr);
    EXPECT_EQ(badges->findChild<QWidget*>("badge_unseen_r"), nullptr);
    EXPECT_EQ(MyWorkItemElements::relationBadges(&parent, itemOf(R"({})"), echo), nullptr);
    // Progress 0 is a value and gets a bar; a missing progress gets none.
    EXPECT_NE(MyWorkItemElements::progressBar(&parent, itemOf(R"({"id": "p", "progress": 0})")), nullptr);
    EXPECT_EQ(MyWorkItemElements::progressBar(&parent, itemOf(R"({"id": "p"})")), nullptr);
    QWidget* activity = MyWorkItemElements::activityLabel(
        &parent, itemOf(R"({"id": "c", "last_activity_at": "2026-03-15T11:00:00Z", "last_activity_kind": "COMMENT"})"), echo,
        kNow);
    ASSERT_NE(activity, nullptr);
    EXPECT_NE(activity->findChild<QWidget*>("activity_comment_c"), nullptr);
}

// Covers where the code tag comes from. An empty task number falls back to the display code, a
// real one wins over it, and with neither there is no tag.
TEST(MyWorkCards, CodeTagLinkAndManualPills) {
    struct Row {
        const char* json;
        const char* codeTag;  // empty: none
        // Whether the card links to its source. The loop expects the manual pill on exactly the
        // cards without a link.
        bool link;
    };
    const std::vector<Row> rows = {
        {R"({"id": "1", "metadata": {"task_number": ""}, "source_ref": {"display_code": "LAB-7"}})", "LAB-7", false},
        {R"({"id": "2", "metadata": {"task_number": "T-1"}, "source_ref": {"display_code": "LAB-7"}})", "T-1", true},
        {R"({"id": "3"})", "", false},
    };
    for (const Row& row : rows) {
        MyWorkItemCard card;
        const WorkItemModel item = itemOf(row.json);
        card.render(item, false, echo, {}, kNow);
        auto* tag = card.findChild<QLabel*>("code_" + item.id);
        if (QString::fromUtf8(row.codeTag).isEmpty()) {
            EXPECT_EQ(tag, nullptr) << row.json;
        } else {
            ASSERT_NE(tag, nullptr) << row.json;
            EXPECT_EQ(tag->text(), row.codeTag);
        }
        EXPECT_EQ(card.findChild<QWidget*>("source_link_" + item.id) != nullptr, row.link) << row.json;
        EXPECT_EQ(card.findChild<QWidget*>("manual_" + item.id) != nullptr, !row.link) << row.json;
    }
    // The card leaves out the status pill of an open item, while the unseen dot appears
    // independently of it.
    MyWorkItemCard open;
    open.render(itemOf(R"({"id": "o", "status": "OPEN", "has_unseen_changes": true})"), false, echo, {}, kNow);
    EXPECT_EQ(open.findChild<QWidget*>("status_o"), nullptr);
    EXPECT_NE(open.findChild<QWidget*>("unseen_dot_o"), nullptr);
    // Provider codes are matched with their case; a code that does not match gets the general
    // icon.
    EXPECT_EQ(MyWorkItemCard::providerIcon("APPROVALS"), "approval");
    EXPECT_EQ(MyWorkItemCard::providerIcon("approvals"), "task_alt");
}

// Compares card pointers across two setItems calls. The card of "a" must be the same object with
// new content although its position changed, and "b" must be gone.
TEST(MyWorkCards, GridKeepsTheCardOfAnItem) {
    MyWorkCardsGrid grid(echo, {});
    grid.resize(1100, 800);
    grid.show();
    const std::vector<WorkItemModel> first{itemOf(R"({"id": "a"})"), itemOf(R"({"id": "b"})")};
    grid.setItems(first, false, kNow);
    MyWorkItemCard* a = grid.cardFor("a");
    ASSERT_NE(a, nullptr);
    grid.setItems({itemOf(R"({"id": "c"})"), itemOf(R"({"id": "a", "title": "new"})")}, false, kNow);
    EXPECT_EQ(grid.cardFor("a"), a);
    EXPECT_EQ(a->item().title, "new");
    EXPECT_EQ(grid.cardFor("b"), nullptr);
    EXPECT_EQ(grid.grid()->boxes().size(), 2u);
    // A card with little to show gets exactly the base height; the next test covers one that needs
    // more.
    EXPECT_EQ(grid.grid()->boxes()[0]->height(), MyWorkCardsGrid::kCardHeight);
}

TEST(MyWorkCards, ATallCardIsWholeWithoutAScrollBarInside) {
    MyWorkCardsGrid grid(echo, {});
    grid.resize(1100, 800);
    grid.show();
    // 60 repeats of 19 characters make a summary of 1140, enough to push the progress bar below
    // the base height if the card did not grow.
    const std::string summary = QString(QStringLiteral("a long instruction ")).repeated(60).toStdString();
    const Json item{{"id", "tall"}, {"summary", summary}, {"progress", 40}, {"last_activity_at", "2026-12-01T10:00:00Z"}};
    grid.setItems({WorkItemModel::fromJson(item), itemOf(R"({"id": "short"})")}, false, kNow);
    // Lets pending layout work run; before that the heights and visible regions may still be old.
    QCoreApplication::processEvents();
    MyWorkItemCard* card = grid.cardFor("tall");
    ASSERT_NE(card, nullptr);
    auto* bar = card->findChild<QWidget*>(QStringLiteral("progress_tall"));
    ASSERT_NE(bar, nullptr);
    // The visible region shrinks when a parent clips the widget, so equality with the full rect
    // shows that the bar is not cut off.
    EXPECT_EQ(bar->visibleRegion().boundingRect(), bar->rect()) << "the card cuts its progress bar off";
    EXPECT_GE(grid.grid()->boxes()[0]->height(), MyWorkCardsGrid::kCardHeight);
    // Cards of a line share its height.
    EXPECT_EQ(grid.grid()->boxes()[1]->height(), grid.grid()->boxes()[0]->height());
}

TEST(MyWorkTable, TheProgressTrackIsBelowTheTwoLinesOfTheTitle) {
    MyWorkTable table(echo, {});
    table.resize(1300, 600);
    table.show();
    table.setItems({itemOf(R"({"id": "p", "title": "Title", "summary": "Summary", "progress": 50})")}, false, kNow);
    QCoreApplication::processEvents();
    auto* view = table.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const design::ControlTheme theme = design::controlThemeFor(&table);
    // Uses the same two fonts as the title cell, the first in its heavier weight. If both lines
    // come to 36.5, the row must be at least 36 + 4 + 3 + 20 = 63 high.
    const double lines = QFontMetricsF(design::themeFont(theme, theme.type.bodyMedium, 700)).height() +
                         QFontMetricsF(design::themeFont(theme, theme.type.bodySmall)).height();
    // Two lines, the gap and the track fit inside the padded row.
    EXPECT_GE(view->rowHeight(0), int(lines) + 4 + 3 + 2 * 10);
}

// Holds a table whose claim callback records into `calls`; the other callbacks stay empty.
class MyWorkTableTest : public ::testing::Test {
protected:
    // Declared before `calls`, so callbacks() runs while that list does not exist yet. This works
    // because the lambda only captures `this` and touches the list at a click; callbacks() itself
    // must not use it.
    MyWorkTable table{echo, callbacks()};
    QStringList calls;

    MyWorkItemCallbacks callbacks() {
        MyWorkItemCallbacks c;
        c.onClaim = [this](const WorkItemModel& item) { calls << "claim " + item.id; };
        return c;
    }
    // Gives the ids in the order on screen by mapping each shown row to its source row, as rows()
    // keeps the order of setItems.
    QStringList shownIds() const {
        QStringList ids;
        for (int row = 0; row < int(table.table()->rows().size()); ++row)
            ids << table.table()->rows()[table.table()->sourceRowAt(row)].id;
        return ids;
    }
    // Does what a click on a header leads to, without a mouse: the next sort is worked out from
    // the current one and sent through the table's own callback, which stores it and rebuilds.
    void tap(const QString& column) { table.table()->config().onSortChanged(design::nextSort(table.sort(), column)); }
};

// The "task_kind" entry yields no chip, so the first table has nine columns. In the second, one of
// two items has a "lab" chip, and that is enough for a tenth.
TEST_F(MyWorkTableTest, ContextColumnOnlyWithChipsLeft) {
    table.resize(1400, 600);
    table.setItems({itemOf(R"({"id": "a", "context": [{"label_key": "task_kind", "value": "x"}]})")}, false, kNow);
    EXPECT_EQ(table.columnIds(),
              (QStringList{"code", "title", "source", "priority", "status", "due", "assignee", "activity", "actions"}));
    table.setItems({itemOf(R"({"id": "a"})"), itemOf(R"({"id": "b", "context": [{"label_key": "lab", "value": "x"}]})")}, false,
                   kNow);
    EXPECT_TRUE(table.columnIds().contains("context"));
    EXPECT_EQ(table.columnIds().size(), 10);
}

TEST_F(MyWorkTableTest, PriorityRankAndThreeTapsBackToServerOrder) {
    table.resize(1400, 600);
    table.setItems({itemOf(R"({"id": "u", "priority": "URGENT"})"), itemOf(R"({"id": "l", "priority": "LOW"})"),
                    itemOf(R"({"id": "x", "priority": "urgent"})"), itemOf(R"({"id": "h", "priority": "HIGH"})"),
                    itemOf(R"({"id": "n"})"), itemOf(R"({"id": "r", "priority": "ROUTINE"})")},
                   false, kNow);
    tap("priority");
    // Low first; every code that reads "Normal" (unknown, lower-case, "ROUTINE") as normal; then high, urgent.
    const QStringList shown = shownIds();
    // Stops the test on a wrong count, since the iterators up to begin() + 4 below need that many
    // entries.
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.first(), QStringLiteral("l"));
    // Compared as a set: these three share one rank, and the test leaves their order among
    // themselves open.
    EXPECT_EQ(QSet<QString>(shown.begin() + 1, shown.begin() + 4), (QSet<QString>{"x", "n", "r"}));
    EXPECT_EQ(shown.mid(4), (QStringList{"h", "u"}));
    // The sort survives a reload of the same widget.
    table.setItems({itemOf(R"({"id": "u", "priority": "URGENT"})"), itemOf(R"({"id": "l", "priority": "LOW"})")}, false, kNow);
    EXPECT_EQ(shownIds(), (QStringList{"l", "u"}));
    table.setItems({itemOf(R"({"id": "b", "due_at": "2026-03-02"})"), itemOf(R"({"id": "a", "due_at": "2026-03-01"})"),
                    itemOf(R"({"id": "c"})")},
                   false, kNow);
    // The taps go through both directions and then to no sort. The items return to b, a, c as
    // given, although the priority sort was active before.
    for (int i = 0; i < 3; ++i) tap("due");
    EXPECT_FALSE(table.sort().has_value());
    EXPECT_EQ(shownIds(), (QStringList{"b", "a", "c"}));
}

TEST_F(MyWorkTableTest, PaintedButtonsAreHitAndSilentWhileBusy) {
    table.resize(1400, 600);
    // The table has to be shown and its events run before buttonRect is asked, because the rect is
    // derived from the laid-out cell.
    table.show();
    const std::vector<WorkItemModel> items{itemOf(R"({"id": "a", "available_actions": ["CLAIM"]})")};
    table.setItems(items, false, kNow);
    QCoreApplication::processEvents();
    const std::optional<QRect> rect = table.buttonRect("btn_claim_a");
    ASSERT_TRUE(rect.has_value());
    EXPECT_FALSE(table.buttonRect("btn_complete_a").has_value());
    // Sent to the viewport because the rect is in its coordinates and the event filter listens
    // there.
    QTest::mouseClick(table.table()->view()->viewport(), Qt::LeftButton, {}, rect->center());
    EXPECT_EQ(calls, QStringList{"claim a"});
    // The same item stays in place, so the old rect still hits the button. The unchanged list
    // shows that a busy table starts no second call.
    table.setItems(items, true, kNow);
    QTest::mouseClick(table.table()->view()->viewport(), Qt::LeftButton, {}, rect->center());
    EXPECT_EQ(calls, QStringList{"claim a"});
}

}  // namespace
}  // namespace nuvra
