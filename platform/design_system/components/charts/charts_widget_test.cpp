/*
 * Drives the chart widgets from the outside: parameters and synthetic mouse events go in, and the
 * tests read back legend entries, the canvas painter, accessible nodes, geometry and grabbed
 * images. Theme and layout direction are set on a parent widget before a chart is added to it, so
 * the chart picks them up from there. The last test renders the chart forms in light and dark,
 * left to right and right to left, and saves the images. Several tests need a window that is
 * really exposed, so they wait for that before measuring or grabbing.
 */
#include "platform/design_system/components/charts/axis_frame_painter.h"
#include "platform/design_system/components/charts/chart_legend_entry.h"
#include "platform/design_system/components/charts/line_chart_painter.h"
#include "platform/design_system/components/charts/nuvra_analytics_charts.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include "testing/screenshots.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design {
namespace {

const QColor kBlue("#2563EB");
const QColor kGreen("#16A34A");
const QColor kAmber("#D97706");

// Only the names depend on the language; values and colours stay the same. Each series has seven
// values, matching the seven labels of dayLabels by index. Each call builds a new list, which a
// chart comparing by identity takes as changed data.
NuvraChartSeriesList volumeSeries(bool arabic) {
    return makeChartList<NuvraChartSeries>({
        {arabic ? QStringLiteral("الطلبات") : QStringLiteral("Requests"), {4, 7, 5, 9, 12, 8, 10}, kBlue},
        {arabic ? QStringLiteral("العينات") : QStringLiteral("Samples"), {2, 5, 6, 7, 9, 11, 7}, kGreen},
        {arabic ? QStringLiteral("الاختبارات المكتملة") : QStringLiteral("Completed tests"), {1, 3, 2, 5, 6, 4, 8}, kAmber},
    });
}

NuvraChartLabels dayLabels() { return makeChartLabels({"12/1", "12/2", "12/3", "12/4", "12/5", "12/6", "12/7"}); }

// `button` is the one that caused the event and `buttons` are those held afterwards, so a release
// passes the left button first and none second. sendEvent delivers at once, so the caller can
// check the result on the next line.
void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(AxisCharts, EmptyFormsAreBoxesOfTheChartHeight) {
    // One series without values counts as empty here, just as the empty series list of the grouped
    // chart does.
    NuvraLineChart line({.series = makeChartList<NuvraChartSeries>({{"a", {}, kBlue}}), .height = 240});
    NuvraGroupedBarChart grouped({.series = makeChartList<NuvraChartSeries>({}), .height = 200});
    NuvraBarChart bars({.data = makeChartList<NuvraBarDatum>({}), .height = 180});
    struct Case {
        AxisChart* chart;
        int height;
        bool legendShown;
    };
    const Case cases[] = {{&line, 240, false}, {&grouped, 200, false}, {&bars, 180, true}};
    for (const auto& c : cases) {
        // The widget is made taller than the chart on purpose: the canvas must keep the height
        // from its parameters.
        c.chart->resize(600, 400);
        EXPECT_EQ(c.chart->canvas()->height(), c.height);
        EXPECT_TRUE(c.chart->legendEntries().isEmpty());
        // isHidden tells whether a widget was hidden explicitly. isVisible would be false for all
        // three, because these charts are never shown.
        EXPECT_EQ(!c.chart->legend()->isHidden(), c.legendShown);
        EXPECT_EQ(c.chart->canvas()->painter() != nullptr, c.legendShown);  // the bar chart keeps an empty canvas
    }
    EXPECT_EQ(line.sizeHint().height(), 240);
}

TEST(AxisCharts, LegendsListSeriesOrTheFirstEightBars) {
    QList<NuvraBarDatum> twelve;
    // The first bar has the value 0. Finding "Test 8" in the eighth place shows that a zero bar is
    // listed and not skipped.
    for (int i = 0; i < 12; ++i) twelve.append({QStringLiteral("Test %1").arg(i + 1), double(i), kBlue});
    NuvraBarChart bars({.data = makeChartList(twelve)});
    ASSERT_EQ(bars.legendEntries().size(), 8);
    EXPECT_EQ(bars.legendEntries().last()->label(), "Test 8");

    NuvraLineChart line({.series = volumeSeries(false), .xLabels = dayLabels()});
    ASSERT_EQ(line.legendEntries().size(), 3);
    EXPECT_EQ(line.legendEntries()[1]->label(), "Samples");
    EXPECT_EQ(line.legendEntries()[1]->color(), kGreen);

    // The same list again keeps the entries; a new list rebuilds them.
    const NuvraChartLegendEntry* first = line.legendEntries().first();
    // The copied parameters still point to the same series list, so changing the unit alone must
    // leave the entries untouched.
    NuvraLineChartParams params = line.params();
    params.unitLabel = "count";
    line.setParams(params);
    EXPECT_EQ(line.legendEntries().first(), first);
    // From here on `first` belongs to the replaced entries and must not be read again.
    params.series = makeChartList<NuvraChartSeries>({{"Only", {1, 2}, kAmber}});
    line.setParams(params);
    ASSERT_EQ(line.legendEntries().size(), 1);
    EXPECT_EQ(line.legendEntries().first()->label(), "Only");
}

TEST(AxisCharts, LegendLabelsElideAndFollowTheTextSizeWhileTheCanvasDoesNot) {
    NuvraChartLegendEntry entry("A legend label far too long for its row", kBlue);
    // Of the 80 pixels the dot and gap take 14, which leaves 66 for the label, so it has to end in
    // an ellipsis.
    entry.resize(80, entry.sizeHint().height());
    EXPECT_TRUE(entry.shownLabel().endsWith(QChar(0x2026)));
    entry.resize(entry.sizeHint());
    EXPECT_EQ(entry.shownLabel(), entry.label());

    QWidget scope;
    auto large = std::make_shared<ControlTheme>(ControlTheme::builtInLight());
    large->type.bodyMedium.pixelSize = 21;  // the user's text size at 1.5
    // Set before the entry is created, because its constructor already reads the theme through its
    // parent.
    setControlThemeOverride(&scope, large);
    auto* scaled = new NuvraChartLegendEntry("Requests", kBlue, &scope);
    EXPECT_EQ(scaled->font().pixelSize(), 21);
    // The canvas font keeps its fixed size of 10 under the same theme that gives the legend 21.
    EXPECT_EQ(chartLabelFont(chartColorsFrom(*large)).pixelSize(), 10);
}

TEST(AxisCharts, OneAccessibleImageNamedByTheTitle) {
    NuvraLineChart line({.series = volumeSeries(false), .xLabels = dayLabels(), .title = "Volume trend"});
    NuvraBarChart bars({.data = makeChartList<NuvraBarDatum>({{"a", 1, kBlue}}), .title = "Top tests"});
    NuvraDonutChart donut({.data = makeChartList<NuvraBarDatum>({{"a", 1, kBlue}}), .title = "Status"});
    struct Case {
        QWidget* chart;
        QString title;
    };
    // Held as QWidget pointers, since the donut is checked along with the two axis charts.
    const Case cases[] = {{&line, "Volume trend"}, {&bars, "Top tests"}, {&donut, "Status"}};
    for (const auto& c : cases) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(c.chart);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::Graphic);
        EXPECT_EQ(node->text(QAccessible::Name), c.title);
        // The charts do contain child widgets, such as the canvas and the legend entries, but
        // these must not show up as nodes of their own.
        EXPECT_EQ(node->childCount(), 0);
    }
}

