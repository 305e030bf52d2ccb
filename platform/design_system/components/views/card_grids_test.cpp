/*
 * Tests the grid arithmetic on its own first, then both grid widgets inside a real shown window.
 * The widget tests put a grid in the shared window helper, let the event loop deliver resizes and
 * layouts, and then read back columns, boxes and heights. One of them counts builder calls to show
 * how many cards really get created.
 */
#include "platform/design_system/components/views/card_grid_layout.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace nuvra::design {
namespace {

// Each expected count is floor((width + spacing) / (minWidth + spacing)) held within 1 and
// maxColumns. At 1700 the quotient is 1716 / 336 = 5.1, cut to 4; at 200 it is below 1 and raised
// to 1. Infinite, NaN, zero and negative widths return 1 before the division, and a maximum of 0
// counts as 1.
TEST(CardGridLayout, FluidColumns) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int maxColumns;
        double width;
        double minWidth;
        double spacing;
        int expected;
    };
    const Case cases[] = {
        {4, 600, 320, 16, 1}, {4, 700, 320, 16, 2}, {4, 1000, 320, 16, 3}, {4, 1360, 320, 16, 4},         {4, 1700, 320, 16, 4},
        {4, 656, 320, 16, 2}, {4, 655, 320, 16, 1}, {4, inf, 320, 16, 1},  {4, std::nan(""), 320, 16, 1}, {4, 0, 320, 16, 1},
        {4, -5, 320, 16, 1},  {4, 200, 340, 16, 1}, {2, 5000, 150, 16, 2}, {5, 5000, 150, 16, 5},         {0, 5000, 150, 16, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NuvraFluidCardGrid::resolveColumns(c.maxColumns, c.width, c.minWidth, c.spacing), c.expected)
            << c.width << " max " << c.maxColumns;
    }
}

TEST(CardGridLayout, FluidRowsAndResponsiveColumns) {
    EXPECT_EQ(cardgrid::rowCount(5, 2), 3);
    EXPECT_EQ(cardgrid::rowCount(4, 2), 2);
    EXPECT_EQ(cardgrid::rowCount(0, 3), 0);
    // Row 2 covers indexes 4 and 5 and only card 4 exists; the row keeps its full length so the
    // columns stay aligned.
    EXPECT_EQ(cardgrid::rowCells(2, 2, 5), (std::vector<std::optional<int>>{4, std::nullopt}));
    EXPECT_EQ(cardgrid::rowCells(1, 3, 5), (std::vector<std::optional<int>>{3, 4, std::nullopt}));

    struct Case {
        double width;
        int columns;
    };
    // Each threshold is tried one pixel below and exactly on it, since the wider layout starts at
    // the threshold itself.
    for (const Case& c : {Case{699, 1}, Case{700, 2}, Case{1049, 2}, Case{1050, 3}, Case{1499, 3}, Case{1500, 4}, Case{0, 1}}) {
        EXPECT_EQ(cardgrid::responsiveColumns(c.width), c.columns) << c.width;
    }
    EXPECT_NEAR(cardgrid::responsiveCardWidth(1200, 16, 16, 3), 378.67, 0.01);
    EXPECT_EQ(cardgrid::responsiveCardWidth(699, 16, 16, 1), 667);
    // Columns come from the width before padding: a wide padding narrows the cards.
    EXPECT_EQ(cardgrid::responsiveColumns(1500), 4);
    EXPECT_NEAR(cardgrid::responsiveCardWidth(1500, 300, 300, 4), (900.0 - 48) / 4, 1e-9);
    EXPECT_EQ(cardgrid::responsiveCardWidth(100, 80, 80, 1), 0);
}

// A top-level window carrying its own theme override and layout direction, with a column for the
// grids under test. Grids added to the column become children of the window, which deletes them at
// the end of its scope.
struct Window {
    explicit Window(Qt::LayoutDirection direction) {
        window.setLayoutDirection(direction);
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(ControlTheme::builtInLight()));
        column = design::flushColumn(&window);
    }
    void show(int width, int height) {
        window.resize(width, height);
        window.show();
        // Sizes are read only once the window is exposed and pending resize and layout events have
        // run; before that a grid may not have its final width.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    QWidget window;
    QVBoxLayout* column;
};

