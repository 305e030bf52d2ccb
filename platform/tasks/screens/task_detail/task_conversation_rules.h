#pragma once

#include "platform/tasks/models/task_sub_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::task_conversation {

// The one token a comment body shows in place of its text, first kind wins:
// voice, then file, then location.
struct VoiceToken {
    int seconds = 1;  // at least 1
    QString fileUuid;
};
struct FileToken {
    QString fileUuid;
    QString name;  // decoded; the raw text when it is not valid percent-encoding
};
struct LocationToken {
    QString latitude;  // as written
    QString longitude;
};
struct BodyTokens {
    std::optional<VoiceToken> voice;
    std::optional<FileToken> file;
    std::optional<LocationToken> location;
};
BodyTokens readTokens(const QString& body);

// A text body cut into plain and link spans; only lower-case http(s) links,
// trailing ".,;:!?)" stays outside the link.
struct TextSpan {
    QString text;
    bool isLink = false;
};
std::vector<TextSpan> linkSpans(const QString& body);
// Only http and https addresses are ever opened.
bool isOpenableLink(const QString& address);

// Own only when the author id equals the signed-in user id; an empty id on
// either side never counts.
bool isOwnComment(const TaskCommentModel& comment, const QString& myUserId);
QString senderLabel(const TaskCommentModel& comment);
// Index into the eight-entry sender palette.
int senderColorIndex(const QString& label);

// Whole seconds of a recording, from 1 to 3600.
int clampVoiceDuration(qint64 elapsedMs);
QString formatDuration(int seconds);
// What a playing note's time shows: the seconds left, rounded up.
int playbackSecondsLeft(int seconds, double progress);
// Whether waveform bar `index` of `count` is lit at `progress` (0 to 1).
bool isWaveBarPlayed(int index, int count, double progress);
QString formatBytes(qint64 bytes);

enum class FileCardKind { imagePreview, card, removedCard };
struct FileCardChoice {
    FileCardKind kind = FileCardKind::removedCard;
    std::optional<TaskAttachmentModel> attachment;
    QString shownName;
};
// Looks the token up among the task's own attachments only.
FileCardChoice chooseFileCard(const FileToken& token, const std::vector<TaskAttachmentModel>& attachments);
bool isImageName(const QString& name);
// "pdf", "picture", "table", "text" or "file"; a bmp gets "file".
QString fileIconKind(const QString& name);

// The web map search of a location, on the given map origin.
QString mapAddress(const QString& mapOrigin, const LocationToken& location);

}  // namespace nuvra::task_conversation
