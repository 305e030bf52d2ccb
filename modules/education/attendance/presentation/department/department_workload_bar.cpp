/*
 * Paints one line of text above a thin track, from strings and a look worked out once in the
 * constructor. The size hint and the painting measure with the same semi-bold font and share the
 * gap and track constants, so a change to one has to be made in both.
 */
#include "modules/education/attendance/presentation/department/department_workload_bar.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/support/control_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace nuvra::attendance {

namespace {

constexpr int kWorkloadTrackHeight = 6;
constexpr int kWorkloadGap = 4;

// Success leaves the switch and shares the final return, which also answers for a value outside
// the enum.
QColor workloadColour(const design::ControlTheme& theme, WorkloadTone tone) {
    switch (tone) {
    case WorkloadTone::danger: return theme.danger;
    case WorkloadTone::warning: return theme.warning;
    case WorkloadTone::success: break;
    }
    return theme.success;
}

// The size follows the widget's own font: 10 points become 8.5.
QFont workloadFont(const QWidget* widget, bool semiBold) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    if (semiBold) font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

DepartmentWorkloadBar::DepartmentWorkloadBar(const FacilityInstructor& instructor, QWidget* parent)
    : QWidget(parent), look_(workloadLook(instructor.weeklyHours, instructor.maxWeeklyHours)) {
    setObjectName(QStringLiteral("inst_workload"));
    figures_ = workloadFigures(instructor.weeklyHours, instructor.maxWeeklyHours) + u' ' + edutext::et("edu_tt_hrs");
    counts_ = QString::number(instructor.weeklyLectures) + u' ' + edutext::et("edu_tt_lectures") + QStringLiteral(" · ") +
              QString::number(instructor.workingDays.size()) + u' ' + edutext::et("edu_tt_days");
    setAccessibleName(figures_ + QStringLiteral(" · ") + counts_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DepartmentWorkloadBar::sizeHint() const {
    const QFontMetrics metrics(workloadFont(this, true));
    // Both texts are measured semi-bold although the counts are painted in the regular weight; the
    // extra 24 keeps them apart at the hinted width.
    return {metrics.horizontalAdvance(figures_ + counts_) + 24, metrics.height() + kWorkloadGap + kWorkloadTrackHeight};
}

void DepartmentWorkloadBar::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor colour = workloadColour(theme, look_.tone);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(workloadFont(this, true));
    const QRect line(0, 0, width(), metrics.height());
    const Qt::Alignment start = Qt::AlignVCenter | Qt::AlignLeading;
    const Qt::Alignment end = Qt::AlignVCenter | Qt::AlignTrailing;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    painter.setFont(workloadFont(this, true));
    painter.setPen(colour);
    // Both texts share one rectangle, so alignment alone separates them. visualAlignment swaps the
    // sides in a right-to-left layout, which puts the figures on the right and the counts on the
    // left.
    painter.drawText(line, int(QStyle::visualAlignment(layoutDirection(), start)), figures_);
    painter.setFont(workloadFont(this, false));
    painter.setPen(theme.textSecondary);
    painter.drawText(line, int(QStyle::visualAlignment(layoutDirection(), end)), counts_);
    // QRect's bottom is its last row, one less than its height. With a text height of 16 the track
    // starts at 15 + 4 = 19 and ends at 25, inside the hinted 26.
    const QRectF track(0, line.bottom() + kWorkloadGap, width(), kWorkloadTrackHeight);
    const double radius = 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.tableDivider);
    painter.drawRoundedRect(track, radius, radius);
    if (look_.fill > 0) {
        QRectF filled = track;
        filled.setWidth(track.width() * look_.fill);
        // The fill grows from the reading side: at width 200 and fill 0.25 it is 50 wide, starting
        // at 0, or at 150 when right to left.
        if (rtl) filled.moveRight(track.right());
        painter.setBrush(colour);
        painter.drawRoundedRect(filled, radius, radius);
    }
}

}  // namespace nuvra::attendance
