#include "platform/tasks/screens/task_detail/task_comment_tokens.h"

#include <QRegularExpression>
#include <QUrl>

namespace nuvra::task_comment_tokens {

namespace {
const QString kLocation = QStringLiteral("\U0001F4CD [loc:");
const QString kFile = QStringLiteral("\U0001F4CE [file:");
const QString kVoice = QStringLiteral("\U0001F399\uFE0F [voice:");
}  // namespace

QString location(double latitude, double longitude) {
    return kLocation + QString::number(latitude, 'f', 6) + QLatin1Char(',') + QString::number(longitude, 'f', 6) +
           QLatin1Char(']');
}

QString file(const QString& fileUuid, const QString& fileName) {
    return kFile + fileUuid + QLatin1Char(':') + QString::fromUtf8(QUrl::toPercentEncoding(fileName)) + QLatin1Char(']');
}

QString voice(int seconds, const QString& fileUuid) {
    return kVoice + QString::number(seconds) + QLatin1Char(':') + fileUuid + QLatin1Char(']');
}

QString voiceFileName(qint64 epochMs) { return QStringLiteral("task_voice_%1.m4a").arg(epochMs); }

std::optional<CommentToken> parse(const QString& body) {
    static const QRegularExpression loc(QStringLiteral("\\[loc:(-?[0-9.]+),(-?[0-9.]+)\\]"));
    static const QRegularExpression fileToken(QStringLiteral("\\[file:([^:\\]]+):([^\\]]*)\\]"));
    static const QRegularExpression voiceToken(QStringLiteral("\\[voice:([0-9]+):([^\\]]+)\\]"));
    if (const auto m = loc.match(body); m.hasMatch()) {
        return CommentToken{CommentToken::Kind::location, m.captured(1), m.captured(2)};
    }
    if (const auto m = fileToken.match(body); m.hasMatch()) {
        return CommentToken{CommentToken::Kind::file, m.captured(1), QUrl::fromPercentEncoding(m.captured(2).toUtf8())};
    }
    if (const auto m = voiceToken.match(body); m.hasMatch()) {
        return CommentToken{CommentToken::Kind::voice, m.captured(1), m.captured(2)};
    }
    return std::nullopt;
}

}  // namespace nuvra::task_comment_tokens
