#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// One runtime parameter question of a saved query.
struct DocumentPreviewParameter {
    QString code;
    QString type;  // upper-cased
    bool required = true;
    QString source;
    bool askAtRuntime = false;
    bool multiple = false;
    QString description;
    std::optional<Json> defaultValue;
    std::optional<QString> defaultToken;
    std::optional<Json> lastValue;
    Json extra = Json::object();  // the keys not named above, as sent

    static DocumentPreviewParameter fromJson(const Json& json);
};

// A preview period in UTC; `isDefault` marks one nobody has chosen yet.
struct DocumentPreviewPeriod {
    QDateTime from;
    QDateTime to;
    bool isDefault = false;

    // "from" and "to" are required ISO 8601 date-times (FormatError otherwise);
    // a "source" of "DEFAULT", in any case, marks a default period.
    static DocumentPreviewPeriod fromJson(const Json& json);
    bool isValid() const { return from < to; }
    // A changed period is the user's own.
    DocumentPreviewPeriod copyWith(std::optional<QDateTime> newFrom, std::optional<QDateTime> newTo) const;
    bool operator==(const DocumentPreviewPeriod&) const = default;
};

// The runtime parameter questions of one saved query. A "parameters" that is
// not a list throws ReportingTypeError, a period without a usable "from" or
// "to" FormatError.
struct DocumentPreviewQuestions {
    QList<DocumentPreviewParameter> parameters;
    std::optional<DocumentPreviewPeriod> period;

    static DocumentPreviewQuestions fromJson(const Json& json);
    // Only these reach the user.
    QList<DocumentPreviewParameter> askable() const;
};

}  // namespace nuvra::reporting
