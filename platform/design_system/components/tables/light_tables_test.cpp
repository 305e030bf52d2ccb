/*
 * Exercises the design system's light tables at two levels: free rule functions checked from case
 * tables, and live widgets that are shown, clicked, dragged and photographed. The widget tests
 * follow one path: build params, construct the table, resize and show it, run the event loop once,
 * then read geometry, model data or pixels. Material table tests get their rows from one shared
 * builder and run under a fixture that swaps in an in-memory preference store. That store and the
 * theme source are process-wide, so whatever sets them must also put them back.
 */
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/material_table_rules.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/components/tables/nuvra_table.h"
#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"
#include "platform/design_system/components/tables/table_header.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/design_system/support/plain_text_label.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(MaterialTableRules, PositionalIdsAndLabels) {
    struct Case {
        int position;
        std::optional<QStringList> ids, labels;
        std::optional<QString> labelText;
        const char* id;
        const char* label;
    };
    // Ids fall back to "c" plus the zero-based position, while labels fall back to "#" plus a
    // one-based number, so position 2 gives "c2" and "#3". The second case has an id list that is
    // too short for its position, which must fall back rather than read past the end. In the
    // third, an explicit label beats the label text; in the fourth, an empty list and an empty
    // text both count as absent.
    const Case cases[] = {
        {0, std::nullopt, std::nullopt, QStringLiteral("Name"), "c0", "Name"},
        {2, QStringList{"a", "b"}, std::nullopt, std::nullopt, "c2", "#3"},
        {1, QStringList{"a", "b"}, QStringList{"First", "Second"}, QStringLiteral("ignored"), "b", "Second"},
        {0, std::nullopt, QStringList{}, QStringLiteral(""), "c0", "#1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(materialColumnId(c.position, c.ids), QString::fromLatin1(c.id));
        EXPECT_EQ(materialColumnLabel(c.position, c.labels, c.labelText), QString::fromLatin1(c.label));
    }
}

TEST(MaterialTableRules, RowColourByState) {
    TableLook look;
    look.rowEven = Qt::white;
    look.rowOdd = Qt::lightGray;
    look.rowHover = Qt::yellow;
    look.rowSelected = Qt::blue;
    // Returns a colour for selected rows and nullopt otherwise, so the cases can tell a row's own
    // answer from the fallback to the look.
    const std::function<std::optional<QColor>(NuvraRowStates)> ownWhenSelected = [](NuvraRowStates s) -> std::optional<QColor> {
        return s.selected ? std::optional<QColor>(Qt::red) : std::nullopt;
    };
    struct Case {
        int row;
        NuvraRowStates states;
        bool own;
        QColor expected;
    };
    // The states are written as selected, then hovered. Selected beats hovered, so {true, true}
    // gives blue, and a row's own colour beats both. The last case has an own function that
    // declines because the row is not selected, so the hover yellow applies.
    const Case cases[] = {
        {0, {}, false, Qt::white},          {1, {}, false, Qt::lightGray},     {1, {false, true}, false, Qt::yellow},
        {2, {true, true}, false, Qt::blue}, {2, {true, false}, true, Qt::red}, {3, {false, true}, true, Qt::yellow},
    };
    for (const auto& c : cases) {
        // Without an own colour the rule gets an empty std::function, so it must test the function
        // before calling it.
        EXPECT_EQ(materialRowColor(c.row, c.states,
                                   c.own ? ownWhenSelected : std::function<std::optional<QColor>(NuvraRowStates)>(), look),
                  c.expected)
            << c.row;
    }
}

TEST(NuvraTableStriping, HeaderThenOddAndEvenUnderOwnDecorations) {
    const ControlTheme t = ControlTheme::builtInLight();
    QLinearGradient gradient(0, 0, 1, 0);
    const QBrush other(gradient);
    struct Case {
        int index;
        std::optional<NuvraRowDecoration> own;
        NuvraRowDecoration expected;
    };
    // Index 0 is the header, so the first body row is index 1 and takes the odd colour; in the
    // material rule above, body row 0 is already even. A box decoration without a colour, as at
    // index 2, still gets its stripe, while a gradient brush is kept as it is.
    const Case cases[] = {
        {0, std::nullopt, NuvraBoxDecoration{t.tableHeaderBackground}},
        {0, NuvraBoxDecoration{QColor(Qt::red)}, NuvraBoxDecoration{QColor(Qt::red)}},
        {1, std::nullopt, NuvraBoxDecoration{t.tableRowOdd}},
        {2, NuvraBoxDecoration{}, NuvraBoxDecoration{t.tableRowEven}},
        {3, NuvraRowDecoration{other}, NuvraRowDecoration{other}},
    };
    for (const auto& c : cases) EXPECT_EQ(nuvraTableRowDecoration(c.index, c.own, t), c.expected) << c.index;
}

