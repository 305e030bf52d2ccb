/*
 * Lays out the bar from left to right as leading button, title and, when a task number is given, a
 * chip, and keeps the title cut to the room it has. The full title is held apart from the label,
 * because the label's own text is overwritten with the shortened copy. The constructor cuts it
 * once; after that, each resize of the label comes back through the event filter and cuts it again
 * from the full text.
 */
#include "modules/laboratory/presentation/intake/lab_intake_top_bar.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace nuvra::lab {

LabIntakeTopBar::LabIntakeTopBar(const QString& icon, std::optional<QString> tooltip, std::function<void()> onLeading,
                                 const QString& titleKey, std::optional<QString> taskNumber, QWidget* parent)
    : QWidget(parent), leading_(new design::NuvraButton), title_(new QLabel), fullTitle_(intakeText(titleKey)) {
    setObjectName(QStringLiteral("labIntakeTopBar"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* row = design::paddedRow(this, QMargins(12, 8, 16, 8), 10);
    design::NuvraButtonParams params;
    params.icon = icon;
    params.isIconOnly = true;
    params.variant = design::NuvraButtonVariant::text;
    params.tooltip = std::move(tooltip);
    params.onPressed = std::move(onLeading);
    leading_->setParams(std::move(params));
    leading_->setObjectName(QStringLiteral("intakeLeadingButton"));
    row->addWidget(leading_);
    title_->setTextFormat(Qt::PlainText);
    title_->setObjectName(QStringLiteral("intakeTitle"));
    title_->setMinimumWidth(40);
    // Ignored keeps the text's length out of the layout, so a long title cannot push the chip
    // aside.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The larger font has to be set before the first elide(), which measures with the label's font
    // metrics.
    intakeEmphasize(title_, true, 1.3);
    title_->installEventFilter(this);
    row->addWidget(title_, 1);
    // Without a task number chip_ stays null, and taskChip() returns that null.
    if (taskNumber) {
        const QColor tone = intakeTertiary(this);
        QColor fill = tone;
        fill.setAlphaF(0.14);
        chip_ = new LabStatusPill({*taskNumber, tone, fill});
        chip_->setObjectName(QStringLiteral("intakeTaskChip"));
        row->addWidget(chip_);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.cardBackground);
    setPalette(palette);
    // A plain child QWidget paints its Window colour only with this on.
    setAutoFillBackground(true);
    elide();
}

bool LabIntakeTopBar::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed; the event still reaches the label.
    if (watched == title_ && event->type() == QEvent::Resize) elide();
    return QWidget::eventFilter(watched, event);
}

void LabIntakeTopBar::elide() {
    // The floor equals the label's minimum width, so a label reporting 0 is still cut for 40
    // pixels.
    title_->setText(title_->fontMetrics().elidedText(fullTitle_, Qt::ElideRight, std::max(40, title_->width())));
    title_->setToolTip(fullTitle_);
}

}  // namespace nuvra::lab
