#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace nuvra {

// Display text of an organization role: the known roles and role codes
// translated, any other text trimmed as it is.
QString nuvraHomeLocalizeRole(const QString& role);
// Display text of a facility's unit type, by the same rule.
QString nuvraHomeLocalizeUnitType(const QString& unitType);
// Material icon name of an application code.
QString nuvraHomeIconForApplication(const QString& applicationCode);

// Where an image from data comes from: decoded bytes of a data:image/ text,
// or an http(s) address (a path without scheme taken from the API origin).
struct HomeImageSource {
    enum class Kind { memory, network };
    Kind kind = Kind::network;
    QByteArray bytes;
    QUrl url;
};

// Nothing for an empty value, a data text without comma or with bad Base64,
// an unparsable address, and any scheme but http and https.
std::optional<HomeImageSource> nuvraHomeImageFrom(const QString& value, const QString& apiBaseUrl);
std::optional<HomeImageSource> nuvraHomeImageFrom(const Json* value, const QString& apiBaseUrl);

// What the user menu gets of an avatar text: a data:image/ text hands its
// Base64 part (nothing when the comma is missing or first), anything else
// is the address.
struct MenuAvatar {
    std::optional<QString> url;
    std::optional<QString> base64;
};
MenuAvatar menuAvatarFrom(const std::optional<QString>& avatarUrl);

}  // namespace nuvra
