#include "modules/person/profile/profile_avatar.h"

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

bool avatarBytesAccepted(const QByteArray& bytes) { return !bytes.isEmpty() && bytes.size() <= kMaxAvatarBytes; }

void writeAvatarIntoSession(Json& session, const QString& url) {
    for (const char* key : {"person", "user"}) {
        auto found = session.find(key);
        if (found != session.end() && found->is_object()) (*found)["avatar_url"] = toStdString(url);
    }
}

}  // namespace nuvra
