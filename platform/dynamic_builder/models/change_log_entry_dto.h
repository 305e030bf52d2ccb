/*
 * Holds one entry of a definition's change log, with the same default version and author that
 * reading falls back to; equality compares member by member, including the order of the details.
 */
#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nuvra::dynamic_builder {

struct ChangeLogEntryDTO {
    QString version = QStringLiteral("1.0");
    QString summaryAr;
    QString summaryEn;
    QString authorName = QStringLiteral("Admin");
    QDateTime timestamp;
    QStringList details;

    // An absent or unparsable timestamp reads as `now`.
    static ChangeLogEntryDTO fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
    Json toJson() const;

    bool operator==(const ChangeLogEntryDTO& other) const = default;
};

}  // namespace nuvra::dynamic_builder