TEST(AxisCharts, PointerFollowsHoverAndDragAndClearsOnLeaveAndRelease) {
    NuvraLineChart line({.series = volumeSeries(false), .xLabels = dayLabels()});
    line.resize(758, 320);
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
    ChartCanvas* canvas = line.canvas();
    struct Step {
        QEvent::Type type;
        QPointF at;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        std::optional<QPointF> pointer;
    };
    // The order matters, since each step has to change the pointer for the repaint count below to
    // rise. The move to (400, 60) after the release gives the leave event something to clear.
    const Step steps[] = {
        {QEvent::MouseMove, {100, 80}, Qt::NoButton, Qt::NoButton, QPointF(100, 80)},
        {QEvent::MouseButtonPress, {120, 80}, Qt::LeftButton, Qt::LeftButton, QPointF(120, 80)},
        {QEvent::MouseMove, {300, 90}, Qt::NoButton, Qt::LeftButton, QPointF(300, 90)},
        {QEvent::MouseButtonRelease, {300, 90}, Qt::LeftButton, Qt::NoButton, std::nullopt},
        {QEvent::MouseMove, {400, 60}, Qt::NoButton, Qt::NoButton, QPointF(400, 60)},
        {QEvent::Leave, {}, Qt::NoButton, Qt::NoButton, std::nullopt},
    };
    for (const auto& s : steps) {
        const int before = canvas->repaintRequests();
        if (s.type == QEvent::Leave) {
            // A leave is not a mouse event and carries no position here, so it is sent as a plain
            // QEvent.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(canvas, &leave);
        } else {
            sendMouse(canvas, s.type, s.at, s.button, s.buttons);
        }
        EXPECT_EQ(line.pointer(), s.pointer) << int(s.type);
        // Fetched again in each step, because a change of state replaces the painter and an older
        // pointer may dangle.
        const auto* painter = dynamic_cast<const LineChartPainter*>(canvas->painter());
        ASSERT_NE(painter, nullptr);
        EXPECT_EQ(painter->input().pointer, s.pointer);
        // Exactly one more request: none would leave the old picture standing, and two would mean
        // that one event set two differing painters.
        EXPECT_EQ(canvas->repaintRequests(), before + 1);
    }
    // An unchanged state asks for no repaint.
    const int before = canvas->repaintRequests();
    line.setParams(line.params());
    EXPECT_EQ(canvas->repaintRequests(), before);
}

