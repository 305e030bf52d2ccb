/*
 * Holds one installed application as plain values, with defaults for what a record leaves out. Its
 * methods derive answers from those values on each call, so changing a member changes them at
 * once.
 */
#pragma once

#include "platform/common/ordered_map.h"

#include <QString>

namespace nuvra {

// One application installed in the organization. Built only by
// ApplicationRegistryDtoMapper.
struct ApplicationRegistryDTO {
    QString id;
    QString code;
    QString nameAr;
    QString nameEn;
    QString icon = QStringLiteral("apps");
    QString version = QStringLiteral("1.0.0");
    QString sourceType = QStringLiteral("PLATFORM_CATALOG");
    QString category = QStringLiteral("GENERAL");
    QString compositionType = QStringLiteral("BUSINESS_APPLICATION");
    QString availabilityStatus = QStringLiteral("AVAILABLE");
    QString catalogVisibility = QStringLiteral("BUSINESS");
    // Flags by name, such as "can_suspend"; capability reads them for the four questions about
    // allowed actions.
    OrderedMap<bool> capabilities;
    QString status = QStringLiteral("ACTIVE");
    qint64 screensCount = 0;
    qint64 facilityAssignmentsCount = 0;

    // Case is ignored, so "active" counts too. A status other than these two makes both isActive
    // and isSuspended false.
    bool isActive() const { return status.toUpper() == QLatin1String("ACTIVE"); }
    bool isSuspended() const { return status.toUpper() == QLatin1String("SUSPENDED"); }
    bool isPlatformCatalog() const { return sourceType.toUpper() == QLatin1String("PLATFORM_CATALOG"); }
    bool capability(const QString& name) const {
        // An absent flag gives a null pointer and so reads as false: an action is refused unless
        // it is granted.
        const bool* value = capabilities.find(name);
        return value && *value;
    }
    // Only the back end's flags decide; the status never does.
    bool canActivate() const { return capability(QStringLiteral("can_activate")); }
    bool canSuspend() const { return capability(QStringLiteral("can_suspend")); }
    bool canDeactivate() const { return capability(QStringLiteral("can_deactivate")); }
    bool canUnregister() const { return capability(QStringLiteral("can_unregister")); }
};

}  // namespace nuvra
