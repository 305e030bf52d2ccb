#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra {

// A user account as the lookup fields show it.
struct UserAccountLookupItem {
    QString uuid;
    QString username = QStringLiteral("User");
    QString userCode;
    std::optional<QString> personUuid;
    std::optional<QString> personName;
    std::optional<QString> email;
    QString status = QStringLiteral("ACTIVE");
    bool isLocked = false;
    QStringList roleNames;

    static UserAccountLookupItem fromJson(const Json& json);
    Json toJson() const;

    // The uuid alone decides.
    friend bool operator==(const UserAccountLookupItem& a, const UserAccountLookupItem& b) { return a.uuid == b.uuid; }
};

}  // namespace nuvra