TEST(AxisCharts, CanvasTextsKeepTheirSizeUnderALargerTextSize) {
    // The two themes differ only in these text sizes, so any difference between the images must
    // come from them.
    auto large = std::make_shared<ControlTheme>(ControlTheme::builtInLight());
    large->type.bodyMedium.pixelSize = 21;
    large->type.labelMedium.pixelSize = 18;
    QList<QImage> images;
    for (const auto& theme : {std::make_shared<ControlTheme>(ControlTheme::builtInLight()), large}) {
        // The scope owns the layout and the chart, and goes away at the end of each round. The
        // grabbed image is a copy and outlives it.
        QWidget scope;
        setControlThemeOverride(&scope, theme);
        auto* layout = new QVBoxLayout(&scope);
        auto* chart = new NuvraLineChart({.series = volumeSeries(false), .xLabels = dayLabels(), .unitLabel = "count"});
        layout->addWidget(chart);
        scope.resize(758, 320);
        scope.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&scope));
        // Only the canvas is grabbed. The legend does follow the text size and would make the
        // images differ.
        images.append(chart->canvas()->grab().toImage());
    }
    EXPECT_EQ(images[0], images[1]);
}

TEST(DonutChart, CentreTotalAndLegendEntries) {
    struct Case {
        const char* name;
        QList<NuvraBarDatum> data;
        std::optional<QString> centre;  // none: the middle stays empty
        QStringList legend;
    };
    // In the fraction case the centre shows 2.7 while the legend cuts the value to 2; rounding
    // would give 3. In the last case -5 counts as 0, so the total is 12 + 36 = 48 and the shares
    // are 12 / 48 = 25% and 36 / 48 = 75%.
    const Case cases[] = {
        {"empty", {}, std::nullopt, {}},
        {"all zero",
         {{"Approved", 0, kGreen}, {"Rejected", 0, kAmber}},
         std::nullopt,
         {"Approved (0 \u2022 0%)", "Rejected (0 \u2022 0%)"}},
        {"fraction", {{"Pending", 2.7, kBlue}}, QStringLiteral("2.7"), {"Pending (2 \u2022 100%)"}},
        {"zero and negative slices keep their entries",
         {{"Approved", 12, kGreen}, {"Voided", 0, kAmber}, {"Broken", -5, kBlue}, {"Rejected", 36, kAmber}},
         QStringLiteral("48"),
         {"Approved (12 \u2022 25%)", "Voided (0 \u2022 0%)", "Broken (0 \u2022 0%)", "Rejected (36 \u2022 75%)"}},
    };
    for (const auto& c : cases) {
        // The caption text is passed in each case, so a hidden caption can only follow from the
        // data. No size is given, so the ring check below covers the default of 190.
        NuvraDonutChart donut({.data = makeChartList(c.data), .centerLabel = "Total"});
        EXPECT_EQ(donut.ring()->size(), QSize(190, 190)) << c.name;
        // The total and its caption appear and vanish together; with a total of 0 the middle stays
        // empty even though the legend keeps its entries.
        EXPECT_EQ(!donut.totalLabel()->isHidden(), c.centre.has_value()) << c.name;
        EXPECT_EQ(!donut.centerCaption()->isHidden(), c.centre.has_value()) << c.name;
        if (c.centre) {
            EXPECT_EQ(donut.totalLabel()->text(), *c.centre) << c.name;
        }
        QStringList legend;
        for (const NuvraChartLegendEntry* entry : donut.legendEntries()) legend.append(entry->label());
        EXPECT_EQ(legend, c.legend) << c.name;
    }
}

