#pragma once

#include "platform/notifications/notification_records.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::NotificationSettingsRules {

// The first dot segment of the application code, trimmed and lower-cased;
// "*" without one.
QString engineOf(const std::optional<QString>& applicationCode);

// "IN_APP" then "PUSH", each only when the server lists it.
QStringList channelsShown(const NotificationAppSettings& settings);

// "CH::EV", or "CH::*" for the whole channel.
QString saveKey(const QString& channel, const std::optional<QString>& event = std::nullopt);

// A channel switch works when its save is not running and the channel is
// available or on (so an unavailable channel can still be turned off).
bool channelOperable(const AppChannelSetting& channel, const QSet<QString>& saving);
// Mandatory events are shown on and locked.
bool eventShownOn(const AppEventSetting& event, const QString& channel);
bool eventOperable(const AppEventSetting& event, const QString& channel, const QSet<QString>& saving);

QString channelLabel(const QString& language, const QString& channel);
QString unavailableReason(const QString& language, const std::optional<QString>& reason);
// The label key (or code) through the notification strings; otherwise the
// code in words without its first "nuvra.".
QString eventLabel(const QString& language, const AppEventSetting& event);

// The page's own texts.
QString text(const QString& language, QStringView key);
QStringList textKeys();

}  // namespace nuvra::NotificationSettingsRules
