/*
 * Checks that updates and deletions change the right rows and the caller's selection without
 * resetting the model. Both tests start from four tickets in which the id b occurs twice, since
 * the two operations treat duplicates differently: an update stops at the first match, a deletion
 * takes them all. Signal spies count what a view would be told.
 */
#include "platform/support/presentation/support_ticket_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

SupportTicketDTO ticket(const char* id, const char* title) {
    SupportTicketDTO made;
    made.id = QString::fromLatin1(id);
    made.title = QString::fromUtf8(title);
    return made;
}

// Joins id and title, so that two entries with the same id can still be told apart, as in b:new
// and b:B2.
QStringList titles(const SupportTicketListModel& model) {
    QStringList out;
    for (const SupportTicketDTO& t : model.tickets()) out << t.id + u':' + t.title;
    return out;
}

TEST(SupportTicketListModel, AnUpdatedTicketReplacesItsFirstEntryAndTheSelectionOnlyWhenItIsThatTicket) {
    struct Row {
        const char* name;
        const char* updatedId;
        std::optional<const char*> selectedId;
        QStringList after;
        std::optional<QString> selectedTitle;
    };
    const Row rows[] = {
        {"listed and selected", "b", "b", {"a:A", "b:new", "c:C", "b:B2"}, QStringLiteral("new")},
        {"listed, another selected", "b", "a", {"a:A", "b:new", "c:C", "b:B2"}, QStringLiteral("A")},
        {"not listed but selected", "z", "z", {"a:A", "b:B", "c:C", "b:B2"}, QStringLiteral("new")},
        {"nothing selected", "c", std::nullopt, {"a:A", "b:B", "c:new", "b:B2"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SupportTicketListModel model;
        model.setTickets({ticket("a", "A"), ticket("b", "B"), ticket("c", "C"), ticket("b", "B2")});
        std::optional<SupportTicketDTO> selected;
        if (row.selectedId) {
            const QString id = QString::fromLatin1(*row.selectedId);
            // Ticket a carries its list title and must keep it when b is updated; b and z start as
            // "old", so reading "new" afterwards proves the selection was replaced.
            selected = id == QLatin1String("a") ? ticket("a", "A") : ticket(*row.selectedId, "old");
        }
        // The spies are attached after setTickets(), so the reset of the first load is not
        // counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.applyUpdated(ticket(row.updatedId, "new"), selected);
        EXPECT_EQ(titles(model), row.after) << row.name;
        EXPECT_EQ(selected.has_value(), row.selectedTitle.has_value()) << row.name;
        if (selected && row.selectedTitle) {
            EXPECT_EQ(selected->title, *row.selectedTitle) << row.name;
        }
        EXPECT_EQ(resets.count(), 0) << row.name << ": the list keeps its place";
        // The expected count follows from the expected list: updating z leaves the four entries as
        // they were, so no signal is due, while the other cases change one row and expect one.
        EXPECT_EQ(changes.count(), row.after != QStringList({"a:A", "b:B", "c:C", "b:B2"}) ? 1 : 0) << row.name;
    }
}

TEST(SupportTicketListModel, ADeletedTicketLeavesEveryEntryAndTheSelection) {
    SupportTicketListModel model;
    model.setTickets({ticket("a", "A"), ticket("b", "B"), ticket("c", "C"), ticket("b", "B2")});
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    std::optional<SupportTicketDTO> selected = ticket("a", "A");
    model.applyDeleted(QStringLiteral("b"), selected);
    EXPECT_EQ(titles(model), (QStringList{"a:A", "c:C"}));
    // The two b entries are removed one row at a time, which makes two signals.
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(resets.count(), 0);
    ASSERT_TRUE(selected.has_value());
    model.applyDeleted(QStringLiteral("a"), selected);
    EXPECT_FALSE(selected.has_value());
    EXPECT_EQ(titles(model), (QStringList{"c:C"}));
    // An unknown id, with nothing selected by now, must leave the remaining row alone.
    model.applyDeleted(QStringLiteral("unknown"), selected);
    EXPECT_EQ(model.rowCount(), 1);
}

}  // namespace
}  // namespace nuvra
