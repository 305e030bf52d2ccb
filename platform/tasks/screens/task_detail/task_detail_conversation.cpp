#include "platform/tasks/screens/task_detail/task_detail_conversation.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/tasks/screens/task_detail/task_comment_tokens.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra {

using namespace task_detail_text;

TaskDetailConversation::TaskDetailConversation(QLineEdit* commentField, TaskConversationActions actions,
                                               std::optional<QString> currentUserId, QWidget* parent)
    : QWidget(parent), commentField_(commentField), actions_(std::move(actions)), currentUserId_(std::move(currentUserId)) {
    setObjectName(QStringLiteral("task_detail_conversation"));
    auto* layout = new QVBoxLayout(this);
    messages_ = new QListWidget;
    messages_->setObjectName(QStringLiteral("task_conversation_messages"));
    messages_->setSelectionMode(QAbstractItemView::MultiSelection);
    messages_->setWordWrap(true);
    messages_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    design::NuvraFileDropZoneParams drop;
    drop.onFilesDropped = [this](const std::vector<design::DroppedFile>& files) {
        if (busy_ || files.empty() || !actions_.addDroppedFileComments) return;
        const auto call = actions_.addDroppedFileComments;
        fireAndForget(run([call, files] { return call(files); }), QStringLiteral("dropped file comments"));
    };
    drop.onPasteText = [this](const QString& text) { insertPastedText(text); };
    drop.onAttach = [this] {
        if (!busy_ && actions_.addFileComment) fireAndForget(run(actions_.addFileComment), QStringLiteral("file comment"));
    };
    drop.dropHint = t(QStringLiteral("taskDetailDropHint"));
    drop.pasteLabel = t(QStringLiteral("taskDetailPaste"));
    drop.attachLabel = t(QStringLiteral("taskDetailAttachFile"));
    dropZone_ = new design::NuvraFileDropZone(messages_, drop, this);
    layout->addWidget(dropZone_, 1);

    auto* composer = new QHBoxLayout;
    commentField_->setParent(this);
    commentField_->setObjectName(QStringLiteral("task_conversation_input"));
    commentField_->setPlaceholderText(t(QStringLiteral("taskDetailCommentHint")));
    composer->addWidget(commentField_, 1);
    attach_ = new design::NuvraButton({.variant = design::NuvraButtonVariant::secondary,
                                       .icon = QStringLiteral("attach_file"),
                                       .tooltip = t(QStringLiteral("taskDetailAttachFile")),
                                       .isIconOnly = true},
                                      this);
    delete_ = new design::NuvraButton({.variant = design::NuvraButtonVariant::secondary,
                                       .icon = QStringLiteral("delete"),
                                       .tooltip = t(QStringLiteral("taskDetailDeleteSelected")),
                                       .isIconOnly = true},
                                      this);
    delete_->setObjectName(QStringLiteral("btn_task_conversation_delete"));
    send_ = new design::NuvraButton({.label = t(QStringLiteral("taskDetailSend")), .icon = QStringLiteral("send")}, this);
    send_->setObjectName(QStringLiteral("btn_task_conversation_send"));
    composer->addWidget(attach_);
    composer->addWidget(delete_);
    composer->addWidget(send_);
    layout->addLayout(composer);

    // Start-up: the flag from the text already typed, then follow the field.
    hasText_ = !commentField_->text().trimmed().isEmpty();
    connect(commentField_, &QLineEdit::textChanged, this, &TaskDetailConversation::onTextChanged);
    connect(commentField_, &QLineEdit::returnPressed, this, [this] {
        if (hasText_ && !busy_) fireAndForget(run(actions_.addComment), QStringLiteral("comment"));
    });
    connect(messages_, &QListWidget::itemSelectionChanged, this, &TaskDetailConversation::renderComposer);
    pulse_ = new QVariantAnimation(this);
    pulse_->setDuration(900);
    pulse_->setStartValue(0.8);
    pulse_->setEndValue(1.25);
    renderComposer();
}

void TaskDetailConversation::onTextChanged(const QString& text) {
    const bool now = !text.trimmed().isEmpty();
    if (now == hasText_) return;
    hasText_ = now;
    ++composerRebuilds_;
    renderComposer();
}

