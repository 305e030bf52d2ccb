#pragma once

#include <QString>

namespace nuvra::task_comment_tokens {

// "📍 [loc:<lat>,<lng>]" with six decimals each.
QString location(double latitude, double longitude);
// "📎 [file:<file uuid>:<name as a URI component>]".
QString file(const QString& fileUuid, const QString& fileName);
// "🎙️ [voice:<seconds>:<file uuid>]".
QString voice(int seconds, const QString& fileUuid);
// "task_voice_<ms since the epoch>.m4a".
QString voiceFileName(qint64 epochMs);

}  // namespace nuvra::task_comment_tokens
