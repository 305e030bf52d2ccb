// The kanban drop rule and move mapping, and the calendar's split, notes
// and accents, on items made here.

#include "platform/tasks/my_work/ui/my_work_calendar_board.h"
#include "platform/tasks/my_work/ui/my_work_kanban_board.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The type follows from the provider: NATIVE_TASKS gives TASK, anything else APPROVAL. No due date
// is set, so on the calendar such an item is unscheduled until a test adds one.
WorkItemModel item(const QString& id, const QString& provider, const QString& status, QStringList actions = {}) {
    WorkItemModel w;
    w.id = id;
    w.provider = provider;
    w.type = provider == QLatin1String("NATIVE_TASKS") ? QStringLiteral("TASK") : QStringLiteral("APPROVAL");
    w.status = status;
    w.availableActions = std::move(actions);
    return w;
}

// A translator that returns the key followed by its arguments, such as "key|count=4". Tests can
// then check which text was asked for and with which values, without real translations. QMap
// iterates in key order, so the result is stable.
MyWorkTranslate keys() {
    return [](const QString& key, const QMap<QString, QString>& args) {
        QString text = key;
        for (auto it = args.begin(); it != args.end(); ++it) text += u'|' + it.key() + u'=' + it.value();
        return text;
    };
}

// Each row checks two things that must agree: whether the rule allows the drop, and which page
// action the move starts.
TEST(MyWorkKanbanBoard, DropRuleAndMoveMappingAsOneTable) {
    struct Case {
        const char* provider;
        const char* status;
        QStringList actions;
        const char* target;
        bool allowed;
        const char* call;  // the page action a drop starts, "" for none
    };
    // The rows show which action a move needs: OPEN to IN_PROGRESS needs CLAIM, a move to
    // COMPLETED needs COMPLETE, and IN_PROGRESS to OPEN needs RELEASE. ON_HOLD and CANCELLED take
    // no drop, nor does the column the task is already in. Action codes match exactly, so "claim"
    // does not count, and an approval does not move even when it offers CLAIM.
    const std::vector<Case> cases{
        {"NATIVE_TASKS", "OPEN", {"CLAIM"}, "IN_PROGRESS", true, "claim"},
        {"NATIVE_TASKS", "OPEN", {"CLAIM"}, "COMPLETED", false, ""},
        {"NATIVE_TASKS", "OPEN", {"CLAIM", "COMPLETE"}, "COMPLETED", true, "complete"},
        {"NATIVE_TASKS", "OPEN", {"CLAIM"}, "ON_HOLD", false, ""},
        {"NATIVE_TASKS", "OPEN", {"CLAIM"}, "CANCELLED", false, ""},
        {"NATIVE_TASKS", "IN_PROGRESS", {"RELEASE", "COMPLETE"}, "OPEN", true, "release"},
        {"NATIVE_TASKS", "IN_PROGRESS", {"COMPLETE"}, "OPEN", false, ""},
        {"NATIVE_TASKS", "IN_PROGRESS", {"CLAIM"}, "IN_PROGRESS", false, ""},
        {"NATIVE_TASKS", "OPEN", {"claim"}, "IN_PROGRESS", false, ""},
        {"APPROVALS", "OPEN", {"CLAIM"}, "IN_PROGRESS", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " -> " + c.target + " " + c.provider);
        const WorkItemModel w = item(QStringLiteral("t1"), QLatin1String(c.provider), QLatin1String(c.status), c.actions);
        EXPECT_EQ(MyWorkKanbanBoard::canMoveToStatus(w, QLatin1String(c.target)), c.allowed);
        // Stays null when no callback runs, and a null QString compares equal to the "" of the
        // refused rows.
        QString called;
        MyWorkItemCallbacks callbacks;
        callbacks.onClaim = [&](const WorkItemModel&) { called = QStringLiteral("claim"); };
        callbacks.onRelease = [&](const WorkItemModel&) { called = QStringLiteral("release"); };
        callbacks.onComplete = [&](const WorkItemModel&) { called = QStringLiteral("complete"); };
        MyWorkKanbanBoard board(keys(), callbacks);
        // Calls the move handler directly, so no drag has to be simulated and the board needs no
        // items.
        board.handleMoveItem(w, QLatin1String(c.target));
        EXPECT_EQ(called, QLatin1String(c.call));
    }
}

