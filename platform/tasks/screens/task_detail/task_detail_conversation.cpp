/*
 * Lets a person read a task's comments and add text, files, a location or voice notes to them.
 * setTask turns the task into rows for the list and keeps its attachments for voice playback,
 * while user input goes out through the callbacks in actions_. Widgets are not changed piecemeal:
 * methods alter shared state such as busy_, selected_, recording_ and pendingVoice_, then call a
 * render method that derives visibility and press handlers from it. renderSelection calls
 * renderRecording, which calls renderComposer, so a change must enter that chain high enough to
 * reach what it affects. Asynchronous work runs in coroutines that hold a QPointer to the tab,
 * because the tab can be destroyed while they are suspended.
 */
#include "platform/tasks/screens/task_detail/task_detail_conversation.h"

#include "platform/common/async.h"
#include "platform/common/external_opener.h"
#include "platform/common/positioning/location_provider.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/external/platform_file_environment.h"
#include "platform/services/platform_map_launcher.h"
#include "platform/tasks/screens/task_detail/task_comment_delegate.h"
#include "platform/tasks/screens/task_detail/task_comment_list_model.h"
#include "platform/tasks/screens/task_detail/task_comment_list_view.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_image_bytes_cache.h"
#include "platform/tasks/screens/task_detail/task_image_viewer.h"
#include "platform/tasks/screens/task_detail/task_recording_bar.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using namespace task_detail_text;
namespace rules = task_conversation;

namespace {

// Sets no press handler; for the buttons with a handler, renderComposer supplies it from the
// current state.
design::NuvraButton* iconButton(const QString& icon, const QString& tooltip, design::NuvraButtonVariant variant,
                                QWidget* parent) {
    return new design::NuvraButton({.variant = variant, .icon = icon, .tooltip = tooltip, .isIconOnly = true}, parent);
}

// Gives an empty std::function when the condition is false, so a render method can state a handler
// and its condition in one expression.
std::function<void()> when(bool enabled, std::function<void()> action) {
    return enabled ? std::move(action) : std::function<void()>();
}

// Passed to currentPosition as its limit; an exception from there ends in the same snack bar as a
// failed post.
constexpr std::chrono::seconds kLocationTimeLimit{20};
constexpr std::chrono::seconds kRecordingTick{1};
// armPlaybackTimer adds 0.1 second of progress per tick, so this value and that literal must
// change together.
constexpr std::chrono::milliseconds kPlaybackTick{100};
// pendingVoice_ holds either this marker or a comment uuid. Comparing with it tells an upload from
// a note that is loading, while a plain isEmpty() test covers both.
const QString kUploading = QStringLiteral("uploading");

}  // namespace

