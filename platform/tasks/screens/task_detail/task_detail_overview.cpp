#include "platform/tasks/screens/task_detail/task_detail_overview.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using namespace task_detail_text;

namespace {

QLabel* plain(const QString& text, QWidget* parent) {
    QLabel* label = startAlignedLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* heading(const QString& text, QWidget* parent) {
    QLabel* label = plain(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

TaskDetailOverview::TaskDetailOverview(std::shared_ptr<PlatformTaskService> service, TaskParticipantActions actions,
                                       QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_overview"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    fields_ = new QWidget(content);
    form_ = new QFormLayout(fields_);
    column->addWidget(fields_);
    participants_ = new QWidget(content);
    participantRows_ = new QVBoxLayout(participants_);
    participantRows_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(participants_);
    reminders_ = new TaskDetailReminders(std::move(service), content);
    column->addWidget(reminders_);
    column->addStretch(1);
    scroll->setWidget(content);
}

void TaskDetailOverview::addField(const QString& labelKey, const QString& value) {
    form_->addRow(plain(t(labelKey), fields_), plain(value.isEmpty() ? t(QStringLiteral("taskDetailNotSet")) : value, fields_));
}

void TaskDetailOverview::setTask(const PlatformTaskModel& task, bool busy) {
    while (form_->rowCount() > 0) form_->removeRow(0);
    addField(QStringLiteral("taskDetailNumber"), task.taskNumber);
    addField(QStringLiteral("taskDetailFieldTitle"), task.title);
    addField(QStringLiteral("taskDetailStatus"), PlatformLocalizationEngine::trCode(task.status, task.status));
    addField(QStringLiteral("taskDetailPriority"), PlatformLocalizationEngine::trCode(task.priority, task.priority));
    addField(QStringLiteral("taskDetailDueAt"), shortDate(task.dueAt.value_or(QString())));
    addField(QStringLiteral("taskDetailAssignee"),
             task.activeAssignment ? task.activeAssignment->assigneeDisplayName : QString());
    addField(QStringLiteral("taskDetailSource"), task.sourceDisplayCode);
    addField(QStringLiteral("taskDetailDescription"), task.description);
    addField(QStringLiteral("taskDetailNotes"), task.notes);
    if (task.advancedAssignmentEnabled) {
        addField(QStringLiteral("taskHubAssignmentMode"), assignmentModeLabel(task.assignmentMode));
    }

    clearLayout(participantRows_);
    participants_->setVisible(!task.participants.empty());
    if (!task.participants.empty()) {
        participantRows_->addWidget(heading(t(QStringLiteral("taskDetailParticipants")), participants_));
        for (const auto& participant : task.participants) {
            participantRows_->addWidget(participantRow(task, participant, busy));
        }
    }
    reminders_->setTask(task, busy);
}

QWidget* TaskDetailOverview::participantRow(const PlatformTaskModel& task, const TaskParticipantModel& participant, bool busy) {
    auto* row = new QWidget(participants_);
    row->setObjectName(QStringLiteral("task_participant_") + participant.uuid);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(plain(QStringLiteral("%1. %2 · %3")
                              .arg(participant.sequenceOrder)
                              .arg(participant.displayName, participantStateLabel(participant.state)),
                          row),
                    1);
    if (task.isCompleted()) return row;
    const auto addAction = [&](const char* key, const char* name, const ParticipantAction& action) {
        auto* button = new design::NuvraButton(
            {.label = t(QString::fromLatin1(key)),
             .onPressed = busy || !action ? std::function<void()>() : [action, participant] { action(participant); },
             .variant = design::NuvraButtonVariant::outlined,
             .isCompact = true},
            row);
        button->setObjectName(QString::fromLatin1(name) + participant.uuid);
        line->addWidget(button);
    };
    if (participant.canClaim) addAction("taskHubClaim", "btn_participant_claim_", actions_.claim);
    const bool sharedAssignee =
        participant.assigneeType == QLatin1String("WORK_GROUP") || participant.assigneeType == QLatin1String("QUEUE");
    if (sharedAssignee && participant.isClaimed() && participant.isClaimedByMe) {
        addAction("taskHubRelease", "btn_participant_release_", actions_.release);
    }
    if (participant.canComplete) addAction("taskHubComplete", "btn_participant_complete_", actions_.complete);
    return row;
}

}  // namespace nuvra