TEST(DonutChart, LegendStandsBesideTheRingOrUnderIt) {
    struct Case {
        Qt::LayoutDirection direction;
        int width;
        bool beside;
    };
    // The ring alone is 190 wide: 460 leaves room for the legend beside it, 300 does not. Both
    // widths run in both directions.
    const Case cases[] = {
        {Qt::LeftToRight, 460, true}, {Qt::RightToLeft, 460, true}, {Qt::LeftToRight, 300, false}, {Qt::RightToLeft, 300, false}};
    for (const auto& c : cases) {
        QWidget host;
        host.setLayoutDirection(c.direction);
        // The positions below are compared with the host's width, which works only while the donut
        // fills that width without margins.
        auto* layout = design::flushColumn(&host);
        auto* donut = new NuvraDonutChart({.data = makeChartList<NuvraBarDatum>({{"Approved", 12, kGreen}})});
        layout->addWidget(donut);
        host.resize(c.width, 500);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const QRect ring = donut->ring()->geometry();
        const QRect legend = donut->legend()->geometry();
        if (c.beside) {
            EXPECT_EQ(legend.center().y(), ring.center().y());
            // After the ring means to its left in a right-to-left layout and to its right
            // otherwise.
            const bool legendAfterRing =
                c.direction == Qt::RightToLeft ? legend.right() < ring.left() : legend.left() > ring.right();
            EXPECT_TRUE(legendAfterRing);
            // The row is centred.
            const int rowLeft = std::min(ring.left(), legend.left());
            const int rowRight = std::max(ring.right(), legend.right());
            // QRect::right() is the last pixel inside, so the free space on the right is width - 1
            // - right. A row from 100 to 359 in 460 pixels leaves 100 on both sides. The tolerance
            // of 1 allows for an odd number of free pixels.
            EXPECT_LE(std::abs(rowLeft - (c.width - 1 - rowRight)), 1);
        } else {
            EXPECT_GT(legend.top(), ring.bottom());
            // The ring is still centred when the legend moves below it, again to within one pixel.
            EXPECT_LE(std::abs(ring.center().x() - c.width / 2), 1);
        }
    }
}

