#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/fit_label.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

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
            if (direction == Qt::LeftToRight) {
                EXPECT_EQ(first->geometry().left(), 0);
            } else
                EXPECT_EQ(first->geometry().right(), c.width - 1);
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
    EXPECT_EQ(label.fittedPixelSize(1), 8);
}

}  // namespace
}  // namespace nuvra::design
