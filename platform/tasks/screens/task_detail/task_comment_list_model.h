#pragma once

#include "platform/design_system/support/row_list_model.h"
#include "platform/tasks/screens/task_detail/task_comment_row.h"
#include "platform/tasks/screens/task_detail/task_image_bytes_cache.h"

#include <QHash>
#include <QImage>
#include <QStringList>

#include <vector>

namespace nuvra {

// The shown comments of the conversation, with what the list paints beside
// them: the selection, the voice player's state and the decoded pictures.
class TaskCommentListModel : public design::RowListModel<TaskCommentRow> {
    Q_OBJECT
public:
    enum Role {
        UuidRole = Qt::UserRole + 1,
        OwnRole,
        SenderRole,
        KindRole,
        LinksRole,  // the text's openable addresses, in order
        SelectedRole,
        VoicePlayingRole,
        VoiceProgressRole,
        VoiceTimeRole,
        VoiceLoadingRole,
        VoiceTapsEnabledRole,
        ImageStateRole,  // a TaskImageBytesCache::State as int
    };

    // Picture rows ask `images` for their bytes as they arrive.
    explicit TaskCommentListModel(TaskImageBytesCache* images, QObject* parent = nullptr);

    // The rows, then their pictures asked for.
    void setRows(std::vector<TaskCommentRow> rows);
    QModelIndex indexOf(const QString& uuid) const;

    void setSelection(const QStringList& uuids);
    // `pendingUuid`: the note whose bytes load; any pending voice action
    // (also an upload) disables the players.
    void setVoiceState(const QString& playingUuid, double progress, const QString& pendingUuid, bool anyPending);
    bool isPlaying(int row) const { return rowAt(row).uuid == playingUuid_ && !playingUuid_.isEmpty(); }
    double progress(int row) const { return isPlaying(row) ? progress_ : 0; }
    bool isVoiceLoading(int row) const { return rowAt(row).uuid == pendingUuid_ && !pendingUuid_.isEmpty(); }
    bool voiceTapsEnabled() const { return !anyVoicePending_; }
    QString voiceTime(int row) const;

    TaskImageBytesCache::State imageState(int row) const;
    // The decoded picture of a ready row; null otherwise.
    QImage image(int row) const;

    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // A picture arrived or failed: the row's height changes.
    void imageSettled(const QModelIndex& index);

private:
    void onImageFinished(const QString& fileUuid);
    void requestImages();

    TaskImageBytesCache* images_;
    QStringList selected_;
    QString playingUuid_;
    double progress_ = 0;
    QString pendingUuid_;
    bool anyVoicePending_ = false;
    QHash<QString, QImage> decoded_;  // by file uuid; null when the bytes are no picture
};

}  // namespace nuvra
