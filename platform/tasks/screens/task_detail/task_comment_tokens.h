#pragma once

#include <QString>

#include <optional>

namespace nuvra::task_comment_tokens {

// "📍 [loc:<lat>,<lng>]" with six decimals each.
QString location(double latitude, double longitude);
// "📎 [file:<file uuid>:<name as a URI component>]".
QString file(const QString& fileUuid, const QString& fileName);
// "🎙️ [voice:<seconds>:<file uuid>]".
QString voice(int seconds, const QString& fileUuid);
// "task_voice_<ms since the epoch>.m4a".
QString voiceFileName(qint64 epochMs);

// What a comment body carries, for the conversation to draw.
struct CommentToken {
    enum class Kind { location, file, voice } kind;
    QString first;   // latitude, file uuid, seconds
    QString second;  // longitude, decoded file name, file uuid
};
std::optional<CommentToken> parse(const QString& body);

}  // namespace nuvra::task_comment_tokens
