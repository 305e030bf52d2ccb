/*
 * Reads notification JSON into typed records for the inbox page, the quick panel's summary and the
 * app settings. Each reader starts from the struct's defaults and fills it member by member, and
 * the two payload readers return an empty model for a payload they cannot use. Counts pass through
 * readWholeNumber and then clampedInt, so a number that does not fit an int becomes a fallback
 * instead of wrapping.
 */
#include "platform/notifications/notification_records.h"

#include "platform/logging/nuvra_logger.h"
#include "platform/tasks/models/task_json_reading.h"

namespace nuvra {
namespace {

// Tries the form with milliseconds first, then plain ISO. The result is a valid time in every
// case, so code that formats it needs no check of its own.
QDateTime readInstant(const Json& json, std::string_view key) {
    const QString text = readText(json, key);
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    return parsed;
}

// A value outside the int range gives the fallback, not the nearest limit: a total of 3000000000
// is treated as if it were absent.
int clampedInt(std::optional<qint64> value, int fallback) {
    if (!value || *value > std::numeric_limits<int>::max() || *value < std::numeric_limits<int>::min()) return fallback;
    return int(*value);
}

}  // namespace

std::optional<qint64> readWholeNumber(const Json& json, std::string_view key) {
    // A real's text form always carries a point ("12.0"), so it is never whole.
    const Json* member = findMember(json, key);
    if (member != nullptr && member->is_number_float()) return std::nullopt;
    const QString text = readText(json, key);
    bool ok = false;
    // Parsing the text accepts both 12 and "12". Empty text, "12.5" and values beyond 64 bits
    // clear ok and give nothing.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

NotificationItem NotificationItem::fromJson(const Json& json) {
    NotificationItem item;
    item.uuid = readText(json, "uuid");
    // The default already in the item serves as the fallback, so it is written only once, in the
    // struct.
    item.category = readText(json, "category", item.category);
    item.title = readText(json, "title");
    item.body = readText(json, "body");
    item.priority = readText(json, "priority", item.priority);
    item.isRead = task_json::flag(json, "is_read", false);
    item.createdAt = readInstant(json, "created_at");
    item.actionUrl = readText(json, "action_url");
    if (const Json* ref = findMember(json, "action_ref_json")) {
        if (ref->is_object()) {
            item.actionRefJson = *ref;
        } else {
            NuvraLogger::warning(
                QStringLiteral("Notification %1: action_ref_json is not an object; read as empty").arg(item.uuid));
        }
    }
    return item;
}

QString NotificationItem::actionRef(std::string_view key) const { return readText(actionRefJson, key); }

NotificationPageModel NotificationPageModel::fromPayload(const Json& data) {
    NotificationPageModel model;
    if (data.is_array()) {
        // Wrapping the bare list lets it go through the same record reader as the object form.
        // Page stays 1 and both flags stay false, since a list carries no paging.
        const Json wrapped = Json{{"results", data}};
        model.items = task_json::records<NotificationItem>(wrapped, "results");
        model.total = int(model.items.size());
        return model;
    }
    if (!data.is_object()) return model;
    model.items = task_json::records<NotificationItem>(data, "results");
    const Json pagination = readObject(data, "pagination");
    model.page = clampedInt(readWholeNumber(pagination, "page"), 1);
    // When the total cannot be read, the number of items on this page stands in for it, so the
    // total then covers this page only.
    model.total = clampedInt(readWholeNumber(pagination, "total"), int(model.items.size()));
    model.hasNext = task_json::flag(pagination, "has_next", false);
    model.hasPrevious = task_json::flag(pagination, "has_previous", false);
    return model;
}

NotificationSummaryModel NotificationSummaryModel::fromPayload(const Json& data) {
    NotificationSummaryModel model;
    if (!data.is_object()) return model;
    // The count is taken from the payload and not derived from the items, so the two may differ.
    model.unreadCount = clampedInt(readWholeNumber(data, "unread_count"), 0);
    model.items = task_json::records<NotificationItem>(data, "results");
    return model;
}

AppChannelSetting AppChannelSetting::fromJson(const Json& json) {
    AppChannelSetting setting;
    setting.channel = readText(json, "channel");
    setting.enabled = task_json::flag(json, "enabled", false);
    // A channel that does not say otherwise is available but not enabled.
    setting.available = task_json::flag(json, "available", true);
    // reason stays unset when the member is absent, which keeps "no reason given" distinct from an
    // empty text.
    if (findMember(json, "reason") != nullptr) setting.reason = readText(json, "reason");
    return setting;
}

AppEventSetting AppEventSetting::fromJson(const Json& json) {
    AppEventSetting setting;
    setting.code = readText(json, "code");
    setting.labelKey = readText(json, "label_key");
    setting.important = task_json::flag(json, "important", true);
    setting.isMandatory = task_json::flag(json, "is_mandatory", false);
    const Json* delivery = findMember(json, "delivery");
    if (delivery != nullptr && delivery->is_object()) {
        for (const auto& [channel, on] : delivery->items()) {
            // Only a JSON true switches a channel on; 1 or "true" is stored as false. The channel
            // still gets an entry, which matters to operator== though not to deliveredOn.
            setting.delivery.insert(toQString(channel), on.is_boolean() && on.get<bool>());
        }
    }
    return setting;
}

NotificationAppSettings NotificationAppSettings::fromJson(const Json& json) {
    NotificationAppSettings settings;
    settings.channels = task_json::records<AppChannelSetting>(json, "channels");
    settings.events = task_json::records<AppEventSetting>(json, "events");
    return settings;
}

// The pointer leads into the channels vector, so it is valid only while these settings live and
// that vector is not changed.
const AppChannelSetting* NotificationAppSettings::channel(const QString& code) const {
    for (const AppChannelSetting& entry : channels) {
        if (entry.channel == code) return &entry;
    }
    return nullptr;
}

}  // namespace nuvra