void TaskDetailConversation::renderComposer() {
    const bool idle = !busy_;
    send_->setParams(send_->params().copyWith({.onPressed = idle && hasText_ ? std::function<void()>([this] {
                                                   fireAndForget(run(actions_.addComment), QStringLiteral("comment"));
                                               })
                                                                             : std::function<void()>()}));
    attach_->setParams(attach_->params().copyWith({.onPressed = idle && actions_.addFileComment ? std::function<void()>([this] {
                                                       fireAndForget(run(actions_.addFileComment),
                                                                     QStringLiteral("file comment"));
                                                   })
                                                                                                : std::function<void()>()}));
    const bool selected = !messages_->selectedItems().isEmpty();
    delete_->setParams(delete_->params().copyWith({.onPressed = idle && selected ? std::function<void()>([this] {
                                                       fireAndForget(deleteSelected(), QStringLiteral("delete comments"));
                                                   })
                                                                                 : std::function<void()>()}));
}

QCoro::Task<> TaskDetailConversation::run(std::function<QCoro::Task<>()> call) {
    QPointer<TaskDetailConversation> self(this);
    if (!call) co_return;
    try {
        auto running = call();
        co_await std::move(running);
        if (self) scrollToBottom();
    } catch (const std::exception& error) {
        if (!self) co_return;
        lastFailure_ = actionFailureText(error);
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, lastFailure_);
    }
}

QCoro::Task<> TaskDetailConversation::deleteSelected() {
    QPointer<TaskDetailConversation> self(this);
    QStringList ids;
    for (const QListWidgetItem* item : messages_->selectedItems()) ids << item->data(Qt::UserRole).toString();
    if (ids.isEmpty()) co_return;
    auto asking = design::NuvraConfirmationDialog::show(this, t(QStringLiteral("taskDetailDeleteSelected")),
                                                        t(QStringLiteral("taskDetailDeleteConfirm")),
                                                        t(QStringLiteral("taskHubConfirm")), t(QStringLiteral("taskHubCancel")),
                                                        {.icon = QStringLiteral("delete"), .isDanger = true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    if (!self || confirmed != true) co_return;
    const auto call = actions_.deleteComments;
    auto deleting = run([call, ids] { return call(ids); });
    co_await std::move(deleting);
}

void TaskDetailConversation::insertPastedText(const QString& text) {
    if (!commentField_->hasSelectedText()) commentField_->setCursorPosition(commentField_->text().size());
    commentField_->insert(text);
}

QString TaskDetailConversation::bodyText(const TaskCommentModel& comment) const {
    const auto token = task_comment_tokens::parse(comment.body);
    if (!token) return comment.body;
    switch (token->kind) {
    case task_comment_tokens::CommentToken::Kind::location:
        return t(QStringLiteral("taskDetailLocationComment")) + QStringLiteral(" ") + token->first + QLatin1Char(',') +
               token->second;
    case task_comment_tokens::CommentToken::Kind::file:
        return t(QStringLiteral("taskDetailFileComment")) + QStringLiteral(" ") + token->second;
    case task_comment_tokens::CommentToken::Kind::voice:
        return t(QStringLiteral("taskDetailVoiceComment")) + QStringLiteral(" ") + token->first + QStringLiteral(" s");
    }
    return comment.body;
}

void TaskDetailConversation::setTask(const PlatformTaskModel& task, bool busy) {
    busy_ = busy;
    messages_->clear();
    for (const TaskCommentModel& comment : task.comments) {
        if (comment.isDeleted) continue;
        const bool mine = currentUserId_ && comment.authorUserUuid == *currentUserId_;
        auto* item =
            new QListWidgetItem(comment.authorDisplaySnapshot + QStringLiteral(" · ") +
                                shortDate(comment.createdAt.value_or(QString())) + QLatin1Char('\n') + bodyText(comment));
        item->setData(Qt::UserRole, comment.uuid);
        item->setTextAlignment(mine ? Qt::AlignTrailing : Qt::AlignLeading);
        messages_->addItem(item);
    }
    if (shownComments_ && *shownComments_ != task.comments.size()) scrollPending_ = true;
    shownComments_ = task.comments.size();
    if (scrollPending_ && isVisible()) QTimer::singleShot(0, this, &TaskDetailConversation::scrollToBottom);
    commentField_->setEnabled(!busy);
    renderComposer();
}

void TaskDetailConversation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (scrollPending_) QTimer::singleShot(0, this, &TaskDetailConversation::scrollToBottom);
}

void TaskDetailConversation::scrollToBottom() {
    scrollPending_ = false;
    QScrollBar* bar = messages_->verticalScrollBar();
    if (bar == nullptr) return;
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(250);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace nuvra
