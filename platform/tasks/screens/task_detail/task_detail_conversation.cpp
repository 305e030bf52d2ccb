#include "platform/tasks/screens/task_detail/task_detail_conversation.h"

#include "platform/common/async.h"
#include "platform/common/external_opener.h"
#include "platform/common/positioning/location_provider.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/external/platform_file_environment.h"
#include "platform/services/platform_map_launcher.h"
#include "platform/tasks/screens/task_detail/task_comment_bubble.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_image_bytes_cache.h"
#include "platform/tasks/screens/task_detail/task_image_preview.h"
#include "platform/tasks/screens/task_detail/task_image_viewer.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra {

using namespace task_detail_text;
namespace rules = task_conversation;

namespace {

design::NuvraButton* iconButton(const QString& icon, const QString& tooltip, design::NuvraButtonVariant variant,
                                QWidget* parent) {
    return new design::NuvraButton({.variant = variant, .icon = icon, .tooltip = tooltip, .isIconOnly = true}, parent);
}

std::function<void()> when(bool enabled, std::function<void()> action) {
    return enabled ? std::move(action) : std::function<void()>();
}

constexpr std::chrono::seconds kLocationTimeLimit{20};

}  // namespace

TaskDetailConversation::TaskDetailConversation(TaskComposerField* commentField, TaskConversationActions actions,
                                               std::optional<QString> currentUserId, QWidget* parent)
    : QWidget(parent), commentField_(commentField), actions_(std::move(actions)), myUserId_(currentUserId.value_or(QString())) {
    setObjectName(QStringLiteral("task_detail_conversation"));
    images_ = new TaskImageBytesCache(actions_.downloadAttachmentBytes, this);
    // Queued: the previews redraw first, then the rows take their new heights.
    connect(images_, &TaskImageBytesCache::finished, this, &TaskDetailConversation::refitRows, Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(this);

    auto* area = new QWidget;
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    messages_ = new QListWidget;
    messages_->setObjectName(QStringLiteral("task_conversation_messages"));
    messages_->setSelectionMode(QAbstractItemView::NoSelection);
    messages_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    messages_->setSpacing(4);
    areaLayout->addWidget(messages_, 1);
    emptyCard_ = new QLabel(t(QStringLiteral("taskDetailNoComments")));
    emptyCard_->setObjectName(QStringLiteral("task_conversation_empty"));
    emptyCard_->setAlignment(Qt::AlignCenter);
    areaLayout->addWidget(emptyCard_, 1);

    composer_ = new QWidget(area);
    composer_->setObjectName(QStringLiteral("task_conversation_composer"));
    auto* composer = new QHBoxLayout(composer_);
    composer->setContentsMargins(0, 0, 0, 0);
    commentField_->setParent(composer_);
    commentField_->setObjectName(QStringLiteral("task_conversation_input"));
    commentField_->setPlaceholderText(t(QStringLiteral("taskDetailCommentHint")));
    composer->addWidget(commentField_, 1, Qt::AlignBottom);
    commentField_->show();  // it may come back from the page's hidden park
    attach_ = iconButton(QStringLiteral("attach_file"), t(QStringLiteral("taskDetailAttach")),
                         design::NuvraButtonVariant::secondary, composer_);
    attach_->setObjectName(QStringLiteral("btn_task_conversation_attach"));
    attachMenu_ = new QMenu(attach_);
    attachMenu_->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0px 12px; }"));
    QAction* attachFile = attachMenu_->addAction(t(QStringLiteral("taskDetailAttachFile")));
    attachFile->setData(QStringLiteral("file"));
    connect(attachFile, &QAction::triggered, this, [this] {
        if (!busy_ && actions_.addFileComment) fireAndForget(run(actions_.addFileComment), QStringLiteral("file comment"));
    });
    QAction* shareHere = attachMenu_->addAction(t(QStringLiteral("taskDetailShareLocation")));
    shareHere->setData(QStringLiteral("location"));
    connect(shareHere, &QAction::triggered, this, [this] { fireAndForget(shareLocation(), QStringLiteral("location comment")); });
    send_ =
        iconButton(QStringLiteral("send"), t(QStringLiteral("taskDetailSend")), design::NuvraButtonVariant::primary, composer_);
    send_->setObjectName(QStringLiteral("btn_task_conversation_send"));
    composer->addWidget(attach_, 0, Qt::AlignBottom);
    composer->addWidget(send_, 0, Qt::AlignBottom);
    areaLayout->addWidget(composer_);

    selectionBar_ = new QWidget(area);
    selectionBar_->setObjectName(QStringLiteral("task_conversation_selection_bar"));
    auto* bar = new QHBoxLayout(selectionBar_);
    bar->setContentsMargins(16, 8, 16, 8);
    cancelSelection_ = iconButton(QStringLiteral("close"), t(QStringLiteral("taskDetailCancel")),
                                  design::NuvraButtonVariant::secondary, selectionBar_);
    cancelSelection_->setObjectName(QStringLiteral("btn_task_conversation_cancel_selection"));
    selectedCount_ = new QLabel(selectionBar_);
    selectedCount_->setObjectName(QStringLiteral("task_conversation_selected_count"));
    delete_ = iconButton(QStringLiteral("delete"), t(QStringLiteral("taskDetailDeleteSelected")),
                         design::NuvraButtonVariant::primary, selectionBar_);
    delete_->setObjectName(QStringLiteral("btn_task_conversation_delete"));
    bar->addWidget(cancelSelection_);
    bar->addWidget(selectedCount_, 1);
    bar->addWidget(delete_);
    areaLayout->addWidget(selectionBar_);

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
    dropZone_ = new design::NuvraFileDropZone(area, drop, this);
    layout->addWidget(dropZone_, 1);

    // Start-up: the flag from the text already typed, then follow the field.
    hasText_ = !commentField_->toPlainText().trimmed().isEmpty();
    connect(commentField_, &QPlainTextEdit::textChanged, this, &TaskDetailConversation::onTextChanged);
    connect(commentField_, &TaskComposerField::submitted, this, &TaskDetailConversation::submitComment);
    pulse_ = new QVariantAnimation(this);
    pulse_->setDuration(900);
    pulse_->setStartValue(0.8);
    pulse_->setEndValue(1.25);
    emptyCard_->hide();
    renderComposer();
    renderSelection();
}

