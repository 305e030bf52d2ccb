#include "platform/tasks/screens/task_detail/task_recording_bar.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_pulsing_dot.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVariantAnimation>

namespace nuvra {

namespace {

const QColor kErrorColour(0xB3, 0x26, 0x1E);

// One line of text, cut with an ellipsis at whatever width it is given.
class OneLineLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter);
        painter.drawText(rect(), static_cast<int>(side), fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

design::NuvraButton* recordingIconButton(const QString& icon, const QString& tooltipKey, design::NuvraButtonVariant variant,
                                         QWidget* parent) {
    return new design::NuvraButton(
        {.variant = variant, .icon = icon, .tooltip = task_detail_text::t(tooltipKey), .isIconOnly = true}, parent);
}

}  // namespace

TaskRecordingBar::TaskRecordingBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("task_conversation_recording_bar"));
    pulse_ = new QVariantAnimation(this);
    // 900 ms out and 900 ms back, for as long as the recording runs.
    pulse_->setDuration(1800);
    pulse_->setStartValue(0.8);
    pulse_->setKeyValueAt(0.5, 1.25);
    pulse_->setEndValue(0.8);
    pulse_->setLoopCount(-1);
    auto* row = design::flushRow(this);
    cancel_ = recordingIconButton(QStringLiteral("delete"), QStringLiteral("taskDetailCancel"),
                                  design::NuvraButtonVariant::secondary, this);
    cancel_->setObjectName(QStringLiteral("btn_task_recording_cancel"));
    auto* pill = new QFrame(this);
    pill->setObjectName(QStringLiteral("task_recording_pill"));
    pill->setFixedHeight(44);
    pill->setStyleSheet(QStringLiteral("#task_recording_pill { background: %1; border-radius: 22px; }")
                            .arg(palette().color(QPalette::Base).name()));
    auto* pillRow = design::paddedRow(pill, QMargins(16, 0, 16, 0));
    dot_ = new design::NuvraPulsingDot(pulse_, kErrorColour, 5.5, pill);
    time_ = new QLabel(pill);
    time_->setObjectName(QStringLiteral("task_recording_time"));
    QFont bold = time_->font();
    bold.setBold(true);
    time_->setFont(bold);
    QPalette errorText = time_->palette();
    errorText.setColor(QPalette::WindowText, kErrorColour);
    time_->setPalette(errorText);
    text_ = new OneLineLabel(pill);
    text_->setObjectName(QStringLiteral("task_recording_text"));
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pillRow->addWidget(dot_);
    pillRow->addWidget(time_);
    pillRow->addWidget(text_, 1);
    send_ = recordingIconButton(QStringLiteral("arrow_upward"), QStringLiteral("taskDetailSend"),
                                design::NuvraButtonVariant::primary, this);
    send_->setObjectName(QStringLiteral("btn_task_recording_send"));
    row->addWidget(cancel_);
    row->addWidget(pill, 1);
    row->addWidget(send_);
}

void TaskRecordingBar::showState(bool recording, int seconds, const QString& text) {
    dot_->setVisible(recording);
    if (recording && pulse_->state() != QAbstractAnimation::Running) pulse_->start();
    if (!recording) pulse_->stop();
    setSeconds(seconds);
    text_->setText(text);
    text_->setToolTip(text);
}

void TaskRecordingBar::setSeconds(int seconds) { time_->setText(task_conversation::formatDuration(seconds)); }

void TaskRecordingBar::setActions(std::function<void()> onCancel, std::function<void()> onSend, bool sending) {
    cancel_->setParams(cancel_->params().copyWith({.onPressed = std::move(onCancel)}));
    send_->setParams(send_->params().copyWith({.onPressed = std::move(onSend), .isLoading = sending}));
}

}  // namespace nuvra
