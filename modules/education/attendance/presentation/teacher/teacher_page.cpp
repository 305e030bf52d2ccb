/*
 * Rebuilds the page's widgets on a language change, after QWidget has handled the event.
 */
#include "modules/education/attendance/presentation/teacher/teacher_page.h"

#include <QEvent>

namespace nuvra::attendance {

void TeacherPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuild();
}

}  // namespace nuvra::attendance
