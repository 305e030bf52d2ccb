/*
 * Holds the rows of the conversation and, beside them, the selection, the voice player's state and
 * the decoded pictures, which painting reads through roles or per-row accessors. New rows make it
 * ask the image cache for their pictures; when a request finishes, the bytes are decoded first and
 * the rows showing that file are signalled after. The selection and voice setters compare old
 * state with new, so rows whose look stays the same are left alone.
 */
#include "platform/tasks/screens/task_detail/task_comment_list_model.h"

namespace nuvra {

namespace rules = task_conversation;

namespace {

// Order and repeats are kept: an address written twice is listed twice.
QStringList openableLinks(const TaskCommentRow& row) {
    QStringList links;
    for (const rules::TextSpan& span : row.spans) {
        if (span.isLink && rules::isOpenableLink(span.text)) links << span.text;
    }
    return links;
}

}  // namespace

TaskCommentListModel::TaskCommentListModel(TaskImageBytesCache* images, QObject* parent) : RowListModel(parent), images_(images) {
    connect(images_, &TaskImageBytesCache::finished, this, &TaskCommentListModel::onImageFinished);
}

void TaskCommentListModel::setRows(std::vector<TaskCommentRow> rows) {
    // The rows must be in place first, because requestImages() walks them.
    RowListModel::setRows(std::move(rows));
    requestImages();
}

// Runs over the whole list each time, so it serves both new rows and finished requests. The
// decoded_ check keeps a file from being decoded again on later passes or when two rows share it.
void TaskCommentListModel::requestImages() {
    for (const TaskCommentRow& row : rows_) {
        if (row.kind != TaskCommentRow::Kind::image) continue;
        // An image row must carry a card with an attachment, as both are dereferenced here.
        const TaskAttachmentModel& file = *row.fileCard->attachment;
        const TaskImageBytesCache::Entry& entry = images_->request(file.fileUuid, file.downloadPath);
        if (entry.state == TaskImageBytesCache::State::ready && !decoded_.contains(file.fileUuid)) {
            // Bytes that hold no readable picture give a null image. It is stored as well, which
            // lets imageState() report failure and spares another attempt.
            decoded_.insert(file.fileUuid, QImage::fromData(entry.bytes));
        }
    }
}

void TaskCommentListModel::onImageFinished(const QString& fileUuid) {
    // Decode before signalling, so that a slot asking for the state or the image already finds the
    // result.
    requestImages();
    for (int row = 0; row < rowCount(); ++row) {
        const TaskCommentRow& shown = rowAt(row);
        // The loop goes on after a match, since several comments may show the same file.
        if (shown.kind == TaskCommentRow::Kind::image && shown.fileCard->attachment->fileUuid == fileUuid) {
            emit dataChanged(index(row), index(row));
            emit imageSettled(index(row));
        }
    }
}

QModelIndex TaskCommentListModel::indexOf(const QString& uuid) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (rowAt(row).uuid == uuid) return index(row);
    }
    return {};
}

void TaskCommentListModel::setSelection(const QStringList& uuids) {
    const QStringList before = selected_;
    selected_ = uuids;
    for (int row = 0; row < rowCount(); ++row) {
        const QString& uuid = rowAt(row).uuid;
        // Going from {a, b} to {b, c} signals a and c only; b stays selected and is not repainted.
        if (before.contains(uuid) != selected_.contains(uuid)) emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

void TaskCommentListModel::setVoiceState(const QString& playingUuid, double progress, const QString& pendingUuid,
                                         bool anyPending) {
    // Only the notes whose look changes repaint, unless every player's taps do.
    const bool everyNote = anyPending != anyVoicePending_;
    // Both the old and the new uuids are needed: the note that stops must lose its playing look as
    // the next one gains it. A note that plays on is listed too, so each progress update repaints
    // it.
    const QStringList touched{playingUuid_, pendingUuid_, playingUuid, pendingUuid};
    playingUuid_ = playingUuid;
    progress_ = progress;
    pendingUuid_ = pendingUuid;
    anyVoicePending_ = anyPending;
    for (int row = 0; row < rowCount(); ++row) {
        const TaskCommentRow& shown = rowAt(row);
        if (shown.kind == TaskCommentRow::Kind::voice && (everyNote || touched.contains(shown.uuid))) {
            emit dataChanged(index(row), index(row));
        }
    }
}

// A playing note shows the time left at the current progress, any other its full length.
QString TaskCommentListModel::voiceTime(int row) const {
    const int seconds = rowAt(row).voiceSeconds;
    return rules::formatDuration(isPlaying(row) ? rules::playbackSecondsLeft(seconds, progress_) : seconds);
}

TaskImageBytesCache::State TaskCommentListModel::imageState(int row) const {
    const TaskCommentRow& shown = rowAt(row);
    // Rows without a picture have no state of their own and answer failed.
    if (shown.kind != TaskCommentRow::Kind::image) return TaskImageBytesCache::State::failed;
    const QString& fileUuid = shown.fileCard->attachment->fileUuid;
    if (!decoded_.contains(fileUuid)) {
        return images_->request(fileUuid, shown.fileCard->attachment->downloadPath).state;
    }
    // Once a decoding result exists it decides instead of the cache: bytes may have arrived and
    // still be no picture.
    return decoded_.value(fileUuid).isNull() ? TaskImageBytesCache::State::failed : TaskImageBytesCache::State::ready;
}

QImage TaskCommentListModel::image(int row) const {
    const TaskCommentRow& shown = rowAt(row);
    return shown.kind == TaskCommentRow::Kind::image ? decoded_.value(shown.fileCard->attachment->fileUuid) : QImage();
}

QVariant TaskCommentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int row = index.row();
    const TaskCommentRow& shown = rowAt(row);
    switch (role) {
    case Qt::DisplayRole: return shown.shownText;
    case Qt::AccessibleTextRole:
        return shown.senderLabel.isEmpty() ? shown.shownText : shown.senderLabel + QStringLiteral(": ") + shown.shownText;
    case UuidRole: return shown.uuid;
    case OwnRole: return shown.own;
    case SenderRole: return shown.senderLabel;
    case KindRole: return static_cast<int>(shown.kind);
    case LinksRole: return openableLinks(shown);
    case SelectedRole: return selected_.contains(shown.uuid);
    case VoicePlayingRole: return isPlaying(row);
    case VoiceProgressRole: return progress(row);
    // Other kinds answer an invalid variant, not a formatted zero.
    case VoiceTimeRole: return shown.kind == TaskCommentRow::Kind::voice ? QVariant(voiceTime(row)) : QVariant();
    case VoiceLoadingRole: return isVoiceLoading(row);
    case VoiceTapsEnabledRole: return voiceTapsEnabled();
    case ImageStateRole: return static_cast<int>(imageState(row));
    default: return {};
    }
}

}  // namespace nuvra
