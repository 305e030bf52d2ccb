/*
 * Maps a status tone to its theme colour and turns a left click on a badge into a callback.
 */
#include "modules/education/attendance/presentation/teacher/teacher_page_parts.h"

#include "platform/design_system/support/control_theme.h"

#include <QMouseEvent>

namespace nuvra::attendance {

QColor toneColour(const design::ControlTheme& theme, StatusTone tone) {
    switch (tone) {
    case StatusTone::success: return theme.success;
    case StatusTone::primary: return theme.primary;
    // Danger leaves the switch for the shared return below, which also covers a value outside the
    // enum.
    case StatusTone::danger: break;
    }
    return theme.danger;
}

TappableBadge::TappableBadge(const QString& status, const QString& label, std::function<void()> onTap, QWidget* parent)
    : NuvraStatusBadge(status, label, parent), onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
}

void TappableBadge::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the badge cancels the tap; that, another button or an empty onTap_ goes
    // to the base class.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) {
        event->accept();
        onTap_();
        return;
    }
    NuvraStatusBadge::mouseReleaseEvent(event);
}

}  // namespace nuvra::attendance
