#pragma once

#include "modules/education/attendance/presentation/student/student_shell_layout.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace nuvra::attendance {

// The narrow layout's scrim under the drawer: a tap beside the drawer closes it.
class DrawerOverlay : public QWidget {
public:
    DrawerOverlay(std::function<void()> onDismiss, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onDismiss_;
};

// Refills the narrow layout's bottom bar (a widget with a row layout) with
// one button per tab.
void fillBottomBar(QWidget* bar, const QList<StudentTab>& tabs, int activeIndex, const std::function<void(int)>& choose);

}  // namespace nuvra::attendance