NuvraMaterialDataTableParams materialParams(int rows, std::optional<QString> id) {
    NuvraMaterialDataTableParams p;
    p.tableId = std::move(id);
    // The middle column has an icon name but no label text, so its layout label has to come from
    // its position, "#2".
    p.columns = {{QStringLiteral("Code")}, {std::nullopt, QStringLiteral("info_outlined")}, {QStringLiteral("Value")}};
    for (int r = 0; r < rows; ++r) {
        NuvraMaterialRow row;
        // Row 45's first cell is far wider than any of the first 40 rows.
        const QString code = r == 45 ? QString(80, QLatin1Char('W')) : QStringLiteral("R%1").arg(r);
        row.cells = {{NuvraTableCell::plain(code)}, {NuvraTableCell::plain("i")}};
        // Row r shows r * 10 in the third column, so row 2 reads "20". The gap in row 1 lets tests
        // check that short rows are tolerated.
        if (r != 1) row.cells.append({NuvraTableCell::plain(QString::number(r * 10))});  // row 1 misses a cell
        p.rows.append(row);
    }
    return p;
}

class MaterialTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new store for each test keeps column widths saved under one table id from reaching the
        // next test. The fixture holds on to the pointer so that tests can clear the store or look
        // into it.
        prefs = std::make_shared<MemoryPreferenceStore>();
        SharedPrefsTableLayoutStore::setPreferenceStore(prefs);
    }
    void TearDown() override { SharedPrefsTableLayoutStore::setPreferenceStore({}); }
    std::shared_ptr<MemoryPreferenceStore> prefs;
};

TEST_F(MaterialTableTest, LayoutOnlyWithAnIdAndTwoColumns) {
    struct Case {
        std::optional<QString> id;
        int columns;
        bool layout;
    };
    // The second case drops the id and the third drops to one column; either alone must leave the
    // table without a controller and with its toolbar hidden.
    const Case cases[] = {{QStringLiteral("m.t"), 3, true}, {std::nullopt, 3, false}, {QStringLiteral("m.t"), 1, false}};
    for (const auto& c : cases) {
        auto p = materialParams(3, c.id);
        // Only the columns are cut; the rows keep their cells, so the one-column case also feeds
        // the table rows longer than its column list.
        p.columns = p.columns.mid(0, c.columns);
        NuvraMaterialDataTable table(p);
        table.resize(700, 300);
        table.show();
        QApplication::processEvents();
        EXPECT_EQ(table.controller() != nullptr, c.layout);
        EXPECT_EQ(table.toolbar()->isVisible(), c.layout);
        if (c.layout) {
            EXPECT_EQ(table.controller()->orderedIds(), (QStringList{"c0", "c1", "c2"}));
            // An assertion rather than an expectation, because the next line indexes into the
            // list.
            ASSERT_EQ(table.controller()->columns().size(), 3);
            EXPECT_EQ(table.controller()->columns()[1].label, QStringLiteral("#2"));
        }
        // The cells pass through; a row with fewer cells misses the last.
        const int first = table.hasSelectionColumn() ? 1 : 0;
        EXPECT_EQ(table.view()->model()->index(2, first).data().toString(), QStringLiteral("R2"));
        if (c.columns == 3) {
            EXPECT_FALSE(table.view()->model()->index(1, first + 2).data().isValid());
        }
    }
}

