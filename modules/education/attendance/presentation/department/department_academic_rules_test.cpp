/*
 * Checks the functions that filter groups, derive section codes, toggle a choice and prefill a new
 * section, by comparing plain values with expected ones. group() builds the input records, and the
 * tests share no other state, so they can run in any order. Where a test walks a table, each row
 * carries a label that a failure prints.
 */
#include "modules/education/attendance/presentation/department/department_academic_rules.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Each byte becomes one character through fromLatin1, so the arguments have to stay within
// Latin-1.
AcademicGroup group(const char* id, const char* term, qint64 stage, const char* study, const char* code) {
    AcademicGroup g;
    g.id = QString::fromLatin1(id);
    g.termId = QString::fromLatin1(term);
    g.stage = stage;
    g.studyType = QString::fromLatin1(study);
    g.groupCode = QString::fromLatin1(code);
    return g;
}

TEST(DepartmentAcademicRules, GroupsPassTheShellTermTheStageAndTheExactStudyType) {
    // The two groups differ in term, stage and study type, so a filter on one field separates
    // them.
    const AcademicGroup evening = group("g", "t1", 2, "evening", "A");
    const AcademicGroup morning = group("m", "t2", 1, "MORNING", "B");
    const struct {
        const char* what;
        AcademicGroup group;
        GroupFilter filter;
        bool passes;
    } rows[] = {
        {"no filter", morning, {}, true},
        {"empty term passes", morning, {QString(), {}, {}}, true},
        {"other term", morning, {QStringLiteral("t1"), {}, {}}, false},
        {"same term", evening, {QStringLiteral("t1"), {}, {}}, true},
        {"stage", morning, {{}, 1, {}}, true},
        {"other stage", morning, {{}, 2, {}}, false},
        {"lower-case evening is not EVENING", evening, {{}, {}, QStringLiteral("EVENING")}, false},
        {"morning", morning, {{}, {}, QStringLiteral("MORNING")}, true},
        {"all three", evening, {QStringLiteral("t1"), 2, QStringLiteral("evening")}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(groupPasses(row.group, row.filter), row.passes);
    }
    // Lower-case "evening" counts as evening here, though the filter table refuses it against
    // "EVENING": the filter compares the text exactly.
    EXPECT_TRUE(isEveningStudy(QStringLiteral("evening")));
    EXPECT_FALSE(isEveningStudy(QStringLiteral("morning")));
}

TEST(DepartmentAcademicRules, SuggestedSectionCodes) {
    EXPECT_EQ(suggestedSectionCode(group("a", "t", 1, "MORNING", "A")), QStringLiteral("S1-M-A"));
    EXPECT_EQ(suggestedSectionCode(group("b", "t", 2, "EVENING", "B")), QStringLiteral("S2-E-B"));
    EXPECT_EQ(suggestedSectionCode(group("c", "t", 3, "evening", "C")), QStringLiteral("S3-E-C"));
    // A study type that is not evening gets the letter M, so "other" at stage 4 with group D gives
    // S4-M-D.
    EXPECT_EQ(suggestedSectionCode(group("d", "t", 4, "other", "D")), QStringLiteral("S4-M-D"));
}

TEST(DepartmentAcademicRules, ChoosingTheChosenValueClearsIt) {
    // T is spelled out because it cannot be deduced from std::nullopt or from a plain value passed
    // for an optional.
    EXPECT_EQ(toggled<int>(std::nullopt, 3), 3);
    EXPECT_EQ(toggled<int>(3, 3), std::nullopt);
    EXPECT_EQ(toggled<int>(2, 3), 3);
    EXPECT_EQ(toggled<QString>(QStringLiteral("EVENING"), QStringLiteral("MORNING")), QStringLiteral("MORNING"));
}

TEST(DepartmentAcademicRules, ANewSectionTakesItsHeldGroupsTerm) {
    const QList<AcademicTerm> terms{{QStringLiteral("t1"), QStringLiteral("T1"), {}, {}, {}},
                                    {QStringLiteral("t2"), QStringLiteral("T2"), {}, {}, {}}};
    const QList<AcademicCourse> courses{{QStringLiteral("c1"), QStringLiteral("CE1"), QStringLiteral("One"), {}}};
    const AcademicGroup second = group("g2", "t2", 2, "EVENING", "B");
    // The first group belongs to t2 while the first term is t1, so an expected t2 can only have
    // come from the group.
    const QList<AcademicGroup> groups{second, group("g1", "t1", 1, "MORNING", "A")};
    const struct {
        const char* what;
        QList<AcademicGroup> groups;
        std::optional<AcademicGroup> preselected;
        QString term;
        std::optional<QString> group;
        QString code;
    } rows[] = {
        // The first group of the list brings its own term, not the first term.
        {"first of the list", groups, std::nullopt, QStringLiteral("t2"), QStringLiteral("g2"), QStringLiteral("S2-E-B")},
        {"preselected", groups, groups[1], QStringLiteral("t1"), QStringLiteral("g1"), QStringLiteral("S1-M-A")},
        {"no groups", {}, std::nullopt, QStringLiteral("t1"), std::nullopt, QStringLiteral("A")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Without groups there is no stage or study type to build a code from: the choice falls
        // back to the first term, t1, and the code "A".
        const SectionChoice choice = initialSectionChoice(courses, row.groups, terms, row.preselected);
        EXPECT_EQ(choice.termId, row.term);
        EXPECT_EQ(choice.groupId, row.group);
        EXPECT_EQ(choice.code, row.code);
        EXPECT_EQ(choice.courseId, QStringLiteral("c1"));
    }
    // No group afterwards keeps the term and the code.
    const SectionChoice none = sectionChoiceWithGroup(initialSectionChoice(courses, groups, terms, std::nullopt), std::nullopt);
    EXPECT_EQ(none.groupId, std::nullopt);
    EXPECT_EQ(none.termId, QStringLiteral("t2"));
    EXPECT_EQ(none.code, QStringLiteral("S2-E-B"));
}

TEST(DepartmentAcademicRules, SectionsFollowTheirGroupAndTheRestAreListedApart) {
    AcademicSection grouped;
    grouped.id = QStringLiteral("s1");
    grouped.academicGroupId = QStringLiteral("g1");
    AcademicSection orphan;
    orphan.id = QStringLiteral("s2");
    // This id matches no group asked for here. sectionsWithoutGroup receives sections only, so it
    // goes by the empty id and leaves this one out.
    orphan.academicGroupId = QStringLiteral("gone");
    AcademicSection loose;
    loose.id = QStringLiteral("s3");
    const QList<AcademicSection> all{grouped, orphan, loose};
    ASSERT_EQ(sectionsOfGroup(all, QStringLiteral("g1")).size(), 1);
    const QList<AcademicSection> apart = sectionsWithoutGroup(all);
    // The test has to stop here on a wrong size, because apart[0] is out of range on an empty
    // list.
    ASSERT_EQ(apart.size(), 1);
    EXPECT_EQ(apart[0].id, QStringLiteral("s3"));
}

}  // namespace
}  // namespace nuvra::attendance
