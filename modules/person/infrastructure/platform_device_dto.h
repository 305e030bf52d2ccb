#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// One sign-in session of the user, as the identity service lists it.
struct PlatformDeviceDTO {
    QString id;
    QString deviceName = QStringLiteral("Unknown Device");
    QString deviceType = QStringLiteral("BROWSER");
    QString platform = QStringLiteral("Web");
    bool trusted = false;  // the session of this very client
    std::optional<QString> lastSeen;

    static PlatformDeviceDTO fromJson(const Json& json);
    bool isMobile() const;
};

}  // namespace nuvra