// The clock is kept by reference and the destructor still cancels timers on it, so it must outlive
// the tab. A missing user id becomes an empty string, which setTask passes to the ownership check.
TaskDetailConversation::TaskDetailConversation(TaskComposerField* commentField, TaskConversationActions actions,
                                               std::optional<QString> currentUserId, Clock& clock, QWidget* parent)
    : QWidget(parent),
      commentField_(commentField),
      actions_(std::move(actions)),
      clock_(clock),
      myUserId_(currentUserId.value_or(QString())) {
    setObjectName(QStringLiteral("task_detail_conversation"));
    // The order matters: the cache takes its download callback from actions_, the model needs the
    // cache, and the list view needs the model.
    images_ = new TaskImageBytesCache(actions_.downloadAttachmentBytes, this);
    model_ = new TaskCommentListModel(images_, this);
    auto* layout = new QVBoxLayout(this);

    auto* area = new QWidget;
    auto* areaLayout = design::flushColumn(area);
    messages_ = new TaskCommentListView;
    messages_->setModel(model_);
    // A row's height can depend on its image, so the cached size is dropped once the image has
    // settled.
    connect(model_, &TaskCommentListModel::imageSettled, messages_->bubbles(), &TaskCommentDelegate::forgetSize);
    connect(messages_, &TaskCommentListView::tapped, this, &TaskDetailConversation::onBubbleTapped);
    connect(messages_, &TaskCommentListView::held, this, [this](const QModelIndex& index) {
        selectComment(index.data(TaskCommentListModel::UuidRole).toString(), index.data(TaskCommentListModel::OwnRole).toBool());
    });
    connect(messages_, &TaskCommentListView::linkActivated, this, &TaskDetailConversation::openLink);
    connect(messages_, &TaskCommentListView::voicePressed, this, [this](const QModelIndex& index) {
        // The row is a reference into the model, which setTask may refill during a download.
        // togglePlayback takes its strings by value, so its copies survive that.
        const TaskCommentRow& row = model_->rowAt(index.row());
        fireAndForget(togglePlayback(row.uuid, row.body), QStringLiteral("play a voice note"));
    });
    areaLayout->addWidget(messages_, 1);
    emptyCard_ = new QLabel(t(QStringLiteral("taskDetailNoComments")));
    emptyCard_->setObjectName(QStringLiteral("task_conversation_empty"));
    emptyCard_->setAlignment(Qt::AlignCenter);
    areaLayout->addWidget(emptyCard_, 1);

    composer_ = new QWidget(area);
    composer_->setObjectName(QStringLiteral("task_conversation_composer"));
    auto* composer = design::flushRow(composer_);
    // composer_ becomes the Qt parent and would delete the field along with itself, so a page that
    // wants to keep the typed text must reparent the field before this tab goes. Reparenting also
    // hides a widget, hence the show() below.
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
    microphone_ = iconButton(QStringLiteral("mic"), t(QStringLiteral("taskDetailHoldToRecord")),
                             design::NuvraButtonVariant::secondary, composer_);
    microphone_->setObjectName(QStringLiteral("btn_task_conversation_microphone"));
    composer->addWidget(attach_, 0, Qt::AlignBottom);
    composer->addWidget(microphone_, 0, Qt::AlignBottom);
    composer->addWidget(send_, 0, Qt::AlignBottom);
    areaLayout->addWidget(composer_);

    recordingBar_ = new TaskRecordingBar(area);
    areaLayout->addWidget(recordingBar_);

    selectionBar_ = new QWidget(area);
    selectionBar_->setObjectName(QStringLiteral("task_conversation_selection_bar"));
    auto* bar = design::paddedRow(selectionBar_, QMargins(16, 8, 16, 8));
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
    // Dropped files have no button that could be switched off, so the busy check is made here. The
    // callback is copied into the closure, which run keeps in its own frame, so the call does not
    // depend on actions_ staying alive.
    drop.onFilesDropped = [this](const std::vector<design::DroppedFile>& files) {
        if (busy_ || files.empty() || !actions_.addDroppedFileComments) return;
        const auto call = actions_.addDroppedFileComments;
        fireAndForget(run([call, files] { return call(files); }), QStringLiteral("dropped file comments"));
    };
    drop.onPasteText = [this](const QString& text) { insertPastedText(text); };
    drop.onAttach = [this] {
        if (!busy_ && actions_.addFileComment) fireAndForget(run(actions_.addFileComment), QStringLiteral("file comment"));
    };
    drop.dropHint = t(QStringLiteral("taskDropFilesHere"));
    drop.pasteLabel = t(QStringLiteral("taskPasteFromClipboard"));
    drop.attachLabel = t(QStringLiteral("taskDetailAttachFile"));
    dropZone_ = new design::NuvraFileDropZone(area, drop, this);
    layout->addWidget(dropZone_, 1);

    // Start-up: the flag from the text already typed, then follow the field.
    hasText_ = !commentField_->toPlainText().trimmed().isEmpty();
    connect(commentField_, &QPlainTextEdit::textChanged, this, &TaskDetailConversation::onTextChanged);
    connect(commentField_, &TaskComposerField::submitted, this, &TaskDetailConversation::submitComment);
    // Nothing is known about the comments before the first setTask, so the "no comments" card must
    // not show yet.
    emptyCard_->hide();
    renderComposer();
    renderSelection();
}

// Renders only when the flag flips, not on each keystroke. From an empty field, "h" flips it to
// true and "hi" changes nothing; a field with only spaces counts as empty.
void TaskDetailConversation::onTextChanged() {
    const bool now = !commentField_->toPlainText().trimmed().isEmpty();
    if (now == hasText_) return;
    hasText_ = now;
    ++composerRebuilds_;
    renderComposer();
}

// Reached from the send button and from the field's own submit signal, so the conditions are
// checked again here. The callback takes no text: this tab neither hands the message over nor
// clears the field.
void TaskDetailConversation::submitComment() {
    if (!hasText_ || busy_ || !actions_.addComment) return;
    fireAndForget(run(actions_.addComment), QStringLiteral("comment"));
    scrollToBottom();
}

