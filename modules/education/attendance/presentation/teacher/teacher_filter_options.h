#pragma once

#include "modules/education/attendance/domain/teacher_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::attendance {

struct TeacherTermOption {
    QString code;
    QString label;

    bool operator==(const TeacherTermOption&) const = default;
};

// The term and department filter values the teacher shell offers.
struct TeacherFilterOptions {
    QList<TeacherTermOption> terms;
    QStringList departments;

    bool operator==(const TeacherFilterOptions&) const = default;
};

// Terms in first-seen order (a later label replaces an earlier one), and the
// distinct department names sorted.
TeacherFilterOptions teacherFilterOptionsOf(const QList<TeacherSection>& sections);
// The shell keeps its options when both counts stay, even with other values.
bool keepsFilterOptions(const TeacherFilterOptions& held, const TeacherFilterOptions& loaded);
// What the active page is made for; a new key makes a new page (a refresh
// reloads the page in place).
QString teacherPageKey(int pageIndex, const std::optional<QString>& term, const std::optional<QString>& department);
// The narrow layout's summary of the chosen filters.
QString teacherFilterSummary(const TeacherFilterOptions& options, const std::optional<QString>& term,
                             const std::optional<QString>& department, const QString& allDepartmentsText);

}  // namespace nuvra::attendance