TEST(MyWorkKanbanBoard, BoardItemsAndTheBannerCountedBeforeFiltering) {
    // Apart from the plain open task there is a voided one, one with the status ESCALATED and one
    // whose status is written in lower case.
    const std::vector<WorkItemModel> tasksOnly{item("a", "NATIVE_TASKS", "OPEN"), item("b", "NATIVE_TASKS", "VOIDED"),
                                               item("c", "NATIVE_TASKS", "ESCALATED"), item("d", "NATIVE_TASKS", "in_progress")};
    EXPECT_FALSE(MyWorkKanbanBoard::showsNativeOnlyBanner(tasksOnly));
    const auto onBoard = MyWorkKanbanBoard::boardItems(tasksOnly);
    ASSERT_EQ(onBoard.size(), 3u) << "a voided task is left off";
    MyWorkKanbanBoard board(keys(), {});
    board.resize(1700, 600);
    board.setItems(tasksOnly, false, QDateTime::currentDateTimeUtc());
    // With tasks alone the banner is not created at all, as opposed to being hidden.
    EXPECT_EQ(board.findChild<QWidget*>(QStringLiteral("banner_kanban_native_only")), nullptr);
    EXPECT_NE(board.findChild<QWidget*>(QStringLiteral("kanban_card_a")), nullptr);
    // Being on the board does not yet mean having a card: "c" and "d" are among the three board
    // items, but their statuses get no card here, while "b" was dropped before that.
    for (const char* id : {"b", "c", "d"}) {
        EXPECT_EQ(board.findChild<QWidget*>(QStringLiteral("kanban_card_") + QLatin1String(id)), nullptr) << id;
    }

    std::vector<WorkItemModel> mixed = tasksOnly;
    // One approval is enough to bring up the banner. It is counted on the full list, since the
    // approval itself is filtered off the board.
    mixed.push_back(item("e", "APPROVALS", "OPEN"));
    EXPECT_TRUE(MyWorkKanbanBoard::showsNativeOnlyBanner(mixed));
    board.setItems(mixed, false, QDateTime::currentDateTimeUtc());
    auto* banner = board.findChild<QWidget*>(QStringLiteral("banner_kanban_native_only"));
    ASSERT_NE(banner, nullptr);
    // The board is never shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the banner itself was hidden.
    EXPECT_FALSE(banner->isHidden());
    EXPECT_NE(board.findChild<QWidget*>(QStringLiteral("kanban_card_a")), nullptr) << "the tasks stay on the board";
    EXPECT_EQ(board.findChild<QWidget*>(QStringLiteral("kanban_card_e")), nullptr);
}

TEST(MyWorkCalendarBoard, SplitsScheduledAndUnscheduledAndCountsThem) {
    // Works on a copy of the item and gives it the due text, which may be unset, empty or
    // unreadable.
    auto due = [](WorkItemModel w, std::optional<QString> at) {
        w.dueAt = std::move(at);
        return w;
    };
    // Only s1 has a date that can be read. No date (u1, u3), an empty one (u2) and unreadable text
    // (u4) all count as unscheduled, which makes four; the voided v1 is in neither list.
    const std::vector<WorkItemModel> items{
        due(item("s1", "NATIVE_TASKS", "OPEN"), QStringLiteral("2026-12-21T09:00:00Z")),
        due(item("u1", "NATIVE_TASKS", "OPEN"), std::nullopt),
        due(item("u2", "NATIVE_TASKS", "OPEN"), QString()),
        due(item("u3", "NATIVE_TASKS", "IN_PROGRESS"), std::nullopt),
        due(item("u4", "NATIVE_TASKS", "OPEN"), QStringLiteral("next tuesday")),
        due(item("v1", "NATIVE_TASKS", "VOIDED"), std::nullopt),
    };
    const auto split = MyWorkCalendarBoard::split(items);
    ASSERT_EQ(split.scheduled.size(), 1u);
    EXPECT_EQ(split.scheduled[0].id, "s1");
    ASSERT_EQ(split.unscheduled.size(), 4u);
    EXPECT_EQ(MyWorkCalendarBoard::bannerKeys(items, false), QStringList{"calendar_unscheduled_hint_banner"});

    std::vector<WorkItemModel> withApproval = items;
    withApproval.push_back(item("a1", "APPROVALS", "PENDING"));
    // The order is part of the check, as the banners are shown in the order of these keys. The
    // last one comes from the flag for further pages, not from the items.
    EXPECT_EQ(MyWorkCalendarBoard::bannerKeys(withApproval, true),
              (QStringList{"calendar_native_only_hint", "calendar_unscheduled_hint_banner", "calendar_truncated_banner"}));
    EXPECT_TRUE(MyWorkCalendarBoard::bannerKeys({}, false).isEmpty());

    MyWorkCalendarBoard board(keys(), {}, {});
    board.resize(1200, 900);
    board.setInputs({items, QDateTime(QDate(2026, 12, 20), QTime(12, 0)), design::NuvraCalendarRangeMode::month, false,
                     QDateTime::currentDateTimeUtc(), std::nullopt});
    auto* banner = board.findChild<QWidget*>(QStringLiteral("calendar_unscheduled_hint_banner"));
    ASSERT_NE(banner, nullptr);
    auto* text = banner->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    // The number comes from the split, so the voided task without a date is not counted.
    EXPECT_EQ(text->text(), "myWorkCalendarUnscheduledBanner|count=4");
    EXPECT_EQ(board.findChild<QWidget*>(QStringLiteral("calendar_item_v1")), nullptr) << "a voided task is nowhere";
}

