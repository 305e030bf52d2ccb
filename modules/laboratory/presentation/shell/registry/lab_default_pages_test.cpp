/*
 * Pins down how navigation arguments become what laboratory pages open with, and which widget the
 * registrar builds for a page id. The plain tests hand small argument maps straight to the reading
 * functions. The LabDefaultPages tests share the registrar's registrations, so these are cleared
 * around each test; a test registers its pages first and then builds them by id. There the
 * arguments travel through a new LabShellState, since a page builder receives just a parent and
 * the state.
 */
#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_arguments.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/registry/lab_result_detail_inputs.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nuvra::lab {
namespace {

// Passing an invalid QVariant() still puts the key in the map, which is a different case from an
// empty map.
QVariantMap one(const char* key, QVariant value) { return {{QString::fromLatin1(key), std::move(value)}}; }

// Both readers look at the same key, and each knows two values of its own. So "overdue" selects an
// execution tab but leaves samples on "all", while "weird" and an invalid value give "all" from
// both.
TEST(LabPageArguments, FiltersAndTabsFallBackToAll) {
    struct Row {
        QVariant filter;
        const char* samples;
        const char* execution;
    };
    const std::vector<Row> rows{
        {QStringLiteral("collected"), "collected", "all"}, {QStringLiteral("rejected"), "rejected", "all"},
        {QStringLiteral("overdue"), "all", "overdue"},     {QStringLiteral("in_progress"), "all", "in_progress"},
        {QStringLiteral("weird"), "all", "all"},           {QVariant(), "all", "all"},
    };
    for (const Row& row : rows) {
        const QVariantMap args = one("filter", row.filter);
        EXPECT_EQ(labSamplesFilter(args), QString::fromLatin1(row.samples)) << row.filter.toString().toStdString();
        EXPECT_EQ(labExecutionTab(args), QString::fromLatin1(row.execution)) << row.filter.toString().toStdString();
    }
}

// Type matters as well as content: the integer 1 is taken as a tab index, but the text "1" is not
// parsed and falls to tab 0 like an unknown name.
TEST(LabPageArguments, StatisticalReportsTab) {
    const std::vector<std::pair<QVariant, int>> rows{{QStringLiteral("dms"), 2},
                                                     {QStringLiteral("documents"), 2},
                                                     {QStringLiteral("templates"), 1},
                                                     {QStringLiteral("reports"), 1},
                                                     {1, 1},
                                                     {QStringLiteral("1"), 0},
                                                     {QStringLiteral("other"), 0},
                                                     {QVariant(), 0}};
    for (const auto& [tab, expected] : rows)
        EXPECT_EQ(labStatisticalReportsTab(one("tab", tab)), expected) << tab.toString().toStdString();
}

// Request ids are trimmed and may arrive as numbers, so "  42 " and 42 both give "42". When two
// keys are present the order of lookup decides, and requestUuid is looked up before requestId.
TEST(LabPageArguments, RequestAndTaskIds) {
    EXPECT_EQ(labRequestDetailUuid(one("requestUuid", QStringLiteral("   "))), std::nullopt);
    EXPECT_EQ(labRequestDetailUuid(one("request_id", QStringLiteral("  42 "))), QStringLiteral("42"));
    EXPECT_EQ(labRequestDetailUuid(one("request_id", 42)), QStringLiteral("42"));
    QVariantMap both = one("requestUuid", QStringLiteral("R-1"));
    both.insert(QStringLiteral("requestId"), QStringLiteral("R-2"));
    EXPECT_EQ(labRequestDetailUuid(both), QStringLiteral("R-1"));
    EXPECT_EQ(labRequestDetailUuid({}), std::nullopt);

    // The taskUuid argument goes before the entity id. With neither, the result is an empty string
    // and not nullopt, unlike the request reader.
    EXPECT_EQ(labTaskDetailUuid(one("taskUuid", QStringLiteral("T-1")), QStringLiteral("T-9")), QStringLiteral("T-1"));
    EXPECT_EQ(labTaskDetailUuid({}, QStringLiteral("T-9")), QStringLiteral("T-9"));
    EXPECT_EQ(labTaskDetailUuid({}, std::nullopt), QString());
}

TEST(LabPageArguments, PlaceholderIdsCountAsAbsent) {
    for (const char* id : {"", "  ", "tenant-default", "fac-default", "tenant-main", "user-main"})
        EXPECT_EQ(labUsableId(QString::fromLatin1(id)), std::nullopt) << id;
    // Sharing a prefix with a placeholder is not enough to be dropped: "fac-default" counts as
    // absent, "fac-7" is kept.
    EXPECT_EQ(labUsableId(QStringLiteral("fac-7")), QStringLiteral("fac-7"));
}

TEST(LabPageArguments, TaskAssignTakesItsRightAndIdsFromTheShell) {
    LabShellStateOptions options;
    options.tenantId = QStringLiteral("tenant-7");
    // Just one of the two capabilities needed for assigning is held here, so the canAssign passed
    // in as true below has to come out false.
    options.capabilities = QStringList{QStringLiteral("assignments.task.create")};
    LabShellState creator(options);
    QVariantMap given = one("canAssign", true);
    given.insert(QStringLiteral("tenantId"), QStringLiteral("elsewhere"));
    given.insert(QStringLiteral("defaultTitle"), QStringLiteral("Check"));
    const QVariantMap taken = labTaskAssignArguments(given, creator);
    EXPECT_EQ(taken.value(QStringLiteral("canAssign")), false);
    EXPECT_EQ(taken.value(QStringLiteral("tenantId")), QStringLiteral("tenant-7"));
    // No user id was set in the options, so the page gets a null. A key the shell does not own,
    // such as defaultTitle, passes through unchanged.
    EXPECT_TRUE(taken.value(QStringLiteral("currentUserId")).isNull());
    EXPECT_EQ(taken.value(QStringLiteral("defaultTitle")), QStringLiteral("Check"));

    // The append relies on the optional list having been set above; a new state is then built from
    // the changed options.
    options.capabilities->append(QStringLiteral("assignments.task.assign"));
    LabShellState assigner(options);
    EXPECT_EQ(labTaskAssignArguments({}, assigner).value(QStringLiteral("canAssign")), true);
}

TEST(LabPageArguments, ViewIdentity) {
    EXPECT_EQ(labPageViewIdentity(QStringLiteral("lab.requests"), one("filter", QStringLiteral("draft"))),
              QStringLiteral("lab.requests:draft"));
    QVariantMap execution = one("filter", QStringLiteral("overdue"));
    execution.insert(QStringLiteral("search"), QStringLiteral("CBC"));
    execution.insert(QStringLiteral("highlightSampleBarcode"), QStringLiteral("B-1"));
    EXPECT_EQ(labPageViewIdentity(QStringLiteral("lab.execution"), execution), QStringLiteral("lab.execution:overdue:CBC:B-1"));
    // Empty parts keep their colons, so a search for CBC without a filter ("lab.execution::CBC:")
    // cannot be mistaken for a filter named CBC.
    EXPECT_EQ(labPageViewIdentity(QStringLiteral("lab.execution"), {}), QStringLiteral("lab.execution:::"));
    // Each test opened in the builder is a page of its own.
    LabTestVersionDTO version;
    version.id = QStringLiteral("v-1");
    EXPECT_EQ(labPageViewIdentity(QStringLiteral("lab.dynamic_builder"), one("definition", QVariant::fromValue(version))),
              QStringLiteral("lab.dynamic_builder:version:v-1"));
    EXPECT_EQ(labPageViewIdentity(QStringLiteral("lab.dynamic_builder"), one("isNew", true)),
              QStringLiteral("lab.dynamic_builder:new"));
    EXPECT_EQ(labPageViewIdentity(QStringLiteral("lab.dynamic_builder"), {}), QStringLiteral("lab.dynamic_builder:"));
}

TEST(LabResultDetailInputs, ATestAloneGivesADraftResultSetOfRevisionOne) {
    EXPECT_FALSE(labResultDetailInputs({}).has_value());
    EXPECT_FALSE(labResultDetailInputs(one("testUuid", QString())).has_value());

    LaboratoryTestDTO test;
    // Neither a result set uuid nor a name is set, so the fallbacks show: the test's id serves as
    // result set id and work item id, the definition code as display name, and the two barcodes
    // are joined into "B-1 / B-2".
    test.id = QStringLiteral("T-1");
    test.testDefinitionCode = QStringLiteral("CONC");
    test.requestNumber = QStringLiteral("R-7");
    test.sampleBarcodes = {QStringLiteral("B-1"), QStringLiteral("B-2")};
    std::optional<LabResultDetailInputs> read = labResultDetailInputs(one("test", QVariant::fromValue(test)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->testUuid, QStringLiteral("T-1"));
    EXPECT_EQ(read->resultSet.id, QStringLiteral("T-1"));
    EXPECT_EQ(read->resultSet.workItemId, QStringLiteral("T-1"));
    EXPECT_EQ(read->resultSet.status, LabResultStatus::draft);
    EXPECT_EQ(read->resultSet.currentRevisionNumber, 1);
    EXPECT_EQ(read->resultSet.requestNumber, QStringLiteral("R-7"));
    EXPECT_EQ(read->displayName, QStringLiteral("CONC"));
    EXPECT_EQ(read->sampleCode, QStringLiteral("B-1 / B-2"));

    // Once set, these replace the fallbacks: RS-4 instead of T-1, the English name instead of
    // CONC. A sampleCode argument also goes before the test's own barcodes.
    test.resultSetUuid = QStringLiteral("RS-4");
    test.testNameEn = QStringLiteral("Concrete cube");
    QVariantMap args = one("test", QVariant::fromValue(test));
    args.insert(QStringLiteral("sampleCode"), QStringLiteral("S-9"));
    read = labResultDetailInputs(args);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->resultSet.id, QStringLiteral("RS-4"));
    EXPECT_EQ(read->displayName, QStringLiteral("Concrete cube"));
    EXPECT_EQ(read->sampleCode, QStringLiteral("S-9"));

    // A test uuid alone still opens, on a result set of its own.
    read = labResultDetailInputs(one("testUuid", QStringLiteral("T-5")));
    ASSERT_TRUE(read.has_value());
    // With just a uuid there is no test record to take ids from, so the work item gets a fixed
    // text while T-5 is kept as the laboratory test's uuid.
    EXPECT_EQ(read->resultSet.workItemId, QStringLiteral("work-item"));
    EXPECT_EQ(read->resultSet.laboratoryTestUuid, QStringLiteral("T-5"));
}

// The missing pieces are read back from the result set: its laboratoryTestUuid becomes the test
// uuid and its Arabic name, the one name set, the display name. The test record itself stays
// absent, so users of the result must check for it.
TEST(LabResultDetailInputs, AGivenResultSetIsKeptAndNamesIt) {
    LabResultSetDTO resultSet;
    resultSet.id = QStringLiteral("RS-1");
    resultSet.laboratoryTestUuid = QStringLiteral("T-3");
    resultSet.testNameAr = QStringLiteral("مكعب");
    resultSet.sampleCodes = {QStringLiteral("C-1")};
    const std::optional<LabResultDetailInputs> read = labResultDetailInputs(one("resultSet", QVariant::fromValue(resultSet)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->resultSet.id, QStringLiteral("RS-1"));
    EXPECT_EQ(read->testUuid, QStringLiteral("T-3"));
    EXPECT_EQ(read->displayName, QStringLiteral("مكعب"));
    EXPECT_EQ(read->sampleCode, QStringLiteral("C-1"));
    EXPECT_FALSE(read->test.has_value());
}

// The state is a member because the builder gets it by reference: it has to outlive the page that
// a test holds in a local variable.
class LabDefaultPages : public ::testing::Test {
protected:
    void SetUp() override { LabPageRegistrar::resetForTesting(); }
    void TearDown() override { LabPageRegistrar::resetForTesting(); }

    // What the default page of `pageId` shows with these arguments.
    std::unique_ptr<QWidget> build(const char* pageId, std::optional<QVariantMap> args = std::nullopt) {
        LabShellStateOptions options;
        options.initialPageId = QString::fromLatin1(pageId);
        options.initialArgs = std::move(args);
        // This destroys the state of the previous build, so let go of an earlier page before
        // building the next one. The loops below do so by keeping each page within one iteration.
        state = std::make_unique<LabShellState>(options);
        const std::optional<LabPageBuilder> builder = LabPageRegistrar::resolve(QString::fromLatin1(pageId));
        if (!builder) return nullptr;
        // No parent widget is passed, so the returned pointer is the page's sole owner.
        return std::unique_ptr<QWidget>((*builder)(nullptr, *state));
    }

    // Empty text means either no page or a page without the not-found label, so a caller expecting
    // empty text has to rule out a null page first.
    static QString notFoundText(const QWidget* page) {
        const auto* label = page ? page->findChild<QLabel*>(QStringLiteral("labRecordNotFoundText")) : nullptr;
        return label ? label->text() : QString();
    }

    std::unique_ptr<LabShellState> state;
};

TEST_F(LabDefaultPages, AnEarlierRegistrationWinsAndRepeatsChangeNothing) {
    LabPageRegistrar::registerPage(QStringLiteral("lab.catalog"), [](QWidget*, LabShellState&) {
        auto* mine = new QWidget;
        mine->setObjectName(QStringLiteral("mine"));
        return mine;
    });
    LabPageRegistrar::registerDefaultPages();
    LabPageRegistrar::registerDefaultPages();
    // Had either run of the defaults replaced the entry registered first, the object name would no
    // longer be "mine".
    EXPECT_EQ(build("lab.catalog")->objectName(), QStringLiteral("mine"));
    for (const char* id : {"lab.command_center", "lab.requests", "lab.collection_visits.detail", "platform.my_work",
                           "platform.task_detail", "platform.task_assign", "lab.notifications", "lab.contact_support"})
        EXPECT_TRUE(LabPageRegistrar::hasPage(QString::fromLatin1(id))) << id;
    EXPECT_FALSE(LabPageRegistrar::hasPage(QStringLiteral("lab.my_tasks")));
}

TEST_F(LabDefaultPages, PagesOfLaterScreensShowTheirPlaceholderUnderTheirId) {
    LabPageRegistrar::registerDefaultPages();
    for (const char* id : {"lab.requests", "lab.samples", "lab.execution", "lab.statistical_reports"})
        EXPECT_EQ(build(id)->objectName(), QString::fromLatin1(id)) << id;
    // The class name carries its namespace, and QByteArray makes this a comparison of content
    // rather than of char pointers.
    EXPECT_EQ(build("platform.my_work")->metaObject()->className(), QByteArray("nuvra::MyWorkPage"));
    for (const char* id : {"platform.support.create", "platform.contact_support", "lab.contact_support"}) {
        const auto form = build(id);
        EXPECT_EQ(form->metaObject()->className(), QByteArray("nuvra::SupportTicketCreateScreen")) << id;
        EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("support_top_bar")), nullptr) << "embedded in the shell: " << id;
    }
}

