#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::attendance {

inline constexpr int kAcademicStageCount = 6;

// A record's study type reads as evening when it upper-cases to "EVENING".
bool isEveningStudy(const QString& studyType);
QString studyTypeLabel(const QString& studyType);
QString stageLabel(qint64 stage);
QString groupLabel(const AcademicGroup& group);
// "S", stage, "-", "E" or "M", "-", code: S1-M-A.
QString suggestedSectionCode(const AcademicGroup& group);
// Course code · course name (section code).
QString sectionRowTitle(const AcademicSection& section);
// Code · name, and " (stage)" when the course has one.
QString courseBoxText(const AcademicCourse& course);
// Name (code) · start → end.
QString termBoxText(const AcademicTerm& term);

struct GroupFilter {
    std::optional<QString> termId;  // the shell's term; absent or empty passes every term
    std::optional<int> stage;
    std::optional<QString> studyType;  // compared exactly
};
bool groupPasses(const AcademicGroup& group, const GroupFilter& filter);
QList<AcademicGroup> visibleGroups(const QList<AcademicGroup>& groups, const GroupFilter& filter);
QList<AcademicSection> sectionsOfGroup(const QList<AcademicSection>& sections, const QString& groupId);
QList<AcademicSection> sectionsWithoutGroup(const QList<AcademicSection>& sections);

// Choosing the chosen value clears it; another value replaces it.
template <typename T>
std::optional<T> toggled(const std::optional<T>& current, const T& chosen) {
    if (current && *current == chosen) return std::nullopt;
    return chosen;
}

// What the new-section dialog holds when it opens. A group taken from the
// list brings its own term, so a section never links a group of another term.
struct SectionChoice {
    QString termId;
    QString courseId;
    std::optional<QString> groupId;
    QString code;
};
SectionChoice initialSectionChoice(const QList<AcademicCourse>& courses, const QList<AcademicGroup>& groups,
                                   const QList<AcademicTerm>& terms, const std::optional<AcademicGroup>& preselected);
// Choosing a group's chip: its term and its suggested code; none keeps both.
SectionChoice sectionChoiceWithGroup(SectionChoice choice, const std::optional<AcademicGroup>& group);

}  // namespace nuvra::attendance
