/*
 * Checks how a run becomes a report document and how that document comes back from its JSON. Most
 * tests start from demoRun, which fills the demo template's objects with fixed values, and some
 * change its chart object and projection before building the document. The section indexes they
 * assert follow the demo template's order, with the field group third and the chart fifth, so a
 * change to that template moves them. Two tests use JSON written in place, for a document of the
 * earlier form and for the chart mappings.
 */
#include "sandbox/reporting/report_document.h"
#include "sandbox/reporting/demo_report_definition.h"
#include "sandbox/reporting/report_document_json.h"
#include "sandbox/reporting/reporting_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::reporting {
namespace {

// The demo template's objects with values as a run gives them.
ReportRun demoRun() {
    ReportRun run;
    run.objects = reportObjectsOf(demoReportDefinition());
    for (const ReportObject& object : run.objects) {
        // Every object gets a projection, whatever its kind, because the document pairs the two
        // lists by index and a skipped one would shift all that follow.
        Json projection{{"bindingId", toStdString(object.bindingId)}, {"kind", toStdString(object.kind)}};
        // A text for the status and a number for the others, so both sorts of value are written
        // into lines.
        if (object.kind == QLatin1String("SCALAR")) projection["value"] = object.label == u"Status" ? Json("SUBMITTED") : Json(7);
        if (object.kind == QLatin1String("TABLE")) {
            projection["columns"] = Json::parse(R"([{"code":"a","title":"Request"},{"code":"b","title":"Status"}])");
            // The null cell is there to show what a table writes for a missing value: the test
            // below expects "-".
            projection["rows"] = Json::parse(R"([{"a":"R-1","b":null}])");
        }
        if (object.kind == QLatin1String("CHART")) {
            // The point has only "value" and no measure's field, so the first series has to fall
            // back to it.
            projection["series"] = Json::parse(R"([{"category":"SOIL","value":2.5}])");
            // In lower case, so that the upper case expected below can only come from building the
            // section.
            projection["chartType"] = "line";
        }
        run.projections.push_back(projection);
    }
    return run;
}

TEST(ReportDocument, SectionsFollowTheTemplateWithTheFieldGroupAsOne) {
    const ReportDocument document =
        reportDocumentOf(demoRun(), Json{{"en", "Monthly"}, {"ar", "شهري"}}, QStringLiteral("en"),
                         QStringLiteral("2026-01-01T00:00:00.000Z"), QStringLiteral("2026-01-31T23:59:59.000Z"));
    EXPECT_EQ(document.title, QStringLiteral("Monthly"));
    EXPECT_EQ(document.periodLine, QStringLiteral("Period: 2026-01-01 – 2026-01-31"));
    // Five sections from more objects than that, as the field group's two members share the third.
    ASSERT_EQ(document.sections.size(), 5);
    EXPECT_EQ(document.sections[0].kind, ReportSection::Kind::values);
    // A single field shows its value alone; its label is the section's title. Group members carry
    // their label in the line, as the third section shows.
    EXPECT_EQ(document.sections[0].lines, QStringList{QStringLiteral("7")});
    EXPECT_EQ(document.sections[1].kind, ReportSection::Kind::card);
    EXPECT_EQ(document.sections[2].title, QStringLiteral("Latest open request"));
    EXPECT_EQ(document.sections[2].lines, (QStringList{QStringLiteral("Number: 7"), QStringLiteral("Status: SUBMITTED")}));
    EXPECT_EQ(document.sections[3].header, (QStringList{QStringLiteral("Request"), QStringLiteral("Status")}));
    EXPECT_EQ(document.sections[3].rows, (QList<QStringList>{{QStringLiteral("R-1"), QStringLiteral("-")}}));
    ASSERT_EQ(document.sections[4].chart.categories, QStringList{QStringLiteral("SOIL")});
    EXPECT_EQ(document.sections[4].chart.value(0, 0), 2.5);
    EXPECT_EQ(document.sections[4].chartType, QStringLiteral("LINE")) << "the run's chart type, in upper case";
}

// The chart's stored options order and cut its points, name its series, and
// stay with the kept document an official issue draws again.
TEST(ReportDocument, AChartKeepsTheOptionsItWasStoredWith) {
    ReportRun run = demoRun();
    for (int i = 0; i < run.objects.size(); ++i) {
        // The chart is found by its kind, since its index among the objects is not its section's
        // index: the group takes two objects but one section.
        if (run.objects[i].kind != QLatin1String("CHART")) continue;
        run.objects[i].chartOptions = testsupport::styledChartOptions("sample.count");
        // The points come unsorted, with 1, 4, 3 and 2. The options sort them from the highest and
        // keep three, so WATER, ASPHALT and STEEL remain and SOIL with 1 is cut.
        run.projections[std::size_t(i)]["series"] = Json::parse(
            R"([{"category":"SOIL","value":1},{"category":"WATER","value":4},{"category":"ASPHALT","value":3},{"category":"STEEL","value":2}])");
    }
    const ReportDocument document = reportDocumentOf(run, Json{{"en", "Monthly"}}, QStringLiteral("en"), QString(), QString());
    const ReportSection& chart = document.sections[4];
    ASSERT_EQ(chart.kind, ReportSection::Kind::chart);
    EXPECT_EQ(chart.chart.categories, (QStringList{QStringLiteral("WATER"), QStringLiteral("ASPHALT"), QStringLiteral("STEEL")}));
    ASSERT_EQ(chart.chart.series.size(), 1);
    EXPECT_EQ(chart.chart.series[0].name, QStringLiteral("Samples received"));

    // Copied, not held by reference, because the document read back is a temporary that is gone at
    // the end of the statement.
    const ReportSection kept = reportDocumentFromJson(reportDocumentJson(document)).sections[4];
    EXPECT_EQ(kept.chartType, chart.chartType);
    EXPECT_EQ(kept.chartOptions, chart.chartOptions);
    EXPECT_EQ(kept.chart, chart.chart);
}

// Every measure a chart maps is a series, named by the options' label else its
// field, with its values from the points' fields; the kept document holds them all.
TEST(ReportDocument, AChartHasASeriesPerMeasure) {
    ReportRun run = demoRun();
    for (int i = 0; i < run.objects.size(); ++i) {
        if (run.objects[i].kind != QLatin1String("CHART")) continue;
        // The options label only the first of these. The second has to find its own name, and ends
        // with its field as no label is found for it.
        run.objects[i].measureFields = {QStringLiteral("sample.count"), QStringLiteral("sample.tested")};
        run.objects[i].chartOptions = testsupport::styledChartOptions("sample.count");
        // The points carry each measure under its field and the first one again as "value".
        // WATER's null stands for a measure without a result and is expected as 0.
        run.projections[std::size_t(i)]["series"] = Json::parse(R"([
            {"category":"SOIL","value":1,"sample.count":1,"sample.tested":3},
            {"category":"WATER","value":4,"sample.count":4,"sample.tested":null},
            {"category":"ASPHALT","value":3,"sample.count":3,"sample.tested":2}])");
    }
    const ReportSection chart =
        reportDocumentOf(run, Json{{"en", "Monthly"}}, QStringLiteral("en"), QString(), QString()).sections[4];
    // The first measure sorts to 4, 3, 1, which puts WATER before ASPHALT and SOIL. The second
    // takes the same order and becomes 0, 2, 3, not sorted by its own values. With three points
    // nothing is cut.
    const ChartData expected{.categories = {QStringLiteral("WATER"), QStringLiteral("ASPHALT"), QStringLiteral("SOIL")},
                             .series = {ChartSeries{QStringLiteral("Samples received"), {4, 3, 1}},
                                        ChartSeries{QStringLiteral("sample.tested"), {0, 2, 3}}}};
    EXPECT_EQ(chart.chart, expected) << "sorted by the first measure, the second follows";
    // A document of this one section is enough for the round trip; its other fields keep their
    // defaults.
    ReportDocument document;
    document.sections = {chart};
    EXPECT_EQ(reportDocumentFromJson(reportDocumentJson(document)).sections[0].chart, expected);
}

