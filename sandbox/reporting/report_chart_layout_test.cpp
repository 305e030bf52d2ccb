#include "sandbox/reporting/report_chart_shapes.h"
#include "sandbox/reporting/report_chart_style.h"
#include "sandbox/reporting/report_pdf.h"
#include "testing/image_colours.h"
#include "testing/pdf_page_image.h"
#include "testing/screenshots.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <map>
#include <optional>

namespace nuvra::sandbox::reporting {
namespace {

const QColor kPurple(0x8e, 0x24, 0xaa);
const QColor kGreen(0x00, 0x89, 0x7b);

// Two measures over three categories, in a two-colour palette.
ReportSection twoMeasures(const char* type, const Json& more = Json::object(),
                          const QStringList& categories = {QStringLiteral("SOIL"), QStringLiteral("WATER"),
                                                           QStringLiteral("CONCRETE")}) {
    Json options{{"legend", {{"show", true}, {"position", "TOP"}}},
                 {"appearance", {{"palette", Json::array({"#8e24aa", "#00897b"})}}}};
    options.merge_patch(more);
    ChartData data{.categories = categories,
                   .series = {ChartSeries{QStringLiteral("Received"), {}}, ChartSeries{QStringLiteral("Tested"), {}}}};
    for (int i = 0; i < categories.size(); ++i) {
        data.series[0].values << 10.0 + 30 * (i % 2);
        data.series[1].values << 30.0 - 25 * (i % 2);
    }
    return ReportSection{.kind = ReportSection::Kind::chart,
                         .title = QStringLiteral("Samples"),
                         .chart = data,
                         .chartType = QString::fromLatin1(type),
                         .chartOptions = options};
}

QByteArray pdfOf(const ReportSection& chart, bool rightToLeft = false) {
    ReportDocument document;
    document.language = rightToLeft ? QStringLiteral("ar") : QStringLiteral("en");
    document.rightToLeft = rightToLeft;
    document.title = QStringLiteral("Monthly laboratory report");
    document.sections = {chart};
    return reportPdf(document);
}

std::optional<QRectF> boxOf(const QList<nuvra::testing::PdfWord>& words, const QString& text) {
    for (const auto& word : words)
        if (word.text == text) return word.box;
    return std::nullopt;
}

class TwoMeasures : public ::testing::TestWithParam<const char*> {};

// Each measure the chart binds is a series of its own, in the palette's next
// colour, and the legend names both; the Word file's picture shows both too.
// (Smoothed and rounded, with the legend at the right, for the pictures' sake.)
TEST_P(TwoMeasures, EachMeasureIsASeriesInItsColour) {
    const ReportSection chart =
        twoMeasures(GetParam(), Json{{"legend", {{"position", "RIGHT"}}}, {"appearance", {{"smooth", true}, {"barRadius", 8}}}});
    const QByteArray pdf = pdfOf(chart);
    const QImage page = nuvra::testing::pdfPageImage(pdf, 100);
    ASSERT_FALSE(page.isNull());
    page.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-two-measures-") +
              QString::fromLatin1(GetParam()).toLower() + QStringLiteral(".png"));
    EXPECT_GT(nuvra::testing::pixelsOfColour(page, kPurple), 60) << "the first measure";
    EXPECT_GT(nuvra::testing::pixelsOfColour(page, kGreen), 60) << "the second measure";
    const QString text = nuvra::testing::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Received"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tested"))) << text.toStdString();
    const QImage picture = chartPicture(chart, false);
    EXPECT_GT(nuvra::testing::pixelsOfColour(picture, kPurple), 60);
    EXPECT_GT(nuvra::testing::pixelsOfColour(picture, kGreen), 60);
}

INSTANTIATE_TEST_SUITE_P(Types, TwoMeasures, ::testing::Values("LINE", "BAR", "BAR_STACKED"),
                         [](const auto& info) { return std::string(info.param); });

