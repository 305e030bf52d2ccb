/*
 * Checks the breadcrumb rules by flattening each trail to one line of text and comparing it with
 * the expected line. The first test runs a table of page ids and plain arguments, the second puts
 * real records in the arguments, and the third looks at fields the text form leaves out. A new
 * rule usually needs just one more row in the table.
 */
#include "modules/laboratory/presentation/shell/frame/lab_breadcrumbs.h"

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// "key+suffix>target" per entry ("<" for a back action), joined with " | ".
QString trail(const char* pageId, const QVariantMap& args = {}) {
    // Keeps key, suffix, action and target, but drops namespace and icon, so a wrong value in
    // either of those passes unseen here. For "lab.command_center" with tab "kpi" the result is
    // "nav_command_center>lab.command_center | tab_kpis".
    QStringList parts;
    for (const LabCrumb& crumb : resolveLabBreadcrumbs(QString::fromLatin1(pageId), args)) {
        QString part = crumb.key + crumb.suffix;
        if (crumb.action == LabCrumb::Action::open) part += QLatin1Char('>') + crumb.targetPageId;
        // A back action shows no target because it has none: "myWorkTitle<".
        if (crumb.action == LabCrumb::Action::back) part += QLatin1Char('<');
        parts << part;
    }
    return parts.join(QStringLiteral(" | "));
}

TEST(LabBreadcrumbs, EveryRuleGivesItsTrail) {
    struct Case {
        const char* pageId;
        QVariantMap args;
        const char* expected;
    };
    // Detail pages appear with and without their argument, since a missing one must leave out the
    // brackets. "lab.statistical_reports" and "lab.my_tasks" have no rule of their own: the first
    // needs a navigation item with that label key, the second must find none and comes back as its
    // own id.
    const std::vector<Case> cases{
        {"lab.command_center", {}, "nav_command_center"},
        {"lab.command_center", {{"tab", "kpi"}}, "nav_command_center>lab.command_center | tab_kpis"},
        {"lab.dashboard", {{"tab", "kpis"}}, "nav_command_center>lab.command_center | tab_kpis"},
        {"lab.dashboard", {{"tab", "queues"}}, "nav_command_center"},
        {"lab.requests", {}, "nav_requests"},
        {"lab.requests.create", {}, "nav_requests>lab.requests | nav_requests_create"},
        {"lab.requests.detail", {{"requestUuid", "uuid-9"}}, "nav_requests>lab.requests | nav_requests_detail (uuid-9)"},
        {"lab.requests.detail", {}, "nav_requests>lab.requests | nav_requests_detail"},
        {"lab.samples", {}, "nav_samples"},
        {"lab.samples.detail", {{"sampleId", "S-1"}}, "nav_samples>lab.samples | nav_samples_detail (S-1)"},
        {"lab.samples.intake", {{"task", "t"}}, "nav_samples>lab.samples | title_field_collection_intake"},
        {"lab.samples.intake", {}, "nav_samples>lab.samples | title_register_new_sample"},
        {"lab.execution", {}, "nav_execution"},
        {"lab.execution.detail", {}, "nav_execution>lab.execution | lbl_test_info"},
        {"lab.results", {}, "nav_results"},
        {"lab.results.detail", {}, "nav_results>lab.results | nav_results_detail"},
        {"lab.reports", {}, "nav_command_center>lab.command_center | tab_kpis"},
        {"lab.catalog", {}, "nav_catalog"},
        {"lab.dynamic_builder", {}, "nav_catalog>lab.catalog | nav_dynamic_builder"},
        {"lab.dynamic_report_builder", {}, "nav_report_execution_hub>lab.statistical_reports | nav_dynamic_report_builder"},
        {"lab.collection_visits", {}, "nav_collection_visits"},
        {"lab.collection_visits.detail", {}, "nav_collection_visits>lab.collection_visits | nav_collection_visits_detail"},
        {"platform.my_work", {}, "nav_command_center>lab.command_center | myWorkTitle"},
        {"lab.my_work", {}, "nav_command_center>lab.command_center | myWorkTitle"},
        {"platform.task_assign", {}, "myWorkTitle< | taskAssignTitle"},
        {"platform.task_detail", {}, "myWorkTitle>platform.my_work | taskDetailTitle"},
        {"lab.notifications", {}, "nav_command_center>lab.command_center | title"},
        {"platform.contact_support", {}, "nav_command_center>lab.command_center | nav_contact_support"},
        {"lab.statistical_reports", {}, "nav_report_execution_hub"},
        {"platform.reporting.library", {}, "nav_report_execution_hub>lab.statistical_reports | nav_report_library"},
        {"lab.my_tasks", {}, "lab.my_tasks"},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed page id tells which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(trail(c.pageId, c.args), QString::fromLatin1(c.expected)) << c.pageId;
}

TEST(LabBreadcrumbs, DetailLabelsNameTheRecordTheyWereGiven) {
    LaboratoryRequestDTO request;
    request.requestNumber = QStringLiteral("REQ-17");
    // Both arguments are present, so this also settles precedence: the record's number is shown
    // and "u" is ignored.
    EXPECT_EQ(trail("lab.requests.detail", {{"request", QVariant::fromValue(request)}, {"requestUuid", "u"}}),
              "nav_requests>lab.requests | nav_requests_detail (REQ-17)");
    // fromValue() stores the sample under its own type, which is what the lookup compares. There
    // is no "sampleId" here, so the barcode can only come from the record.
    LabSampleDTO sample;
    sample.barcode = QStringLiteral("BC-4");
    EXPECT_EQ(trail("lab.samples.detail", {{"sample", QVariant::fromValue(sample)}}),
              "nav_samples>lab.samples | nav_samples_detail (BC-4)");
    LaboratoryTestDTO test;
    test.laboratoryTestCode = QStringLiteral("T-2");
    // The test record is the only source of an identifier for this page; no text argument stands
    // in for it.
    EXPECT_EQ(trail("lab.execution.detail", {{"test", QVariant::fromValue(test)}}),
              "nav_execution>lab.execution | lbl_test_info (T-2)");
    // A text where a record belongs is not a record.
    EXPECT_EQ(trail("lab.samples.detail", {{"sample", "BC-4"}}), "nav_samples>lab.samples | nav_samples_detail");
}

TEST(LabBreadcrumbs, OnlyTheLastEntryIsCurrentAndUntappable) {
    const auto crumbs = resolveLabBreadcrumbs(QStringLiteral("lab.dynamic_builder"), {});
    // ASSERT ends the test on a wrong size, so front() and back() below are not called on an empty
    // vector.
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs.back().action, LabCrumb::Action::none);
    // Icon and namespace are compared directly because trail() does not print them.
    EXPECT_EQ(crumbs.front().icon, "category");
    EXPECT_EQ(crumbs.back().ns, "laboratory");
    // A page nobody knows must come back with an empty namespace, or its id would be looked up as
    // a translation key.
    EXPECT_TRUE(resolveLabBreadcrumbs(QStringLiteral("unknown.page"), {}).front().ns.isEmpty());
}

}  // namespace
}  // namespace nuvra::lab