void TaskDetailConversation::renderComposer() {
    // A note that is loading or uploading blocks the composer just as a busy page does. The delete
    // button further down looks only at busy_ and the selection.
    const bool idle = !busy_ && pendingVoice_.isEmpty();
    send_->setParams(send_->params().copyWith(
        {.onPressed = when(idle && hasText_, [this] { submitComment(); }),
         .variant = hasText_ ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::secondary}));
    attach_->setParams(attach_->params().copyWith(
        {.onPressed = when(idle, [this] { attachMenu_->popup(attach_->mapToGlobal(QPoint(0, attach_->height()))); }),
         .isLoading = sharingLocation_}));
    // The menu can already be open when the state changes, so its entries are switched as well as
    // the button that opens it. A running location share does not disable them; shareLocation
    // turns a second request away itself.
    for (QAction* entry : attachMenu_->actions()) entry->setEnabled(idle);
    microphone_->setParams(microphone_->params().copyWith(
        {.onPressed = when(idle, [this] { fireAndForget(startRecording(), QStringLiteral("start a voice note")); })}));
    delete_->setParams(delete_->params().copyWith({.onPressed = when(!busy_ && !selected_.isEmpty(), [this] {
                                                       fireAndForget(deleteSelected(), QStringLiteral("delete comments"));
                                                   })}));
    cancelSelection_->setParams(cancelSelection_->params().copyWith({.onPressed = [this] { clearSelection(); }}));
}

// Hands the selection to the model and ends in renderRecording, which decides between the composer
// and the recording bar. Together they leave one of the three bars showing: selection, recording
// or composer.
void TaskDetailConversation::renderSelection() {
    model_->setSelection(selected_);
    const bool selecting = !selected_.isEmpty();
    selectedCount_->setText(QString::number(selected_.size()));
    selectionBar_->setVisible(selecting);
    renderRecording();
}

// Starts or extends a selection but does not remove from it, so holding a selected comment again
// has no effect. Comments of other people are ignored.
void TaskDetailConversation::selectComment(const QString& uuid, bool own) {
    if (!own || selected_.contains(uuid)) return;
    selected_ << uuid;
    renderSelection();
}

// Works only once something is selected. Holding A gives [A], tapping B gives [A, B], tapping A
// gives [B], and tapping B empties the list, which ends selection mode.
void TaskDetailConversation::toggleCommentSelection(const QString& uuid, bool own) {
    if (selected_.isEmpty() || !own) return;
    if (!selected_.removeOne(uuid)) selected_ << uuid;
    renderSelection();
}

void TaskDetailConversation::clearSelection() {
    selected_.clear();
    renderSelection();
}

// Common wrapper for the callbacks that post a comment: success scrolls to the end, an exception
// becomes a snack bar and lastFailure_. The function is taken by value so that the closure lives
// in the coroutine frame until its task finishes. After the await, members may be touched only if
// self is still set.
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
    // A copy, because a refresh or a tap can change selected_ while the dialog is open; what gets
    // deleted is what was selected when the question was asked.
    const QStringList ids = selected_;
    if (ids.isEmpty() || !actions_.deleteComments) co_return;
    auto asking = design::NuvraConfirmationDialog::show(
        this, t(QStringLiteral("taskDetailDeleteSelected")), t(QStringLiteral("taskDetailDeleteConfirm")),
        t(QStringLiteral("taskDetailDeleteSelected")), t(QStringLiteral("taskHubCancel")),
        {.icon = QStringLiteral("delete"), .isDanger = true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    // The answer is optional, and both false and no answer stop here.
    if (!self || confirmed != true) co_return;
    try {
        auto deleting = actions_.deleteComments(ids);
        co_await std::move(deleting);
        // The selection is cleared only after success, so a failed delete can be repeated without
        // selecting the comments again.
        if (self) clearSelection();
    } catch (const std::exception& error) {
        if (!self) co_return;
        lastFailure_ = actionFailureText(error);
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, lastFailure_);
    }
}

