/*
 * Drives the chart form's controller through its whole life: choosing defaults, reading a stored
 * binding, taking edits, building the draft and writing it to the canvas. The fixture supplies the
 * catalogue route, the data controller and a canvas that records payloads and can be told to
 * refuse them. A test sets a catalogue reply, reloads, builds a chart over the shared data
 * controller, changes it, then checks state or recorded payloads. A reply has to be set before the
 * reload that is meant to see it. Much of the JSON is compared as dumped text, so key order is
 * part of what is checked.
 */
#include "platform/reporting/document_studio/binding/authoring/document_studio_chart_binding_controller.h"
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"

#include <QSignalSpy>

namespace nuvra::reporting {
namespace {

using documents::BindingCardinality;
using documents::ReportObjectKind;

// An empty role is left out of the column altogether, not stored as an empty text. The labels
// derive from the code, so "amount" reads "amount label" in English and "ar amount" in Arabic,
// which lets a test tell the language used.
Json chartColumn(const char* code, const char* dataType, const char* role = "") {
    Json field = outputField(code, dataType);
    if (*role) field["role"] = role;
    field["labels"] = Json{{"en", std::string(code) + " label"}, {"ar", std::string("ar ") + code}};
    return field;
}

// Shape and schema are assigned after savedQuery() has built the record, so they replace whatever
// it put under those keys.
Json chartQuery(const char* ref, const char* shape, Json fields) {
    Json query = savedQuery(ref, "laboratory", 1);
    query["outputShape"] = shape;
    query["outputSchema"] = std::move(fields);
    return query;
}

// "scalar" is not chart-compatible; "sales" and "share" are.
Json chartCatalogue(Json salesFields = Json::array({chartColumn("region", "text", "DIMENSION"), chartColumn("amount", "decimal"),
                                                    chartColumn("orders", "integer"), chartColumn("note", "text")})) {
    // The incompatible query stands first on purpose of the default test: a chart that simply took
    // the first entry would pick "scalar" and not "sales". The shapes also differ in letter case,
    // and "rowset" still has to count as compatible.
    return Json{{"queries",
                 Json::array({chartQuery("scalar", "SCALAR", Json::array({chartColumn("total", "decimal")})),
                              chartQuery("sales", "rowset", std::move(salesFields)),
                              chartQuery("share", "CATEGORY_SHARE",
                                         Json::array({chartColumn("kind", "text", "category"), chartColumn("n", "integer")}))})}};
}

// The spec has to be a JSON object, since keys are written into it. Object id and binding id are
// both "chart-1", the id the edit test later expects in the canvas update. The field mappings
// start empty.
DocumentStudioReportBinding storedChart(Json spec, Json display, const char* queryRef = "sales") {
    spec["objectId"] = "chart-1";
    spec["specVersion"] = "1.0";
    return DocumentStudioReportBinding(QStringLiteral("chart-1"), QStringLiteral("chart-1"), QString::fromLatin1(queryRef),
                                       ReportObjectKind::chart, BindingCardinality::many, {}, std::move(display),
                                       std::move(spec));
}

class ChartBindingControllerTest : public BindingControllerTest {
protected:
    // The catalogue is loaded before the test body runs, so a chart built there can choose its
    // query and fields in its constructor and need not wait for a change.
    void SetUp() override {
        catalogueRoute().reply(200, chartCatalogue());
        loadContext();
    }
    // A wrong count is recorded as a failure without ending the test. With no payload at all a
    // null Json is returned, because front() on an empty vector is undefined.
    Json onlyPayload(const char* action) {
        const std::vector<Json> payloads = canvas.payloadsOf(QString::fromLatin1(action));
        EXPECT_EQ(payloads.size(), 1u) << action;
        return payloads.empty() ? Json() : payloads.front();
    }
};

// The rows pin down how defaults are chosen. A column with a dimension role becomes the category
// wherever it stands, TIME and CATEGORY included; without one the leading text column is taken.
// The series is the first numeric column with aggregation NONE, or failing that the next text
// column with COUNT, as "a" and "b" give category "a" and series "b".
TEST_F(ChartBindingControllerTest, DefaultsFromTheSchema) {
    const struct {
        const char* name;
        Json fields;
        const char* dimension;  // "" for none
        QStringList measures;
        const char* aggregation;
    } rows[] = {
        {"a dimension role, then the first numeric",
         Json::array({chartColumn("note", "text"), chartColumn("region", "text", "DIMENSION"), chartColumn("amount", "decimal")}),
         "region",
         {"amount"},
         "NONE"},
        {"only a dimension", Json::array({chartColumn("day", "date", "TIME")}), "day", {}, ""},
        {"no dimension role",
         Json::array({chartColumn("a", "text"), chartColumn("b", "text"), chartColumn("c", "integer")}),
         "a",
         {"c"},
         "NONE"},
        {"no numeric field", Json::array({chartColumn("a", "text"), chartColumn("b", "text")}), "a", {"b"}, "COUNT"},
        {"decimal before a category",
         Json::array({chartColumn("x", "decimal"), chartColumn("y", "text", "CATEGORY")}),
         "y",
         {"x"},
         "NONE"},
    };
    for (const auto& row : rows) {
        catalogueRoute().reply(200, chartCatalogue(row.fields));
        runTask(controller.reloadCatalogue());
        // Built after the reload, so that it chooses from this row's schema. A chart that was
        // already open would reconcile its earlier selection and not choose anew.
        DocumentStudioChartBindingController chart(controller, std::nullopt, std::nullopt);
        EXPECT_EQ(chart.queryRef(), QStringLiteral("sales")) << row.name;
        EXPECT_EQ(chart.dimensionField().value_or(QString()), QString::fromLatin1(row.dimension)) << row.name;
        EXPECT_EQ(chart.selectedMeasures(), row.measures) << row.name;
        if (!row.measures.isEmpty()) {
            EXPECT_EQ(chart.measureAggregations().value(row.measures.first()), row.aggregation) << row.name;
        }
        // A draft needs a category and at least one series. All rows have a category, so the
        // presence of a series decides; only the row with the lone "day" column yields no draft.
        EXPECT_EQ(chart.buildDraft(QStringLiteral("Chart"), QStringLiteral("en")).has_value(), !row.measures.isEmpty())
            << row.name;
    }
    // A new chart starts as a bar chart with everything hidden but the grid.
    DocumentStudioChartBindingController chart(controller, std::nullopt, std::nullopt);
    EXPECT_EQ(chart.chartType(), QStringLiteral("BAR"));
    EXPECT_FALSE(chart.showLegend());
    EXPECT_FALSE(chart.showLabels());
    EXPECT_TRUE(chart.showGrid());
    EXPECT_EQ(chart.legendPosition(), QStringLiteral("RIGHT"));
    EXPECT_EQ(chart.labelRotation(), QStringLiteral("AUTO"));
    EXPECT_EQ(chart.sortingDirection(), QStringLiteral("NONE"));
    EXPECT_FALSE(chart.topN());
    EXPECT_FALSE(chart.lineSmooth());
    EXPECT_EQ(chart.barRadius(), 4);
    EXPECT_EQ(chart.fontSize(), 11);
    EXPECT_EQ(chart.sourceAliasController().text, QStringLiteral("primary"));
}

// A query passed in by the caller is taken as it is, with no category or series picked, although
// "share" has a category column and a numeric one. The query check therefore passes and the
// missing category is the first thing submit reports.
TEST_F(ChartBindingControllerTest, AnInitialQueryIsKeptWithoutDefaults) {
    DocumentStudioChartBindingController chart(controller, std::nullopt, QStringLiteral("share"));
    EXPECT_EQ(chart.queryRef(), QStringLiteral("share"));
    EXPECT_FALSE(chart.dimensionField());
    EXPECT_TRUE(chart.selectedMeasures().isEmpty());
    EXPECT_FALSE(chart.buildDraft(QStringLiteral("Chart"), QStringLiteral("en")));
    EXPECT_FALSE(runTask(chart.submit(QStringLiteral("Chart"), QStringLiteral("en"))));
    EXPECT_EQ(chart.errorKey(), QStringLiteral("chart_dimension_required"));
    // The initial query does not narrow the choice: "sales" and "share" are both still offered.
    EXPECT_EQ(chart.compatibleSources().size(), 2);
}

TEST_F(ChartBindingControllerTest, StoredOptionsAreRead) {
    const struct {
        const char* options;
        // 10 and 50 are kept, while 25 and the floating-point 10.0 read as none.
        std::optional<int> topN;
        // A size that is not accepted is replaced by the default, not clamped: 8, 19 and 12.5 all
        // give 11, while 18 is kept.
        int fontSize;
        // Unlike the font size, a number out of range is clamped: 20 becomes 16 and -3 becomes 0.
        // 2.5 keeps its fraction, and the text "8" is not taken as a number, which leaves the
        // default 4.
        double barRadius;
        // The stored word is upper-cased and must then be a known one: "slanted" gives SLANTED,
        // "diagonal" falls back to AUTO.
        const char* rotation;
        // Upper-cased but not matched against a list, so "nowhere" comes through as NOWHERE; RIGHT
        // appears only when nothing is stored.
        const char* legendPosition;
    } rows[] = {
        {R"({"topN":25,"appearance":{"fontSize":8,"barRadius":20},"axes":{"labelRotate":"slanted"},"legend":{"position":"top"}})",
         std::nullopt, 11, 16, "SLANTED", "TOP"},
        {R"({"topN":10,"appearance":{"fontSize":19,"barRadius":-3},"axes":{"labelRotate":"diagonal"},"legend":{"position":"nowhere"}})",
         10, 11, 0, "AUTO", "NOWHERE"},
        {R"({"topN":10.0,"appearance":{"fontSize":12.5,"barRadius":"8"}})", std::nullopt, 11, 4, "AUTO", "RIGHT"},
        {R"({"topN":50,"appearance":{"fontSize":18,"barRadius":2.5}})", 50, 18, 2.5, "AUTO", "RIGHT"},
    };
    for (const auto& row : rows) {
        Json display = Json::object();
        display["chartOptions"] = Json::parse(row.options);
        DocumentStudioChartBindingController chart(controller, storedChart(Json::object(), display), std::nullopt);
        EXPECT_EQ(chart.topN(), row.topN) << row.options;
        EXPECT_EQ(chart.fontSize(), row.fontSize) << row.options;
        EXPECT_EQ(chart.barRadius(), row.barRadius) << row.options;
        EXPECT_EQ(chart.labelRotation(), QString::fromLatin1(row.rotation)) << row.options;
        EXPECT_EQ(chart.legendPosition(), QString::fromLatin1(row.legendPosition)) << row.options;
    }

    // Series in the options give aggregations only; a pie shows legend and labels when nothing is stored.
    const Json spec = Json::parse(R"({"sourceAlias":"main","dimensionField":"region","chartType":"pie","label":"Spec label"})");
    // The spec above names no measureFields, so "amount" stays unselected although it is a real
    // column with a valid aggregation. The second series has an empty field name and has nothing
    // to attach to.
    const Json display = Json::parse(
        R"({"chartOptions":{"series":[{"field":"amount","aggregation":"sum"},{"field":"","aggregation":"MAX"}],"subtitle":"Sub","axes":{"xTitle":"X"},"appearance":{"palette":["#AA0000","#00bb00"]}}})");
    DocumentStudioChartBindingController pie(controller, storedChart(spec, display), std::nullopt);
    EXPECT_TRUE(pie.selectedMeasures().isEmpty());
    EXPECT_TRUE(pie.measureAggregations().isEmpty());  // reconciled away: not selected
    EXPECT_EQ(pie.chartType(), QStringLiteral("PIE"));
    EXPECT_TRUE(pie.showLegend());
    EXPECT_TRUE(pie.showLabels());
    EXPECT_EQ(pie.sourceAliasController().text, QStringLiteral("main"));
    EXPECT_EQ(pie.labelController().text, QStringLiteral("Spec label"));
    EXPECT_EQ(pie.subtitleController().text, QStringLiteral("Sub"));
    EXPECT_EQ(pie.xAxisTitleController().text, QStringLiteral("X"));
    // The entries are joined with a comma and a space and keep their stored letter case;
    // lower-casing happens only when the options are built.
    EXPECT_EQ(pie.paletteController().text, QStringLiteral("#AA0000, #00bb00"));
}

// The single expected string fixes both content and order. Keys already stored, from title to
// appearance, stay where they were, with title and appearance updated in place; the known keys
// that were absent follow after them.
TEST_F(ChartBindingControllerTest, ChartOptionsKeepUnknownKeysInPlace) {
    const Json spec = Json::parse(R"({"dimensionField":"region","measureFields":["amount","note"],"chartType":"BAR"})");
    const Json display = Json::parse(R"({"chartOptions":{"title":"Old","custom":{"keep":true},"numberFormat":{"kind":"PERCENT"},
        "emptyBehavior":"HIDE","appearance":{"palette":["#ABCDEF","red"]}}})");
    DocumentStudioChartBindingController chart(controller, storedChart(spec, display), std::nullopt);
    // Written as the whole number 3. Rounding halves to the even neighbour would give 2, so this
    // value tells the two rules apart, whereas the 3.5 used below gives 4 under either.
    chart.setBarRadius(2.5);
    // The lower-case name comes out as SUM. The other series, "note", is never given an
    // aggregation here and gets COUNT because it is text.
    chart.setMeasureAggregation(QStringLiteral("amount"), QStringLiteral("sum"));
    chart.subtitleController().text = QStringLiteral("  Per region ");
    // Only the first entry has a hash and six hex digits. The one valid entry is enough to replace
    // the stored palette; the two are not merged.
    chart.paletteController().text = QStringLiteral("#FF0000, #12345, navy");
    EXPECT_EQ(
        chart.buildChartOptions(QStringLiteral("Sales"), QStringLiteral("ar")).dump(),
        R"({"title":"Sales","custom":{"keep":true},"numberFormat":{"kind":"PERCENT"},"emptyBehavior":"HIDE",)"
        R"("appearance":{"smooth":false,"barRadius":3,"fontSize":11,"palette":["#ff0000"]},"version":"1.1","subtitle":"Per region",)"
        R"("series":[{"field":"amount","aggregation":"SUM","label":"ar amount"},{"field":"note","aggregation":"COUNT","label":"ar note"}],)"
        R"("legend":{"show":false,"position":"RIGHT"},"labels":{"show":false,"showCategory":true,"showValue":true},)"
        R"("axes":{"showGrid":true,"labelRotate":"AUTO","xTitle":"","yTitle":""},"categorySample":{"label":"ar region","kind":"text"},)"
        R"("sorting":{"direction":"NONE"},"topN":null})");
    // An empty palette text keeps the stored palette, filtered and lower-cased.
    chart.paletteController().text.clear();
    chart.setBarRadius(3.5);
    const Json options = chart.buildChartOptions(QStringLiteral("Sales"), QStringLiteral("en"));
    EXPECT_EQ(options.at("appearance").dump(), R"({"smooth":false,"barRadius":4,"fontSize":11,"palette":["#abcdef"]})");
    // With neither a text nor a stored palette the result is an empty array, not null.
    EXPECT_EQ(normalizedChartPalette(QString(), Json::object()), Json::array());
}

TEST_F(ChartBindingControllerTest, SettersAndTheDraft) {
    DocumentStudioChartBindingController chart(controller, std::nullopt, std::nullopt);
    // Attached after construction, so a signal sent while the defaults are chosen is not part of
    // the count.
    QSignalSpy changes(&chart, &DocumentStudioChartBindingController::changed);
    chart.toggleMeasure(QStringLiteral("missing"), true);
    EXPECT_EQ(changes.count(), 0);
    chart.toggleMeasure(QStringLiteral("note"), true);
    chart.toggleMeasure(QStringLiteral("amount"), true);  // already there: keeps its place
    EXPECT_EQ(chart.selectedMeasures(), (QStringList{"amount", "note"}));
    // Selecting a text column gives it COUNT at once, without a separate call to set an
    // aggregation.
    EXPECT_EQ(chart.measureAggregations().value(QStringLiteral("note")), QStringLiteral("COUNT"));
    chart.setShowLegend(true);
    chart.setChartType(QStringLiteral("PIE"));
    // A pie takes a single series and two are selected, so there is no draft until one of them
    // goes.
    EXPECT_FALSE(chart.buildDraft(QStringLiteral("Chart"), QStringLiteral("en")));
    EXPECT_TRUE(chart.showLegend());
    EXPECT_FALSE(chart.lineSmooth());
    chart.setDimensionField(QStringLiteral("note"));
    // Making "note" the category takes it out of the series together with its aggregation. That
    // leaves "amount" alone, and the pie can now be drafted.
    EXPECT_EQ(chart.selectedMeasures(), QStringList{"amount"});
    EXPECT_FALSE(chart.measureAggregations().contains(QStringLiteral("note")));
    // One signal for each accepted call: two toggles, the legend, the chart type and the category.
    // Toggling "amount", which was already selected, still counts; the unknown code does not.
    EXPECT_EQ(changes.count(), 5);

    chart.labelController().text = QStringLiteral("  ");
    // The draft replaces a blank alias with "primary" and a blank label with the default label.
    // Submit is stricter and refuses a blank alias, as the first row of the next test shows.
    chart.sourceAliasController().text = QStringLiteral(" ");
    const std::optional<ChartDraft> draft = chart.buildDraft(QStringLiteral("Chart"), QStringLiteral("en"));
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->queryRef, QStringLiteral("sales"));
    // The draft's spec carries no objectId; one appears only in the payload that submit sends.
    EXPECT_EQ(
        draft->bindingSpec.dump(),
        R"({"specVersion":"1.0","type":"chart","bindingType":"CHART","sourceAlias":"primary","dimensionField":"note","measureFields":["amount"],"chartType":"PIE","label":"Chart"})");
    // The category is mapped first and the series follow in the order of selection.
    EXPECT_EQ(draft->fieldMappings.dump(),
              R"([{"sourceField":"note","targetRole":"category"},{"sourceField":"amount","targetRole":"measure"}])");
    EXPECT_EQ(draft->displayConfig.at("presentation"), "CHART");
    EXPECT_EQ(draft->displayConfig.at("chartOptions").at("title"), "Chart");
}

// Each row breaks one thing in a chart whose defaults would otherwise pass, so the error key can
// be traced to that single change.
TEST_F(ChartBindingControllerTest, SubmitChecksInOrder) {
    const struct {
        const char* name;
        std::function<void(DocumentStudioChartBindingController&)> change;
        const char* errorKey;
    } rows[] = {
        {"blank alias", [](auto& c) { c.sourceAliasController().text = QStringLiteral("  "); }, "source_alias_required"},
        {"no category", [](auto& c) { c.setDimensionField(std::nullopt); }, "chart_dimension_required"},
        {"no series", [](auto& c) { c.toggleMeasure(QStringLiteral("amount"), false); }, "chart_measure_required"},
        {"pie with two series",
         [](auto& c) {
             // "amount" is already selected by default, so this makes two series before the type
             // turns circular.
             c.toggleMeasure(QStringLiteral("orders"), true);
             c.setChartType(QStringLiteral("PIE"));
         },
         "chart_circular_single_measure_required"},
        {"text series summed",
         [](auto& c) {
             // The toggle comes first because selecting a text column sets COUNT, which the next
             // call then overrides.
             c.toggleMeasure(QStringLiteral("note"), true);
             c.setMeasureAggregation(QStringLiteral("note"), QStringLiteral("SUM"));
         },
         "chart_text_measure_requires_count"},
        {"unknown chart type", [](auto& c) { c.setChartType(QStringLiteral("RADAR")); }, "chart_insert_failed"},
    };
    for (const auto& row : rows) {
        // A new chart for each row keeps one row's change from reaching the next.
        DocumentStudioChartBindingController chart(controller, std::nullopt, std::nullopt);
        row.change(chart);
        // The rule that a text series must be counted is applied by submit and not by buildDraft,
        // so here a draft exists for a chart that submit refuses.
        if (std::string(row.name) == "text series summed") {
            EXPECT_TRUE(chart.buildDraft(QStringLiteral("Chart"), QStringLiteral("en")).has_value());
        }
        EXPECT_FALSE(runTask(chart.submit(QStringLiteral("Chart"), QStringLiteral("en")))) << row.name;
        // An unknown chart type has no key of its own: RADAR ends in chart_insert_failed, the key
        // that a write refused by the canvas gives as well.
        EXPECT_EQ(chart.errorKey(), QString::fromLatin1(row.errorKey)) << row.name;
        EXPECT_FALSE(chart.isSubmitting()) << row.name;
    }
    // All the refusals above come before anything is sent to the canvas.
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("insertReportObject")).empty());

    // No compatible query at all: the query is the first thing missing.
    catalogueRoute().reply(200, Json{{"queries", Json::array()}});
    runTask(controller.reloadCatalogue());
    // Query, category and series are all missing here, yet one key is reported, which shows that
    // the first failed check wins.
    DocumentStudioChartBindingController empty(controller, std::nullopt, std::nullopt);
    EXPECT_FALSE(runTask(empty.submit(QStringLiteral("Chart"), QStringLiteral("en"))));
    EXPECT_EQ(empty.errorKey(), QStringLiteral("query_required"));
}

