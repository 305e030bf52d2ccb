/*
 * Checks the plain functions behind the samples hub by passing them records built in memory and
 * comparing what comes back. The first tests cover grouping by request and the check state of a
 * group; the next ones cover the view mode, the cell texts, the request link and the status
 * filter. The last test covers the search, progress and column rules for field collection tasks.
 * No test here opens a window or calls a back end, so a failure points at a rule and not at
 * loading or layout.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_rules.h"
#include "modules/laboratory/presentation/samples_hub/lab_sample_status_filter.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouping.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// The grouped texts show this long dash for a missing value, while the table texts below show a
// plain hyphen. The tests keep the two apart, so the placeholders can't be merged unnoticed.
const QString kDash = QString(QChar(0x2014));
const QSet<QString> kAcceptorRights{QStringLiteral("laboratory.sample.accept"), QStringLiteral("laboratory.sample.view")};

// The request number is filled in only when there is a request: sample("1", "A") gets barcode BC-1
// and number N-A, while an empty request leaves the number unset, as the standalone group needs.
LabSampleDTO sample(const QString& uuid, const QString& request, LabSampleStatus::Value status = LabSampleStatus::received) {
    LabSampleDTO s;
    s.uuid = uuid;
    s.barcode = QStringLiteral("BC-") + uuid;
    s.requestUuid = request;
    if (!request.isEmpty()) s.requestNumber = QStringLiteral("N-") + request;
    s.status = status;
    return s;
}

// The code has a default, so allocation({}, {}) is an allocation without names that still carries
// T1. Tests of the fallback to the code pass their own.
LabSampleAllocationDTO allocation(const QString& ar, const QString& en, const QString& code = QStringLiteral("T1")) {
    LabSampleAllocationDTO a;
    a.testNameAr = ar;
    a.testNameEn = en;
    a.laboratoryTestCode = code;
    return a;
}

TEST(LabSamplesGrouping, GroupsFollowFirstAppearanceAndTheStandaloneGroupHasNoRequest) {
    // The input order A, B, A, none gives A with samples 1 and 3, then B with 2, then the
    // standalone group with 4. Sample 3 joins the group opened by sample 1 and starts no second A.
    const QList<LabSampleRequestGroup> groups =
        labGroupSamplesByRequest({sample("1", "A"), sample("2", "B"), sample("3", "A"), sample("4", QString())});
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].key, QStringLiteral("A"));
    EXPECT_EQ(groups[0].samples.size(), 2);
    EXPECT_EQ(groups[0].samples[1].uuid, QStringLiteral("3"));
    EXPECT_EQ(groups[1].key, QStringLiteral("B"));
    EXPECT_EQ(groups[2].key, LabSampleRequestGroup::kStandaloneKey);
    EXPECT_TRUE(groups[2].isStandalone());
    EXPECT_TRUE(groups[2].requestUuid.isEmpty());

    // Without a number the title falls back to the request's uuid, here C; group B has a number
    // and shows N-B.
    LabSampleDTO unnumbered = sample("5", "C");
    unnumbered.requestNumber.reset();
    EXPECT_EQ(labRequestGroupTitle(labGroupSamplesByRequest({unnumbered}).front()), QStringLiteral("C"));
    EXPECT_EQ(labRequestGroupTitle(groups[1]), QStringLiteral("N-B"));
}

TEST(LabSamplesGrouping, CheckStateOfTheAcceptableSamples) {
    // Sample c is already accepted, so only a and b can still be ticked. The view right alone
    // makes none of them acceptable.
    const QList<LabSampleDTO> group{sample("a", "R"), sample("b", "R"), sample("c", "R", LabSampleStatus::accepted)};
    const QList<LabSampleDTO> acceptable = labAcceptableSamples(group, kAcceptorRights);
    ASSERT_EQ(acceptable.size(), 2);
    EXPECT_TRUE(labAcceptableSamples(group, {QStringLiteral("laboratory.sample.view")}).isEmpty());
    EXPECT_EQ(labGroupCheckState(acceptable, {}), Qt::Unchecked);
    EXPECT_EQ(labGroupCheckState(acceptable, {QStringLiteral("a")}), Qt::PartiallyChecked);
    // The selection may hold ids from outside the group: z is ignored, and the group counts as
    // checked because both a and b are chosen.
    EXPECT_EQ(labGroupCheckState(acceptable, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("z")}), Qt::Checked);
}

TEST(LabSamplesHubRules, EffectiveModeByWidth) {
    struct Row {
        NuvraWorkbenchViewMode stored;
        int width;
        NuvraWorkbenchViewMode shown;
    };
    // The automatic mode changes from cards to table between 899 and 900. A stored table or cards
    // choice holds against the width, even a table at 300, and kanban and calendar are shown as
    // cards.
    const Row rows[] = {
        {NuvraWorkbenchViewMode::automatic, 899, NuvraWorkbenchViewMode::cards},
        {NuvraWorkbenchViewMode::automatic, 900, NuvraWorkbenchViewMode::table},
        {NuvraWorkbenchViewMode::table, 300, NuvraWorkbenchViewMode::table},
        {NuvraWorkbenchViewMode::cards, 1600, NuvraWorkbenchViewMode::cards},
        {NuvraWorkbenchViewMode::kanban, 1600, NuvraWorkbenchViewMode::cards},
        {NuvraWorkbenchViewMode::calendar, 1600, NuvraWorkbenchViewMode::cards},
    };
    for (const Row& row : rows) EXPECT_EQ(labSamplesEffectiveMode(row.stored, row.width), row.shown) << row.width;
}

TEST(LabSamplesHubRules, TableDateCleaningAndRequestLink) {
    LabSampleDTO s = sample("1", "req-1");
    // The table date comes from the receipt, from the collection when there is no receipt, and is
    // a hyphen when both are unset. A full timestamp is cut to its date; the shorter 26-03-01
    // comes back whole.
    s.receivedAt = QStringLiteral("2026-03-10T09:30:00+03:00");
    EXPECT_EQ(labSampleTableDate(s), QStringLiteral("2026-03-10"));
    s.receivedAt.reset();
    s.collectedAt = QStringLiteral("26-03-01");
    EXPECT_EQ(labSampleTableDate(s), QStringLiteral("26-03-01"));
    s.collectedAt.reset();
    EXPECT_EQ(labSampleTableDate(s), QStringLiteral("-"));

    // A bare uuid means nothing to a reader, so it is treated like blank or absent text and
    // becomes a hyphen.
    const QString uuid = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");
    EXPECT_EQ(labCleanSampleText(uuid), QStringLiteral("-"));
    EXPECT_EQ(labCleanSampleText(QStringLiteral("  ")), QStringLiteral("-"));
    EXPECT_EQ(labCleanSampleText(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(labCleanSampleText(QStringLiteral("Ring road")), QStringLiteral("Ring road"));

    const QSet<QString> viewer{QStringLiteral("laboratory.sample.view")};
    // A readable number is enough for a link even without a request uuid, provided the user may
    // view samples.
    LabSampleDTO numberOnly = sample("2", QString());
    numberOnly.requestNumber = QStringLiteral("LAB-9");
    EXPECT_EQ(labSampleRequestReference(numberOnly), QStringLiteral("LAB-9"));
    EXPECT_TRUE(labSampleRequestIsLink(numberOnly, viewer));
    EXPECT_FALSE(labSampleRequestIsLink(numberOnly, {}));
    // Here the request uuid is set but the number is itself a uuid, so there is no readable text
    // to link from.
    LabSampleDTO uuidNumber = sample("3", "req-3");
    uuidNumber.requestNumber = uuid;
    EXPECT_FALSE(labSampleRequestIsLink(uuidNumber, viewer));
    // The right "*" works in place of the view right.
    EXPECT_TRUE(labSampleRequestIsLink(s, {QStringLiteral("*")}));
}

TEST(LabSamplesHubRules, GroupedRowTexts) {
    LabSampleDTO s = sample("1", "R");
    // A type and container with the same code are shown once. Differing codes are trimmed and
    // joined by a bullet, and when one is empty the other stands alone without a bullet.
    s.sampleTypeCode = QStringLiteral("SOIL");
    s.containerTypeCode = QStringLiteral("SOIL");
    EXPECT_EQ(labGroupedSampleType(s), QStringLiteral("SOIL"));
    s.containerTypeCode = QStringLiteral(" BAG ");
    EXPECT_EQ(labGroupedSampleType(s), QStringLiteral("SOIL \u2022 BAG"));
    s.sampleTypeCode.clear();
    EXPECT_EQ(labGroupedSampleType(s), QStringLiteral("BAG"));
    s.containerTypeCode.clear();
    EXPECT_EQ(labGroupedSampleType(s), kDash);

    // Without allocations the cell falls back to the trimmed storage condition, and to the dash
    // when that is missing too.
    EXPECT_EQ(labGroupedAllocatedTest(s, QStringLiteral("en")), kDash);
    s.storageConditionCode = QStringLiteral(" FREEZER ");
    EXPECT_EQ(labGroupedAllocatedTest(s, QStringLiteral("en")), QStringLiteral("FREEZER"));
    // The first allocation names the cell and the others are only counted, named or not: three
    // allocations give (+2). An empty language picks the Arabic name.
    s.allocations = {allocation(QStringLiteral("هبوط"), QStringLiteral("Slump")), allocation({}, {}), allocation({}, {})};
    EXPECT_EQ(labGroupedAllocatedTest(s, QStringLiteral("en")), QStringLiteral("Slump (+2)"));
    EXPECT_EQ(labGroupedAllocatedTest(s, QString()), QStringLiteral("هبوط (+2)"));
    // A name of one space counts as missing, so the English name steps in; with neither name, the
    // test code is shown.
    s.allocations = {allocation(QStringLiteral(" "), QStringLiteral("Slump"))};
    EXPECT_EQ(labGroupedAllocatedTest(s, QStringLiteral("tr")), QStringLiteral("Slump"));
    s.allocations = {allocation(QString(), QString(), QStringLiteral("CODE-7"))};
    EXPECT_EQ(labGroupedAllocatedTest(s, QStringLiteral("ar")), QStringLiteral("CODE-7"));

    s.receivedAt = QStringLiteral("2026-03-10T09:30:00Z");
    EXPECT_EQ(labGroupedReceivedDate(s), QStringLiteral("2026-03-10"));
    // Text shorter than a full date is kept as it is.
    s.receivedAt = QStringLiteral("2026");
    EXPECT_EQ(labGroupedReceivedDate(s), QStringLiteral("2026"));
    s.receivedAt.reset();
    EXPECT_EQ(labGroupedReceivedDate(s), kDash);
}

TEST(LabSamplesHubRules, StatusFilterStagesNamesAndArguments) {
    // The filter for all samples has no stage value, so there is nothing to narrow a request by.
    EXPECT_FALSE(labSampleStageValue(LabSampleStatusFilter::all));
    EXPECT_EQ(labSampleStageValue(LabSampleStatusFilter::collected), QStringLiteral("COLLECTED"));
    EXPECT_EQ(labSampleStageValue(LabSampleStatusFilter::testsCompleted), QStringLiteral("TESTS_COMPLETED"));
    EXPECT_EQ(labSampleStatusFilterName(LabSampleStatusFilter::testsCompleted), QStringLiteral("testsCompleted"));
    // The label key is not built from the filter's name, so renaming one must not be assumed to
    // rename the other.
    EXPECT_EQ(labSampleStatusFilterLabelKey(LabSampleStatusFilter::testsCompleted), QStringLiteral("testing_state_completed"));
    EXPECT_EQ(labSampleStatusFilterFromArgument(QStringLiteral("rejected")), LabSampleStatusFilter::rejected);
    // An argument that the filter does not take falls back to all samples.
    EXPECT_EQ(labSampleStatusFilterFromArgument(QStringLiteral("stored")), LabSampleStatusFilter::all);
}

// A task numbered T-1 gets request REQ-T-1. A remaining count of 0 is what makes it completed in
// the test below.
FieldCollectionReceptionTaskDTO task(const char* number, qint64 remaining, std::optional<QString> customer = std::nullopt,
                                     std::optional<QString> project = std::nullopt) {
    FieldCollectionReceptionTaskDTO t;
    t.taskNumber = QString::fromLatin1(number);
    t.requestNumber = QStringLiteral("REQ-") + t.taskNumber;
    t.remainingSamplesCount = remaining;
    t.customerOrganizationName = std::move(customer);
    t.projectName = std::move(project);
    return t;
}

TEST(FieldCollectionsReceptionRules, FilterCountsAndProgress) {
    const QList<FieldCollectionReceptionTaskDTO> tasks{task("T-1", 0), task("T-2", 2, QStringLiteral("NORTHERN Roads")),
                                                       task("T-3", 1)};
    EXPECT_EQ(fieldCollectionCompletedCount(tasks), 1);
    // The flag decides whether completed tasks are listed: T-1 has nothing remaining, so false
    // leaves two tasks and true gives three.
    EXPECT_EQ(fieldCollectionFilteredTasks(tasks, false, {}).size(), 2);
    EXPECT_EQ(fieldCollectionFilteredTasks(tasks, true, {}).size(), 3);
    // The search ignores case and looks into the customer's name: "no" finds NORTHERN Roads. It
    // also looks into the request number, as "req-t-3" shows.
    const QList<FieldCollectionReceptionTaskDTO> byCustomer = fieldCollectionFilteredTasks(tasks, false, QStringLiteral("no"));
    ASSERT_EQ(byCustomer.size(), 1);
    EXPECT_EQ(byCustomer.front().taskNumber, QStringLiteral("T-2"));
    EXPECT_EQ(fieldCollectionFilteredTasks(tasks, false, QStringLiteral("req-t-3")).size(), 1);
    // The text matches T-1, but a completed task stays hidden while the flag is off.
    EXPECT_TRUE(fieldCollectionFilteredTasks(tasks, false, QStringLiteral("t-1")).isEmpty());

    // A total of 0 gives 0.0 instead of a division by zero, and 5 of 4 is held at 1.0 so the bar
    // can't overrun.
    EXPECT_EQ(receptionProgressFraction(3, 0), 0.0);
    EXPECT_EQ(receptionProgressFraction(5, 4), 1.0);
    EXPECT_DOUBLE_EQ(receptionProgressFraction(1, 4), 0.25);
    EXPECT_EQ(receptionProgressTone(0, 2), ReceptionProgressTone::neutral);
    // With 1 still open the tone is a warning once something has come in, and neutral when nothing
    // has; 0 open means success.
    EXPECT_EQ(receptionProgressTone(1, 1), ReceptionProgressTone::warning);
    EXPECT_EQ(receptionProgressTone(3, 0), ReceptionProgressTone::success);
    // Both limits belong to the wider layout: three columns from 1200, two from 700, one below
    // that.
    EXPECT_EQ(fieldCollectionGridColumns(1200), 3);
    EXPECT_EQ(fieldCollectionGridColumns(1199), 2);
    EXPECT_EQ(fieldCollectionGridColumns(700), 2);
    EXPECT_EQ(fieldCollectionGridColumns(699), 1);
}

}  // namespace
}  // namespace nuvra::lab