// A series the chart stores no label for is named by its member's label in the report's language, not its code.
TEST(ReportDocument, AnUnnamedSeriesTakesItsMembersLabel) {
    // The report's name map has English only, so the Arabic series name can't come from there: it
    // depends on the language given and the member's labels.
    const struct {
        const char* language;
        QString name;
    } cases[] = {{"en", QStringLiteral("Sample count")}, {"ar", QStringLiteral("عدد العينات")}};
    for (const auto& c : cases) {
        const ReportDocument document =
            reportDocumentOf(demoRun(), Json{{"en", "Monthly"}}, QString::fromLatin1(c.language), QString(), QString());
        ASSERT_EQ(document.sections[4].chart.series.size(), 1);
        EXPECT_EQ(document.sections[4].chart.series[0].name, c.name) << c.language;
    }
}

// A document kept before charts held every measure still reads, as one series.
TEST(ReportDocument, AKeptDocumentWithPointsReadsAsOneSeries) {
    // The missing "series" key is what sends the reader to "points" and "seriesName". The section
    // also lacks lines, header and rows, which must not stop it from being read.
    const ReportDocument kept = reportDocumentFromJson(Json::parse(R"({"sections":[{"kind":"chart","chartType":"BAR",
        "points":[{"category":"SOIL","value":2},{"category":"WATER","value":5}],"seriesName":"Samples"}]})"));
    ASSERT_EQ(kept.sections.size(), 1);
    const ChartData expected{.categories = {QStringLiteral("SOIL"), QStringLiteral("WATER")},
                             .series = {ChartSeries{QStringLiteral("Samples"), {2, 5}}}};
    EXPECT_EQ(kept.sections[0].chart, expected);
}