// An area is a line filled down to its axis; a donut a pie open in the middle.
TEST(ChartTypes, AreasFillAndDonutsOpenTheirMiddle) {
    const auto inked = [](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != qRgb(255, 255, 255);
        return count;
    };
    std::map<std::string, int> ink;
    for (const char* type : {"LINE", "AREA", "PIE", "DONUT"}) {
        const QImage picture = chartPicture(twoMeasures(type, Json{{"legend", {{"show", false}}}}), false);
        picture.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-type-") +
                     QString::fromLatin1(type).toLower() + QStringLiteral(".png"));
        ink[type] = inked(picture);
    }
    EXPECT_GT(ink["AREA"], ink["LINE"] * 2);
    EXPECT_LT(ink["DONUT"], ink["PIE"] * 0.9);
    EXPECT_GT(ink["DONUT"], ink["PIE"] * 0.5);
}

// A line chart's legend at each position, against the plot's tick values and category labels.
TEST(ChartLegend, LiesWhereTheOptionsPlaceIt) {
    struct Case {
        const char* position;
        bool (*placed)(const QRectF& legend, const QRectF& ticks, const QRectF& categories);
    };
    const Case cases[] = {
        {"TOP", [](const QRectF& l, const QRectF& t, const QRectF&) { return l.bottom() <= t.top(); }},
        {"BOTTOM", [](const QRectF& l, const QRectF&, const QRectF& c) { return l.top() >= c.bottom(); }},
        {"LEFT", [](const QRectF& l, const QRectF& t, const QRectF& c) { return l.right() <= t.left() && l.top() < c.bottom(); }},
        {"RIGHT", [](const QRectF& l, const QRectF&, const QRectF& c) { return l.left() >= c.right() && l.top() < c.bottom(); }},
    };
    // Left and right are the page's sides in either reading direction.
    for (const Case& c : cases)
        for (const bool rightToLeft : {false, true}) {
            SCOPED_TRACE(std::string(c.position) + (rightToLeft ? " right to left" : ""));
            const QByteArray pdf = pdfOf(twoMeasures("LINE", Json{{"legend", {{"position", c.position}}}}), rightToLeft);
            nuvra::testing::pdfPageImage(pdf, 100).save(
                testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-legend-") +
                QString::fromLatin1(c.position).toLower() + (rightToLeft ? QStringLiteral("-rtl.png") : QStringLiteral(".png")));
            const auto words = nuvra::testing::pdfWords(pdf);
            const auto legend = boxOf(words, QStringLiteral("Received"));
            const auto high = boxOf(words, QStringLiteral("40"));
            const auto low = boxOf(words, QStringLiteral("0"));
            const auto first = boxOf(words, QStringLiteral("SOIL"));
            const auto last = boxOf(words, QStringLiteral("CONCRETE"));
            ASSERT_TRUE(legend && high && low && first && last) << "every word is found";
            EXPECT_TRUE(c.placed(*legend, high->united(*low), first->united(*last)))
                << "legend at " << legend->x() << ',' << legend->y() << ", ticks " << high->x() << ',' << high->y()
                << ", categories to " << last->right() << ',' << last->bottom();
            EXPECT_TRUE(boxOf(words, QStringLiteral("Tested"))) << "both series are named";
        }
    EXPECT_EQ(ReportChartStyle::of(Json{{"legend", {{"position", "right"}}}}).legendPosition, QStringLiteral("RIGHT"));
    EXPECT_EQ(ReportChartStyle::of(Json{{"legend", {{"position", "MIDDLE"}}}}).legendPosition, QStringLiteral("TOP"))
        << "an unknown position keeps the canvas's place";
}

// The category labels' angle: level, slanted or upright as chosen; AUTO
// slants them only when they are wider than the room between two points.
TEST(ChartLabels, TurnAsTheRotationAsks) {
    struct Case {
        const char* rotation;
        qreal widest;
        qreal room;
        qreal angle;
    };
    const Case cases[] = {
        {"AUTO", 30, 60, 0},     {"AUTO", 80, 60, 45},     {"horizontal", 80, 60, 0},
        {"SLANTED", 10, 60, 45}, {"VERTICAL", 10, 60, 90}, {"SIDEWAYS", 30, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportChartStyle::of(Json{{"axes", {{"labelRotate", c.rotation}}}}).labelAngle(c.widest, c.room), c.angle)
            << c.rotation << ' ' << c.widest;

    // Turned labels take more height under the plot, and a turned word stands upright in the PDF.
    const QStringList longLabels{QStringLiteral("CONCRETE_CUBE"), QStringLiteral("ASPHALT_CORE"), QStringLiteral("STEEL_BAR")};
    std::map<std::string, int> heights;
    for (const char* rotation : {"HORIZONTAL", "SLANTED", "VERTICAL"}) {
        const QImage picture = chartPicture(twoMeasures("LINE", Json{{"axes", {{"labelRotate", rotation}}}}, longLabels), false);
        picture.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-labels-") +
                     QString::fromLatin1(rotation).toLower() + QStringLiteral(".png"));
        heights[rotation] = picture.height();
    }
    EXPECT_LT(heights["HORIZONTAL"], heights["SLANTED"]);
    EXPECT_LT(heights["SLANTED"], heights["VERTICAL"]);
    const auto upright =
        boxOf(nuvra::testing::pdfWords(pdfOf(twoMeasures("LINE", Json{{"axes", {{"labelRotate", "VERTICAL"}}}}, longLabels))),
              QStringLiteral("CONCRETE_CUBE"));
    ASSERT_TRUE(upright);
    EXPECT_GT(upright->height(), upright->width() * 2);
}

