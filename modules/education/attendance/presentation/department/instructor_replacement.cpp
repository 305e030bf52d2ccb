#include "modules/education/attendance/presentation/department/instructor_replacement.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"

#include <QGuiApplication>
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

namespace {

// A name in a sentence keeps its own direction and does not decide the
// sentence's: an Arabic name first in an English question would otherwise
// turn the question right to left and send its opening name to the end. It
// also stays on one line: a Latin name broken across the lines of an Arabic
// sentence is drawn a space wider than its line and loses its first letters.
QString isolatedName(const QString& name) { return QChar(0x2068) + QString(name).replace(u' ', QChar(0x00A0)) + QChar(0x2069); }

// The question reads in the interface's direction, whatever its names are written in.
QString inInterfaceDirection(const QWidget* context, const QString& text) {
    const bool rightToLeft = (context ? context->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    return QChar(rightToLeft ? 0x200F : 0x200E) + text;
}

}  // namespace

QCoro::Task<bool> confirmInstructorReplacement(QWidget* context, AcademicSection section, QString person, QString personName) {
    const QStringList replaced = replacedInstructorNames(section, person);
    if (replaced.isEmpty()) co_return true;
    QPointer<QWidget> self(context);
    QStringList current;
    for (const QString& name : replaced) current << isolatedName(name);
    const QString message = inInterfaceDirection(
        context, et("edu_acad_replace_instructor_msg", {{QStringLiteral("current"), current.join(QStringLiteral(", "))},
                                                        {QStringLiteral("name"), isolatedName(personName)}}));
    const QString title = et("edu_acad_replace_instructor_title");
    const QString replace = et("edu_acad_replace");
    const QString cancel = et("edu_cancel");
    auto asking =
        design::NuvraConfirmationDialog::show(context, title, message, replace, cancel, {.icon = QStringLiteral("swap_horiz")});
    const std::optional<bool> answer = co_await std::move(asking);
    co_return self&& answer == true;
}

}  // namespace nuvra::attendance
