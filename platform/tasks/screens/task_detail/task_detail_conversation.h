#pragma once

#include "platform/common/clock.h"
#include "platform/design_system/components/files/file_drop_bridge.h"
#include "platform/design_system/design_forward.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/voice/task_voice_media.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QModelIndex;

namespace nuvra {

class TaskCommentListModel;
class TaskCommentListView;
class TaskImageBytesCache;
class TaskComposerField;
class TaskRecordingBar;

// What the conversation asks its page to do. The calls that pass failures
// on throw them back to the tab.
struct TaskConversationActions {
    std::function<QCoro::Task<>()> addComment;
    std::function<QCoro::Task<>()> addFileComment;
    std::function<QCoro::Task<>(QStringList)> deleteComments;
    std::function<QCoro::Task<>(std::vector<design::DroppedFile>)> addDroppedFileComments;
    std::function<QCoro::Task<>(double, double)> addLocationComment;
    std::function<QCoro::Task<QByteArray>(QString)> downloadAttachmentBytes;
    // Uploads the audio and posts its voice token with the whole seconds.
    std::function<QCoro::Task<>(QByteArray, int)> addVoiceComment;
};

// The conversation tab: a painted bubble per comment and, under them, the composer
// (bound to the page's comment field so a typed message outlives the tab) or,
// while own comments are selected, the selection bar.
class TaskDetailConversation : public QWidget {
    Q_OBJECT
public:
    // `clock` drives the recording counter and the playback progress.
    TaskDetailConversation(TaskComposerField* commentField, TaskConversationActions actions, std::optional<QString> currentUserId,
                           Clock& clock, QWidget* parent = nullptr);
    // Ends this tab's recording and playback.
    ~TaskDetailConversation() override;

    void setTask(const PlatformTaskModel& task, bool busy);

    bool hasText() const { return hasText_; }
    // Composer changes that flipped the has-text flag.
    int composerRebuilds() const { return composerRebuilds_; }
    // Replaces the selection with `text`, or appends it; the caret follows it.
    void insertPastedText(const QString& text);
    void scrollToBottom();

    TaskCommentListView* messages() const { return messages_; }
    TaskCommentListModel* commentModel() const { return model_; }
    QLabel* emptyCard() const { return emptyCard_; }
    QWidget* selectionBar() const { return selectionBar_; }
    QWidget* composer() const { return composer_; }
    design::NuvraButton* deleteSelectedButton() const { return delete_; }
    design::NuvraButton* cancelSelectionButton() const { return cancelSelection_; }
    const QStringList& selectedCommentUuids() const { return selected_; }
    // Long press: selects an own comment; a tap toggles in selection mode.
    void selectComment(const QString& uuid, bool own);
    void toggleCommentSelection(const QString& uuid, bool own);
    void clearSelection();
    design::NuvraButton* sendButton() const { return send_; }
    design::NuvraButton* attachButton() const { return attach_; }
    // Entries "file" and "location", in that order.
    QMenu* attachMenu() const { return attachMenu_; }
    bool isSharingLocation() const { return sharingLocation_; }
    design::NuvraFileDropZone* dropZone() const { return dropZone_; }
    QString lastFailure() const { return lastFailure_; }
    TaskImageBytesCache* imageBytes() const { return images_; }

    design::NuvraButton* microphoneButton() const { return microphone_; }
    TaskRecordingBar* recordingBar() const { return recordingBar_; }
    design::NuvraButton* cancelRecordingButton() const;
    design::NuvraButton* sendRecordingButton() const;
    QLabel* recordingTime() const;
    bool isRecording() const { return recording_; }
    // A voice note whose sending failed is kept until sent again or discarded.
    bool holdsUnsentVoiceNote() const { return unsentVoice_.has_value(); }
    // "uploading", the uuid of the comment whose note loads, or empty.
    const QString& pendingVoiceAction() const { return pendingVoice_; }
    const QString& playingCommentUuid() const { return playingUuid_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onTextChanged();
    void submitComment();
    QCoro::Task<> shareLocation();
    void renderComposer();
    QCoro::Task<> run(std::function<QCoro::Task<>()> call);
    QCoro::Task<> deleteSelected();
    void renderSelection();
    void onBubbleTapped(const QModelIndex& index);
    void openLink(const QString& address);
    QCoro::Task<> startRecording();
    QCoro::Task<> cancelRecording();
    QCoro::Task<> sendVoiceRecording();
    QCoro::Task<> postVoiceNote(QByteArray bytes, int seconds);
    QCoro::Task<> togglePlayback(QString commentUuid, QString body);
    void resetRecording();
    void armRecordingTimer();
    void armPlaybackTimer();
    void endPlayback();
    void cancelTimer(std::optional<Clock::CallId>& timer);
    void renderRecording();
    void renderVoicePlayers();
    void showFailure(const QString& text);

    TaskComposerField* commentField_;
    TaskConversationActions actions_;
    TaskCommentListView* messages_;
    TaskCommentListModel* model_;
    design::NuvraFileDropZone* dropZone_;
    design::NuvraButton* send_;
    design::NuvraButton* attach_;
    QMenu* attachMenu_;
    design::NuvraButton* delete_;
    design::NuvraButton* cancelSelection_;
    QLabel* emptyCard_;
    QWidget* composer_;
    QWidget* selectionBar_;
    QLabel* selectedCount_;
    TaskImageBytesCache* images_;
    Clock& clock_;
    TaskVoiceMedia voiceMedia_;
    design::NuvraButton* microphone_;
    TaskRecordingBar* recordingBar_;
    std::vector<TaskAttachmentModel> attachments_;
    bool recording_ = false;
    int recordingSeconds_ = 0;
    qint64 recordingStartedMs_ = 0;
    std::optional<Clock::CallId> recordingTimer_;
    struct UnsentVoice {
        QByteArray bytes;
        int seconds = 1;
    };
    std::optional<UnsentVoice> unsentVoice_;
    QString pendingVoice_;
    QString playingUuid_;
    double playbackProgress_ = 0;
    int playbackSeconds_ = 1;
    std::optional<Clock::CallId> playbackTimer_;
    QString myUserId_;
    QStringList selected_;  // in the order of selection
    bool hasText_ = false;
    bool busy_ = false;
    bool sharingLocation_ = false;
    bool scrollPending_ = true;
    int composerRebuilds_ = 0;
    std::optional<std::size_t> shownComments_;
    QString lastFailure_;
};

}  // namespace nuvra