// The chosen font size sets the chart's texts; the page draws the canvas's 11 as 9 points.
TEST(ChartText, TakesTheChosenSize) {
    std::map<int, qreal> heights;
    for (const int size : {9, 18}) {
        const auto words = nuvra::testing::pdfWords(pdfOf(twoMeasures("BAR", Json{{"appearance", {{"fontSize", size}}}})));
        const auto legend = boxOf(words, QStringLiteral("Received"));
        const auto category = boxOf(words, QStringLiteral("WATER"));
        ASSERT_TRUE(legend && category) << size;
        EXPECT_NEAR(legend->height(), category->height(), 0.5) << "the legend and the labels alike";
        heights[size] = legend->height();
    }
    EXPECT_NEAR(heights[18] / heights[9], 2.0, 0.2);
    for (const auto& [stored, read] : std::map<std::string, int>{{"12", 12}, {"8", 11}, {"19", 11}, {"12.5", 11}, {"\"12\"", 11}})
        EXPECT_EQ(ReportChartStyle::of(Json{{"appearance", {{"fontSize", Json::parse(stored)}}}}).fontSize, read) << stored;
}

// A bar's value end is rounded by the radius (at most half its thickness); its axis end stays square.
TEST(ChartShapes, BarsRoundOnlyTheirValueEnd) {
    struct Case {
        const char* name;
        QRectF bar;
        qreal radius;
        Qt::Edge end;
        QPointF squareCorner;   // inside the path
        QPointF roundedCorner;  // cut off, unless the radius is 0
    };
    const QRectF across(10, 10, 100, 12);
    const QRectF upright(10, 10, 12, 100);
    const Case cases[] = {
        {"square", across, 0, Qt::RightEdge, {10.2, 10.2}, {109.8, 10.2}},
        {"right", across, 4, Qt::RightEdge, {10.2, 10.2}, {109.8, 10.2}},
        {"left", across, 4, Qt::LeftEdge, {109.8, 21.8}, {10.2, 21.8}},
        {"top", upright, 4, Qt::TopEdge, {10.2, 109.8}, {10.2, 10.2}},
        {"clamped", across, 16, Qt::RightEdge, {10.2, 21.8}, {107.5, 21.0}},
    };
    for (const Case& c : cases) {
        const QPainterPath path = roundedBar(c.bar, c.radius, c.end);
        EXPECT_TRUE(path.contains(c.squareCorner)) << c.name;
        EXPECT_EQ(path.contains(c.roundedCorner), c.radius == 0) << c.name;
        EXPECT_NEAR(path.boundingRect().width(), c.bar.width(), 0.01) << c.name;
        EXPECT_NEAR(path.boundingRect().height(), c.bar.height(), 0.01) << c.name;
    }
    ReportChartStyle style = ReportChartStyle::of(Json{{"appearance", {{"barRadius", 20}}}});
    EXPECT_EQ(style.barRadius, 16);
    EXPECT_EQ(ReportChartStyle::of(Json{{"appearance", {{"barRadius", "6"}}}}).barRadius, 0) << "only a number is read";
    EXPECT_EQ(ReportChartStyle::of(Json::object()).barRadius, 0) << "the canvas's square bars by default";
}

