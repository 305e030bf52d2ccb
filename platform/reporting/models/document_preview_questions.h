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

// The period a saved query asks for, in UTC.
struct DocumentPreviewPeriod {
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    bool isDefaultSource = false;
};

// The runtime parameter questions of one saved query. A period `from` or
// `to` that is no date throws FormatError.
struct DocumentPreviewQuestions {
    QList<DocumentPreviewParameter> parameters;
    std::optional<DocumentPreviewPeriod> period;

    static DocumentPreviewQuestions fromJson(const Json& json);
};

}  // namespace nuvra::reporting
