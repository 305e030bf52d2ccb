#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// One notification of the person's inbox.
struct NotificationItem {
    QString uuid;
    QString category = QStringLiteral("GLOBAL");
    QString title;
    QString body;
    QString priority = QStringLiteral("NORMAL");
    bool isRead = false;
    QDateTime createdAt;  // the epoch in UTC when absent or unreadable
    QString actionUrl;
    Json actionRefJson = Json::object();

    // An action reference that is not an object reads as an empty one (with
    // a warning), so one bad item cannot empty the whole inbox.
    static NotificationItem fromJson(const Json& json);
    // The reference's entry as text, empty when absent.
    QString actionRef(std::string_view key) const;
    bool operator==(const NotificationItem&) const = default;
};

// One page of the inbox.
struct NotificationPageModel {
    std::vector<NotificationItem> items;
    int page = 1;
    int total = 0;
    bool hasNext = false;
    bool hasPrevious = false;

    // A bare list, a {results, pagination} object, or anything else (empty).
    static NotificationPageModel fromPayload(const Json& data);
};

// What the quick panel shows.
struct NotificationSummaryModel {
    int unreadCount = 0;
    std::vector<NotificationItem> items;

    static NotificationSummaryModel fromPayload(const Json& data);
};

// One delivery channel of an application's preferences.
struct AppChannelSetting {
    QString channel;
    bool enabled = false;
    bool available = true;
    std::optional<QString> reason;

    static AppChannelSetting fromJson(const Json& json);
    bool operator==(const AppChannelSetting&) const = default;
};

// One event type, which may override its channel's choice.
struct AppEventSetting {
    QString code;
    QString labelKey;
    bool important = true;
    bool isMandatory = false;
    QMap<QString, bool> delivery;

    static AppEventSetting fromJson(const Json& json);
    bool deliveredOn(const QString& channel) const { return delivery.value(channel, false); }
    bool operator==(const AppEventSetting&) const = default;
};

// One application's notification preferences of the signed-in person.
struct NotificationAppSettings {
    std::vector<AppChannelSetting> channels;
    std::vector<AppEventSetting> events;

    static NotificationAppSettings fromJson(const Json& json);
    // The first entry of that channel, or nothing.
    const AppChannelSetting* channel(const QString& code) const;
    bool operator==(const NotificationAppSettings&) const = default;
};

// The reading rules of these records: an integer from the value's text form,
// nothing when it is no whole decimal number (a JSON real never is).
std::optional<qint64> readWholeNumber(const Json& json, std::string_view key);

}  // namespace nuvra
