/*
 * Applies successive row lists to a KeyedRows placed between a title and a stretch, and checks
 * which widgets are built, kept or dropped. The returned build counts show the reuse, and
 * QPointers taken after the first call show which of the original widgets survive. Dropped widgets
 * are deleted later, so the test delivers the deferred deletions itself before checking that they
 * are gone.
 */
#include "platform/design_system/support/keyed_rows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

struct Host {
    Host() {
        column = new QVBoxLayout(&widget);
        column->addWidget(new QLabel(QStringLiteral("title")));
        column->addStretch();
    }
    // The key becomes the object name, which order() reads back, and the look becomes the text,
    // which shows which build a widget came from.
    KeyedRows::Row row(const QString& key, const QString& look) {
        return {key, look, [key, look] {
                    auto* label = new QLabel(look);
                    label->setObjectName(key);
                    return label;
                }};
    }
    QStringList order() const {
        QStringList keys;
        // Skips the title at index 0 and the stretch at the end; the items between them are the
        // keyed rows.
        for (int i = 1; i < column->count() - 1; ++i) keys << column->itemAt(i)->widget()->objectName();
        return keys;
    }
    QWidget widget;
    QVBoxLayout* column;
};

TEST(KeyedRows, BuildsOnlyNewAndChangedRowsAndKeepsTheOrderGiven) {
    Host host;
    KeyedRows rows(host.column, 1);
    EXPECT_EQ(rows.apply({host.row("a", "1"), host.row("b", "1"), host.row("c", "1")}), 3);
    QPointer<QWidget> a = rows.widget("a");
    QPointer<QWidget> b = rows.widget("b");
    QPointer<QWidget> c = rows.widget("c");
    EXPECT_EQ(host.order(), (QStringList{"a", "b", "c"}));

    // c is dropped, d is new and b has another look, so two rows are built and a is reused.
    EXPECT_EQ(rows.apply({host.row("d", "1"), host.row("a", "1"), host.row("b", "2")}), 2);
    EXPECT_EQ(host.order(), (QStringList{"d", "a", "b"}));
    EXPECT_EQ(rows.widget("a"), a.data());
    // The old b still awaits deletion here and keeps its address, so the new widget cannot have
    // the same one by chance.
    EXPECT_NE(rows.widget("b"), b.data());
    EXPECT_EQ(static_cast<QLabel*>(rows.widget("b"))->text(), "2");
    EXPECT_EQ(rows.widget("c"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
    EXPECT_FALSE(a.isNull());
    // The items around the rows stay where they were.
    EXPECT_EQ(static_cast<QLabel*>(host.column->itemAt(0)->widget())->text(), "title");
    EXPECT_NE(host.column->itemAt(host.column->count() - 1)->spacerItem(), nullptr);

    // d is dropped and the other two swap places with their looks unchanged, so nothing is built.
    EXPECT_EQ(rows.apply({host.row("b", "2"), host.row("a", "1")}), 0);
    EXPECT_EQ(host.order(), (QStringList{"b", "a"}));
    EXPECT_EQ(rows.apply({}), 0);
    EXPECT_EQ(rows.size(), 0);
    EXPECT_TRUE(host.order().isEmpty());
}

}  // namespace
}  // namespace nuvra::design