TEST_F(LabDefaultPages, RecordPagesWithoutTheirRecordSayItIsMissing) {
    LabPageRegistrar::registerDefaultPages();
    struct Row {
        const char* pageId;
        std::optional<QVariantMap> args;
        // Empty where the page is expected to open without the not-found label.
        const char* text;
    };
    // The two request rows show the trimming at work: "  " leaves no id and the page reports a
    // missing request, while " 42 " becomes 42 and opens. nullopt stands for a navigation that
    // brought no arguments.
    const std::vector<Row> rows{
        {"lab.requests.detail", one("requestUuid", QStringLiteral("  ")), "Request not found"},
        {"lab.requests.detail", one("request_id", QStringLiteral(" 42 ")), ""},
        {"lab.samples.detail", std::nullopt, "Sample not found"},
        {"lab.results.detail", std::nullopt, "Result not found"},
        {"lab.results.detail", one("testUuid", QStringLiteral("T-1")), ""},
        {"lab.execution.detail", std::nullopt, "Test execution item not found"},
        {"lab.collection_visits.detail", std::nullopt, "Collection visit not found"},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<QWidget> page = build(row.pageId, row.args);
        // Without this stop a null page would satisfy the rows that expect empty text.
        ASSERT_NE(page, nullptr) << row.pageId;
        EXPECT_EQ(notFoundText(page.get()), QString::fromLatin1(row.text)) << row.pageId;
    }
}

}  // namespace
}  // namespace nuvra::lab
