/*
 * Defines the device and locale values of a runtime context, whose member initializers also serve
 * as the fallbacks when a reply is read.
 */
#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

namespace nuvra {

struct DeviceIdentityDTO {
    // Stand-ins when the server names no device; nothing compares them.
    static constexpr const char* kPlaceholderDeviceId = "device-unidentified";
    static constexpr const char* kPlaceholderPlatformOs = "platform-unidentified";

    // fromJson passes the current member value as the fallback, so changing an initializer here
    // also changes what an incomplete reply yields.
    QString deviceId = QString::fromLatin1(kPlaceholderDeviceId);
    QString platformOs = QString::fromLatin1(kPlaceholderPlatformOs);
    QString browserSignature = QStringLiteral("Chrome");
    QString networkSignature = QStringLiteral("127.0.0.1");
    QString secureKey;
    QStringList capabilities = {QStringLiteral("DISPLAY")};
    // fromJson states this default a second time in its own `value_or`, so the two have to change
    // together.
    bool isTrusted = true;

    static DeviceIdentityDTO fromJson(const Json& json);
    Json toJson() const;
};

struct LocaleDTO {
    QString language = QStringLiteral("ar");
    QString timezone = QStringLiteral("Asia/Riyadh");
    QString textDirection = QStringLiteral("RTL");

    static LocaleDTO fromJson(const Json& json);
    Json toJson() const;
};

struct RuntimeEnvironmentDTO {
    DeviceIdentityDTO device;
    LocaleDTO locale;

    static RuntimeEnvironmentDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra
