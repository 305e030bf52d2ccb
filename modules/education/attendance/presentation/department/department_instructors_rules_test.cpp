/*
 * Checks the instructor rules on small hand-built records, mostly through tables of inputs and
 * expected results, with no widgets or loaded data. The cases sit on the edges where a rule
 * changes its answer: the workload thresholds, unknown ranks, stale section choices and empty
 * terms. The parser for the typed hour limit is covered here as well.
 */
#include "modules/education/attendance/presentation/department/department_instructors_rules.h"
#include "modules/education/attendance/presentation/department/department_instructor_dialogs.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

TEST(DepartmentInstructorsRules, TheWorkloadBarFillsAndColoursByTheLimit) {
    struct Case {
        double load;
        qint64 limit;
        double fill;
        WorkloadTone tone;
        const char* figures;
    };
    // The first two rows straddle the 0.85 threshold: 12 / 14 is about 0.857 and warns, 11.8 / 14
    // is about 0.843 and does not. The next two straddle the limit itself, where a full week warns
    // and half an hour more is danger. The zero-limit rows show that the tone then depends on the
    // load alone.
    const Case cases[] = {
        {12, 14, 12.0 / 14, WorkloadTone::warning, "12 / 14"},
        {11.8, 14, 11.8 / 14, WorkloadTone::success, "11.8 / 14"},
        {14.5, 14, 1.0, WorkloadTone::danger, "14.5 / 14"},
        {14, 14, 1.0, WorkloadTone::warning, "14 / 14"},
        {2, 0, 0.0, WorkloadTone::danger, "2 / 0"},
        {0, 0, 0.0, WorkloadTone::success, "0 / 0"},
        {12.5, 20, 12.5 / 20, WorkloadTone::success, "12.5 / 20"},
    };
    for (const Case& c : cases) {
        // Adds the row's figures to a failure message, since every row runs through the same
        // assertions.
        SCOPED_TRACE(c.figures);
        const WorkloadLook look = workloadLook(c.load, c.limit);
        EXPECT_DOUBLE_EQ(look.fill, c.fill);
        EXPECT_EQ(look.tone, c.tone);
        EXPECT_EQ(workloadFigures(c.load, c.limit), QString::fromLatin1(c.figures));
    }
}

TEST(DepartmentInstructorsRules, RanksAreLabelledByExactCode) {
    // Matching is case-sensitive, so lower-case "professor" gets the same fallback key as an empty
    // or unknown rank.
    const std::pair<const char*, const char*> cases[] = {
        {"PROFESSOR", "edu_rank_professor"},
        {"ASSISTANT_PROFESSOR", "edu_rank_asst_prof"},
        {"LECTURER", "edu_rank_lecturer"},
        {"ASSISTANT_LECTURER", "edu_rank_asst_lecturer"},
        {"TEACHING_ASSISTANT", "edu_rank_ta"},
        {"professor", "edu_rank_ta"},
        {"", "edu_rank_ta"},
        {"DEAN", "edu_rank_ta"},
    };
    for (const auto& [rank, key] : cases) EXPECT_EQ(rankLabelKey(QString::fromLatin1(rank)), QString::fromLatin1(key)) << rank;
    // A new rank changes this count and also needs its own branch in rankLabelKey, or it is
    // labelled as a teaching assistant.
    EXPECT_EQ(rankCodes().size(), 5);
}

// Derives the section code from the id in upper case, so id "a" produces the "(A)" expected in the
// label below.
AcademicSection section(const char* id, QList<AssignedInstructorRef> instructors) {
    AcademicSection s;
    s.id = QString::fromLatin1(id);
    s.code = s.id.toUpper();
    s.courseCode = QStringLiteral("CE1");
    s.courseName = QStringLiteral("Basics");
    s.instructors = std::move(instructors);
    return s;
}

