/*
 * Checks the clock text, the elapsed time, the date formatting and the merge of a test detail with
 * fixed inputs. No case reads the system clock, so the expected values are exact. The merge test
 * calls labMergeDetail twice on the same shown test: first with a nearly empty answer, then with
 * one that fills some fields.
 */
#include "modules/laboratory/presentation/execution/lab_test_detail_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;

TEST(LabFormatClock, MinutesSecondsUnderAnHourThenUncappedHours) {
    struct Case {
        std::chrono::seconds elapsed;
        const char* expected;
    };
    // 59:05 still has two parts, 3600 seconds is the exact switch to three, and 125 hours shows
    // that the hours neither wrap at a day nor lose a digit.
    const Case cases[] = {
        {0s, "00:00"}, {59min + 5s, "59:05"}, {1h + 2min + 3s, "01:02:03"}, {125h, "125:00:00"}, {3600s, "01:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(labFormatClock(c.elapsed), QLatin1String(c.expected));
}

TEST(LabElapsedSince, NeverNegativeAndZeroWithoutAnAnchor) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(labElapsedSince(now.addSecs(-90), now), 90s);
    // The anchor is 30 seconds in the future, which would give -30 without the clamp.
    EXPECT_EQ(labElapsedSince(now.addSecs(30), now), 0s);
    EXPECT_EQ(labElapsedSince(std::nullopt, now), 0s);
}

TEST(LabFormatDateTime, LocalDayMonthYearAndTime) {
    // Built in local time so the expected text holds in whatever time zone the test runs; the UTC
    // copies below must convert back to the same minute.
    const QDateTime local(QDate(2026, 1, 31), QTime(9, 5), Qt::LocalTime);
    EXPECT_EQ(labFormatDateTime(local), QStringLiteral("31/01/2026 • 09:05"));
    EXPECT_EQ(labFormatDateTime(local.toUTC()), QStringLiteral("31/01/2026 • 09:05"));
    EXPECT_EQ(labFormatDateTime(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(labFormatIso(local.toUTC().toString(Qt::ISODate)), QStringLiteral("31/01/2026 • 09:05"));
    EXPECT_EQ(labFormatIso(QStringLiteral("not a date")), QStringLiteral("-"));
    EXPECT_EQ(labFormatIso(QStringLiteral("")), QStringLiteral("-"));
    EXPECT_EQ(labFormatIso(std::nullopt), QStringLiteral("-"));
}

// Sets each field that the merge can refill, plus the status and completedByDisplayName, which it
// must take from the fresh copy.
LaboratoryTestDTO shownTest() {
    LaboratoryTestDTO t;
    t.id = QStringLiteral("t1");
    t.requestNumber = QStringLiteral("LAB-1");
    t.sampleBarcodes = {QStringLiteral("S-1")};
    // One default item is enough, since the merge test looks only at the number of stages.
    t.stages = {LabTestWorkItemDTO{}};
    t.projectName = QStringLiteral("Bridge");
    t.projectPartCode = QStringLiteral("P-2");
    t.turnaroundValue = 48;
    t.turnaroundUnit = QStringLiteral("HOURS");
    t.dueAt = QStringLiteral("2026-03-12T00:00:00Z");
    t.testVersionNumber = QStringLiteral("3");
    t.approvedAt = QStringLiteral("2026-03-01T00:00:00Z");
    t.incomingReferenceNumber = QStringLiteral("IN-7");
    t.incomingReferenceDate = QStringLiteral("2026-02-28");
    t.startedAt = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    t.startedByDisplayName = QStringLiteral("Technician");
    t.status = LabTestStatus::readyForExecution;
    t.completedByDisplayName = QStringLiteral("Old");
    return t;
}

TEST(LabMergeDetail, EmptyAndAbsentFieldsKeepWhatIsShownTheRestIsTheServers) {
    const LaboratoryTestDTO shown = shownTest();
    // Only the id and status are set; the other fields keep their defaults and stand for an answer
    // that leaves them out.
    LaboratoryTestDTO fresh;
    fresh.id = QStringLiteral("t1");
    fresh.status = LabTestStatus::inProgress;
    const LaboratoryTestDTO merged = labMergeDetail(shown, fresh);
    EXPECT_EQ(merged.status, LabTestStatus::inProgress);
    EXPECT_EQ(merged.requestNumber, QStringLiteral("LAB-1"));
    EXPECT_EQ(merged.sampleBarcodes, shown.sampleBarcodes);
    EXPECT_EQ(merged.stages.size(), 1u);
    EXPECT_EQ(merged.projectName, shown.projectName);
    EXPECT_EQ(merged.projectPartCode, shown.projectPartCode);
    EXPECT_EQ(merged.turnaroundValue, shown.turnaroundValue);
    EXPECT_EQ(merged.turnaroundUnit, shown.turnaroundUnit);
    EXPECT_EQ(merged.dueAt, shown.dueAt);
    EXPECT_EQ(merged.testVersionNumber, shown.testVersionNumber);
    EXPECT_EQ(merged.approvedAt, shown.approvedAt);
    EXPECT_EQ(merged.incomingReferenceNumber, shown.incomingReferenceNumber);
    EXPECT_EQ(merged.incomingReferenceDate, shown.incomingReferenceDate);
    EXPECT_EQ(merged.startedAt, shown.startedAt);
    EXPECT_EQ(merged.startedByDisplayName, shown.startedByDisplayName);
    // The shown test has "Old" here, so this fails if the field is ever added to the refilled
    // ones.
    EXPECT_FALSE(merged.completedByDisplayName.has_value());

    fresh.requestNumber = QStringLiteral("LAB-2");
    // A null string inside a filled optional is a present value, so it must replace "Bridge"
    // instead of being refilled.
    fresh.projectName = QString();
    fresh.sampleBarcodes = {QStringLiteral("S-9")};
    const LaboratoryTestDTO answered = labMergeDetail(shown, fresh);
    EXPECT_EQ(answered.requestNumber, QStringLiteral("LAB-2"));
    EXPECT_EQ(answered.projectName, QString());
    EXPECT_EQ(answered.sampleBarcodes, QStringList{QStringLiteral("S-9")});
}

}  // namespace
}  // namespace nuvra::lab
