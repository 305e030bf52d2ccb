/*
 * Turns comment text, ids, durations and attachment lists into the values a conversation shows.
 * Bodies are searched with regular expressions for tokens or cut into plain and link spans; a file
 * token is then matched against attachments to choose its card, and a location token feeds a map
 * address. The functions hold no state beyond constant patterns and lists built on first use, and
 * they answer bad input with a fallback value, not an error.
 */
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace nuvra::task_conversation {

namespace {

const QRegularExpression& voicePattern() {
    static const QRegularExpression pattern(QStringLiteral("\\[voice:([0-9]+):([A-Za-z0-9_-]+)\\]"));
    return pattern;
}
const QRegularExpression& filePattern() {
    static const QRegularExpression pattern(QStringLiteral("\\[file:([A-Za-z0-9_-]+):([^\\]]*)\\]"));
    return pattern;
}
const QRegularExpression& locationPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\[loc:(-?[0-9]+(?:\\.[0-9]+)?),(-?[0-9]+(?:\\.[0-9]+)?)\\]"));
    return pattern;
}
const QRegularExpression& linkPattern() {
    static const QRegularExpression pattern(QStringLiteral("https?://[^\\s]+"));
    return pattern;
}

// Percent-decoding that keeps the raw text when the escapes are broken.
QString decodeComponent(const QString& raw) {
    // Checked first because fromPercentEncoding does not report broken escapes; "bad%zzname" comes
    // back raw.
    static const QRegularExpression validEscapes(QStringLiteral("^(?:[^%]|%[0-9A-Fa-f]{2})*$"));
    if (!validEscapes.match(raw).hasMatch()) return raw;
    const QByteArray decoded = QByteArray::fromPercentEncoding(raw.toUtf8());
    const QString text = QString::fromUtf8(decoded);
    // Bytes that are not UTF-8 decode to replacement characters, so encoding again gives different
    // bytes. A lone "%E2" is caught here.
    if (text.toUtf8() != decoded) return raw;  // not valid UTF-8
    return text;
}

QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "README" has no dot and yields an empty extension; "Report Q1.PDF" yields "pdf".
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

}  // namespace

// The three searches are independent and each takes the first match anywhere in the body, so one
// body can fill several fields. Choosing between them is left to the caller.
BodyTokens readTokens(const QString& body) {
    BodyTokens tokens;
    if (const auto m = voicePattern().match(body); m.hasMatch()) {
        bool fits = false;
        const int seconds = m.captured(1).toInt(&fits);
        // 99999999999 overflows int and fails to convert; it and 0 both become one second.
        tokens.voice = VoiceToken{fits && seconds >= 1 ? seconds : 1, m.captured(2)};
    }
    if (const auto m = filePattern().match(body); m.hasMatch()) {
        tokens.file = FileToken{m.captured(1), decodeComponent(m.captured(2))};
    }
    if (const auto m = locationPattern().match(body); m.hasMatch()) {
        tokens.location = LocationToken{m.captured(1), m.captured(2)};
    }
    return tokens;
}

std::vector<TextSpan> linkSpans(const QString& body) {
    static const QString trailing = QStringLiteral(".,;:!?)");
    std::vector<TextSpan> spans;
    qsizetype position = 0;
    auto it = linkPattern().globalMatch(body);
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.capturedStart() > position) spans.push_back({body.mid(position, match.capturedStart() - position), false});
        QString link = match.captured();
        qsizetype cut = link.size();
        while (cut > 0 && trailing.contains(link.at(cut - 1))) --cut;
        const QString tail = link.mid(cut);
        link.truncate(cut);
        if (!link.isEmpty()) spans.push_back({link, true});
        if (!tail.isEmpty()) spans.push_back({tail, false});
        position = match.capturedEnd();
    }
    if (position < body.size()) spans.push_back({body.mid(position), false});
    return spans;
}

bool isOpenableLink(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool isOwnComment(const TaskCommentModel& comment, const QString& myUserId) {
    return !myUserId.isEmpty() && !comment.authorUserUuid.isEmpty() && comment.authorUserUuid == myUserId;
}

QString senderLabel(const TaskCommentModel& comment) {
    return comment.authorDisplaySnapshot.isEmpty() ? comment.authorUserUuid : comment.authorDisplaySnapshot;
}

int senderColorIndex(const QString& label) {
    unsigned sum = 0;
    // Adds UTF-16 units in an unsigned sum, which wraps on overflow and never turns negative: "ab"
    // is 97 + 98 = 195, index 3.
    for (const QChar unit : label) sum += unit.unicode();
    return static_cast<int>(sum % 8);
}

// The division drops the fraction before the clamp: 75900 ms gives 75, while 400 ms gives 0 and
// then 1.
int clampVoiceDuration(qint64 elapsedMs) { return static_cast<int>(std::clamp<qint64>(elapsedMs / 1000, 1, 3600)); }

QString formatDuration(int seconds) {
    const int shown = std::max(0, seconds);
    // Minutes are not carried into hours, so 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(shown / 60).arg(shown % 60, 2, 10, QLatin1Char('0'));
}

int playbackSecondsLeft(int seconds, double progress) {
    const double left = seconds * (1.0 - std::clamp(progress, 0.0, 1.0));
    // The small subtraction absorbs floating-point error; a result a hair above 4 would otherwise
    // round up to 5.
    return static_cast<int>(std::ceil(left - 1e-6));
}

bool isWaveBarPlayed(int index, int count, double progress) {
    // Bar 0 is lit at progress 0. Of 21 bars at 0.5, bar 10 (0.476) is lit and bar 11 (0.524) is
    // not.
    return count > 0 && static_cast<double>(index) / count <= progress;
}

QString formatBytes(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1048576) return QStringLiteral("%1 KB").arg(static_cast<double>(bytes) / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(static_cast<double>(bytes) / 1048576.0, 0, 'f', 1);
}

bool isImageName(const QString& name) {
    static const QStringList images{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp")};
    return images.contains(extensionOf(name));
}

QString fileIconKind(const QString& name) {
    const QString extension = extensionOf(name);
    if (extension == QLatin1String("pdf")) return QStringLiteral("pdf");
    if (QStringList{"jpg", "jpeg", "png", "gif", "webp"}.contains(extension)) return QStringLiteral("picture");
    if (QStringList{"xls", "xlsx", "csv"}.contains(extension)) return QStringLiteral("table");
    if (QStringList{"doc", "docx", "txt"}.contains(extension)) return QStringLiteral("text");
    return QStringLiteral("file");
}

FileCardChoice chooseFileCard(const FileToken& token, const std::vector<TaskAttachmentModel>& attachments) {
    const auto found = std::find_if(attachments.begin(), attachments.end(), [&](const TaskAttachmentModel& attachment) {
        // An inactive attachment with the right id is passed over, so it ends as a removed card.
        return attachment.isActive && attachment.fileUuid == token.fileUuid;
    });
    if (found == attachments.end()) return {FileCardKind::removedCard, std::nullopt, token.name};
    const bool image = isImageName(found->filenameSnapshot) || found->mimeTypeSnapshot.startsWith(QLatin1String("image/"));
    // The attachment's own name replaces the token's, even when it is empty.
    return {image ? FileCardKind::imagePreview : FileCardKind::card, *found, found->filenameSnapshot};
}

QString mapAddress(const QString& mapOrigin, const LocationToken& location) {
    // Trailing slashes go because the path below brings its own leading slash.
    QString origin = mapOrigin;
    while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
    return origin + QStringLiteral("/maps/search/?api=1&query=") + location.latitude + QLatin1Char(',') + location.longitude;
}

}  // namespace nuvra::task_conversation
