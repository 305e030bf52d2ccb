/*
 * Empties real layouts in every combination of the two enums and looks at the widgets twice: right
 * after the call and after deferred deletes have been delivered. `QPointer` makes this possible,
 * as it turns null when its widget is deleted.
 */
#include "platform/design_system/support/clear_layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// A column of a widget, a nested row holding another widget, and a stretch: what each way of emptying
// leaves at once and once deferred deletes have run.
TEST(ClearLayout, EachWayLeavesTheWidgetsAsItSays) {
    // `hidden` and `unparented` are compared only while the widget still exists, so they have no
    // effect in the `deleted` row.
    struct Case {
        TakenWidgets widgets;
        bool goneAtOnce;
        bool goneLater;
        bool hidden;
        bool unparented;
    };
    // The unparented row expects `hidden` as well, because `QWidget::setParent` hides the widget.
    const Case cases[] = {
        {TakenWidgets::deleted, true, true, false, false},
        {TakenWidgets::kept, false, false, false, false},
        {TakenWidgets::deletedLater, false, true, false, false},
        {TakenWidgets::hiddenThenDeletedLater, false, true, true, false},
        {TakenWidgets::unparentedThenDeletedLater, false, true, true, true},
        {TakenWidgets::hiddenUnparentedThenDeletedLater, false, true, true, true},
    };
    for (const Case& c : cases) {
        for (NestedLayouts nested : {NestedLayouts::leftAsIs, NestedLayouts::emptied}) {
            const auto label = ::testing::Message() << int(c.widgets) << '/' << int(nested);
            QWidget host;
            auto* column = new QVBoxLayout(&host);
            QPointer<QWidget> direct = new QWidget;
            column->addWidget(direct);
            auto* row = new QHBoxLayout;
            QPointer<QWidget> inRow = new QWidget;
            column->addLayout(row);
            row->addWidget(inRow);
            column->addStretch(1);
            // New widgets count as hidden until their parent is shown, so without this the cases
            // expecting `hidden` false would fail.
            host.show();

            clearLayout(column, c.widgets, nested);
            EXPECT_EQ(column->count(), 0) << label;
            EXPECT_EQ(direct.isNull(), c.goneAtOnce) << label;
            if (direct) {
                EXPECT_EQ(direct->isHidden(), c.hidden) << label;
                EXPECT_EQ(direct->parent() == nullptr, c.unparented) << label;
            }
            const bool rowEmptied = nested == NestedLayouts::emptied;
            EXPECT_EQ(inRow.isNull(), rowEmptied && c.goneAtOnce) << label;
            if (inRow && !rowEmptied) {
                // The host is the widget's parent, not the row layout, so deleting the row leaves
                // the widget where it was.
                EXPECT_EQ(inRow->parent(), &host) << label;
            }

            // No event loop runs here, so the deferred deletes are delivered by hand; a null
            // receiver means those of all objects.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(direct.isNull(), c.goneLater) << label;
            EXPECT_EQ(inRow.isNull(), rowEmptied && c.goneLater) << label;
            // Clears up widgets that were kept or left in the row; for those already gone this
            // deletes null, which does nothing.
            delete direct.data();
            delete inRow.data();
        }
    }
}

// Covers a null layout and one without items, which must stay installed on its widget.
TEST(ClearLayout, NoLayoutIsNothingToDo) {
    clearLayout(nullptr);
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    clearLayout(column, TakenWidgets::hiddenThenDeletedLater);
    EXPECT_EQ(column->count(), 0);
    EXPECT_EQ(host.layout(), column);
}

}  // namespace
}  // namespace nuvra::design