TEST_F(ChartBindingControllerTest, InsertsANewChartOnTheCanvas) {
    DocumentStudioChartBindingController chart(controller, std::nullopt, std::nullopt);
    chart.toggleMeasure(QStringLiteral("orders"), true);
    chart.setMeasureAggregation(QStringLiteral("orders"), QStringLiteral("sum"));
    chart.labelController().text = QStringLiteral(" Sales by region ");
    EXPECT_TRUE(runTask(chart.submit(QStringLiteral("Chart"), QStringLiteral("en"))));
    // The flag stays set after a successful write; after a refusal it is cleared.
    EXPECT_TRUE(chart.isSubmitting());
    const Json payload = onlyPayload("insertReportObject");
    const QString objectId = QString::fromStdString(payload.at("objectId"));
    // The length of a UUID text without braces: 32 hex digits and 4 hyphens.
    EXPECT_EQ(objectId.size(), 36);
    EXPECT_EQ(payload.at("kind"), "CHART");
    EXPECT_EQ(payload.at("savedQueryRef"), "sales");
    EXPECT_EQ(payload.at("label"), "Sales by region");
    // The id is generated during submit, so it is spliced into the expected text; this also proves
    // that the payload and the spec inside it carry the same id. The label's outer spaces are gone
    // in both places.
    EXPECT_EQ(
        payload.at("bindingSpec").dump(),
        R"({"objectId":")" + objectId.toStdString() +
            R"(","type":"chart","sourceAlias":"primary","dimensionField":"region","measureFields":["amount","orders"],"chartType":"BAR","specVersion":"1.0","bindingType":"CHART","label":"Sales by region"})");
    EXPECT_EQ(
        payload.at("fieldMappings").dump(),
        R"([{"sourceField":"region","targetRole":"category"},{"sourceField":"amount","targetRole":"measure"},{"sourceField":"orders","targetRole":"measure"}])");
    EXPECT_EQ(payload.at("displayConfig").at("presentation"), "CHART");
    EXPECT_EQ(payload.at("displayConfig").at("chartOptions").at("series").at(1).at("aggregation"), "SUM");
    settle();
    EXPECT_EQ(listedIds(), QStringList{objectId});
    EXPECT_EQ(controller.canonicalBindings().first().kind(), ReportObjectKind::chart);
    EXPECT_EQ(controller.canonicalBindings().first().cardinality(), BindingCardinality::many);
}