// Selection mode comes first: while it is on, a tap only toggles and opens nothing. Otherwise the
// row's content decides, and a row with neither a file card nor a location does nothing.
void TaskDetailConversation::onBubbleTapped(const QModelIndex& index) {
    const TaskCommentRow& row = model_->rowAt(index.row());
    if (!selected_.isEmpty()) {
        toggleCommentSelection(row.uuid, row.own);
        return;
    }
    if (row.kind == TaskCommentRow::Kind::image) {
        // An image that is not ready ignores the tap. The viewer call dereferences both fileCard
        // and its attachment, so a row of kind image must carry both.
        if (model_->imageState(index.row()) == TaskImageBytesCache::State::ready) {
            TaskImageViewer::show(this, model_->image(index.row()), *row.fileCard->attachment);
        }
    } else if (const auto& card = row.fileCard; card && card->kind != rules::FileCardKind::removedCard) {
        fireAndForget(design::NuvraAttachmentListViewer::downloadAttachment(this, card->attachment->toViewerJson()),
                      QStringLiteral("download a conversation file"));
    } else if (card) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, t(QStringLiteral("taskDetailFileRemoved")));
    } else if (const auto& location = row.location) {
        // The coordinates are strings and are joined as they are: "52.1" and "4.3" give
        // "52.1,4.3". An empty address is reported in the same way as a map that would not open.
        const QString address = PlatformMapLauncher::searchUrl(location->latitude + QLatin1Char(',') + location->longitude);
        if (address.isEmpty() || !PlatformMapLauncher::openMapUrl(address)) {
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, t(QStringLiteral("taskDetailActionFailed")));
        }
    }
}

void TaskDetailConversation::openLink(const QString& address) {
    // An address that the rules reject is dropped silently; the error below is for links that
    // passed but could not be opened. StrictMode makes QUrl refuse a malformed address where the
    // tolerant mode would try to repair it.
    if (!rules::isOpenableLink(address)) return;
    const auto opener = PlatformFileEnvironment::current().opener;
    if (!opener || !opener->openUrl(QUrl(address, QUrl::StrictMode))) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, t(QStringLiteral("taskDetailActionFailed")));
    }
}

QCoro::Task<> TaskDetailConversation::shareLocation() {
    QPointer<TaskDetailConversation> self(this);
    if (busy_ || sharingLocation_ || !actions_.addLocationComment) co_return;
    // Set before the first await, so that a second request returns at the check above. The attach
    // button shows it as loading.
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
    // Success and failure both come through here, so the loading state ends either way.
    if (!self) co_return;
    sharingLocation_ = false;
    renderComposer();
}

void TaskDetailConversation::insertPastedText(const QString& text) {
    // textCursor() returns a copy, so the edited cursor has to be set back for the caret to end up
    // after the new text. Without a selection the text goes to the end of the field, wherever the
    // caret was.
    QTextCursor cursor = commentField_->textCursor();
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    commentField_->setTextCursor(cursor);
}

// Replaces the shown rows with those of the given task. The scroll position is read before the
// rows change and restored after a forced layout, so a refresh does not move the reader.
void TaskDetailConversation::setTask(const PlatformTaskModel& task, bool busy) {
    busy_ = busy;
    // togglePlayback looks up a note's audio here, so this list has to match the comments on
    // screen.
    attachments_ = task.attachments;
    const int scrollValue = messages_->verticalScrollBar()->value();
    QStringList shown;
    std::vector<TaskCommentRow> rows;
    rows.reserve(task.comments.size());
    for (const TaskCommentModel& comment : task.comments) {
        if (comment.isDeleted) continue;
        shown << comment.uuid;
        rows.push_back(makeCommentRow(comment, rules::isOwnComment(comment, myUserId_), task.attachments));
    }
    messages_->bubbles()->forgetSizes();
    model_->setRows(std::move(rows));
    // Comments a refresh removed leave the selection.
    selected_.erase(
        std::remove_if(selected_.begin(), selected_.end(), [&shown](const QString& uuid) { return !shown.contains(uuid); }),
        selected_.end());
    // Depends on the rows that remain after filtering, so a task with only deleted comments shows
    // the empty card.
    messages_->setVisible(!shown.isEmpty());
    emptyCard_->setVisible(shown.isEmpty());
    // Laid out now, so the old place is still in range.
    messages_->doItemsLayout();
    messages_->verticalScrollBar()->setValue(scrollValue);
    // The count includes comments flagged as deleted. Going from 5 to 6 scrolls to the end, while
    // flagging one of 5 keeps the count at 5 and the reader's place. On the first call there is no
    // earlier count, but scrollPending_ starts out true.
    if (shownComments_ && *shownComments_ != task.comments.size()) scrollPending_ = true;
    shownComments_ = task.comments.size();
    // The zero timer lets pending layout work run before the end is measured. A hidden tab keeps
    // scrollPending_ set, and showEvent picks it up.
    if (scrollPending_ && isVisible()) QTimer::singleShot(0, this, &TaskDetailConversation::scrollToBottom);
    commentField_->setEnabled(!busy);
    auto drop = dropZone_->params();
    drop.enabled = !busy;
    dropZone_->setParams(std::move(drop));
    // Must follow the pruning of selected_ above; this call also carries the new busy_ value down
    // to the composer and the recording bar.
    renderSelection();
    renderVoicePlayers();
}

