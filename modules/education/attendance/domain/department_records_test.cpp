/*
 * Checks how the department records read JSON: defaults, refusals, and the conversions each
 * reading rule makes. The main test runs a table of cases, each of which reads one record and
 * joins the members of interest into a text to compare, or is expected to throw FormatError. Two
 * further tests cover the logic on top of the data: the instructor's displayed title and the
 * roster's need for a note, the latter through fromJson so that reading and deciding are tested
 * together.
 */
#include "modules/education/attendance/domain/department_records.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/attendance_crypto/attendance_errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::attendance {
namespace {

// Writes a missing number as "none" so that an expected text can tell it from 0. A plain qint64
// converts to the optional, so both kinds of member can be passed.
QString n(std::optional<qint64> value) { return value ? QString::number(*value) : QStringLiteral("none"); }
// An empty text stays empty here, which keeps it apart from a missing one.
QString t(const std::optional<QString>& value) { return value ? *value : QStringLiteral("none"); }
QString b(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

// A whole list answer read the way the service reads it: one bad element fails it all.
template <typename Record>
QList<Record> readList(const Json& list) {
    QList<Record> records;
    // An exception from any element leaves the function at once, and the records read before it
    // are dropped with the local list.
    for (const Json& item : list) records.append(Record::fromJson(item));
    return records;
}

// The read is a function, not a ready value, so that it runs inside the check that expects it to
// throw.
struct Case {
    const char* name;
    std::function<QString()> read;
    const char* expected;  // nullptr: the read fails
};

TEST(DepartmentRecords, ReadEveryKindByItsRules) {
    // An expected text follows the order of its QStringList, joined by "|"; two bars in a row
    // stand for an empty member.
    const Case cases[] = {
        {"a group with only its id takes every default",
         [] {
             const AcademicGroup g = AcademicGroup::fromJson(Json{{"id", "g1"}});
             return QStringList{g.id, g.termId, n(g.stage), g.studyType, g.groupCode, n(g.studentCount)}.join('|');
         },
         "g1||1|MORNING|A|0"},
        {"a stage sent as text fails the whole group list",
         [] {
             // The first group is valid and the second is not, so the case proves that a good
             // element does not rescue the list.
             return QString::number(
                 readList<AcademicGroup>(Json::parse(R"([{"id":"g1","stage":1},{"id":"g2","stage":"2"}])")).size());
         },
         nullptr},
        {"a group without an id fails",
         [] {
             return AcademicGroup::fromJson(Json{{"stage", 2}}).id;
         },
         nullptr},
        {"a term's code of another kind fails",
         [] {
             return AcademicTerm::fromJson(Json{{"id", "t"}, {"code", 3}}).code;
         },
         nullptr},
        {"an instructor's limit is cut, hours stay real, rank defaults",
         [] {
             // 12.9 and 2.7 show that whole numbers are cut and not rounded, which would give 13
             // and 3.
             const FacilityInstructor i = FacilityInstructor::fromJson(
                 Json::parse(R"({"person_uuid":"p","max_weekly_hours":12.9,"weekly_hours":7.5,"working_days":[0,2.7]})"));
             // The last part gives the number of working days and the second of them. value()
             // returns 0 for an index that does not exist, so a short list fails the comparison
             // instead of stopping the test.
             return QStringList{n(i.maxWeeklyHours), QString::number(i.weeklyHours), i.academicRank,
                                QString::number(i.workingDays.size()) + ":" + n(i.workingDays.value(1))}
                 .join('|');
         },
         "12|7.5|LECTURER|2:2"},
        {"an instructor without a limit has 14",
         [] {
             return n(FacilityInstructor::fromJson(Json{{"person_uuid", "p"}}).maxWeeklyHours);
         },
         "14"},
        {"an instructor's rank in any form is text",
         [] {
             return FacilityInstructor::fromJson(Json{{"person_uuid", "p"}, {"academic_rank", 12}}).academicRank;
         },
         "12"},
        {"a section id that is not text fails an instructor",
         [] {
             return QString::number(
                 FacilityInstructor::fromJson(Json::parse(R"({"person_uuid":"p","assigned_sections":["s1",2]})"))
                     .assignedSections.size());
         },
         nullptr},
        {"a real far beyond the integer range is refused, not cast",
         [] {
             // The number does not fit a qint64, and casting such a double is undefined in C++, so
             // the reader has to refuse it before any conversion.
             return n(
                 FacilityInstructor::fromJson(Json::parse(R"({"person_uuid":"p","max_weekly_hours":1e300})")).maxWeeklyHours);
         },
         nullptr},
        {"a student linked by the text true is not linked",
         [] {
             // Only the id and a wrongly typed flag are given, so the same case also shows the
             // three optionals staying without a value.
             const FacilityStudent s = FacilityStudent::fromJson(Json{{"id", "s"}, {"is_linked", "true"}});
             return QStringList{b(s.isLinked), n(s.stage), t(s.claimCode), t(s.academicGroupId), s.studyType}.join('|');
         },
         "no|none|none|none|MORNING"},
        {"a student's attendance percentage stays absent when null",
         [] {
             const FacilityStudent s = FacilityStudent::fromJson(Json{{"id", "s"}, {"attendance_pct", nullptr}});
             return QString(s.attendancePct ? "given" : "none");
         },
         "none"},
        {"a claim queue without policy flags allows all three; the text false still allows",
         [] {
             // The three flags cover the three inputs: a text, a real false and a missing member.
             // Only the real false switches its flag off.
             const FacilityClaimQueue q =
                 FacilityClaimQueue::fromJson(Json{{"allow_search_claim", "false"}, {"allow_code_claim", false}});
             return QStringList{q.claimMode, b(q.allowSearchClaim), b(q.allowCodeClaim), b(q.allowSelfRegisterRequest)}.join('|');
         },
         "REQUIRE_APPROVAL|yes|no|yes"},
        {"a dashboard without a term or indicators",
         [] {
             // Neither nested object is sent, so both optional steps of the dashboard's reader are
             // skipped.
             const FacilityDashboard d = FacilityDashboard::fromJson(Json{{"facility_name", "Civil"}});
             return QStringList{d.facilityName,      t(d.activeTermId),       t(d.activeTermCode),
                                t(d.activeTermName), n(d.kpis.totalStudents), n(d.kpis.criticalStudents)}
                 .join('|');
         },
         "Civil|none|none|none|0|0"},
        {"a dashboard's term fields in their text form",
         [] {
             // The code and the term id are numbers here and come out as text, and the term's
             // missing code stays "none" while its name is read.
             const FacilityDashboard d = FacilityDashboard::fromJson(
                 Json::parse(R"({"facility_code":7,"active_term":{"id":3,"name":"Fall"},"kpis":{"warning_students":4}})"));
             return QStringList{d.facilityCode, t(d.activeTermId), t(d.activeTermCode), t(d.activeTermName),
                                n(d.kpis.warningStudents)}
                 .join('|');
         },
         "7|3|none|Fall|4"},
        {"a dashboard whose term is a list fails",
         [] { return FacilityDashboard::fromJson(Json::parse(R"({"active_term":[]})")).facilityName; }, nullptr},
        {"a summary count 3.0 fails",
         [] { return n(DepartmentSummary::fromJson(Json::parse(R"({"organization":"O","open_sessions":3.0})")).openSessions); },
         nullptr},
        {"a summary count missing holds none",
         [] {
             // One count is sent as 0 and another is left out, and the two must not look alike.
             const DepartmentSummary s = DepartmentSummary::fromJson(Json{{"organization", "O"}, {"open_reviews", 0}});
             return QStringList{s.organization, n(s.openReviews), n(s.openSessions)}.join('|');
         },
         "O|0|none"},
        {"a summary without its organization fails", [] { return DepartmentSummary::fromJson(Json::object()).organization; },
         nullptr},
        {"a review case without its record fails",
         [] {
             return ReviewCaseItem::fromJson(Json{{"id", "c"}, {"reason", "r"}}).id;
         },
         nullptr},
        {"a review case reads two fields of its record and its proofs",
         [] {
             // The student number and the status come from the nested record, and the single proof
             // has no local_time.
             const ReviewCaseItem c = ReviewCaseItem::fromJson(Json::parse(
                 R"({"id":"c","reason":"r","record":{"student_number":"N1","status":"PRESENT"},"evidence":[{"method":"qr","outcome":"ok","reasons":["late"]}]})"));
             return QStringList{c.studentNumber, c.status, c.evidence.value(0).method, t(c.evidence.value(0).localTime),
                                c.evidence.value(0).reasons.join(',')}
                 .join('|');
         },
         "N1|PRESENT|qr|none|late"},
        {"a roster version 2.0 fails",
         [] { return n(RosterSummary::fromJson(Json::parse(R"({"id":"r","section":"s","version":2.0})")).version); }, nullptr},
        {"a roster without a version fails",
         [] {
             return RosterSummary::fromJson(Json{{"id", "r"}, {"section", "s"}}).id;
         },
         nullptr},
        {"a roster line without a number reads an empty one",
         [] {
             // The added bar makes the empty number visible in the compared text.
             return RosterEntryRow::fromJson(Json{{"status", "MATCHED"}}).studentNumber + "|";
         },
         "|"},
        {"a sheet preview's cells in their text form; a row that is not a list fails",
         [] { return ExcelSheetPreview::fromJson(Json::parse(R"({"sample_rows":[[1,"a"],"b"]})")).name; }, nullptr},
        {"a sheet preview",
         [] {
             // The row count of 2.5 is cut to 2, and the cells cover a number, a text and a
             // boolean.
             const ExcelSheetPreview p = ExcelSheetPreview::fromJson(
                 Json::parse(R"({"name":"S1","row_count":2.5,"headers":["No",2],"sample_rows":[[1,"a",true]]})"));
             return QStringList{p.name, n(p.rowCount), p.headers.join(','), p.sampleRows.value(0).join(',')}.join('|');
         },
         "S1|2|No,2|1,a,true"},
        {"an import result reads its students",
         [] {
             // The first student lacks a name and the second a number; both are accepted, since
             // neither member is required.
             const StudentImportResult r = StudentImportResult::fromJson(
                 Json::parse(R"({"created_students":2,"students":[{"student_number":"1","claim_code":"K"},{"full_name":"B"}]})"));
             return QStringList{n(r.createdStudents), n(r.enrolledStudents), t(r.students.value(0).claimCode),
                                t(r.students.value(1).claimCode)}
                 .join('|');
         },
         "2|0|K|none"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, as all cases share the same two checks below.
        SCOPED_TRACE(c.name);
        if (c.expected == nullptr) {
            // The exact type matters: a different exception, for example one from the JSON
            // library, fails the case.
            EXPECT_THROW(c.read(), FormatError);
        } else {
            EXPECT_EQ(c.read(), QString::fromUtf8(c.expected));
        }
    }
}

TEST(DepartmentRecords, TheTitleGoesBeforeTheNameOnlyWhenThereIsOne) {
    FacilityInstructor instructor;
    instructor.fullName = QStringLiteral("Sara Ali");
    EXPECT_EQ(instructor.displayWithTitle(), QStringLiteral("Sara Ali"));
    instructor.titlePrefix = QStringLiteral("Dr.");
    EXPECT_EQ(instructor.displayWithTitle(), QStringLiteral("Dr. Sara Ali"));
}

TEST(DepartmentRecords, ARosterNeedsANoteForAnythingButMatchedLinesOrMissingStudents) {
    const struct {
        const char* report;
        bool needsNote;
    } rows[] = {
        {R"({"counts":{"MATCHED":30},"missing_from_file":[]})", false},
        {R"({"counts":{"MATCHED":30,"UNKNOWN":1}})", true},
        {R"({"counts":{"MATCHED":30,"UNKNOWN":0},"name_mismatches":4})", false},
        {R"({"counts":{},"missing_from_file":["a","b"]})", true},
        {R"({})", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.report);
        // The id, section and version are fixed because the summary refuses to be read without
        // them; only the report varies between rows.
        Json json{{"id", "r"}, {"section", "s"}, {"version", 1}, {"report", Json::parse(row.report)}};
        EXPECT_EQ(RosterDetail::fromJson(json).needsNote(), row.needsNote);
    }
    // Leaves out both counts and entries, which are optional, and fills the missing list with
    // numbers to show that only its length is used.
    const RosterDetail detail = RosterDetail::fromJson(
        Json::parse(R"({"id":"r","section":"s","version":3,"report":{"missing_from_file":[1,2],"name_mismatches":2}})"));
    EXPECT_EQ(detail.missingFromFileCount, 2);
    EXPECT_EQ(detail.nameMismatches, 2);
    // An empty list is not taken for an absent report: the wrong kind throws, while a missing
    // member would be skipped.
    EXPECT_THROW(RosterDetail::fromJson(Json::parse(R"({"id":"r","section":"s","version":3,"report":[]})")), FormatError);
}

}  // namespace
}  // namespace nuvra::attendance
