/*
 * Tests the timeline in two steps: first the plain rule for which markers have a line below, then
 * the widget itself in a shown window. The widget test runs both reading directions with zero, one
 * and three entries, and checks marker placement and that the entries fit inside the view without
 * a scroll area.
 */
#include "platform/design_system/components/timeline/nuvra_timeline_view.h"
#include "platform/design_system/support/control_theme.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(TimelineMarkers, EveryEntryButTheLastHasALine) {
    struct Case {
        int entries;
        std::vector<bool> lines;
    };
    // A single entry is also the last one, so it has no line, and zero entries must give an empty
    // list.
    const Case cases[] = {{0, {}}, {1, {false}}, {2, {true, false}}, {4, {true, true, true, false}}};
    for (const Case& c : cases) EXPECT_EQ(timelineMarkerLines(c.entries), c.lines) << c.entries;
}

// Makes count entries in the chosen language, numbered from 1 in the title. The index is also the
// last digit of the minute, so the times stay well formed only for up to ten entries.
std::vector<NuvraTimelineItem> history(bool arabic, int count) {
    std::vector<NuvraTimelineItem> items;
    for (int i = 0; i < count; ++i) {
        items.push_back({arabic ? QStringLiteral("تغيير الدور %1").arg(i + 1) : QStringLiteral("Role changed %1").arg(i + 1),
                         arabic ? QStringLiteral("أضيفت صلاحية مراجعة النتائج إلى الدور")
                                : QStringLiteral("Result review right added to the role"),
                         QStringLiteral("2026-01-%1 10:3%2").arg(10 + i).arg(i), QStringLiteral("history")});
    }
    return items;
}

TEST(TimelineView, LaysOutAllEntriesAtFullHeightWithMarkersAtTheStart) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (int count : {0, 1, 3}) {
            // A new window for each combination keeps widgets and theme from carrying over. It
            // owns the view once the layout takes it in, so both go at the end of the pass.
            QWidget window;
            window.setLayoutDirection(direction);
            setControlThemeOverride(&window, std::make_shared<const ControlTheme>(ControlTheme::builtInLight()));
            auto* column = new QVBoxLayout(&window);
            auto* view = new NuvraTimelineView(history(direction == Qt::RightToLeft, count));
            column->addWidget(view);
            // The stretch takes what is left of the 700 pixels, so the view is laid out at its own
            // height.
            column->addStretch(1);
            window.resize(520, 700);
            window.show();
            // Positions and sizes are read below, so the window must be shown and its pending
            // events handled first.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QCoreApplication::processEvents();

            const auto markers = view->findChildren<TimelineMarker*>();
            // Stops the test here on a wrong count, because the loop below indexes the markers.
            ASSERT_EQ(int(markers.size()), count);
            EXPECT_EQ(view->findChildren<QScrollArea*>().size(), 0);
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(markers[i]->hasLineBelow(), i + 1 < count) << i;
                EXPECT_EQ(markers[i]->width(), 40);
                // The marker's left edge is mapped into the view's coordinates and compared with
                // the middle: it lies in the left half for left-to-right and in the right half for
                // right-to-left.
                const bool atLeft = markers[i]->mapTo(view, QPoint(0, 0)).x() < view->width() / 2;
                EXPECT_EQ(atLeft, direction == Qt::LeftToRight);
            }
            if (count == 0) {
                EXPECT_EQ(view->sizeHint().height(), 0);
            } else {
                // Every entry lies inside the view: nothing is clipped into a scroll.
                QWidget* last = view->findChild<QWidget*>(QStringLiteral("timeline_entry_%1").arg(count - 1));
                ASSERT_TRUE(last);
                EXPECT_LE(last->geometry().bottom(), view->height());
                EXPECT_GT(last->height(), 40);
                // Allows rows to differ somewhat in height: three entries need at least 2.25 times
                // the height of the last one.
                EXPECT_GE(view->height(), count * last->height() * 3 / 4);
            }
            // Only the fullest case is captured, giving one picture per reading direction.
            if (count == 3) {
                testing::saveScreenshot(&window, "design_system",
                                        QStringLiteral("timeline_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
            }
        }
    }
}

}  // namespace
}  // namespace nuvra::design
