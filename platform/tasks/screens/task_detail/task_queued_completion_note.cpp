#include "platform/tasks/screens/task_detail/task_queued_completion_note.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/sync/sync_manager.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

namespace nuvra {

namespace {

bool isCompletionOf(const SyncItem& item, const QString& taskUuid) {
    const Json* task = findMember(item.metadata, "task_uuid");
    return item.operationType == QLatin1String("COMPLETE") && task != nullptr && task->is_string() &&
           toQString(task->get<std::string>()) == taskUuid;
}

}  // namespace

TaskQueuedCompletionNote::TaskQueuedCompletionNote(QString taskUuid, QWidget* parent)
    : QLabel(parent), taskUuid_(std::move(taskUuid)) {
    setObjectName(QStringLiteral("task_queued_completion_note"));
    setWordWrap(true);
    // Aligned with the page header's text.
    setContentsMargins(12, 0, 12, 4);
    SyncManager& queue = SyncManager::instance();
    connect(&queue, &SyncManager::pendingCountChanged, this, &TaskQueuedCompletionNote::refresh);
    connect(&queue, &SyncManager::conflictCountChanged, this, &TaskQueuedCompletionNote::refresh);
    connect(&queue, &SyncManager::itemSent, this, [this](const SyncItem& item) {
        if (isCompletionOf(item, taskUuid_)) emit completionSent();
    });
    refresh();
}

void TaskQueuedCompletionNote::refresh() {
    using task_detail_text::t;
    const SyncManager& queue = SyncManager::instance();
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QFont font = design::themeFont(theme, theme.type.bodyMedium);
    for (const SyncItem& item : queue.pendingItems()) {
        if (!isCompletionOf(item, taskUuid_)) continue;
        setText(t(QStringLiteral("taskDetailCompletionPending")));
        design::applyLabelStyle(this, font, theme.muted);
        show();
        setPending(true);
        return;
    }
    setPending(false);
    // The latest refusal of this task's completion.
    for (auto it = queue.conflicts().crbegin(); it != queue.conflicts().crend(); ++it) {
        if (!isCompletionOf(it->item, taskUuid_)) continue;
        setText(t(QStringLiteral("taskDetailCompletionRefused")) + QStringLiteral(": ") + it->message);
        design::applyLabelStyle(this, font, theme.error);
        show();
        return;
    }
    clear();
    hide();
}

void TaskQueuedCompletionNote::setPending(bool pending) {
    if (pending == pending_) return;
    pending_ = pending;
    emit pendingChanged(pending_);
}

}  // namespace nuvra
