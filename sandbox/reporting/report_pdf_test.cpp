/*
 * Checks what the report code produces in three ways: by counting pixels, by reading text back out
 * of a finished PDF, and by opening the parts of a Word file. The builders at the top supply a
 * small report, which most tests change in one place before drawing it. Layout tests that need no
 * real PDF call drawReport on a QImage with one pixel per point, so coordinates in the assertions
 * are page points. The style tests near the end check number formats, sorting and palettes on
 * plain values without drawing. Several tests also save their page as a PNG artifact.
 */
#include "sandbox/reporting/report_pdf.h"
#include "sandbox/reporting/report_chart_shapes.h"
#include "sandbox/reporting/report_chart_style.h"
#include "sandbox/reporting/report_docx.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/word/word_reader.h"
#include "testing/image_colours.h"
#include "testing/pdf_page_image.h"
#include "testing/screenshots.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace nuvra::sandbox::reporting {
namespace {

// One series of (category, value) points.
ChartData oneSeries(const QList<QPair<QString, double>>& points, const QString& name = {}) {
    ChartData data{.series = {ChartSeries{name, {}}}};
    // Category and value are appended together, so index i means the same point in both lists. An
    // empty list of points still leaves one series, with no values in it.
    for (const auto& [category, value] : points) {
        data.categories << category;
        data.series[0].values << value;
    }
    return data;
}

// The direction changes only the language, the flag and the title. The section texts stay in
// English, so a test can look for the same words either way.
ReportDocument sample(bool rightToLeft) {
    ReportDocument document;
    document.language = rightToLeft ? QStringLiteral("ar") : QStringLiteral("en");
    document.rightToLeft = rightToLeft;
    document.title = rightToLeft ? QStringLiteral("التقرير الشهري للمختبر") : QStringLiteral("Monthly laboratory report");
    document.periodLine = QStringLiteral("2026-01-01 – 2026-01-31");
    document.emptyText = QStringLiteral("-");
    // The order matters: later tests reach into this list by position, taking the table as
    // sections[1] and the chart as sections[2].
    document.sections = {
        ReportSection{.kind = ReportSection::Kind::card, .title = QStringLiteral("Requests"), .lines = {QStringLiteral("3")}},
        ReportSection{.kind = ReportSection::Kind::table,
                      .title = QStringLiteral("Requests by status"),
                      .header = {QStringLiteral("Request"), QStringLiteral("Status")},
                      .rows = {{QStringLiteral("R-1"), QStringLiteral("SUBMITTED")}}},
        ReportSection{.kind = ReportSection::Kind::chart,
                      .title = QStringLiteral("Samples"),
                      .chart = oneSeries({{QStringLiteral("SOIL"), 1.0}, {QStringLiteral("CONCRETE_CUBE"), 2.0}})},
    };
    return document;
}

// The first page as an image of its points, white behind the ink.
QImage firstPage(const ReportDocument& document) {
    // 595 by 842 is A4 in whole points. The image is filled with white because a new QImage holds
    // undefined pixels, and the ink checks compare against pure white.
    QImage page(595, 842, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    int pages = 1;
    // The callback only counts and does not clear the image, so a report that ran over would draw
    // its second page on top of the first. The count is checked below for that reason: this helper
    // fits only documents of one page.
    drawReport(painter, page.size(), document, [&pages] { ++pages; });
    // The painter has to let go of the image before it is handed back.
    painter.end();
    EXPECT_EQ(pages, 1);
    return page;
}

// Leftmost and rightmost inked columns of the title's band.
std::pair<int, int> titleInk(const QImage& page) {
    // The bounds start crossed over, left at 595 and right at -1, so a band without ink comes back
    // with right less than left. The caller tests for exactly that before it trusts either number.
    int left = page.width();
    int right = -1;
    for (int y = 48; y < 76; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

// The name ends up in both the test's name and the PNG's file name, so it must be unique and hold
// only letters, digits or underscores.
struct DirectionCase {
    const char* name;
    bool rightToLeft;
};

// The leading colons pick gtest's namespace. Inside nuvra a plain testing finds nuvra::testing,
// which holds the image and PDF helpers.
class ReportDrawing : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(ReportDrawing, TheTitleStartsAtTheReadingSide) {
    const QImage page = firstPage(sample(GetParam().rightToLeft));
    // Saved before any assertion, so the picture is there to look at when the test fails.
    page.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-") +
              QLatin1String(GetParam().name) + QStringLiteral(".png"));
    // Samples the outer and inner edge of each side margin over the full height: columns 0, 40,
    // 554 and 594 on a page 595 wide. An assert rather than an expect, so stray ink reports one
    // pixel and not hundreds.
    for (int y = 0; y < page.height(); ++y)
        for (int x : {0, 40, page.width() - 41, page.width() - 1})
            ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << "ink outside the margins at " << x << ',' << y;
    const auto [left, right] = titleInk(page);
    ASSERT_GE(right, left) << "the title is drawn";
    // Both ends are checked because a title stretched or centred across the page could satisfy one
    // of them. Right to left, the ink must end beyond column 535 and begin after 100; left to
    // right, it must begin before 60 and end before 495.
    if (GetParam().rightToLeft) {
        EXPECT_GT(right, page.width() - 60) << "ends at the right margin";
        EXPECT_GT(left, 100);
    } else {
        EXPECT_LT(left, 60) << "starts at the left margin";
        EXPECT_LT(right, page.width() - 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, ReportDrawing, ::testing::Values(DirectionCase{"en", false}, DirectionCase{"ar", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// How many pixels of each chart colour a drawing holds.
std::map<QRgb, int> colourCounts(const QImage& page) {
    // These are compared exactly, so the blended pixels along smoothed edges are not counted. The
    // alpha is forced to opaque on each pixel, because qRgb gives these keys full alpha and a
    // picture of another format may not carry it.
    const std::set<QRgb> colours{qRgb(0x2e, 0x6b, 0xc6), qRgb(0xe0, 0x7a, 0x1f), qRgb(0x3a, 0x9e, 0x5c)};
    // A colour gets an entry only once a pixel of it is found, so the size of the result is the
    // number of chart colours that appear.
    std::map<QRgb, int> counts;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (colours.contains(page.pixel(x, y) | 0xff000000u)) ++counts[page.pixel(x, y) | 0xff000000u];
    return counts;
}

// Each chart is drawn as its type: bars, a joined line, slices of a disc.
TEST(ReportPdf, ChartsAreDrawnAsTheirType) {
    std::map<QString, std::map<QRgb, int>> inks;
    for (const char* type : {"BAR", "LINE", "PIE"}) {
        SCOPED_TRACE(type);
        // Each round starts from a fresh sample and replaces all its sections, so the chart is the
        // only thing on the page that could bring in the chart colours besides the report's own
        // frame.
        ReportDocument document = sample(false);
        document.sections = {ReportSection{
            .kind = ReportSection::Kind::chart,
            .title = QStringLiteral("Samples"),
            .chart = oneSeries(
                {{QStringLiteral("SOIL"), 1.0}, {QStringLiteral("WATER"), 3.0}, {QStringLiteral("CONCRETE_CUBE"), 2.0}}),
            .chartType = QString::fromLatin1(type)}};
        const QImage page = firstPage(document);
        page.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-chart-") +
                  QString::fromLatin1(type).toLower() + QStringLiteral(".png"));
        inks[QString::fromLatin1(type)] = colourCounts(page);
    }
    const QRgb first = qRgb(0x2e, 0x6b, 0xc6);
    // Bars of one series share one colour, while a pie colours by point: three categories give
    // three colours.
    EXPECT_EQ(inks["BAR"].size(), 1u);
    EXPECT_EQ(inks["PIE"].size(), 3u) << "one colour per slice";
    for (const auto& [colour, count] : inks["PIE"]) EXPECT_GT(count, 500);
    // A line is a thin stroke: far less ink than the bars' filled areas.
    ASSERT_GT(inks["LINE"][first], 0);
    // This has to follow the assert on the line's ink. Reading a missing colour with [] adds it
    // with a count of 0, so without that assert the size could be 1 for a chart with no ink.
    EXPECT_EQ(inks["LINE"].size(), 1u);
    EXPECT_LT(inks["LINE"][first] * 2, inks["BAR"][first]);
}

// The Word file shows each chart as the picture the PDF draws, not as a table.
TEST(ReportDocx, ChartsArePicturesOfTheirDrawing) {
    ReportDocument document = sample(true);
    // Two charts, of which only the first has points. That makes the picture count below show both
    // that a chart becomes a picture and that an empty one does not.
    document.sections = {ReportSection{.kind = ReportSection::Kind::chart,
                                       .title = QStringLiteral("Samples"),
                                       .chart = oneSeries({{QStringLiteral("SOIL"), 1.0}, {QStringLiteral("WATER"), 3.0}}),
                                       .chartType = QStringLiteral("PIE")},
                         ReportSection{.kind = ReportSection::Kind::chart, .title = QStringLiteral("None")}};
    const QByteArray docx = reportDocx(document);
    EXPECT_EQ(word::scanDocx(docx).errorCode, QString());
    const QByteArray body = testsupport::zipEntry(docx, QStringLiteral("word/document.xml"));
    EXPECT_EQ(body.count("<pic:pic>"), 1) << "the chart without points shows the empty text";
    EXPECT_FALSE(body.contains("<w:tbl>"));
    EXPECT_TRUE(testsupport::zipEntry(docx, QStringLiteral("word/_rels/document.xml.rels")).contains("media/picture1.png"));
    const QImage picture = QImage::fromData(testsupport::zipEntry(docx, QStringLiteral("word/media/picture1.png")), "PNG");
    ASSERT_FALSE(picture.isNull());
    // PNG loses nothing, so the decoded picture can be compared pixel for pixel with a fresh
    // drawing. The direction passed here must match the document's, which is right to left.
    EXPECT_EQ(picture, chartPicture(document.sections[0], true));
    EXPECT_EQ(colourCounts(picture).size(), 2u) << "one colour per slice";
    picture.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-docx-chart.png"));
}

// The type serves three times: as the chart type, in lower case in the PNG's name, and as the
// test's name.
struct StyledChartCase {
    const char* type;
    QStringList shownTexts;   // pdftotext finds each
    QStringList hiddenTexts;  // and none of these
};

class StyledChart : public ::testing::TestWithParam<StyledChartCase> {};

// The chart dialog's options on the generated page: the palette's colours in
// place of the report's own, the legend, value labels in the number format,
// the axis titles, and the categories sorted and cut to the limit.
TEST_P(StyledChart, ThePdfDrawsTheChartsOptions) {
    const StyledChartCase& c = GetParam();
    ReportDocument document = sample(false);
    const Json options = testsupport::styledChartOptions("sample.count");
    // The points are sorted and cut by arrangedChart before they reach the section, and the same
    // options go along for the drawing. Of 10, 40, 25 and 5, the smallest is STEEL_BAR, so it is
    // the category the limit drops and every case expects it to be absent.
    ReportSection chart{.kind = ReportSection::Kind::chart,
                        .title = QStringLiteral("Samples"),
                        .chart = arrangedChart(oneSeries({{QStringLiteral("SOIL"), 10.0},
                                                          {QStringLiteral("WATER"), 40.0},
                                                          {QStringLiteral("CONCRETE_CUBE"), 25.0},
                                                          {QStringLiteral("STEEL_BAR"), 5.0}},
                                                         seriesNameOf(options, QStringLiteral("sample.count"))),
                                               options),
                        .chartType = QString::fromLatin1(c.type),
                        .chartOptions = options};
    document.sections = {chart};
    // The image and the text below both come from these same bytes, so the colour checks and the
    // wording checks speak of one PDF.
    const QByteArray pdf = reportPdf(document);
    const QImage page = nuvra::testing::pdfPageImage(pdf, 100);
    ASSERT_FALSE(page.isNull()) << "poppler draws the PDF";
    page.save(testing::artifactsDir(QStringLiteral("reporting")) + QStringLiteral("/stand-in-report-styled-") +
              QString::fromLatin1(c.type).toLower() + QStringLiteral(".png"));
    EXPECT_GT(nuvra::testing::pixelsOfColour(page, QColor(0x8e, 0x24, 0xaa)), 60) << "the palette's first colour";
    // A palette must replace the default colours and not just add to them, so even one pixel of
    // the report's first colour fails.
    EXPECT_EQ(nuvra::testing::pixelsOfColour(page, QColor(0x2e, 0x6b, 0xc6)), 0) << "not the report's own";
    const QString text = nuvra::testing::pdfText(pdf);
    for (const QString& shown : c.shownTexts)
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in\n" << text.toStdString();
    for (const QString& hidden : c.hiddenTexts) EXPECT_FALSE(text.contains(hidden)) << hidden.toStdString();
    // The Word file's picture is the same drawing, in the same colours.
    EXPECT_GT(nuvra::testing::pixelsOfColour(chartPicture(chart, false), QColor(0x8e, 0x24, 0xaa)), 60);
}

// Axis titles are expected for the line and the bars only. The pie has no axes, so its labels join
// the category and the value, as in WATER: 40%. The line case also rules out the raw field name,
// which would show if the series name in the options were ignored.
INSTANTIATE_TEST_SUITE_P(Types, StyledChart,
                         ::testing::Values(StyledChartCase{"LINE",
                                                           {QStringLiteral("Samples received"), QStringLiteral("Material"),
                                                            QStringLiteral("Count"), QStringLiteral("40%"), QStringLiteral("25%"),
                                                            QStringLiteral("10%")},
                                                           {QStringLiteral("STEEL_BAR"), QStringLiteral("sample.count")}},
                                           StyledChartCase{"PIE",
                                                           {QStringLiteral("WATER: 40%"), QStringLiteral("CONCRETE_CUBE: 25%"),
                                                            QStringLiteral("SOIL: 10%")},
                                                           {QStringLiteral("STEEL_BAR")}},
                                           StyledChartCase{"BAR",
                                                           {QStringLiteral("Samples received"), QStringLiteral("Material"),
                                                            QStringLiteral("Count"), QStringLiteral("40%")},
                                                           {QStringLiteral("STEEL_BAR")}}),
                         [](const auto& info) { return std::string(info.param.type); });

// Without options a chart is drawn as the canvas draws it by default: a
// legend, no value labels, no grid; a legend switched off leaves the names out.
TEST(ReportPdf, ChartsWithoutOptionsTakeTheCanvasDefaults) {
    ReportDocument document = sample(false);
    const QList<QPair<QString, double>> points{{QStringLiteral("SOIL"), 1.5}, {QStringLiteral("WATER"), 3.0}};
    // The text of all three charts is read back as one string, so each line chart has a series
    // name of its own. Finding or missing that name then points to a single chart.
    document.sections = {ReportSection{.kind = ReportSection::Kind::chart,
                                       .title = QStringLiteral("Plain"),
                                       .chart = oneSeries(points),
                                       .chartType = QStringLiteral("PIE")},
                         ReportSection{.kind = ReportSection::Kind::chart,
                                       .title = QStringLiteral("Bare"),
                                       .chart = oneSeries(points, QStringLiteral("Samples received")),
                                       .chartType = QStringLiteral("LINE"),
                                       .chartOptions = Json{{"legend", {{"show", false}}}}},
                         ReportSection{.kind = ReportSection::Kind::chart,
                                       .title = QStringLiteral("Default"),
                                       .chart = oneSeries(points, QStringLiteral("Tests done")),
                                       .chartType = QStringLiteral("LINE")}};
    const QString text = nuvra::testing::pdfText(reportPdf(document));
    EXPECT_TRUE(text.contains(QStringLiteral("SOIL"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("SOIL: 1.5"))) << "no value labels by default";
    EXPECT_FALSE(text.contains(QStringLiteral("Samples received"))) << "the legend is off";
    EXPECT_TRUE(text.contains(QStringLiteral("Tests done"))) << "the legend is on by default";
}

struct NumberCase {
    const char* format;
    double value;
    const char* written;
};

TEST(ReportChartStyle, NumberFormatsWriteTheValue) {
    // The cases fix these rules: the kind is read in any case; halves round up, so 2.5 becomes 3
    // and 2.25 to one place becomes 2.3; DECIMAL has two places unless told otherwise. PERCENT
    // only adds the sign, so 12.4 gives 12%, unless isFractional first multiplies by 100, so 0.125
    // gives 12.5%. A currency code is written in capitals, and without one the amount is in IQD
    // with no decimals.
    const NumberCase cases[] = {
        {R"({})", 2.5, "2.5"},
        {R"({"kind":"AUTO"})", 3, "3"},
        {R"({"kind":"INTEGER"})", 2.5, "3"},
        {R"({"kind":"decimal","options":{"decimalPlaces":1}})", 2.25, "2.3"},
        {R"({"kind":"DECIMAL"})", 2, "2.00"},
        {R"({"kind":"PERCENT"})", 12.4, "12%"},
        {R"({"kind":"PERCENT","options":{"isFractional":true,"decimalPlaces":1}})", 0.125, "12.5%"},
        {R"({"kind":"CURRENCY","options":{"currencyCode":"usd"}})", 4, "4.00 USD"},
        {R"({"kind":"CURRENCY"})", 1500, "1500 IQD"},
    };
    for (const NumberCase& c : cases) {
        const ReportChartStyle style = ReportChartStyle::of(Json{{"numberFormat", Json::parse(c.format)}});
        EXPECT_EQ(style.number(c.value), QString::fromLatin1(c.written)) << c.format;
    }
}

struct ArrangeCase {
    const char* options;
    QStringList order;
};

TEST(ReportChartStyle, SortingAndTheLimitArrangeThePoints) {
    ChartData points =
        oneSeries({{QStringLiteral("A"), 2}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 1}, {QStringLiteral("D"), 5}});
    // One value short on purpose: D has no entry here, which tests that a missing value reads as 0
    // after the points have been moved.
    points.series << ChartSeries{QStringLiteral("second"), {20, 50, 10}};
    // B and D tie at 5 and must keep their given order. The limit applies after sorting: ascending
    // with a limit of 2 gives C and A, where cutting first would leave A and B. A limit of 0 or
    // one written as a string is ignored.
    const ArrangeCase cases[] = {
        {R"({})", {"A", "B", "C", "D"}},
        {R"({"sorting":{"direction":"DESC"}})", {"B", "D", "A", "C"}},
        {R"({"sorting":{"direction":"asc"},"topN":2})", {"C", "A"}},
        {R"({"sorting":{"direction":"NONE"},"topN":1})", {"A"}},
        {R"({"topN":0})", {"A", "B", "C", "D"}},
        {R"({"topN":"2"})", {"A", "B", "C", "D"}},
    };
    for (const ArrangeCase& c : cases) {
        const ChartData arranged = arrangedChart(points, Json::parse(c.options));
        EXPECT_EQ(arranged.categories, c.order) << c.options;
        // The second series follows the first's order; where it has no value it holds 0.
        for (int i = 0; i < arranged.categories.size(); ++i)
            EXPECT_EQ(arranged.value(1, i), arranged.categories[i] == u"D" ? 0 : arranged.value(0, i) * 10) << c.options;
    }
}

TEST(ReportChartStyle, OnlyWellFormedPaletteColoursAreKept) {
    const ReportChartStyle style =
        ReportChartStyle::of(Json::parse(R"({"appearance":{"palette":["#123456","red",7,"#abc","#11223380"]}})"));
    // Of five entries, the word and the number are dropped and the rest close up in order. The
    // size is asserted first because the lines below index into the list.
    ASSERT_EQ(style.colours.size(), 3);
    EXPECT_EQ(style.colours[0], QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(style.colours[1], QColor(0xaa, 0xbb, 0xcc));
    // Qt itself reads eight hex digits with the alpha first, which would make 0x11 the alpha here
    // instead of 0x80.
    EXPECT_EQ(style.colours[2], QColor(0x11, 0x22, 0x33, 0x80)) << "the alpha comes last, as CSS writes it";
    EXPECT_EQ(ReportChartStyle::of(Json::object()).colours.size(), 8) << "without a palette, the report's own";
    EXPECT_EQ(seriesNameOf(Json::object(), QStringLiteral("sample.count")), QStringLiteral("sample.count"));
}

TEST(ReportPdf, LongTablesGoOnToFurtherPages) {
    ReportDocument document = sample(false);
    document.sections[1].rows = QList<QStringList>(50, {QStringLiteral("R"), QStringLiteral("S")});
    // Only the number of pages counts in this test, so the image is never filled or looked at.
    QImage page(595, 842, QImage::Format_RGB32);
    QPainter painter(&page);
    int pages = 1;
    drawReport(painter, page.size(), document, [&pages] { ++pages; });
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(reportPdf(document).startsWith("%PDF"));
}

// A table of 120 rows keeps every row, and each page it goes on to starts with its header.
TEST(ReportPdf, LongTablesKeepEveryRowUnderTheirHeader) {
    ReportDocument document = sample(false);
    // Neither word occurs elsewhere in the report. The sample's own header, Request, is also part
    // of the section titles, so a page could seem to have a header when it has only a title.
    document.sections[1].header = {QStringLiteral("Number"), QStringLiteral("State")};
    document.sections[1].rows.clear();
    // The numbers are padded to three digits so that none is part of another: a search for R-1
    // would also match R-10, but R-001 does not match R-010.
    for (int i = 1; i <= 120; ++i)
        document.sections[1].rows << QStringList{QStringLiteral("R-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("OPEN")};
    const QStringList pages = testsupport::pdfPages(reportPdf(document));
    int tablePages = 0;
    for (int i = 1; i <= 120; ++i) {
        const QString number = QStringLiteral("R-%1").arg(i, 3, 10, QLatin1Char('0'));
        const auto page = std::find_if(pages.begin(), pages.end(), [&](const QString& text) { return text.contains(number); });
        ASSERT_NE(page, pages.end()) << number.toStdString() << " is left out";
        EXPECT_TRUE(page->contains(QStringLiteral("Number")) && page->contains(QStringLiteral("State")))
            << number.toStdString() << "'s page has no header";
    }
    for (const QString& page : pages) tablePages += page.contains(QStringLiteral("R-")) ? 1 : 0;
    // With at least three pages of rows, the header check above covers two or more pages that the
    // table goes on to, not just its first.
    EXPECT_GE(tablePages, 3);
}

// However far down the page a chart comes, its title and subtitle stand on the page its bars start on.
TEST(ReportPdf, AChartsTitleAndSubtitleStayWithTheChart) {
    ReportDocument document = sample(false);
    // A copy, taken before the loop clears the sections it comes from.
    ReportSection chart = document.sections[2];
    chart.title = QStringLiteral("Materials");
    chart.chartOptions = Json{{"subtitle", "Received this month"}};
    // Each round puts one more field before the chart and so pushes it further down. The range is
    // meant to carry the chart across a page break, where a title could be left behind.
    for (int fields = 20; fields < 44; ++fields) {
        document.sections.clear();
        for (int i = 0; i < fields; ++i)
            document.sections << ReportSection{.title = QStringLiteral("Field %1").arg(i), .lines = {QStringLiteral("7")}};
        document.sections << chart;
        const QStringList pages = testsupport::pdfPages(reportPdf(document));
        // The category name is found only in the chart itself, so it marks the page the bars are
        // on. The assert below comes before the comparisons because a title and a chart that were
        // both not found could otherwise compare equal.
        const int bars = testsupport::pageHolding(pages, QStringLiteral("CONCRETE_CUBE"));
        ASSERT_GE(bars, 0) << fields;
        EXPECT_EQ(testsupport::pageHolding(pages, QStringLiteral("Materials")), bars) << fields << " fields before";
        EXPECT_EQ(testsupport::pageHolding(pages, QStringLiteral("Received this month")), bars) << fields << " fields before";
    }
}

}  // namespace
}  // namespace nuvra::sandbox::reporting