void TaskDetailConversation::onTextChanged() {
    const bool now = !commentField_->toPlainText().trimmed().isEmpty();
    if (now == hasText_) return;
    hasText_ = now;
    ++composerRebuilds_;
    renderComposer();
}

void TaskDetailConversation::submitComment() {
    if (!hasText_ || busy_ || !actions_.addComment) return;
    fireAndForget(run(actions_.addComment), QStringLiteral("comment"));
    scrollToBottom();
}

void TaskDetailConversation::renderComposer() {
    const bool idle = !busy_;
    send_->setParams(send_->params().copyWith(
        {.onPressed = when(idle && hasText_, [this] { submitComment(); }),
         .variant = hasText_ ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::secondary}));
    attach_->setParams(attach_->params().copyWith(
        {.onPressed = when(idle, [this] { attachMenu_->popup(attach_->mapToGlobal(QPoint(0, attach_->height()))); }),
         .isLoading = sharingLocation_}));
    for (QAction* entry : attachMenu_->actions()) entry->setEnabled(idle);
    delete_->setParams(delete_->params().copyWith({.onPressed = when(idle && !selected_.isEmpty(), [this] {
                                                       fireAndForget(deleteSelected(), QStringLiteral("delete comments"));
                                                   })}));
    cancelSelection_->setParams(cancelSelection_->params().copyWith({.onPressed = [this] { clearSelection(); }}));
}

void TaskDetailConversation::renderSelection() {
    for (int row = 0; row < messages_->count(); ++row) {
        if (TaskCommentBubble* bubble = bubbleAt(row)) bubble->setSelected(selected_.contains(bubble->commentUuid()));
    }
    const bool selecting = !selected_.isEmpty();
    selectedCount_->setText(QString::number(selected_.size()));
    composer_->setVisible(!selecting);
    selectionBar_->setVisible(selecting);
    renderComposer();
}

void TaskDetailConversation::selectComment(const QString& uuid, bool own) {
    if (!own || selected_.contains(uuid)) return;
    selected_ << uuid;
    renderSelection();
}

void TaskDetailConversation::toggleCommentSelection(const QString& uuid, bool own) {
    if (selected_.isEmpty() || !own) return;
    if (!selected_.removeOne(uuid)) selected_ << uuid;
    renderSelection();
}

void TaskDetailConversation::clearSelection() {
    selected_.clear();
    renderSelection();
}

void TaskDetailConversation::refitRows() {
    for (int row = 0; row < messages_->count(); ++row) {
        QListWidgetItem* item = messages_->item(row);
        QWidget* rowWidget = messages_->itemWidget(item);
        if (rowWidget == nullptr) continue;
        // Cached size hints of the nested layouts predate the new picture.
        for (QLayout* layout : rowWidget->findChildren<QLayout*>()) layout->invalidate();
        item->setSizeHint(rowWidget->sizeHint());
    }
}

