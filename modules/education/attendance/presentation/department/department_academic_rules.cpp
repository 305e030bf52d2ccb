/*
 * Turns academic records into display text, filters groups and sections for lists, and works out
 * the starting values of a new section. The functions keep no state: each works from its arguments
 * and returns a new value. Evening or morning is decided in one place, which both the translated
 * labels and the suggested section codes rely on. The starting choice is built from list defaults
 * first, then passed through the same step that applies a chosen group.
 */
#include "modules/education/attendance/presentation/department/department_academic_rules.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

using edutext::et;

bool isEveningStudy(const QString& studyType) { return studyType.toUpper() == QStringLiteral("EVENING"); }

QString studyTypeLabel(const QString& studyType) {
    // Anything that is not evening reads as morning, including an empty or unknown study type.
    return et(isEveningStudy(studyType) ? "edu_acad_evening" : "edu_acad_morning");
}

QString stageLabel(qint64 stage) { return et("edu_acad_stage_n", {{QStringLiteral("n"), QString::number(stage)}}); }

QString groupLabel(const AcademicGroup& group) {
    return et("edu_acad_group_label", {{QStringLiteral("stage"), QString::number(group.stage)},
                                       {QStringLiteral("study"), studyTypeLabel(group.studyType)},
                                       {QStringLiteral("code"), group.groupCode}});
}

QString suggestedSectionCode(const AcademicGroup& group) {
    // The three values go in through one arg call, so a "%1" inside a group code is not
    // substituted again. Stage 2, "evening" and code "B" give S2-E-B.
    return QStringLiteral("S%1-%2-%3")
        .arg(QString::number(group.stage), isEveningStudy(group.studyType) ? QStringLiteral("E") : QStringLiteral("M"),
             group.groupCode);
}

QString sectionRowTitle(const AcademicSection& section) {
    return section.courseCode + QStringLiteral(" · ") + section.courseName + QStringLiteral(" (") + section.code +
           QLatin1Char(')');
}

QString courseBoxText(const AcademicCourse& course) {
    QString text = course.code + QStringLiteral(" · ") + course.name;
    // Tests whether a stage is present, not its value, so a stage of 0 is still shown.
    if (course.stage) text += QStringLiteral(" (") + stageLabel(*course.stage) + QLatin1Char(')');
    return text;
}

QString termBoxText(const AcademicTerm& term) {
    return term.name + QStringLiteral(" (") + term.code + QStringLiteral(") · ") + term.startsOn + QStringLiteral(" → ") +
           term.endsOn;
}

bool groupPasses(const AcademicGroup& group, const GroupFilter& filter) {
    // An unset filter field passes every group, and the set ones must all match.
    if (filter.termId && !filter.termId->isEmpty() && *filter.termId != group.termId) return false;
    if (filter.stage && *filter.stage != group.stage) return false;
    if (filter.studyType && *filter.studyType != group.studyType) return false;
    return true;
}

QList<AcademicGroup> visibleGroups(const QList<AcademicGroup>& groups, const GroupFilter& filter) {
    QList<AcademicGroup> kept;
    for (const AcademicGroup& group : groups) {
        if (groupPasses(group, filter)) kept.append(group);
    }
    return kept;
}

QList<AcademicSection> sectionsOfGroup(const QList<AcademicSection>& sections, const QString& groupId) {
    QList<AcademicSection> kept;
    for (const AcademicSection& section : sections) {
        // The presence check must come before the dereference, and it keeps unlinked sections out
        // even when groupId is empty.
        if (section.academicGroupId && *section.academicGroupId == groupId) kept.append(section);
    }
    return kept;
}

QList<AcademicSection> sectionsWithoutGroup(const QList<AcademicSection>& sections) {
    QList<AcademicSection> kept;
    for (const AcademicSection& section : sections) {
        if (!section.academicGroupId) kept.append(section);
    }
    return kept;
}

SectionChoice initialSectionChoice(const QList<AcademicCourse>& courses, const QList<AcademicGroup>& groups,
                                   const QList<AcademicTerm>& terms, const std::optional<AcademicGroup>& preselected) {
    SectionChoice choice;
    // With an empty list the matching id stays an empty string.
    if (!terms.isEmpty()) choice.termId = terms.first().id;
    if (!courses.isEmpty()) choice.courseId = courses.first().id;
    choice.code = QStringLiteral("A");
    std::optional<AcademicGroup> group = preselected;
    // The first group is only a fallback, so a preselected group wins even if it is not in the
    // list.
    if (!group && !groups.isEmpty()) group = groups.first();
    // A group overwrites the first term and the code "A" set above; those two survive only when
    // there is no group.
    return group ? sectionChoiceWithGroup(choice, group) : choice;
}

SectionChoice sectionChoiceWithGroup(SectionChoice choice, const std::optional<AcademicGroup>& group) {
    if (!group) {
        // Only the link is dropped, so a term and code filled in by an earlier group remain.
        choice.groupId.reset();
        return choice;
    }
    choice.groupId = group->id;
    choice.termId = group->termId;
    choice.code = suggestedSectionCode(*group);
    return choice;
}

}  // namespace nuvra::attendance