QLabel* sampleCard(QWidget* parent, int index, int height = 90) {
    auto* label = new QLabel(QStringLiteral("Card %1").arg(index), parent);
    label->setObjectName(QStringLiteral("card_%1").arg(index));
    // Minimum heights cycle through 90, 100 and 110, so neighbours in a row differ and equal cell
    // heights must come from the grid.
    label->setMinimumHeight(height + (index % 3) * 10);
    label->setStyleSheet("QLabel{background:#F7FAFF;border:1px solid #DCE8F7;border-radius:8px;padding:8px;}");
    return label;
}

TEST(FluidCardGrid, RowsOfEqualCellsWithAnEmptyLastCell) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Window w(direction);
        auto* grid = new NuvraFluidCardGrid({.itemCount = 5,
                                             .itemBuilder = [](QWidget* p, int i) { return sampleCard(p, i); },
                                             .minItemWidth = 200,
                                             .maxColumns = 2,
                                             .minItemHeight = 100,
                                             .padding = QMargins(16, 16, 16, 16),
                                             .shrinkWrap = true});
        w.column->addWidget(grid);
        w.column->addStretch(1);
        w.show(600, 700);
        EXPECT_EQ(grid->columns(), 2);
        ASSERT_EQ(grid->builtRows(), 3);
        QWidget* last = grid->row(2);
        QWidget* card4 = last->findChild<QWidget*>("fluid_grid_cell_4");
        QWidget* empty = last->findChild<QWidget*>("fluid_grid_empty_cell");
        ASSERT_TRUE(card4 && empty);
        EXPECT_EQ(card4->width(), empty->width());
        // Child positions count from the left in both directions, so right to left the last card
        // has the larger x.
        EXPECT_EQ(card4->x() < empty->x(), direction == Qt::LeftToRight);
        // Cells of a row share the height of the tallest.
        QWidget* first = grid->row(0);
        EXPECT_EQ(first->findChild<QWidget*>("fluid_grid_cell_0")->height(),
                  first->findChild<QWidget*>("fluid_grid_cell_1")->height());
        EXPECT_GE(first->findChild<QWidget*>("fluid_grid_cell_0")->height(), 100);
        testing::saveScreenshot(&w.window, "design_system",
                                QStringLiteral("fluid_grid_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
    }
}

// With ten thousand cards, building too much shows up at once in the counter. The builder counts
// its calls over the grid's whole life while builtRows covers only the rows present now, so their
// match also shows that no row was built and then thrown away.
TEST(FluidCardGrid, BuildsOnlyTheRowsInView) {
    Window w(Qt::LeftToRight);
    int built = 0;
    auto* grid = new NuvraFluidCardGrid({.itemCount = 10000,
                                         .itemBuilder =
                                             [&](QWidget* p, int i) {
                                                 ++built;
                                                 return sampleCard(p, i);
                                             },
                                         .minItemWidth = 200,
                                         .maxColumns = 4});
    w.column->addWidget(grid);
    w.show(900, 600);
    EXPECT_EQ(grid->columns(), 4);
    EXPECT_GT(built, 0);
    EXPECT_LT(built, 100) << "rows out of view were built";
    EXPECT_EQ(built, grid->builtRows() * 4);
    const int before = built;
    // The bar has room to move 1200 because a placeholder takes up the height of the unbuilt rows;
    // moving it makes the grid fill the newly shown part.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 1200);
    QCoreApplication::processEvents();
    EXPECT_GT(built, before);
    EXPECT_LT(built, 400);

    int all = 0;
    auto* wrapped = new NuvraFluidCardGrid({.itemCount = 30,
                                            .itemBuilder =
                                                [&](QWidget* p, int i) {
                                                    ++all;
                                                    return sampleCard(p, i);
                                                },
                                            .minItemWidth = 200,
                                            .maxColumns = 4,
                                            .shrinkWrap = true});
    w.column->addWidget(wrapped);
    QCoreApplication::processEvents();
    // Exactly one call per card: shrink wrap builds the rows out of view too, and empty cells do
    // not call the builder.
    EXPECT_EQ(all, 30);
}

struct Sample {
    QString title;
};