// Covers the update path: a refused write followed by a retry on the same controller, with the
// stored options and label carried over.
TEST_F(ChartBindingControllerTest, EditsAnExistingChartAndReportsRefusals) {
    const DocumentStudioReportBinding stored = storedChart(
        Json::parse(R"({"sourceAlias":"main","dimensionField":"region","measureFields":["amount"],"chartType":"line"})"),
        Json::parse(R"({"label":"Old","chartOptions":{"custom":1}})"));
    controller.setCanonicalBindings({stored});
    canvas.reportObjects().setBindings(Json::array({stored.toJson()}));
    DocumentStudioChartBindingController chart(controller, stored, std::nullopt);
    // Nothing is stored about smoothing, and a stored line chart then starts smoothed, much as a
    // stored pie starts with its legend shown.
    EXPECT_TRUE(chart.lineSmooth());
    chart.setQueryRef(QStringLiteral("share"));  // the dialog never offers this for an edit; the ref stays stored
    chart.setQueryRef(QStringLiteral("sales"));
    chart.setDimensionField(QStringLiteral("region"));
    // Only "orders" is added by hand after the return to "sales", yet the update lists "amount"
    // before it, so "amount" is already selected at this point.
    chart.toggleMeasure(QStringLiteral("orders"), true);

    // The canvas's own code does not reach the form: errorKey holds the general key, and the
    // cleared submitting flag leaves the form ready for another try.
    canvas.refuse(QStringLiteral("updateReportObjectBinding"), "CANVAS_BUSY");
    EXPECT_FALSE(runTask(chart.submit(QStringLiteral("Chart"), QStringLiteral("en"))));
    EXPECT_EQ(chart.errorKey(), QStringLiteral("chart_insert_failed"));
    EXPECT_FALSE(chart.isSubmitting());

    canvas.reset(QStringLiteral("updateReportObjectBinding"));
    EXPECT_TRUE(runTask(chart.submit(QStringLiteral("Chart"), QStringLiteral("en"))));
    const std::vector<Json> updates = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding"));
    // The canvas records the refused attempt too, so there are two payloads and the last is the
    // accepted one.
    ASSERT_EQ(updates.size(), 2u);
    const Json& update = updates.back();
    EXPECT_EQ(update.at("objectId"), "chart-1");
    // The label "Old" comes from the display config, since neither the stored spec nor the user
    // gave one. The stored "line" is written back as LINE.
    EXPECT_EQ(
        update.at("bindingSpec").dump(),
        R"({"objectId":"chart-1","type":"chart","sourceAlias":"main","dimensionField":"region","measureFields":["amount","orders"],"chartType":"LINE","specVersion":"1.0","bindingType":"CHART","label":"Old"})");
    // The unknown key is still the first one; the known options were added behind it.
    EXPECT_EQ(update.at("displayConfig").at("chartOptions").begin().key(), "custom");
    const DocumentStudioReportBinding after = controller.canonicalBindings().first();
    EXPECT_EQ(after.savedQueryRef(), QStringLiteral("sales"));
    // One category and two series, where the stored binding began with no mappings.
    EXPECT_EQ(after.fieldMappings().size(), 3);
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("insertReportObject")).empty());
}