void TaskDetailConversation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (scrollPending_) QTimer::singleShot(0, this, &TaskDetailConversation::scrollToBottom);
}

// The end value is read once, when the animation starts, so rows laid out later are not followed.
// The animation deletes itself when it stops.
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

TaskDetailConversation::~TaskDetailConversation() {
    // Leaving the tab ends what it recorded and played, without waiting.
    cancelTimer(recordingTimer_);
    cancelTimer(playbackTimer_);
    if (recording_) fireAndForget(voiceMedia_.cancelRecording(), QStringLiteral("cancel a voice note"));
    // pendingVoice_ is tested too because playingUuid_ is set only after play has returned, so a
    // note that is still starting would otherwise be missed.
    if (!playingUuid_.isEmpty() || !pendingVoice_.isEmpty()) {
        fireAndForget(voiceMedia_.stopPlayback(), QStringLiteral("stop a voice note"));
    }
}

design::NuvraButton* TaskDetailConversation::cancelRecordingButton() const { return recordingBar_->cancelButton(); }
design::NuvraButton* TaskDetailConversation::sendRecordingButton() const { return recordingBar_->sendButton(); }
QLabel* TaskDetailConversation::recordingTime() const { return recordingBar_->time(); }

void TaskDetailConversation::showFailure(const QString& text) {
    lastFailure_ = text;
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, text);
}

// Also forgets the id, so a call that was cancelled is not cancelled a second time.
void TaskDetailConversation::cancelTimer(std::optional<Clock::CallId>& timer) {
    if (timer) clock_.cancelCall(*timer);
    timer.reset();
}

void TaskDetailConversation::renderRecording() {
    const bool selecting = !selected_.isEmpty();
    // An unsent note keeps the bar up after recording has ended, with its own length in place of
    // the counter. A selection hides the bar without stopping the recording.
    const bool barShown = recording_ || unsentVoice_.has_value();
    composer_->setVisible(!selecting && !barShown);
    recordingBar_->setVisible(!selecting && barShown);
    recordingBar_->showState(recording_, unsentVoice_ ? unsentVoice_->seconds : recordingSeconds_,
                             t(unsentVoice_ ? QStringLiteral("taskDetailVoiceNotSent") : QStringLiteral("taskDetailRecording")));
    // The bar is visible in this state while stopRecording is awaited, since recording_ is still
    // true then. Cancel and send are both withheld until that is settled.
    const bool uploading = pendingVoice_ == kUploading;
    recordingBar_->setActions(
        when(!uploading, [this] { fireAndForget(cancelRecording(), QStringLiteral("cancel a voice note")); }),
        when(!busy_ && !uploading, [this] { fireAndForget(sendVoiceRecording(), QStringLiteral("send a voice note")); }),
        uploading);
    renderComposer();
}

void TaskDetailConversation::renderVoicePlayers() {
    model_->setVoiceState(playingUuid_, playbackProgress_, pendingVoice_, !pendingVoice_.isEmpty());
}

QCoro::Task<> TaskDetailConversation::startRecording() {
    QPointer<TaskDetailConversation> self(this);
    // There is one slot for an unsent note, so it must be sent or discarded before a new recording
    // can start.
    if (recording_ || unsentVoice_ || !pendingVoice_.isEmpty()) co_return;
    try {
        auto starting = voiceMedia_.startRecording();
        co_await std::move(starting);
    } catch (const std::exception& error) {
        if (self) showFailure(actionFailureText(error));
        co_return;
    }
    // The tab went away while the recorder was starting. Its destructor saw recording_ still false
    // and cancelled nothing, so that is done here, through a local object because voiceMedia_ is
    // gone with the tab.
    if (!self) {
        TaskVoiceMedia media;
        auto cancelling = media.cancelRecording();
        co_await std::move(cancelling);
        co_return;
    }
    recording_ = true;
    recordingSeconds_ = 0;
    recordingStartedMs_ = clock_.monotonicMs();
    armRecordingTimer();
    renderRecording();
}