TEST(DepartmentInstructorsRules, ASectionHeldByAnotherIsStillACandidate) {
    const AssignedInstructorRef me{QStringLiteral("me"), QStringLiteral("Me")};
    const AssignedInstructorRef other{QStringLiteral("other"), QStringLiteral("Other")};
    // Covers the four ways a section can be held: by another, by me, by nobody and by both.
    // Sharing "d" with another instructor still makes it mine, so it must not be offered again.
    const QList<AcademicSection> sections{section("a", {other}), section("b", {me}), section("c", {}), section("d", {other, me})};
    QStringList own, candidates;
    for (const AcademicSection& s : sectionsOfInstructor(sections, me.personUuid)) own << s.id;
    for (const AcademicSection& s : candidateSections(sections, me.personUuid)) candidates << s.id;
    EXPECT_EQ(own, (QStringList{QStringLiteral("b"), QStringLiteral("d")}));
    EXPECT_EQ(candidates, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(candidateSectionLabel(sections[0]), QStringLiteral("CE1 · Basics (A)"));

    const QList<AcademicSection> offered = candidateSections(sections, me.personUuid);
    EXPECT_EQ(sectionToAssign(offered, std::nullopt), QStringLiteral("a"));
    EXPECT_EQ(sectionToAssign(offered, QStringLiteral("c")), QStringLiteral("c"));
    // "b" exists but is already mine, so it is not among the offered "a" and "c" and the first of
    // those is taken.
    EXPECT_EQ(sectionToAssign(offered, QStringLiteral("b")), QStringLiteral("a")) << "a chosen section that is no candidate";
    EXPECT_EQ(sectionToAssign({}, QStringLiteral("c")), std::nullopt);
}

TEST(DepartmentInstructorsRules, TheSectionCountComesFromTheInstructorsOwnList) {
    FacilityInstructor instructor;
    // A default-constructed instructor has no assigned sections, which is the warning case.
    EXPECT_EQ(assignedCountStatus(instructor), QStringLiteral("WARNING"));
    instructor.assignedSections = {QStringLiteral("s1")};
    EXPECT_EQ(assignedCountStatus(instructor), QStringLiteral("ACTIVE"));
}

TEST(DepartmentInstructorsRules, TheLinkingTermIsThePagesEvenWhenEmptyElseTheFirstLoaded) {
    AcademicTerm first;
    first.id = QStringLiteral("t1");
    EXPECT_EQ(linkingTermId(QStringLiteral("t9"), {first}), QStringLiteral("t9"));
    // QString() still fills the optional, so the loaded "t1" must not replace it; only
    // std::nullopt does that, as the next check shows.
    EXPECT_EQ(linkingTermId(QString(), {first}), QString()) << "an empty term stays empty";
    EXPECT_EQ(linkingTermId(std::nullopt, {first}), QStringLiteral("t1"));
    EXPECT_EQ(linkingTermId(std::nullopt, {}), std::nullopt);
}

TEST(DepartmentInstructorsRules, TheHourLimitIsReadAsAStrictInteger) {
    // Surrounding spaces and a sign are accepted, while fractions, words and blank text give no
    // value. A negative number still parses, so range is not this function's concern. 99999999999
    // does not fit a 32-bit int and is refused rather than cut down.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" 16 ", 16},
        {"16.5", std::nullopt},
        {"sixteen", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-3", -3},
        {"+4", 4},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, hours] : cases) EXPECT_EQ(maxHoursFromText(QString::fromLatin1(text)), hours) << text;
}

TEST(DepartmentInstructorsRules, HoursShowWithAtLeastOneDecimal) {
    // Unlike workloadFigures, whole hours keep ".0" and 1.25 keeps both decimals.
    const std::pair<double, const char*> cases[] = {{4, "4.0"}, {2.5, "2.5"}, {1.25, "1.25"}, {0, "0.0"}};
    for (const auto& [hours, text] : cases) EXPECT_EQ(hoursText(hours), QString::fromLatin1(text));
}

}  // namespace
}  // namespace nuvra::attendance