// A chart's fields come from its mappings by the roles the canvas reads.
TEST(ReportObjects, AChartTakesEveryMeasureMapping) {
    // The five mappings give one category and two measures. "TIME" sets the category, "measure",
    // "series" and "value" all name measures, the second "a" is not repeated and the blank field
    // is left out.
    const QList<ReportObject> objects = reportObjectsOf(Json::parse(R"({"bindings":[{"id":"c","kind":"CHART",
        "savedQueryRef":"q","fieldMappings":[{"sourceField":"when","targetRole":"TIME"},
        {"sourceField":"a","targetRole":"measure"},{"sourceField":"b","targetRole":"series"},
        {"sourceField":"a","targetRole":"value"},{"sourceField":" ","targetRole":"measure"}]}]})"));
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].categoryField, QStringLiteral("when"));
    EXPECT_EQ(objects[0].measureFields, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(ReportDocument, ArabicTakesItsNameAndCaptionsAndReadsRightToLeft) {
    const ReportDocument arabic =
        reportDocumentOf(demoRun(), Json{{"en", "Monthly"}, {"ar", "شهري"}}, QStringLiteral("ar"),
                         QStringLiteral("2026-01-01T00:00:00.000Z"), QStringLiteral("2026-01-31T23:59:59.000Z"));
    EXPECT_TRUE(arabic.rightToLeft);
    EXPECT_EQ(arabic.title, QStringLiteral("شهري"));
    // Only the caption is compared here; the days themselves are checked in the English test.
    EXPECT_TRUE(arabic.periodLine.startsWith(QStringLiteral("الفترة")));
    // The empty bounds are not dates, and are written into the period line as they are, so the
    // title can be tested without a period.
    const ReportDocument fallback =
        reportDocumentOf(demoRun(), Json{{"en", "Monthly"}}, QStringLiteral("ar"), QString(), QString());
    EXPECT_EQ(fallback.title, QStringLiteral("Monthly")) << "a name without Arabic falls back to English";
}

}  // namespace
}  // namespace nuvra::sandbox::reporting