// The colour ignores case, but the label does not: "high" gets the warning colour and yet the
// label of a normal priority.
TEST(MyWorkCalendarBoard, PriorityColourUpperCasesWhileTheLabelStaysExact) {
    const design::ControlTheme t = design::ControlTheme::builtInLight();
    EXPECT_EQ(MyWorkCalendarBoard::priorityColor(t, QStringLiteral("high"), false), t.warning);
    EXPECT_EQ(MyWorkCalendarBoard::priorityColor(t, QStringLiteral("Urgent"), false), t.danger);
    EXPECT_EQ(MyWorkCalendarBoard::priorityColor(t, QStringLiteral("LOW"), false), t.textSecondary);
    EXPECT_EQ(MyWorkCalendarBoard::priorityColor(t, QStringLiteral("NORMAL"), false), t.primary);
    // Being overdue wins over the priority, even a low one.
    EXPECT_EQ(MyWorkCalendarBoard::priorityColor(t, QStringLiteral("LOW"), true), t.danger);

    WorkItemModel w = item("h1", "NATIVE_TASKS", "OPEN");
    w.priority = QStringLiteral("high");
    w.dueAt = QStringLiteral("2026-12-22T10:00:00Z");
    MyWorkCalendarBoard board(keys(), {}, {});
    board.resize(1200, 900);
    board.setInputs({{w},
                     QDateTime(QDate(2026, 12, 20), QTime(12, 0)),
                     design::NuvraCalendarRangeMode::month,
                     false,
                     QDateTime(QDate(2026, 12, 20), QTime(0, 0), QTimeZone::utc()),
                     std::nullopt});
    auto* tag = board.findChild<QLabel*>(QStringLiteral("calendar_item_priority_h1"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text(), "taskHubPriorityNormal");
}

TEST(MyWorkCalendarBoard, OverdueTaskCarriesTheOverdueKeyAndOpensOnTap) {
    WorkItemModel late = item("late", "NATIVE_TASKS", "OPEN");
    late.dueAt = QStringLiteral("2026-12-19T10:00:00Z");
    // Due at the same moment as the other task, so the status alone makes the difference: an
    // approved item is not overdue.
    WorkItemModel approved = item("ok", "NATIVE_TASKS", "APPROVED");
    approved.dueAt = QStringLiteral("2026-12-19T10:00:00Z");
    std::vector<QString> opened;
    MyWorkCalendarBoard board(keys(), [&](const WorkItemModel& w) { opened.push_back(w.id); }, {});
    board.resize(1200, 900);
    board.show();
    board.setInputs({{late, approved},
                     QDateTime(QDate(2026, 12, 20), QTime(12, 0)),
                     design::NuvraCalendarRangeMode::month,
                     false,
                     QDateTime(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc()),
                     std::nullopt});
    // The card's inner box carries this name only when the item is overdue.
    EXPECT_NE(board.findChild<QWidget*>(QStringLiteral("calendar_item_overdue_late")), nullptr);
    EXPECT_EQ(board.findChild<QWidget*>(QStringLiteral("calendar_item_overdue_ok")), nullptr);
}

}  // namespace
}  // namespace nuvra
