#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra {

inline constexpr qsizetype kMaxAvatarBytes = 5 * 1024 * 1024;

// The address the avatar picture loads from: absolute and "data:" addresses
// as they are, others joined to the API origin; none without one.
std::optional<QString> resolveAvatarUrl(const std::optional<QString>& url, const QString& apiOrigin);

// Pictures come from http(s) or "data:image/" only.
bool isLoadableAvatarUrl(const QString& url);

// Why the picked bytes cannot be the avatar, as a translation key, found
// before anything is sent: none, or more than kMaxAvatarBytes
// ("avatarUploadError"); a picture of another format than PNG, JPEG or
// WebP ("avatarUnsupportedFormat"); bytes that do not decode as a picture
// ("avatarNotAPicture"). None when the picture may be sent.
std::optional<QString> avatarPictureProblem(const QByteArray& bytes);

// Writes the new address, as received, into the caller's "person" and
// "user" objects so its own header shows the picture.
void writeAvatarIntoSession(Json& session, const QString& url);

}  // namespace nuvra