TEST_F(MaterialTableTest, FirstResizeMeasuresOnlyTheFirstFortyRowsInBothDirections) {
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Both directions use the same table id, so widths saved by the first pass would otherwise
        // be loaded in the second and nothing would be measured afresh.
        prefs->removeAll();
        NuvraMaterialDataTable table(materialParams(50, QStringLiteral("m.measure")));
        table.setLayoutDirection(direction);
        table.resize(1400, 500);
        table.show();
        QApplication::processEvents();
        NuvraTableHeader* header = table.header();
        const int section = header->sectionOf("c2");
        const QPoint grip = header->handleRect(section).center();
        // A press and release on the handle without any movement is enough to make the controller
        // measure the columns and save the layout.
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, grip);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, grip);
        NuvraTableLayoutController* c = table.controller();
        const ControlTheme theme = controlThemeFor(&table);
        // The expected width is the widest of the bold header text and the first forty cells, as
        // bare text advance with no padding added.
        double widestEarly = QFontMetricsF(themeFont(theme, theme.type.labelMedium, 700)).horizontalAdvance("Code");
        for (int r = 0; r < 40; ++r) {
            widestEarly =
                std::max(widestEarly, QFontMetricsF(tableCellFont(theme)).horizontalAdvance(QStringLiteral("R%1").arg(r)));
        }
        ASSERT_TRUE(c->widthOf("c0"));
        EXPECT_NEAR(*c->widthOf("c0"), widestEarly, 0.01) << "row 45 is not measured";
        // Row 1 has no third cell, so the third column measures only its header and row 0.
        ASSERT_TRUE(c->widthOf("c2"));
        EXPECT_TRUE(prefs->contains(SharedPrefsTableLayoutStore::keyFor("m.measure")));
        // A drag outwards widens the column in either direction.
        const double before = *c->widthOf("c2");
        // The outer edge of a column is on its left in a right-to-left table, so widening there
        // means dragging towards negative x.
        const int dx = direction == Qt::RightToLeft ? -30 : 30;
        // The handle is looked up again because the measuring above may have moved the section's
        // edge.
        const QPoint grip2 = header->handleRect(section).center();
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, grip2);
        QTest::mouseMove(header->viewport(), grip2 + QPoint(dx, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, grip2 + QPoint(dx, 0));
        // The dragged width is held between 56 and 1200: a column measured at 40 ends at 70, while
        // one measured at 20 ends at 56 instead of 50.
        EXPECT_NEAR(*c->widthOf("c2"), std::clamp(before + 30, 56.0, 1200.0), 0.01) << direction;
    }
}

// A cell with a weight of its own is drawn and measured in it; the others
// keep the body's weight.
TEST_F(MaterialTableTest, ACellsOwnWeightIsTheFontItIsDrawnAndMeasuredIn) {
    auto p = materialParams(3, QStringLiteral("m.weight"));
    const QString text = QStringLiteral("Weighed label");
    // The same icon and text in each first cell leave the weight as the only difference when the
    // widths are compared below.
    for (NuvraMaterialRow& row : p.rows) row.cells[0].content = NuvraTableCell::iconText(QStringLiteral("info"), text);
    p.rows[0].cells[0].content.fontWeight = QFont::Bold;
    // Covers a plain text cell as well as the icon cell. Row 2 is used because row 1 has no third
    // cell to index.
    p.rows[2].cells[2].content = NuvraTableCell::plain(text);
    p.rows[2].cells[2].content.fontWeight = QFont::Bold;
    NuvraMaterialDataTable table(p);
    table.resize(700, 300);
    table.show();
    QApplication::processEvents();
    const int first = table.hasSelectionColumn() ? 1 : 0;
    const auto weightAt = [&](int row, int column) {
        return table.view()->model()->index(row, first + column).data(Qt::FontRole).value<QFont>().weight();
    };
    const ControlTheme theme = controlThemeFor(&table);
    const int body = tableCellFont(theme).weight();
    // Guards the checks below: if the body font were already bold, they could not tell an own
    // weight from the default.
    EXPECT_NE(body, QFont::Bold);
    EXPECT_EQ(weightAt(0, 0), QFont::Bold);
    EXPECT_EQ(weightAt(2, 2), QFont::Bold);
    EXPECT_EQ(weightAt(1, 0), body);
    EXPECT_EQ(weightAt(0, 2), body);
    EXPECT_GT(tableCellContentSize(p.rows[0].cells[0].content, theme).width(),
              tableCellContentSize(p.rows[1].cells[0].content, theme).width());
}

