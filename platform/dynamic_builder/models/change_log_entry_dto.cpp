/*
 * Converts one change log entry from and to JSON, filling gaps with defaults on reading and
 * writing all six keys.
 */
#include "platform/dynamic_builder/models/change_log_entry_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

ChangeLogEntryDTO ChangeLogEntryDTO::fromJson(const Json& json, const QDateTime& now) {
    ChangeLogEntryDTO e;
    e.version = json_read::text(json, "version", QStringLiteral("1.0"));
    e.summaryAr = json_read::text(json, "summary_ar");
    e.summaryEn = json_read::text(json, "summary_en");
    e.authorName = json_read::text(json, "author_name", QStringLiteral("Admin"));
    // The caller supplies the fallback time, so several entries read in one pass can share the
    // same instant.
    e.timestamp = json_read::dateTime(json, "timestamp").value_or(now);
    e.details = json_read::textList(json, "details");
    return e;
}

Json ChangeLogEntryDTO::toJson() const {
    Json details = Json::array();
    // The local array hides the member of the same name, hence the explicit `this`. Without it the
    // loop would walk the empty array.
    for (const QString& detail : this->details) {
        details.push_back(toStdString(detail));
    }
    return Json{{"version", toStdString(version)},
                {"summary_ar", toStdString(summaryAr)},
                {"summary_en", toStdString(summaryEn)},
                {"author_name", toStdString(authorName)},
                {"timestamp", toStdString(json_read::dateTimeText(timestamp))},
                {"details", std::move(details)}};
}

}  // namespace nuvra::dynamic_builder