// One combination of theme and direction. Its name, such as dark_rtl, ends the screenshot names,
// so the four combinations do not overwrite each other.
struct Variant {
    bool dark;
    Qt::LayoutDirection direction;
    QString name() const {
        return QStringLiteral("%1_%2").arg(dark ? "dark" : "light", direction == Qt::RightToLeft ? "rtl" : "ltr");
    }
};

// One window per chart form, under one theme and direction.
class ChartWindow {
public:
    // Prepares the window before a chart is added. The override gives the children their theme,
    // while the window's own background needs the palette, filled with the same cardBackground
    // that the empty-chart check compares against.
    explicit ChartWindow(const Variant& v) {
        window_.setLayoutDirection(v.direction);
        const ControlTheme theme = v.dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight();
        setControlThemeOverride(&window_, std::make_shared<const ControlTheme>(theme));
        window_.setAutoFillBackground(true);
        QPalette palette = window_.palette();
        palette.setColor(QPalette::Window, theme.cardBackground);
        window_.setPalette(palette);
        layout_ = new QVBoxLayout(&window_);
    }
    // Returns the chart with its own type, so a caller can still reach members such as canvas().
    // Adding it to the layout makes the window its owner, so it must be allocated with new and not
    // deleted by the caller.
    template <typename Chart>
    Chart* add(Chart* chart) {
        layout_->addWidget(chart);
        return chart;
    }
    QWidget* show(int width, int height) {
        window_.resize(width, height);
        window_.show();
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and
        // cannot stand in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        return &window_;
    }

private:
    // Held by value, so the end of the enclosing block closes the window and deletes the layout
    // and charts in it.
    QWidget window_;
    QVBoxLayout* layout_;
};

// Counts pixels whose colour differs from the fill, adding each comparison as 0 or 1.
// QColor::rgb() reports full opacity, so a difference in alpha alone is not counted.
int pixelsUnlike(const QImage& image, QColor fill) {
    int unlike = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) unlike += image.pixelColor(x, y).rgb() != fill.rgb();
    }
    return unlike;
}

