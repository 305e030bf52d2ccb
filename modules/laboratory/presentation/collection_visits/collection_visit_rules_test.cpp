/*
 * Checks the visit rules and the layout helpers on small hand-made records and on values at both
 * sides of each limit. The rules tests build visits from JSON through visitOf and scheduledAt, so
 * they also cover how a record's fields feed the rules. The layout tests call plain functions with
 * widths, text scales, dates and panel lists. Expected values for zoned starts are worked out on
 * the running machine, so the tests do not depend on its time zone.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visit_rules.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvra::lab {
namespace {

using test::scheduledAt;
using test::visitOf;

TEST(CollectionVisitRulesTest, StartsOfZonedAndZonelessTextsFollowOneLocalRule) {
    const QDate day(2025, 3, 4);
    // Zone-less: as written.
    const auto written = scheduledAt("a", "2025-03-04T07:59:00");
    EXPECT_EQ(visitLocalStart(written)->time(), QTime(7, 59));
    EXPECT_EQ(visitTimeLabel(written), QStringLiteral("07:59"));
    EXPECT_TRUE(visitStartsOn(written, day));
    // Zoned: converted to the local clock for date, hour and label alike.
    const auto zoned = scheduledAt("b", "2025-03-04T09:30:00+03:00");
    // The expected value uses the machine's own zone. The instant is 06:30 UTC, which is 23:30 on
    // 3 March at UTC-7, so the date is taken from this value and not from `day`.
    const QDateTime local = QDateTime::fromString(QStringLiteral("2025-03-04T09:30:00+03:00"), Qt::ISODate).toLocalTime();
    EXPECT_EQ(*visitLocalStart(zoned), local);
    EXPECT_EQ(visitTimeLabel(zoned), local.toString(QStringLiteral("HH:mm")));
    EXPECT_EQ(visitStartsOn(zoned, local.date()), true);
    // No start at all, and a short piece after the last "T".
    EXPECT_EQ(visitTimeLabel(visitOf({{"uuid", "c"}})), QStringLiteral("--:--"));
    // left(5) sets an upper limit only, so the three characters stay as they are without padding.
    EXPECT_EQ(startTextLabel(QStringLiteral("2025-03-04T9:3")), QStringLiteral("9:3"));
    // An unreadable start places the visit nowhere.
    EXPECT_FALSE(visitLocalStart(scheduledAt("d", "soon")).has_value());
}

// Each candidate start has its own time, so the label shows which one was picked: 08:00 would mean
// the cancelled appointment counted, 12:00 that the preferred time went before the appointment.
TEST(CollectionVisitRulesTest, StartComesFromTheFirstAppointmentThatIsNotCancelled) {
    const auto visit = visitOf({{"uuid", "a"},
                                {"preferred_datetime", "2025-03-04T12:00:00"},
                                {"appointments",
                                 {{{"scheduled_start", "2025-03-04T08:00:00"}, {"status", "CANCELLED"}},
                                  {{"scheduled_start", "2025-03-04T10:15:00"}, {"status", "CONFIRMED"}}}}});
    EXPECT_EQ(visitTimeLabel(visit), QStringLiteral("10:15"));
    EXPECT_EQ(appointmentTimeLabel(visit), QStringLiteral("10:15"));
    const auto preferredOnly = visitOf({{"uuid", "b"}, {"preferred_datetime", "2025-03-04T12:00:00"}});
    EXPECT_EQ(visitTimeLabel(preferredOnly), QStringLiteral("12:00"));
    // The same visit has a visit label but no week entry time, since a preferred time is not an
    // appointment.
    EXPECT_FALSE(appointmentTimeLabel(preferredOnly).has_value());
}

TEST(CollectionVisitRulesTest, WeeksStartOnSundayAndStepByCalendarDays) {
    struct Row {
        QDate day;
        QDate start;
    };
    // The three days go back 0, 6 and 3 days. Sunday is the edge, because Qt numbers it 7 and a
    // plain subtraction would land a week early.
    for (const Row& row : {Row{QDate(2026, 3, 8), QDate(2026, 3, 8)},      // Sunday
                           Row{QDate(2026, 3, 14), QDate(2026, 3, 8)},     // Saturday
                           Row{QDate(2026, 3, 11), QDate(2026, 3, 8)}}) {  // Wednesday
        EXPECT_EQ(weekStartOf(row.day), row.start) << row.day.toString().toStdString();
    }
    // The week of a daylight-saving change still has seven distinct dates.
    const QList<QDateTime> days = weekDaysOf(QDateTime(QDate(2026, 3, 31), QTime(23, 30)));
    // An assertion and not an expectation, because the loop below indexes seven entries and must
    // not run on a shorter list.
    ASSERT_EQ(days.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // 31 March 2026 is a Tuesday, so the week begins two days earlier on the 29th, the Sunday
        // on which much of Europe changes its clocks. 23:30 lies close enough to midnight for an
        // hour's shift to change the date.
        EXPECT_EQ(days[i].date(), QDate(2026, 3, 29).addDays(i));
        EXPECT_EQ(days[i].time(), QTime(23, 30));
    }
}

TEST(CollectionVisitRulesTest, StatusGroupsIgnoreLetterCase) {
    for (const char* status : {"SCHEDULED", "in_progress", "Confirmed", "COMPLETED"}) {
        EXPECT_TRUE(isScheduledVisitStatus(QString::fromLatin1(status))) << status;
        EXPECT_FALSE(isUnscheduledVisitStatus(QString::fromLatin1(status))) << status;
    }
    for (const char* status : {"PENDING_SCHEDULING", "requested"})
        EXPECT_TRUE(isUnscheduledVisitStatus(QString::fromLatin1(status)));
    // A cancelled visit belongs to neither group, so both checks have to say no.
    EXPECT_FALSE(isScheduledVisitStatus(QStringLiteral("CANCELLED")));
    EXPECT_FALSE(isUnscheduledVisitStatus(QStringLiteral("CANCELLED")));
}

TEST(CollectionVisitRulesTest, SearchMatchesEveryWordAnywhereInAnyOrder) {
    const auto visit =
        visitOf({{"uuid", "a"},
                 {"visit_number", "CV-7"},
                 {"project_name", "ring road bridge"},
                 {"status", "SCHEDULED"},
                 {"target_tests", {{{"laboratory_test_code", "SLUMP"}}}},
                 {"collection_tasks", {{{"task_number", "CT-9"}, {"members", {{{"person_display_name", "Huda"}}}}}}}});
    // The prefix makes the label differ from the raw status, so the "label-scheduled" row can
    // match only if the label function was really called.
    const QString text = visitSearchText(visit, [](const QString& s) { return QStringLiteral("label-") + s; });
    struct Row {
        const char* query;
        bool matches;
    };
    // The empty and the blank query have no words and match. "bridge ring" reverses the order in
    // the record, "slump huda" takes one word from a test and one from a task member, and the tab
    // must split like a blank. "bridge tunnel" fails although one of its words is there.
    for (const Row& row :
         {Row{"", true}, Row{"   ", true}, Row{"BRIDGE", true}, Row{"bridge ring", true}, Row{"slump huda", true},
          Row{"label-scheduled", true}, Row{"bridge tunnel", false}, Row{"ct-9\tcv-7", true}}) {
        EXPECT_EQ(visitTextHoldsWords(text, visitSearchWords(QString::fromUtf8(row.query))), row.matches) << row.query;
    }
}

// Each visit carries its group in one place only, so a source that is no longer looked at fails
// its own line.
TEST(CollectionVisitRulesTest, WorkGroupFilterLooksAtAppointmentsTasksThenTheVisit) {
    const auto byAppointment = visitOf({{"uuid", "a"}, {"appointments", {{{"assigned_team_id", "g1"}}}}});
    const auto byTask = visitOf({{"uuid", "b"}, {"collection_tasks", {{{"assigned_team_id", "g2"}}}}});
    const auto byVisit = visitOf({{"uuid", "c"}, {"assigned_workgroup_uuid", "g3"}});
    EXPECT_TRUE(visitInWorkGroup(byAppointment, QStringLiteral("ALL")));
    EXPECT_TRUE(visitInWorkGroup(byAppointment, QStringLiteral("g1")));
    EXPECT_TRUE(visitInWorkGroup(byTask, QStringLiteral("g2")));
    EXPECT_TRUE(visitInWorkGroup(byVisit, QStringLiteral("g3")));
    // Unlike statuses, group ids are compared with their letter case.
    EXPECT_FALSE(visitInWorkGroup(byVisit, QStringLiteral("G3")));
    EXPECT_FALSE(visitInWorkGroup(byTask, QStringLiteral("g1")));
}

TEST(CollectionVisitRulesTest, NewestFirstByCreationThenStartThenVisitNumber) {
    // With a null `at` the key is left out altogether, which gives a visit without any time to
    // sort by.
    const auto created = [](const char* number, const char* at) {
        Json json{{"uuid", number}, {"visit_number", number}};
        if (at) json["created_at"] = at;
        return visitOf(json);
    };
    const auto older = created("A", "2025-01-01T08:00:00Z");
    const auto newer = created("B", "2025-02-01T08:00:00Z");
    const auto none = created("Z", nullptr);
    // "yesterday" cannot be parsed, so the preferred start of 1 March stands in and beats the
    // creation date of 1 February.
    const auto unreadableButStarted = visitOf(
        {{"uuid", "C"}, {"visit_number", "C"}, {"created_at", "yesterday"}, {"preferred_datetime", "2025-03-01T08:00:00Z"}});
    EXPECT_TRUE(visitNewerThan(newer, older));
    EXPECT_FALSE(visitNewerThan(older, newer));
    // "Z" is the greater number, so this also shows that a number does not outweigh a missing
    // time.
    EXPECT_TRUE(visitNewerThan(older, none));
    EXPECT_FALSE(visitNewerThan(none, older));
    EXPECT_TRUE(visitNewerThan(unreadableButStarted, newer));
    // Both were created at the same instant, so the numbers decide: "B2" is greater than "A".
    EXPECT_TRUE(visitNewerThan(created("B2", "2025-01-01T08:00:00Z"), older));
    EXPECT_TRUE(visitNewerThan(created("b", nullptr), created("B", nullptr)));  // code-unit order
}

TEST(CollectionVisitRulesTest, ExpectedSamplesAddUpAndSearchTimesCarryTheirZone) {
    EXPECT_EQ(visitExpectedSamples(visitOf(
                  {{"uuid", "a"},
                   {"target_tests",
                    {{{"expected_samples_count", 2}}, {{"expected_samples_count", 1}}, {{"expected_samples_count", 3}}}}})),
              6);
    EXPECT_EQ(visitExpectedSamples(visitOf({{"uuid", "a"}})), 0);
    // The two values differ only in their time spec: UTC gets the "Z", while the default local one
    // is written without a suffix.
    EXPECT_EQ(visitIsoText(QDateTime(QDate(2025, 3, 4), QTime(9, 30), Qt::UTC)), QStringLiteral("2025-03-04T09:30:00.000Z"));
    EXPECT_EQ(visitIsoText(QDateTime(QDate(2025, 3, 4), QTime(9, 30))), QStringLiteral("2025-03-04T09:30:00.000"));
}

TEST(CollectionVisitsLayoutTest, BodyLayoutBreakpointsTakeTheWiderLayout) {
    struct Row {
        double width;
        CollectionVisitsBodyLayout layout;
    };
    // 700 and 1200 already belong to the wider layout; the widths one below them still take the
    // narrower.
    for (const Row& row : {Row{699, CollectionVisitsBodyLayout::mobile}, Row{700, CollectionVisitsBodyLayout::tablet},
                           Row{1199, CollectionVisitsBodyLayout::tablet}, Row{1200, CollectionVisitsBodyLayout::desktop}}) {
        EXPECT_EQ(collectionVisitsBodyLayout(row.width), row.layout) << row.width;
    }
}

TEST(CollectionVisitsLayoutTest, PanelWeightsAndOrders) {
    using P = CollectionVisitsPanel;
    using S = std::vector<CollectionVisitsPanelSlot>;
    // The weights of a row add up to 100. On the desktop the order is unscheduled, timeline,
    // locations whatever order the panels were given in, and with two panels the timeline takes
    // 65, or both get 50 if it is absent.
    EXPECT_EQ(desktopPanelSlots({P::unscheduled, P::timeline, P::locations}),
              (S{{P::unscheduled, 28}, {P::timeline, 44}, {P::locations, 28}}));
    EXPECT_EQ(desktopPanelSlots({P::timeline, P::unscheduled}), (S{{P::unscheduled, 35}, {P::timeline, 65}}));
    EXPECT_EQ(desktopPanelSlots({P::locations, P::timeline}), (S{{P::timeline, 65}, {P::locations, 35}}));
    EXPECT_EQ(desktopPanelSlots({P::locations, P::unscheduled}), (S{{P::unscheduled, 50}, {P::locations, 50}}));
    EXPECT_EQ(desktopPanelSlots({P::locations}), (S{{P::locations, 100}}));
    // The tablet keeps the order of showing and drops the unscheduled panel from three.
    EXPECT_EQ(tabletPanelSlots({P::locations, P::timeline}), (S{{P::locations, 50}, {P::timeline, 50}}));
    EXPECT_EQ(tabletPanelSlots({P::unscheduled, P::timeline, P::locations}), (S{{P::timeline, 55}, {P::locations, 45}}));
    EXPECT_EQ(tabletPanelSlots({P::timeline}), (S{{P::timeline, 100}}));
}

TEST(CollectionVisitsLayoutTest, ToolbarWeekAndCardSizesFollowTheTextScale) {
    // The limit grows with the text scale: 1080 at 1 and 1620 at 1.5. The scale is held between 1
    // and 2, so 3 needs 2160 and 0.5 still needs 1080.
    EXPECT_TRUE(collectionVisitsToolbarInOneRow(1080, 1));
    EXPECT_FALSE(collectionVisitsToolbarInOneRow(1079, 1));
    EXPECT_FALSE(collectionVisitsToolbarInOneRow(1500, 1.5));
    EXPECT_TRUE(collectionVisitsToolbarInOneRow(1620, 1.5));
    EXPECT_TRUE(collectionVisitsToolbarInOneRow(2160, 3));  // clamped to 2
    EXPECT_TRUE(collectionVisitsToolbarInOneRow(1080, 0.5));
    EXPECT_DOUBLE_EQ(clampedTextScale(0.8), 1);
    EXPECT_TRUE(weekUsesMatrix(700));
    EXPECT_FALSE(weekUsesMatrix(699.9));
    // A width without bound counts as wide.
    EXPECT_TRUE(weekUsesMatrix(std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(visitCardHeight(1), 232);
    // 232 times 1.5.
    EXPECT_DOUBLE_EQ(visitCardHeight(1.5), 348);
    const auto narrow = collectionVisitsToolbarMetrics(500);
    EXPECT_TRUE(narrow.narrow);
    EXPECT_DOUBLE_EQ(narrow.searchWidth, 484);
    const auto wide = collectionVisitsToolbarMetrics(900);
    EXPECT_FALSE(wide.compact);
    EXPECT_DOUBLE_EQ(wide.searchWidth, 260);
    EXPECT_DOUBLE_EQ(wide.workGroupWidth, 220);
    // A width of 10 must give 0 and not a negative usable width.
    EXPECT_DOUBLE_EQ(collectionVisitsToolbarMetrics(10).usable, 0);
}

TEST(CollectionVisitsLayoutTest, DayLooksAndStatusTones) {
    const QDate today(2026, 3, 5);
    // All three dates are equal here, so this fixes that the selected look wins over today's.
    EXPECT_EQ(weekDayLook(today, today, today), WeekDayLook::selected);
    EXPECT_EQ(weekDayLook(today, today.addDays(1), today), WeekDayLook::today);
    EXPECT_EQ(weekDayLook(today.addDays(2), today.addDays(1), today), WeekDayLook::other);
    EXPECT_EQ(visitStatusTone(QStringLiteral("in_progress")), VisitStatusTone::info);
    EXPECT_EQ(visitStatusTone(QStringLiteral("COMPLETED")), VisitStatusTone::success);
    EXPECT_EQ(visitStatusTone(QStringLiteral("CONFIRMED")), VisitStatusTone::primary);
    // An unknown status still gets a tone, so a new status value needs no change here to be shown.
    EXPECT_EQ(visitStatusTone(QStringLiteral("WHATEVER")), VisitStatusTone::warning);
}

}  // namespace
}  // namespace nuvra::lab
