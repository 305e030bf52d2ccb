/*
 * Shows a collection task as a heading, with a chip for the task number when there is a task,
 * above a stage stepper. The constructor and setInputs store the status, task and transition flag,
 * and refresh hands them to the single stepper with a compact flag worked out from a width. That
 * flag is kept only in the stepper's input, so a resize asks the stepper for the current layout
 * and refreshes only when it would flip.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_task_timeline_card.h"

#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage_stepper.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"
#include "platform/design_system/support/control_theme.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

LabCollectionTaskTimelineCard::LabCollectionTaskTimelineCard(QString taskStatus,
                                                             std::optional<SampleCollectionTaskDTO> activeTask,
                                                             std::function<void(const QString&)> onStageSelected,
                                                             bool isTransitioning, QWidget* parent)
    : LabDetailCard(parent),
      taskStatus_(std::move(taskStatus)),
      activeTask_(std::move(activeTask)),
      transitioning_(isTransitioning) {
    setObjectName(QStringLiteral("lab_collection_task_timeline_card"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    heading_ = new QHBoxLayout;
    heading_->setSpacing(int(theme.spacing.sm));
    heading_->addWidget(new LabDetailSectionTitle(QStringLiteral("timeline"), detailText("lbl_task_timeline"), body()), 1);
    placeTaskChip();
    column()->addLayout(heading_);
    column()->addSpacing(int(theme.spacing.sm));
    stepper_ = new LabCollectionStageStepper(std::move(onStageSelected), body());
    column()->addWidget(stepper_);
    // The card has not been laid out yet, so the parent's width decides the first layout, or 1000
    // without a parent; resizeEvent corrects the choice later.
    refresh(parent ? parent->width() : 1000);
}

void LabCollectionTaskTimelineCard::placeTaskChip() {
    if (taskChip_) {
        taskChip_->hide();
        heading_->removeWidget(taskChip_);
        // deleteLater keeps the old chip alive until the event loop gets to it, so it is hidden
        // and taken out of the row first and cannot show beside its replacement.
        taskChip_->deleteLater();
        taskChip_ = nullptr;
    }
    if (!activeTask_) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor tint = theme.primary;
    tint.setAlphaF(0.1);
    taskChip_ = detailChip(activeTask_->taskNumber, theme.primary, tint, std::nullopt, body());
    taskChip_->setObjectName(QStringLiteral("lab_task_number_chip"));
    heading_->addWidget(taskChip_);
}

void LabCollectionTaskTimelineCard::setInputs(QString taskStatus, std::optional<SampleCollectionTaskDTO> activeTask,
                                              bool isTransitioning) {
    // Must be worked out before the moves below, while activeTask_ still holds the old task. Two
    // missing tasks count as the same chip.
    const bool sameChip =
        activeTask.has_value() == activeTask_.has_value() && (!activeTask || activeTask->taskNumber == activeTask_->taskNumber);
    taskStatus_ = std::move(taskStatus);
    activeTask_ = std::move(activeTask);
    transitioning_ = isTransitioning;
    if (!sameChip) placeTaskChip();
    // With no width yet, the value passed on is picked from the present layout.
    refresh(width() > 0 ? width() : (isCompact() ? 0 : 1000));
}

bool LabCollectionTaskTimelineCard::isCompact() const { return stepper_->input().compact; }

void LabCollectionTaskTimelineCard::refresh(int width) {
    stepper_->setInput({taskStatus_, activeTask_.has_value(), transitioning_, labTimelineIsCompact(width)});
}

void LabCollectionTaskTimelineCard::resizeEvent(QResizeEvent* event) {
    LabDetailCard::resizeEvent(event);
    if (labTimelineIsCompact(event->size().width()) != isCompact()) refresh(event->size().width());
}

}  // namespace nuvra::lab
