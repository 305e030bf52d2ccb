#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// One language's text of a server-translated object.
struct LocalizedValueDTO {
    QString language = QStringLiteral("ar");
    QString text;
    bool isFallback = false;
    std::optional<QDateTime> lastModified;

    // Tolerant: missing or null fields take their defaults.
    static LocalizedValueDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const LocalizedValueDTO&) const = default;
};

// A server-side object (dynamic object, module label) with one text per language.
struct DynamicObjectTranslationDTO {
    QString code;
    QString ns = QStringLiteral("platform");
    QString version = QStringLiteral("1.0.0");
    std::optional<QString> etag;
    std::vector<LocalizedValueDTO> translations;
    Json metadata = Json::object();

    // Tolerant to missing fields; throws JsonValueTypeError when "translations"
    // is not a list, one of its elements is not an object, or "metadata" is
    // not an object.
    static DynamicObjectTranslationDTO fromJson(const Json& json);
    Json toJson() const;

    // The text for `language`, else the Arabic one, else any non-empty one,
    // else the empty text.
    QString getForLanguage(const QString& language) const;

    bool operator==(const DynamicObjectTranslationDTO&) const = default;
};

}  // namespace nuvra
