/*
 * Builds the bracketed tokens that stand in a comment body for a location, a file or a voice note,
 * and the file name of a voice recording.
 */
#include "platform/tasks/screens/task_detail/task_comment_tokens.h"

#include <QUrl>

namespace nuvra::task_comment_tokens {

namespace {
const QString kLocation = QStringLiteral("\U0001F4CD [loc:");
const QString kFile = QStringLiteral("\U0001F4CE [file:");
const QString kVoice = QStringLiteral("\U0001F399\uFE0F [voice:");
}  // namespace

// Fixed notation keeps trailing zeros and avoids exponents: 41.5 becomes 41.500000.
QString location(double latitude, double longitude) {
    return kLocation + QString::number(latitude, 'f', 6) + QLatin1Char(',') + QString::number(longitude, 'f', 6) +
           QLatin1Char(']');
}

QString file(const QString& fileUuid, const QString& fileName) {
    // Encoding keeps colons and brackets of the name out of the token's own syntax: "a]b.pdf"
    // becomes "a%5Db.pdf".
    return kFile + fileUuid + QLatin1Char(':') + QString::fromUtf8(QUrl::toPercentEncoding(fileName)) + QLatin1Char(']');
}

QString voice(int seconds, const QString& fileUuid) {
    return kVoice + QString::number(seconds) + QLatin1Char(':') + fileUuid + QLatin1Char(']');
}

QString voiceFileName(qint64 epochMs) { return QStringLiteral("task_voice_%1.m4a").arg(epochMs); }

}  // namespace nuvra::task_comment_tokens
