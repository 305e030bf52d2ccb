/*
 * Stateless rules that turn department records into what is shown or preselected for instructors:
 * workload colour and text, rank keys, section choices and the linking term. Each result depends
 * on the arguments alone. One shared membership test splits the sections into an instructor's own
 * and the candidates; the candidate list then decides which section is preselected.
 */
#include "modules/education/attendance/presentation/department/department_instructors_rules.h"

#include "platform/common/numbers.h"

#include <algorithm>
#include <cmath>

namespace nuvra::attendance {

WorkloadLook workloadLook(double load, qint64 limit) {
    WorkloadLook look;
    // A limit of zero or less gives ratio 0 instead of dividing by it, so the bar stays empty.
    const double ratio = limit > 0 ? load / double(limit) : 0;
    look.fill = std::clamp(ratio, 0.0, 1.0);
    // Compares the raw load, not the ratio, so 2 hours against a limit of 0 is still danger
    // although the fill is 0. Exactly 14 of 14 is not over the limit and falls to the warning
    // branch.
    if (load > double(limit))
        look.tone = WorkloadTone::danger;
    else if (limit > 0 && ratio >= 0.85)
        look.tone = WorkloadTone::warning;
    return look;
}

QString workloadFigures(double load, qint64 limit) {
    // Rounding happens only after the whole-number test, so 12 gives "12" but 11.96 gives "12.0".
    const QString shown = load == std::floor(load) ? QString::number(qint64(load)) : QString::number(load, 'f', 1);
    return shown + QStringLiteral(" / ") + QString::number(limit);
}

QString rankLabelKey(const QString& rank) {
    if (rank == u"PROFESSOR") return QStringLiteral("edu_rank_professor");
    if (rank == u"ASSISTANT_PROFESSOR") return QStringLiteral("edu_rank_asst_prof");
    if (rank == u"LECTURER") return QStringLiteral("edu_rank_lecturer");
    if (rank == u"ASSISTANT_LECTURER") return QStringLiteral("edu_rank_asst_lecturer");
    return QStringLiteral("edu_rank_ta");
}

QStringList rankCodes() {
    return {QStringLiteral("PROFESSOR"), QStringLiteral("ASSISTANT_PROFESSOR"), QStringLiteral("LECTURER"),
            QStringLiteral("ASSISTANT_LECTURER"), QStringLiteral("TEACHING_ASSISTANT")};
}

namespace {

bool lists(const AcademicSection& section, const QString& personUuid) {
    // False for a section with no instructors, which therefore counts as a candidate for everyone.
    return std::ranges::any_of(section.instructors,
                               [&](const AssignedInstructorRef& ref) { return ref.personUuid == personUuid; });
}

}  // namespace

QList<AcademicSection> sectionsOfInstructor(const QList<AcademicSection>& sections, const QString& personUuid) {
    QList<AcademicSection> own;
    for (const AcademicSection& section : sections)
        if (lists(section, personUuid)) own.append(section);
    return own;
}

QList<AcademicSection> candidateSections(const QList<AcademicSection>& sections, const QString& personUuid) {
    QList<AcademicSection> others;
    for (const AcademicSection& section : sections)
        if (!lists(section, personUuid)) others.append(section);
    return others;
}

QString candidateSectionLabel(const AcademicSection& section) {
    return section.courseCode + QStringLiteral(" · ") + section.courseName + QStringLiteral(" (") + section.code +
           QLatin1Char(')');
}

std::optional<QString> sectionToAssign(const QList<AcademicSection>& candidates, const std::optional<QString>& chosen) {
    if (candidates.isEmpty()) return std::nullopt;
    // A choice may have left the list since it was made, so it is kept only if its id is still
    // there.
    if (chosen && std::ranges::any_of(candidates, [&](const AcademicSection& s) { return s.id == *chosen; })) return chosen;
    return candidates.first().id;
}

QString assignedCountStatus(const FacilityInstructor& instructor) {
    return instructor.assignedSections.isEmpty() ? QStringLiteral("WARNING") : QStringLiteral("ACTIVE");
}

std::optional<QString> linkingTermId(const std::optional<QString>& pageTerm, const QList<AcademicTerm>& terms) {
    // Tests presence, not content: an empty string inside the optional does not fall through to
    // the loaded terms.
    if (pageTerm) return pageTerm;
    if (!terms.isEmpty()) return terms.first().id;
    return std::nullopt;
}

QString hoursText(double hours) { return shortestNumberTextWithPoint(hours); }

}  // namespace nuvra::attendance
