/*
 * Checks how FlowLayout wraps fixed-size widgets in both layout directions, first by calling its
 * geometry functions on an unshown host, then with flows nested inside a real window. The second
 * way needs the window shown and its events processed before positions are read. A last test
 * covers the size search of FitLabel. Widgets need a running QApplication.
 */
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/fit_label.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Three 100-wide items with gaps of 10 need 320, so 400 holds one line, 250 holds two items (210)
// and wraps the third, and 100 gives each item its own line. Heights follow as 20, 44 and 68.
TEST(FlowLayout, WrapsAndMirrors) {
    struct Case {
        int width;
        int lines;
    };
    const Case cases[] = {{400, 1}, {250, 2}, {100, 3}};
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const auto& c : cases) {
            QWidget host;
            host.setLayoutDirection(direction);
            auto* flow = new FlowLayout(&host, 10, 4);
            QWidget* first = nullptr;
            for (int i = 0; i < 3; ++i) {
                auto* w = new QWidget;
                w->setFixedSize(100, 20);
                flow->addWidget(w);
                if (!first) first = w;
            }
            EXPECT_EQ(flow->lineCount(c.width), c.lines) << c.width;
            EXPECT_EQ(flow->heightForWidth(c.width), c.lines * 20 + (c.lines - 1) * 4);
            flow->setGeometry(QRect(0, 0, c.width, flow->heightForWidth(c.width)));
            // QRect::right() is left + width - 1, so an item touching the right edge of a 400-wide
            // rect reports 399.
            if (direction == Qt::LeftToRight) {
                EXPECT_EQ(first->geometry().left(), 0);
            } else
                EXPECT_EQ(first->geometry().right(), c.width - 1);
        }
    }
}

// A row of two groups of chips, each group a flow of its own, in a window of
// the given width: every chip is whole inside its group and the row.
TEST(FlowLayout, ANestedFlowWrapsToEveryLineItNeeds) {
    struct Case {
        int width;
        int rowLines;
    };
    // Chips of 110 with gaps of 8 make the groups 582 and 346 wide unwrapped. Together they take
    // 936, which fits 1280 but not 470 or 360; there the group of five must also wrap inside its
    // own box.
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const Case& c : {Case{360, 2}, Case{470, 2}, Case{1280, 1}}) {
            QWidget window;
            window.setLayoutDirection(direction);
            auto* column = design::flushColumn(&window);
            auto* row = new QWidget;
            auto* outer = new FlowLayout(row, 8, 8);
            outer->setSpaceBetween(true);
            QList<QWidget*> chips;
            for (int group = 0; group < 2; ++group) {
                auto* box = new QWidget;
                auto* inner = new FlowLayout(box, 8, 8);
                for (int i = 0; i < (group == 0 ? 5 : 3); ++i) {
                    auto* chip = new QWidget;
                    chip->setFixedSize(110, 32);
                    inner->addWidget(chip);
                    chips.append(chip);
                }
                outer->addWidget(box);
            }
            column->addWidget(row);
            // The stretch takes the spare height, so the row is not pulled to the window's 800.
            column->addStretch(1);
            window.resize(c.width, 800);
            window.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(outer->lineCount(c.width), c.rowLines) << c.width;
            for (QWidget* chip : chips) {
                const QRect inRow(chip->parentWidget()->mapTo(row, chip->pos()), chip->size());
                EXPECT_TRUE(chip->parentWidget()->rect().contains(chip->geometry())) << c.width << " cut by its group";
                EXPECT_TRUE(row->rect().contains(inRow)) << c.width << " cut by the row";
            }
            // Chips of different groups have different parents, so both rects are mapped to the
            // window before they are compared.
            for (QWidget* a : chips) {
                for (QWidget* b : chips) {
                    if (a == b) continue;
                    const QRect ra(a->mapTo(&window, QPoint()), a->size());
                    const QRect rb(b->mapTo(&window, QPoint()), b->size());
                    EXPECT_FALSE(ra.intersects(rb)) << c.width;
                }
            }
        }
    }
}

TEST(FitLabel, ShrinksUntilTheTextFits) {
    FitLabel label;
    QFont font = label.font();
    font.setPixelSize(30);
    label.setFont(font);
    label.setText("1,234,567 items");
    label.setMinimumPixelSize(8);
    const int wide = label.fittedPixelSize(2000);
    const int narrow = label.fittedPixelSize(60);
    EXPECT_EQ(wide, 30);
    EXPECT_LT(narrow, 30);
    EXPECT_GE(narrow, 8);
    // Nothing fits in a width of 1, so the search stops at the minimum instead of going below it.
    EXPECT_EQ(label.fittedPixelSize(1), 8);
}

}  // namespace
}  // namespace nuvra::design