// A one-shot call that arms itself again after each second, so late firings add up. The count is
// for display only; the length that gets sent comes from recordingStartedMs_.
void TaskDetailConversation::armRecordingTimer() {
    cancelTimer(recordingTimer_);
    recordingTimer_ = clock_.callAfter(kRecordingTick, this, [this] {
        // This call has already fired, so its id is dropped before anything can try to cancel it.
        recordingTimer_.reset();
        if (!recording_) return;
        ++recordingSeconds_;
        recordingBar_->setSeconds(recordingSeconds_);
        armRecordingTimer();
    });
}

void TaskDetailConversation::resetRecording() {
    cancelTimer(recordingTimer_);
    recording_ = false;
    recordingSeconds_ = 0;
}

QCoro::Task<> TaskDetailConversation::cancelRecording() {
    QPointer<TaskDetailConversation> self(this);
    // An unsent note has already been stopped, so discarding it only drops the bytes.
    if (unsentVoice_) {
        unsentVoice_.reset();
        renderRecording();
        co_return;
    }
    // Freezes the counter at once, while recording_ stays true and the bar stays up until the
    // recorder has finished cancelling.
    cancelTimer(recordingTimer_);
    auto cancelling = voiceMedia_.cancelRecording();
    co_await std::move(cancelling);
    if (!self) co_return;
    resetRecording();
    renderRecording();
}

// Serves two cases: sending a failed note again, and stopping a running recording to send it for
// the first time.
QCoro::Task<> TaskDetailConversation::sendVoiceRecording() {
    QPointer<TaskDetailConversation> self(this);
    if (busy_ || pendingVoice_ == kUploading) co_return;
    if (unsentVoice_) {
        // Copied out because postVoiceNote empties unsentVoice_ before it uploads.
        const UnsentVoice again = *unsentVoice_;
        auto posting = postVoiceNote(again.bytes, again.seconds);
        co_await std::move(posting);
        co_return;
    }
    if (!recording_) co_return;
    // Measured from the start, not read off the counter on the bar.
    const int seconds = rules::clampVoiceDuration(clock_.monotonicMs() - recordingStartedMs_);
    // The length is already fixed at this point, so time spent stopping the recorder does not
    // count. Setting pendingVoice_ before the await makes a second press return at the top.
    cancelTimer(recordingTimer_);
    pendingVoice_ = kUploading;
    renderRecording();
    QByteArray bytes;
    bool stopped = true;
    try {
        auto stopping = voiceMedia_.stopRecording();
        bytes = co_await std::move(stopping);
    } catch (const std::exception&) {
        stopped = false;
    }
    // C++ does not allow co_await inside a catch block, so the handler only sets a flag and the
    // cancelling happens here. A local TaskVoiceMedia is used because the tab may be gone by now.
    if (!stopped) {
        TaskVoiceMedia media;
        auto cancelling = media.cancelRecording();
        co_await std::move(cancelling);
        if (!self) co_return;
        resetRecording();
        pendingVoice_.clear();
        renderRecording();
        renderVoicePlayers();
        showFailure(t(QStringLiteral("taskDetailActionFailed")));
        co_return;
    }
    if (!self) co_return;
    // Clears recording_ before posting, so the render in postVoiceNote puts the composer back in
    // place of the bar.
    resetRecording();
    auto posting = postVoiceNote(std::move(bytes), seconds);
    co_await std::move(posting);
}

// Takes the audio by value because it must outlive the upload: on failure the same bytes and
// length go into unsentVoice_ for another try.
QCoro::Task<> TaskDetailConversation::postVoiceNote(QByteArray bytes, int seconds) {
    QPointer<TaskDetailConversation> self(this);
    pendingVoice_ = kUploading;
    unsentVoice_.reset();
    renderRecording();
    renderVoicePlayers();
    try {
        // Thrown inside the try so that a missing callback ends like a failed upload, with the
        // audio kept and a message shown.
        if (!actions_.addVoiceComment) throw std::runtime_error("Voice notes cannot be sent here.");
        auto posting = actions_.addVoiceComment(bytes, seconds);
        co_await std::move(posting);
    } catch (const std::exception& error) {
        if (!self) co_return;
        // The audio stays so the person can send it again or discard it.
        unsentVoice_ = UnsentVoice{bytes, seconds};
        showFailure(actionFailureText(error));
    }
    if (!self) co_return;
    // Reached after success and after failure. The render that follows shows the bar again if
    // unsentVoice_ was filled, and otherwise the composer with its buttons back in use.
    pendingVoice_.clear();
    renderRecording();
    renderVoicePlayers();
    scrollToBottom();
}

