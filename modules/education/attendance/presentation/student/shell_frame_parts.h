#pragma once

#include "modules/education/attendance/presentation/student/student_shell_layout.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::attendance {

// A row that reports a tap, such as a narrow layout's filter or context line.
class TapRow : public QWidget {
public:
    explicit TapRow(std::function<void()> onTap);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

// An 18-pixel icon of a shell's chrome.
QLabel* shellIconLabel(const QString& name, const QColor& colour);

// Refills the narrow layout's bottom bar (a widget with a row layout) with
// one button per tab.
void fillBottomBar(QWidget* bar, const QList<StudentTab>& tabs, int activeIndex, const std::function<void(int)>& choose);

}  // namespace nuvra::attendance