// Six 80-pixel cards in one column need 6 * 80 + 5 * 16 + 32 = 592, well below the window height
// of 1000. The cards can therefore use the full window width, and the expected card width is
// worked out from it.
TEST(ResponsiveCardGrid, ColumnsFromTheWidthAndCardsInReadingOrder) {
    struct Case {
        int width;
        int columns;
    };
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const Case& c : {Case{699, 1}, Case{700, 2}, Case{1050, 3}, Case{1500, 4}}) {
            Window w(direction);
            NuvraResponsiveCardGridParams<Sample> p;
            for (int i = 0; i < 6; ++i) p.items.push_back({QStringLiteral("Sample %1").arg(i)});
            p.itemBuilder = [](QWidget* parent, const Sample& s) {
                auto* label = new QLabel(s.title, parent);
                label->setStyleSheet("QLabel{background:#F7FAFF;border:1px solid #DCE8F7;border-radius:8px;padding:8px;}");
                return label;
            };
            p.itemHeight = 80;
            auto* grid = new NuvraResponsiveCardGrid(p);
            w.column->addWidget(grid);
            w.show(c.width, 1000);  // tall enough for no scroll bar
            EXPECT_EQ(grid->columns(), c.columns) << c.width;
            // No padding is set, so the 16 on each side comes from the theme's md spacing.
            EXPECT_NEAR(grid->cardWidth(), cardgrid::responsiveCardWidth(c.width, 16, 16, c.columns), 1e-9);
            const auto& boxes = grid->boxes();
            ASSERT_EQ(boxes.size(), 6u);
            EXPECT_EQ(boxes[0]->height(), 80);
            if (c.columns > 1) {
                EXPECT_EQ(boxes[0]->y(), boxes[1]->y());
                EXPECT_EQ(boxes[0]->x() < boxes[1]->x(), direction == Qt::LeftToRight) << c.width;
            } else {
                EXPECT_LT(boxes[0]->y(), boxes[1]->y());
            }
            if (c.width == 1050) {
                testing::saveScreenshot(
                    &w.window, "design_system",
                    QStringLiteral("responsive_grid_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
            }
        }
    }
}

// Makes cards that need 60 while the configured height is 40, so a test can tell a minimum from a
// fixed height. The one flag sets both scrolling options.
NuvraResponsiveCardGridParams<Sample> labelCards(int count, bool scrollable) {
    NuvraResponsiveCardGridParams<Sample> p;
    for (int i = 0; i < count; ++i) p.items.push_back({QStringLiteral("Sample %1").arg(i)});
    p.itemBuilder = [](QWidget* parent, const Sample& s) {
        auto* label = new QLabel(s.title, parent);
        label->setObjectName(s.title);
        label->setMinimumHeight(60);
        return label;
    };
    p.itemHeight = 40;  // the least: the labels ask for more
    p.scrollable = scrollable;
    p.takesScrollGestures = scrollable;
    return p;
}

// Follows one grid through new card counts, a card growing by itself and a switch back to
// scrolling. The window is 2000 high and the column ends in a stretch, so without scrolling the
// grid's height comes from its cards and not from the window.
TEST(ResponsiveCardGrid, WithoutItsOwnScrollingItGrowsAndShrinksWithItsCards) {
    Window w(Qt::LeftToRight);
    auto* grid = new NuvraResponsiveCardGrid(labelCards(2, false));
    w.column->addWidget(grid);
    w.column->addStretch(1);
    w.show(600, 2000);  // one column
    const int two = grid->height();
    EXPECT_GE(two, 2 * 60 + 16);
    EXPECT_EQ(grid->boxes()[0]->height(), 60);  // the card's own height, not the least

    grid->setParams(labelCards(6, false));
    QCoreApplication::processEvents();
    const int six = grid->height();
    EXPECT_GE(six, 6 * 60 + 5 * 16);
    EXPECT_EQ(grid->boxes()[5]->geometry().bottom() < six, true) << "the last card is cut off";

    // A card that grows inside the grid makes it taller without new params.
    auto* first = grid->findChild<QLabel*>(QStringLiteral("Sample 0"));
    ASSERT_NE(first, nullptr);
    // Going from 60 to 300 adds 240. The change reaches the grid as a layout request on its
    // content, with no setParams call.
    first->setMinimumHeight(300);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GE(grid->height(), six + 240);

    grid->setParams(labelCards(1, false));
    QCoreApplication::processEvents();
    EXPECT_LT(grid->height(), two);

    // Scrolling again, it takes the room its parent gives instead of a height of its own.
    grid->setParams(labelCards(1, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->minimumHeight(), 0);
    EXPECT_EQ(grid->maximumHeight(), QWIDGETSIZE_MAX);
    // The grid and the trailing stretch now have factor 1 each and split the 2000 pixels, 1000
    // apiece.
    w.column->setStretchFactor(grid, 1);
    QCoreApplication::processEvents();
    EXPECT_GE(grid->height(), 1000);  // shares the window with the stretch
}

}  // namespace
}  // namespace nuvra::design