TEST_F(ChartBindingControllerTest, ReconcilesWhenTheSchemaChanges) {
    DocumentStudioChartBindingController chart(controller, std::nullopt, std::nullopt);
    chart.toggleMeasure(QStringLiteral("orders"), true);
    // MAX is valid while "orders" is an integer column; the reload below takes that ground away.
    chart.setMeasureAggregation(QStringLiteral("orders"), QStringLiteral("MAX"));
    QSignalSpy changes(&chart, &DocumentStudioChartBindingController::changed);
    // "orders" becomes text (MAX no longer allowed), "amount" goes, "region" loses its role.
    catalogueRoute().reply(200, chartCatalogue(Json::array({chartColumn("region", "text"), chartColumn("orders", "text"),
                                                            chartColumn("day", "date", "TIME")})));
    runTask(controller.reloadCatalogue());
    // One reload may signal more than once, so only a lower bound is checked.
    EXPECT_GE(changes.count(), 1);
    // "region" still exists as a column but lost its role, and that is enough to clear it. "day"
    // has a role and is not chosen in its place: reconciling removes what no longer fits and does
    // not pick defaults again.
    EXPECT_FALSE(chart.dimensionField());
    EXPECT_EQ(chart.selectedMeasures(), QStringList{"orders"});
    EXPECT_EQ(chart.measureAggregations().value(QStringLiteral("orders")), QStringLiteral("COUNT"));
    // One series is left, but without a category there is no draft.
    EXPECT_FALSE(chart.buildDraft(QStringLiteral("Chart"), QStringLiteral("en")));

    // The chart object is still alive during the second reload, so the silence comes from
    // dispose() and not from its destruction.
    chart.dispose();
    const int before = changes.count();
    runTask(controller.reloadCatalogue());
    EXPECT_EQ(changes.count(), before);
}

}  // namespace
}  // namespace nuvra::reporting