QCoro::Task<> TaskDetailConversation::togglePlayback(QString commentUuid, QString body) {
    QPointer<TaskDetailConversation> self(this);
    // One voice action at a time: nothing plays or stops while a note is loading or uploading.
    if (!pendingVoice_.isEmpty()) co_return;
    // The comment's text holds a token with the file uuid and the length; the uuid leads to the
    // attachment whose path is downloaded. A missing token, attachment or path is reported as a
    // failure.
    const auto voice = rules::readTokens(body).voice;
    const auto attachment = std::find_if(attachments_.begin(), attachments_.end(), [&voice](const TaskAttachmentModel& a) {
        return voice && a.fileUuid == voice->fileUuid;
    });
    if (!voice || attachment == attachments_.end() || attachment->downloadPath.isEmpty()) {
        showFailure(t(QStringLiteral("taskDetailActionFailed")));
        co_return;
    }
    // Pressing the note that is playing stops it. playingUuid_ is cleared only once the player has
    // stopped.
    if (playingUuid_ == commentUuid) {
        cancelTimer(playbackTimer_);
        auto stopping = voiceMedia_.stopPlayback();
        co_await std::move(stopping);
        if (!self) co_return;
        playingUuid_.clear();
        renderVoicePlayers();
        co_return;
    }
    cancelTimer(playbackTimer_);
    pendingVoice_ = commentUuid;
    renderComposer();
    renderVoicePlayers();
    // `attachment` points into attachments_, which setTask can replace during the download, so the
    // values needed later are copied before the first await.
    const QString path = attachment->downloadPath;
    const QString mimeType = attachment->mimeTypeSnapshot;
    try {
        // Voice bytes are fetched at every play, never cached.
        auto loading = actions_.downloadAttachmentBytes(path);
        const QByteArray bytes = co_await std::move(loading);
        if (!self) co_return;
        // The callback can arrive after the tab is gone or after another note has taken over, so
        // it checks both. One that comes before playingUuid_ is set below is ignored, and the
        // playback timer ends the note instead.
        auto playing = voiceMedia_.play(bytes, mimeType, [self, commentUuid] {
            if (self && self->playingUuid_ == commentUuid) self->endPlayback();
        });
        co_await std::move(playing);
        if (self) {
            // Set only after play has succeeded, so a note that fails to load is not marked as
            // playing.
            playingUuid_ = commentUuid;
            playbackProgress_ = 0;
            playbackSeconds_ = voice->seconds;
            armPlaybackTimer();
        }
    } catch (const std::exception&) {
        if (self) showFailure(t(QStringLiteral("taskDetailActionFailed")));
    }
    if (!self) co_return;
    pendingVoice_.clear();
    renderComposer();
    renderVoicePlayers();
}

void TaskDetailConversation::armPlaybackTimer() {
    cancelTimer(playbackTimer_);
    playbackTimer_ = clock_.callAfter(kPlaybackTick, this, [this] {
        playbackTimer_.reset();
        if (playingUuid_.isEmpty()) return;
        // Progress runs from 0 to 1. A note of 5 seconds gains 0.02 per tick and ends on tick 50.
        // The check below allows a tiny shortfall because ten additions of 0.1 give
        // 0.9999999999999999, which would cost a note of 1 second an extra tick.
        playbackProgress_ += 0.1 / playbackSeconds_;
        // The token's duration ends the note, whatever the audio's length.
        if (playbackProgress_ >= 1.0 - 1e-9) {
            // Clears playingUuid_ before the player is told to stop, so a finish callback caused
            // by the stop no longer matches and does nothing.
            endPlayback();
            fireAndForget(voiceMedia_.stopPlayback(), QStringLiteral("stop a voice note"));
            return;
        }
        renderVoicePlayers();
        armPlaybackTimer();
    });
}

void TaskDetailConversation::endPlayback() {
    cancelTimer(playbackTimer_);
    playingUuid_.clear();
    playbackProgress_ = 0;
    renderVoicePlayers();
}

}  // namespace nuvra
