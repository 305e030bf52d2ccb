/*
 * Checks a keyed row model and the list view over it. setItems() is given a second list, and the
 * tests look at what survives: persistent indexes, row revisions and the widgets the view built
 * through its callback. The model tests expect edits in place without a model reset, since a reset
 * would invalidate the indexes they hold. The view tests count widget builds and measure cell
 * geometry, so they show the view and read positions after layout.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"

#include <QApplication>
#include <QLabel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

struct Entry {
    QString key;
    QString text;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> entries(const QString& written) {
    // "a b:changed c": keys, optionally with the text after a colon.
    std::vector<Entry> out;
    // Skipping empty parts lets an empty or blank string stand for an empty list.
    for (const QString& word : written.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList fields = word.split(u':');
        // Without a colon the text falls back to the key: "a" gives {a, a}, while "b:new" gives
        // {b, new}, the same key with other text.
        out.push_back({fields[0], fields.value(1, fields[0])});
    }
    return out;
}

QStringList keysOf(const RegistryRowModel<Entry>& model) {
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row) keys << model.item(row).key;
    return keys;
}

TEST(RegistryRowModel, NewListsAreReachedInPlaceAndOnlyChangedRowsGetANewRevision) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        const char* watched;  // a key in both lists
        // Revisions start at 0 in a fresh model, so 1 means the second setItems() found the row's
        // content changed. A move alone leaves it at 0.
        int revisionOfWatched;
    };
    const Case cases[] = {
        {"the same list again", "a b c", "a b c", "b", 0},
        {"one text changed", "a b c", "a b:new c", "b", 1},
        {"a search narrows it", "a b c d", "b d", "d", 0},
        {"a search widens it", "b d", "a b c d e", "b", 0},
        {"reordered", "a b c", "c a b", "a", 0},
        {"reordered and changed", "a b c", "c:x b a", "c", 1},
        {"a key listed twice before", "a a b", "a b", "b", 0},
    };
    for (const Case& c : cases) {
        RegistryRowModel<Entry> model([](const Entry& entry) { return entry.key; });
        model.setItems(entries(QString::fromLatin1(c.before)));
        int watchedRow = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            // There is no break, so the last match would win. For "a a b" the watched "b" is found
            // at row 2 and must end at row 1.
            if (model.item(row).key == QLatin1String(c.watched)) watchedRow = row;
        }
        ASSERT_GE(watchedRow, 0) << c.name;
        // A persistent index is moved along by the model's insert, remove and move signals, which
        // makes it a probe for whether the edits were announced correctly.
        const QPersistentModelIndex watched(model.index(watchedRow));
        // Attached after the first fill, so only the second setItems() is counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        const std::vector<Entry> after = entries(QString::fromLatin1(c.after));
        model.setItems(after);

        QStringList expected;
        for (const Entry& entry : after) expected << entry.key;
        EXPECT_EQ(keysOf(model), expected) << c.name;
        for (int row = 0; row < model.rowCount(); ++row) EXPECT_EQ(model.item(row), after[std::size_t(row)]) << c.name;
        EXPECT_EQ(resets.count(), 0) << c.name;
        ASSERT_TRUE(watched.isValid()) << c.name;
        EXPECT_EQ(model.item(watched.row()).key, QString::fromLatin1(c.watched)) << c.name << ": the index follows its row";
        EXPECT_EQ(watched.data(kRegistryRowRevisionRole).toInt(), c.revisionOfWatched) << c.name;
    }
}

TEST(RegistryRowList, RowWidgetsStayUnlessTheirItemChanged) {
    RegistryRowModel<Entry> model([](const Entry& entry) { return entry.key; });
    model.setItems(entries(QStringLiteral("a b c")));
    int built = 0;
    // The callback holds model and built by reference. Both are declared before the view and so
    // outlive it.
    RegistryRowList view(QStringLiteral("rows"), &model, [&](int row, QWidget* parent) {
        ++built;
        auto* label = new QLabel(model.item(row).text, parent);
        label->setObjectName(QStringLiteral("entry"));
        return label;
    });
    view.resize(300, 400);
    view.show();
    ASSERT_EQ(built, 3);
    // QPointer turns null when its widget is deleted, which tells a kept widget from a rebuilt one
    // without touching freed memory.
    QPointer<QWidget> a = view.rowWidget(0);
    QPointer<QWidget> c = view.rowWidget(2);
    ASSERT_FALSE(a.isNull());

    // "c" moves from row 2 to row 0 unchanged, "a" moves and gets new text, "b" goes, and "d" is
    // new. Three first builds plus "a" and "d" make 5.
    model.setItems(entries(QStringLiteral("c a:renamed d")));
    EXPECT_EQ(built, 5) << "the changed row and the new one only";
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(view.rowWidget(0), c.data());
    auto* renamed = qobject_cast<QLabel*>(view.rowWidget(1));
    ASSERT_NE(renamed, nullptr);
    EXPECT_TRUE(a.isNull()) << "the changed row was built again";
    EXPECT_EQ(renamed->text(), QStringLiteral("renamed"));
    EXPECT_EQ(renamed->parentWidget(), view.indexWidget(model.index(1))) << "in the row's own cell";
    EXPECT_EQ(qobject_cast<QLabel*>(view.rowWidget(2))->text(), QStringLiteral("d"));

    view.setShrinkWrap(true);
    int rows = 0;
    for (int row = 0; row < model.rowCount(); ++row) rows += view.rowWidget(row)->sizeHint().height();
    EXPECT_GE(view.minimumHeight(), rows) << "as tall as its rows";
}

TEST(RegistryRowList, CardsFillALineEdgeToEdgeInBothDirections) {
    struct Case {
        int width;
        Qt::LayoutDirection direction;
        // Expected cards per line for this width; the direction must not alter it.
        int columns;
    };
    const Case cases[] = {{1100, Qt::LeftToRight, 3}, {1100, Qt::RightToLeft, 3}, {700, Qt::LeftToRight, 2},
                          {700, Qt::RightToLeft, 2},  {400, Qt::LeftToRight, 1},  {400, Qt::RightToLeft, 1}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + (c.direction == Qt::RightToLeft ? " rtl" : " ltr");
        RegistryRowModel<Entry> model([](const Entry& entry) { return entry.key; });
        model.setItems(entries(QStringLiteral("a b c d e")));
        RegistryRowList view(
            QStringLiteral("cards"), &model,
            [&](int row, QWidget* parent) {
                auto* card = new QLabel(model.item(row).text, parent);
                // One taller card, in row 1, shows whether its height spreads to the cards of
                // other lines too.
                card->setMinimumHeight(row == 1 ? 180 : 100);
                return card;
            },
            nullptr, RegistryCardLayout{});
        view.setLayoutDirection(c.direction);
        view.setShrinkWrap(true);
        view.resize(c.width, 900);
        view.show();
        // Forces the layout now; the wait after it lets pending resize and layout events run
        // before geometry is read.
        view.doItemsLayout();
        QTest::qWait(20);
        ASSERT_EQ(view.cardColumns(), c.columns) << name;
        // The callback's widget sits inside a cell, and it is the cell that the view places in the
        // viewport.
        auto card = [&](int row) { return view.rowWidget(row)->parentWidget()->geometry(); };
        const bool rtl = c.direction == Qt::RightToLeft;
        // QRect::right() is left + width - 1, so the last pixel column is width - 1.
        const int edge = view.viewport()->width() - 1;
        // The first card meets the line's start, the last of the line its end but for the pixels left over.
        EXPECT_EQ(rtl ? card(0).right() : card(0).left(), rtl ? edge : 0) << name;
        const QRect last = card(c.columns - 1);
        // Whole-pixel card widths can leave a small remainder at the line's end; up to one pixel
        // per column is accepted.
        EXPECT_LE(rtl ? last.left() : edge - last.right(), c.columns) << name;
        EXPECT_EQ(card(c.columns - 1).top(), card(0).top()) << name << ": one line";
        EXPECT_GT(card(c.columns).top(), card(0).bottom()) << name << ": then the next";
        if (c.columns > 1) {
            // The extra 1 makes up for the inclusive right(): a card ending at 99 and one starting
            // at 110 have 110 - 99 - 1 = 10 pixels between them.
            const int between = rtl ? card(0).left() - card(1).right() - 1 : card(1).left() - card(0).right() - 1;
            EXPECT_EQ(between, view.cardGap()) << name;
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_EQ(card(row).height(), 180) << name << ": every card as tall as the tallest";
        }
        // Division rounded up: 5 cards in 3 columns give (5 + 2) / 3 = 2 lines, in 2 columns 3
        // lines, in 1 column 5.
        const int lines = (model.rowCount() + c.columns - 1) / c.columns;
        EXPECT_GE(view.minimumHeight(), lines * 180 + (lines - 1) * view.cardGap()) << name << ": as tall as its lines";
    }
}

}  // namespace
}  // namespace nuvra