TEST_F(MaterialTableTest, SelectionAndCellTapsCallTheirOwnCallbacks) {
    auto p = materialParams(3, QStringLiteral("m.select"));
    QList<std::pair<int, bool>> changes;
    int cellTaps = 0;
    // Row 2 starts out selected, so a click on its box has to report false, while row 1 starts
    // unselected and has to report true.
    for (int r = 0; r < p.rows.size(); ++r) {
        p.rows[r].selected = r == 2;
        p.rows[r].onSelectChanged = [&changes, r](bool selected) { changes.append({r, selected}); };
    }
    p.rows[0].cells[0].onTap = [&] { ++cellTaps; };
    NuvraMaterialDataTable table(p);
    table.resize(700, 300);
    table.show();
    QApplication::processEvents();
    // The clicks below use fixed model columns, 0 for the check box and 1 for the first data cell,
    // which only hold when the selection column exists.
    ASSERT_TRUE(table.hasSelectionColumn());
    QTableView* view = table.view();
    EXPECT_EQ(view->model()->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 0)).center());
    // This cell has a tap callback of its own, so the click must raise the tap count and leave the
    // selection alone. The same column in row 1 has none, so the click there falls through to the
    // row's selection.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 1)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
    EXPECT_EQ(changes, (QList<std::pair<int, bool>>{{2, false}, {1, true}}));
    EXPECT_EQ(cellTaps, 1);
}

TEST(NuvraTableWidget, PaintsStripesAndKeepsAnOwnHeaderColour) {
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        NuvraTableParams p;
        for (int r = 0; r < 4; ++r) {
            NuvraTableRow row;
            if (r == 0) row.decoration = NuvraBoxDecoration{QColor("#FFE0B2")};
            for (int c = 0; c < 3; ++c) {
                auto* label = design::plainText(
                    new QLabel(r == 0 ? QStringLiteral("Head %1").arg(c) : QStringLiteral("Cell %1.%2").arg(r).arg(c)));
                label->setContentsMargins(8, 8, 8, 8);
                row.cells.append(label);
            }
            p.rows.append(row);
        }
        // Column 2 has no entry and falls back to a flex of 1. Of the 480 pixels, 120 are fixed
        // and the remaining 360 split into about 240 and 120.
        p.columnWidths = {{0, NuvraColumnWidth::fixed(120)}, {1, NuvraColumnWidth::flex(2)}};
        NuvraTable table(p);
        table.setLayoutDirection(direction);
        table.resize(480, 200);
        table.show();
        QApplication::processEvents();
        const QImage image = nuvra::testing::saveScreenshot(
            &table, "design_system/tables",
            direction == Qt::RightToLeft ? QStringLiteral("simple_table_ar_rtl") : QStringLiteral("simple_table_en_ltr"));
        const ControlTheme t = controlThemeFor(&table);
        auto bandColour = [&](int row) {
            const QRect band = table.rowRect(row);
            // Three pixels below the band's top lies inside the labels' 8 pixel margin, so the
            // sample hits the row's background and not its text.
            return image.pixelColor(band.center().x() + 30, band.top() + 3);
        };
        EXPECT_EQ(bandColour(0), QColor("#FFE0B2"));
        EXPECT_EQ(bandColour(1), t.tableRowOdd);
        EXPECT_EQ(bandColour(2), t.tableRowEven);
        // The fixed column keeps its width; the flex ones share the rest 2:1.
        EXPECT_EQ(p.rows[0].cells[0]->width(), 120);
        EXPECT_NEAR(p.rows[1].cells[1]->width(), 2 * p.rows[1].cells[2]->width(), 2);
    }
}

TEST_F(MaterialTableTest, Screenshots) {
    for (bool dark : {false, true}) {
        // The source is set before the table is built, and the lambda copies the flag because the
        // source stays installed after this statement.
        setControlThemeSource(
            [dark](const QWidget*) { return dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight(); });
        for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            auto p = materialParams(6, QStringLiteral("m.shot"));
            for (int r = 0; r < p.rows.size(); ++r) {
                p.rows[r].selected = r == 1;
                // The empty callback makes the rows selectable, so the pictures include the
                // selection column with row 1 checked.
                p.rows[r].onSelectChanged = [](bool) {};
            }
            NuvraMaterialDataTable table(p);
            table.setLayoutDirection(direction);
            table.resize(700, 420);
            table.show();
            QApplication::processEvents();
            const QString name = QStringLiteral("material_table_%1_%2")
                                     .arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr", dark ? "dark" : "light");
            EXPECT_FALSE(nuvra::testing::saveScreenshot(&table, "design_system/tables", name).isNull());
        }
    }
    // Restores the default source; otherwise the dark theme from the last pass would carry over
    // into tests that run later in the same process.
    setControlThemeSource({});
}

}  // namespace
}  // namespace nuvra::design
