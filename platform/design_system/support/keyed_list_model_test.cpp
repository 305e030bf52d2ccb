/*
 * Runs mergeRows from the same three starting rows to several target lists and checks the outcome
 * as a view would see it. Each case compares the final rows, counts resets and dataChanged
 * signals, and follows one persistent index taken before the merge. Rows are matched by key, and a
 * difference in value alone must show up as a change.
 */
#include "platform/design_system/support/keyed_list_model.h"

#include <gtest/gtest.h>

#include <QPersistentModelIndex>

namespace nuvra::design {
namespace {

// The defaulted comparison covers key and value; mergeRows uses it to tell whether a row kept by
// its key has changed.
struct Item {
    QString key;
    int value = 0;
    bool operator==(const Item&) const = default;
};

// mergeRows is protected, so this subclass opens it to the test and fixes the key to Item::key.
class ItemModel : public KeyedListModel<Item> {
public:
    void merge(const QList<Item>& rows) {
        mergeRows(rows, [](const Item& row) { return row.key; });
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return rows_[index.row()].key + QString::number(rows_[index.row()].value);
    }
};

QStringList shown(const ItemModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row).data().toString();
    return texts;
}

TEST(KeyedListModel, MergingChangesRowsInPlaceAndKeepsTheirIndexes) {
    const struct {
        const char* name;
        QList<Item> to;
        QStringList expected;
        int changes;
    } cases[] = {
        {"same rows", {{"a", 1}, {"b", 2}, {"c", 3}}, {"a1", "b2", "c3"}, 0},
        {"one value", {{"a", 1}, {"b", 5}, {"c", 3}}, {"a1", "b5", "c3"}, 1},
        {"a move", {{"b", 2}, {"a", 1}, {"c", 3}}, {"b2", "a1", "c3"}, 0},
        {"a removal and an insertion", {{"x", 9}, {"a", 1}, {"c", 3}}, {"x9", "a1", "c3"}, 0},
        {"reversed", {{"c", 3}, {"b", 2}, {"a", 1}}, {"c3", "b2", "a1"}, 0},
        {"emptied", {}, {}, 0},
    };
    for (const auto& testCase : cases) {
        ItemModel model;
        // Fills the empty model by insertions, before the signals are connected, so the counters
        // see only the second merge.
        model.merge({{"a", 1}, {"b", 2}, {"c", 3}});
        const QPersistentModelIndex a = model.index(0);
        int resets = 0;
        int changes = 0;
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
        // For "reversed", c moves from 2 to 0, giving c a b, then b moves from 2 to 1, giving c b
        // a: two moves and no dataChanged.
        model.merge(testCase.to);
        EXPECT_EQ(shown(model), testCase.expected) << testCase.name;
        EXPECT_EQ(resets, 0) << testCase.name;
        EXPECT_EQ(changes, testCase.changes) << testCase.name;
        // The kept row "a" is still where its persistent index says.
        if (testCase.expected.contains(QStringLiteral("a1")))
            EXPECT_EQ(a.data().toString(), QStringLiteral("a1")) << testCase.name;
        else
            EXPECT_FALSE(a.isValid()) << testCase.name;
    }
}

}  // namespace
}  // namespace nuvra::design
