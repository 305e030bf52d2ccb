/*
 * Small parts for the teacher's pages: a colour lookup for status tones, and a badge that takes
 * over the mouse release to run the action it was given.
 */
#pragma once

#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/design_forward.h"

#include <QColor>

#include <functional>

namespace nuvra::attendance {

QColor toneColour(const design::ControlTheme& theme, StatusTone tone);

// A status badge that runs an action when clicked.
class TappableBadge : public design::NuvraStatusBadge {
public:
    TappableBadge(const QString& status, const QString& label, std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // May be empty; a click is then handled as on a plain status badge.
    std::function<void()> onTap_;
};

}  // namespace nuvra::attendance
