/*
 * These helpers serve the avatar on its way out and back: picked bytes are checked before an
 * upload, and a stored address is made absolute and tested before a download. They keep no state
 * and report a refusal as a translation key or an empty optional.
 */
#include "modules/person/profile/profile_avatar.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace nuvra {

std::optional<QString> resolveAvatarUrl(const std::optional<QString>& url, const QString& apiOrigin) {
    if (!url || url->isEmpty()) return std::nullopt;
    for (const char* prefix : {"http://", "https://", "data:"}) {
        if (url->startsWith(QLatin1String(prefix))) return *url;
    }
    QString origin = apiOrigin;
    while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
    return url->startsWith(QLatin1Char('/')) ? origin + *url : origin + QLatin1Char('/') + *url;
}

bool isLoadableAvatarUrl(const QString& url) {
    return url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://")) ||
           url.startsWith(QLatin1String("data:image/"));
}

std::optional<QString> avatarPictureProblem(const QByteArray& bytes) {
    // The size is tested before decoding, so an oversized file costs no decode; exactly 5242880
    // bytes still pass.
    if (bytes.isEmpty() || bytes.size() > kMaxAvatarBytes) return QStringLiteral("avatarUploadError");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // By the bytes, not the name: a renamed file is what it is.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty()) return QStringLiteral("avatarNotAPicture");
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "webp") {
        return QStringLiteral("avatarUnsupportedFormat");
    }
    // A right signature over damaged bytes is no picture either.
    if (reader.read().isNull()) return QStringLiteral("avatarNotAPicture");
    return std::nullopt;
}

void writeAvatarIntoSession(Json& session, const QString& url) {
    for (const char* key : {"person", "user"}) {
        // Entries that are absent or not objects stay untouched, and no key is created for them.
        auto found = session.find(key);
        if (found != session.end() && found->is_object()) (*found)["avatar_url"] = toStdString(url);
    }
}

}  // namespace nuvra
