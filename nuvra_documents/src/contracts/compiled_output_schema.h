#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::documents {

// One output field of a saved query version.
struct CompiledOutputField {
    QString code;
    QString dataType;
    QString role;
    // Language code to label, in the order received.
    Json labels = Json::object();
    std::optional<Json> format;
    QString unit;

    static CompiledOutputField fromJson(const Json& json);
    Json toJson() const;
    // The label under `languageCode`, else "ar", else "en", else the first
    // one; `fallback` when there is none or the chosen one is null.
    QString getLocalizedLabel(const QString& languageCode, const QString& fallback) const;

    friend bool operator==(const CompiledOutputField&, const CompiledOutputField&) = default;
};

// The output schema of a saved query version, against which bindings are checked.
struct CompiledOutputSchema {
    qint64 version = 1;
    QString outputShape;
    QList<CompiledOutputField> fields;

    // A `fields` that is not a list is a FormatError.
    static CompiledOutputSchema fromJson(const Json& json);
    Json toJson() const;
    // The first field whose code equals `code` exactly.
    const CompiledOutputField* findField(const QString& code) const;

    friend bool operator==(const CompiledOutputSchema&, const CompiledOutputSchema&) = default;
};

}  // namespace nuvra::documents