TaskCommentBubble* TaskDetailConversation::bubbleAt(int row) const {
    QWidget* rowWidget = messages_->itemWidget(messages_->item(row));
    return rowWidget == nullptr ? nullptr : rowWidget->findChild<TaskCommentBubble*>();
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
    const QStringList ids = selected_;
    if (ids.isEmpty() || !actions_.deleteComments) co_return;
    auto asking = design::NuvraConfirmationDialog::show(
        this, t(QStringLiteral("taskDetailDeleteSelected")), t(QStringLiteral("taskDetailDeleteConfirm")),
        t(QStringLiteral("taskDetailDeleteSelected")), t(QStringLiteral("taskHubCancel")),
        {.icon = QStringLiteral("delete"), .isDanger = true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    if (!self || confirmed != true) co_return;
    try {
        auto deleting = actions_.deleteComments(ids);
        co_await std::move(deleting);
        if (self) clearSelection();
    } catch (const std::exception& error) {
        if (!self) co_return;
        lastFailure_ = actionFailureText(error);
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, lastFailure_);
    }
}

void TaskDetailConversation::onBubbleTapped(TaskCommentBubble* bubble) {
    if (!selected_.isEmpty()) {
        toggleCommentSelection(bubble->commentUuid(), bubble->isOwn());
        return;
    }
    if (TaskImagePreview* preview = bubble->imagePreview()) {
        if (preview->state() == TaskImageBytesCache::State::ready) {
            TaskImageViewer::show(this, preview->image(), preview->attachment());
        }
    } else if (const auto& card = bubble->fileCard(); card && card->kind != rules::FileCardKind::removedCard) {
        fireAndForget(design::NuvraAttachmentListViewer::downloadAttachment(this, card->attachment->toViewerJson()),
                      QStringLiteral("download a conversation file"));
    } else if (card) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, t(QStringLiteral("taskDetailFileRemoved")));
    } else if (const auto& location = bubble->location()) {
        const QString address = PlatformMapLauncher::searchUrl(location->latitude + QLatin1Char(',') + location->longitude);
        if (address.isEmpty() || !PlatformMapLauncher::openMapUrl(address)) {
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, t(QStringLiteral("taskDetailActionFailed")));
        }
    }
}

void TaskDetailConversation::openLink(const QString& address) {
    if (!rules::isOpenableLink(address)) return;
    const auto opener = PlatformFileEnvironment::current().opener;
    if (!opener || !opener->openUrl(QUrl(address, QUrl::StrictMode))) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, t(QStringLiteral("taskDetailActionFailed")));
    }
}

QCoro::Task<> TaskDetailConversation::shareLocation() {
    QPointer<TaskDetailConversation> self(this);
    if (busy_ || sharingLocation_ || !actions_.addLocationComment) co_return;
    sharingLocation_ = true;
    renderComposer();
    try {
        const std::shared_ptr<LocationProvider> provider = LocationProvider::current();
        auto locating = provider->currentPosition(kLocationTimeLimit);
        const GeoPosition here = co_await std::move(locating);
        if (!self) co_return;
        auto posting = actions_.addLocationComment(here.latitude, here.longitude);
        co_await std::move(posting);
        if (self) scrollToBottom();
    } catch (const std::exception&) {
        // The reason (switched off, refused, too slow, a failed post) is not shown.
        if (self) {
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning,
                                        t(QStringLiteral("taskDetailLocationUnavailable")));
        }
    }
    if (!self) co_return;
    sharingLocation_ = false;
    renderComposer();
}

void TaskDetailConversation::insertPastedText(const QString& text) {
    QTextCursor cursor = commentField_->textCursor();
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    commentField_->setTextCursor(cursor);
}

void TaskDetailConversation::setTask(const PlatformTaskModel& task, bool busy) {
    busy_ = busy;
    const int scrollValue = messages_->verticalScrollBar()->value();
    messages_->clear();
    QStringList shown;
    const int bubbleWidth = std::max(90, static_cast<int>(window()->width() * 0.78));
    for (const TaskCommentModel& comment : task.comments) {
        if (comment.isDeleted) continue;
        shown << comment.uuid;
        const bool own = rules::isOwnComment(comment, myUserId_);
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(16, 4, 16, 4);
        auto* bubble = new TaskCommentBubble(comment, own, task.attachments, images_, row);
        bubble->fitWidth(bubbleWidth);
        if (own) rowLayout->addStretch(1);
        rowLayout->addWidget(bubble);
        if (!own) rowLayout->addStretch(1);
        connect(bubble, &TaskCommentBubble::tapped, this, [this, bubble] { onBubbleTapped(bubble); });
        connect(bubble, &TaskCommentBubble::held, this,
                [this, bubble] { selectComment(bubble->commentUuid(), bubble->isOwn()); });
        connect(bubble, &TaskCommentBubble::linkActivated, this, &TaskDetailConversation::openLink);
        auto* item = new QListWidgetItem(messages_);
        item->setData(Qt::UserRole, comment.uuid);
        item->setSizeHint(row->sizeHint());
        messages_->setItemWidget(item, row);
    }
    // Comments a refresh removed leave the selection.
    selected_.erase(
        std::remove_if(selected_.begin(), selected_.end(), [&shown](const QString& uuid) { return !shown.contains(uuid); }),
        selected_.end());
    messages_->setVisible(!shown.isEmpty());
    emptyCard_->setVisible(shown.isEmpty());
    messages_->verticalScrollBar()->setValue(scrollValue);
    if (shownComments_ && *shownComments_ != task.comments.size()) scrollPending_ = true;
    shownComments_ = task.comments.size();
    if (scrollPending_ && isVisible()) QTimer::singleShot(0, this, &TaskDetailConversation::scrollToBottom);
    commentField_->setEnabled(!busy);
    renderSelection();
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
