/*
 * Turns a teacher's sections into the term and department filter choices, and turns a chosen pair
 * into a page key and a one-line summary. The functions keep no state; the summary finds a term's
 * label by its code in the options it is given.
 */
#include "modules/education/attendance/presentation/teacher/teacher_filter_options.h"

#include <algorithm>

namespace nuvra::attendance {

TeacherFilterOptions teacherFilterOptionsOf(const QList<TeacherSection>& sections) {
    TeacherFilterOptions options;
    for (const TeacherSection& section : sections) {
        if (!section.term.isEmpty()) {
            // A term named Fall with code 20251 reads "Fall (20251)"; without a name the code
            // stands alone.
            const QString label = section.termName.isEmpty()
                                      ? section.term
                                      : section.termName + QStringLiteral(" (") + section.term + QStringLiteral(")");
            // Matching is on the code, not the label, so sections that name one term differently
            // still give one option.
            auto known = std::find_if(options.terms.begin(), options.terms.end(),
                                      [&](const TeacherTermOption& term) { return term.code == section.term; });
            if (known != options.terms.end()) {
                known->label = label;
            } else {
                options.terms.append({section.term, label});
            }
        }
        if (!section.departmentName.isEmpty() && !options.departments.contains(section.departmentName))
            options.departments.append(section.departmentName);
    }
    std::sort(options.departments.begin(), options.departments.end());
    return options;
}

bool keepsFilterOptions(const TeacherFilterOptions& held, const TeacherFilterOptions& loaded) {
    return held.terms.size() == loaded.terms.size() && held.departments.size() == loaded.departments.size();
}

QString teacherPageKey(int pageIndex, const std::optional<QString>& term, const std::optional<QString>& department) {
    // An unset filter becomes "all": page 1 with term 20251 and no department gives "1-20251-all".
    return QStringList{QString::number(pageIndex), term.value_or(QStringLiteral("all")),
                       department.value_or(QStringLiteral("all"))}
        .join(QLatin1Char('-'));
}

QString teacherFilterSummary(const TeacherFilterOptions& options, const std::optional<QString>& term,
                             const std::optional<QString>& department, const QString& allDepartmentsText) {
    QStringList parts{department.value_or(allDepartmentsText)};
    // A term whose code isn't among the options adds nothing, leaving just the department text.
    if (term) {
        for (const TeacherTermOption& option : options.terms) {
            if (option.code == *term) parts << option.label;
        }
    }
    return parts.join(QStringLiteral(" · "));
}

}  // namespace nuvra::attendance