// How much of `colour` a white image holds, in whole pixels: each pixel counts by how far it is from white to the
// colour, so the antialiased edges of a shape count by their share.
double inkOf(const QImage& image, const QColor& colour) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += (255.0 - qGreen(image.pixel(x, y))) / (255.0 - colour.green());
    return ink;
}

// A rounded bar is inked whole wherever it lies: its rounded corners take off only their slivers.
TEST(ChartShapes, RoundedBarsKeepTheirInkAtEveryPlace) {
    QImage page(620, 860, QImage::Format_RGB32);
    const qreal radius = 4 * kPointsPerCanvasPixel;
    for (const Qt::Edge end : {Qt::RightEdge, Qt::LeftEdge, Qt::TopEdge, Qt::BottomEdge})
        for (qreal top = 0.3; top < 780; top += 23.7)
            for (const qreal length : {6.5, 41.0, 180.25, 377.9}) {
                const bool across = end == Qt::RightEdge || end == Qt::LeftEdge;
                const QRectF bar(40 + std::fmod(top * 3.1, 90), top, across ? length : 12.75, across ? 12.75 : length / 6);
                page.fill(Qt::white);
                QPainter painter(&page);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.fillPath(roundedBar(bar, radius, end), kPurple);
                painter.end();
                const qreal r = std::min({radius, bar.width() / 2, bar.height() / 2});
                const double expected = bar.width() * bar.height() - 2 * (1 - std::numbers::pi / 4) * r * r;
                EXPECT_NEAR(inkOf(page, kPurple), expected, 0.03 * expected + 1)
                    << "bar at " << top << " of " << length << " ending at " << end;
            }
}

// Wherever a chart falls on the page, its rounded bars are drawn whole: each of the
// bars' pages holds as much of the palette's colour as with the chart at the top.
TEST(ChartShapes, RoundedBarsKeepTheirInkWhereverTheChartFalls) {
    ReportSection chart = twoMeasures(
        "BAR", Json{{"appearance", {{"barRadius", 4}, {"palette", Json::array({"#3949ab"})}}}, {"legend", {{"show", false}}}});
    chart.chart.series.removeLast();
    const QColor indigo(0x39, 0x49, 0xab);
    std::optional<int> first;
    for (int fields = 0; fields < 8; ++fields) {
        ReportDocument document;
        document.language = QStringLiteral("en");
        document.title = QStringLiteral("Bars");
        for (int i = 0; i < fields; ++i)
            document.sections << ReportSection{.title = QStringLiteral("Field %1").arg(i), .lines = {QStringLiteral("12")}};
        document.sections << chart;
        const int ink = nuvra::testing::pixelsOfColour(nuvra::testing::pdfPageImage(reportPdf(document), 50), indigo, 24);
        if (!first) first = ink;
        EXPECT_GT(ink, *first * 0.85) << fields << " fields before the chart";
    }
    EXPECT_GT(first.value_or(0), 200);
}

// A smoothed line curves through every point without overshooting them; a straight one is segments.
TEST(ChartShapes, SmoothedLinesCurveThroughTheirPoints) {
    const QList<QPointF> points{{0, 100}, {50, 20}, {100, 80}, {150, 10}, {200, 60}};
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        const QPainterPath path = linePath(points, smooth);
        int curves = 0;
        QList<QPointF> ends;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.isCurveTo()) ++curves;
            // A curve's end is the second point of data after its two control points.
            if (element.isMoveTo() || element.isLineTo() ||
                (i >= 3 && path.elementAt(i - 2).isCurveTo() && element.type == QPainterPath::CurveToDataElement))
                ends << QPointF(element.x, element.y);
        }
        EXPECT_EQ(curves, smooth ? 4 : 0);
        EXPECT_EQ(ends, points) << "the line passes through each point";
        EXPECT_LE(path.boundingRect().top(), 10.0);
        EXPECT_GE(path.boundingRect().top(), 10.0 - 0.01) << "no higher than the highest point";
        EXPECT_LE(path.boundingRect().bottom(), 100.0 + 0.01) << "no lower than the lowest";
    }
    EXPECT_TRUE(ReportChartStyle::of(Json{{"appearance", {{"smooth", true}}}}).smooth);
    EXPECT_FALSE(ReportChartStyle::of(Json::object()).smooth) << "the canvas's straight line by default";
}

}  // namespace
}  // namespace nuvra::sandbox::reporting