TEST(ChartScreenshots, EveryChartWithAndWithoutDataAndAHoverTooltip) {
    const QString area = QStringLiteral("design_system/charts");
    for (bool dark : {false, true}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const Variant v{dark, direction};
            const bool arabic = direction == Qt::RightToLeft;
            const QString unit = arabic ? QStringLiteral("العدد") : QStringLiteral("Count");
            const QString xTitle = arabic ? QStringLiteral("اليوم") : QStringLiteral("Day");
            // Longer forms of the labels from dayLabels, in the same order, so entry j describes
            // the same point in both lists.
            const auto full = makeChartLabels(
                {"1 Dec 2026", "2 Dec 2026", "3 Dec 2026", "4 Dec 2026", "5 Dec 2026", "6 Dec 2026", "7 Dec 2026"});
            {
                ChartWindow w(v);
                auto* chart = w.add(new NuvraLineChart({.series = volumeSeries(arabic),
                                                        .xLabels = dayLabels(),
                                                        .fullXLabels = full,
                                                        .unitLabel = unit,
                                                        .xAxisTitle = xTitle,
                                                        .title = "Volume"}));
                QWidget* window = w.show(760, 330);
                // Puts the pointer over the plot so the overlay is part of the saved image.
                sendMouse(chart->canvas(), QEvent::MouseMove, QPointF(600, 120), Qt::NoButton, Qt::NoButton);
                // update() only schedules a paint, so pending events are run before the picture is
                // taken.
                QCoreApplication::processEvents();
                const QImage image = testing::saveScreenshot(window, area, "line_hover_" + v.name());
                EXPECT_FALSE(image.isNull());
                // Grabbed while the pointer is still over the chart, so this image contains the
                // overlay. After the leave event the canvas must look different.
                const QImage plain = chart->canvas()->grab().toImage();
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(chart->canvas(), &leave);
                QCoreApplication::processEvents();
                EXPECT_NE(chart->canvas()->grab().toImage(), plain);  // the overlay went away
            }
            {
                ChartWindow w(v);
                // Uses the same series, labels and titles as the line chart above, but sends no
                // pointer.
                w.add(new NuvraGroupedBarChart({.series = volumeSeries(arabic),
                                                .xLabels = dayLabels(),
                                                .unitLabel = unit,
                                                .xAxisTitle = xTitle,
                                                .title = "Volume"}));
                testing::saveScreenshot(w.show(760, 330), area, "grouped_bar_" + v.name());
            }
            {
                QList<NuvraBarDatum> tests;
                // Ten names go beyond the eight entries a bar legend lists, and the second is far
                // longer than the rest, which puts the label layout under strain.
                const QStringList names = arabic ? QStringList{"هطول",  "مقاومة الانضغاط للأسطوانات",
                                                               "كثافة", "امتصاص",
                                                               "تدرج",  "رطوبة",
                                                               "شد",    "انحناء",
                                                               "صلادة", "تآكل"}
                                                 : QStringList{"Slump",    "Compressive strength of cylinders",
                                                               "Density",  "Absorption",
                                                               "Grading",  "Moisture",
                                                               "Tension",  "Flexure",
                                                               "Hardness", "Abrasion"};
                const QColor colours[] = {kBlue, kGreen, kAmber, QColor("#9333EA"), QColor("#DC2626")};
                // The values fall from 30 to 3 in steps of 3, and the five colours repeat from the
                // sixth bar on.
                for (int i = 0; i < names.size(); ++i) tests.append({names[i], double(30 - 3 * i), colours[i % 5]});
                ChartWindow w(v);
                w.add(new NuvraBarChart({.data = makeChartList(tests), .unitLabel = unit, .xAxisTitle = xTitle}));
                testing::saveScreenshot(w.show(760, 360), area, "bar_" + v.name());
            }
            {
                const QStringList names = arabic ? QStringList{"معتمد", "قيد المراجعة", "مرفوض", "ملغى"}
                                                 : QStringList{"Approved", "In review", "Rejected", "Voided"};
                ChartWindow w(v);
                // The slices add up to 12 + 24 + 9 + 3 = 48, so the first two take a quarter and a
                // half of the ring.
                w.add(new NuvraDonutChart({.data = makeChartList<NuvraBarDatum>({{names[0], 12, kGreen},
                                                                                 {names[1], 24, kBlue},
                                                                                 {names[2], 9, QColor("#DC2626")},
                                                                                 {names[3], 3, kAmber}}),
                                           .title = "Status",
                                           .centerLabel = arabic ? QStringLiteral("المجموع") : QStringLiteral("Total")}));
                testing::saveScreenshot(w.show(460, 230), area, "donut_" + v.name());
            }
            {
                ChartWindow w(v);
                // Four empty charts of 120 need 480 of the window's 560 pixels in height, which
                // leaves 80 for margins and spacing.
                w.add(new NuvraLineChart({.series = makeChartList<NuvraChartSeries>({}), .height = 120}));
                w.add(new NuvraGroupedBarChart({.series = makeChartList<NuvraChartSeries>({}), .height = 120}));
                w.add(new NuvraBarChart({.data = makeChartList<NuvraBarDatum>({}), .height = 120}));
                w.add(new NuvraDonutChart({.data = makeChartList<NuvraBarDatum>({}), .size = 120}));
                const QImage empty = testing::saveScreenshot(w.show(500, 560), area, "empty_" + v.name());
                // Nothing is drawn: the window keeps its plain fill.
                const QColor fill = (dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight()).cardBackground;
                // A single stray pixel fails this, be it an axis, a gridline or the outline of an
                // empty ring.
                EXPECT_EQ(pixelsUnlike(empty, fill), 0);
            }
        }
    }
}

}  // namespace
}  // namespace nuvra::design
