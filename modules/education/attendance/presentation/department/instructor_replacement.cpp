#include "modules/education/attendance/presentation/department/instructor_replacement.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"

#include <QPointer>
#include <QWidget>

namespace nuvra::attendance {

using edutext::et;

QStringList replacedInstructorNames(const AcademicSection& section, const QString& person) {
    QStringList names;
    for (const AssignedInstructorRef& instructor : section.instructors) {
        if (instructor.personUuid != person) names << instructor.fullName;
    }
    return names;
}

QCoro::Task<bool> confirmInstructorReplacement(QWidget* context, AcademicSection section, QString person, QString personName) {
    const QStringList replaced = replacedInstructorNames(section, person);
    if (replaced.isEmpty()) co_return true;
    QPointer<QWidget> self(context);
    const QString message =
        et("edu_acad_replace_instructor_msg",
           {{QStringLiteral("current"), replaced.join(QStringLiteral(", "))}, {QStringLiteral("name"), personName}});
    const QString title = et("edu_acad_replace_instructor_title");
    const QString replace = et("edu_acad_replace");
    const QString cancel = et("edu_cancel");
    auto asking =
        design::NuvraConfirmationDialog::show(context, title, message, replace, cancel, {.icon = QStringLiteral("swap_horiz")});
    const std::optional<bool> answer = co_await std::move(asking);
    co_return self&& answer == true;
}

}  // namespace nuvra::attendance
