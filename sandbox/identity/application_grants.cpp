#include "sandbox/identity/application_grants.h"

#include <QHash>

namespace nuvra::sandbox {

QStringList grantedApplications(const QString& roleCode) {
    static const QHash<QString, QStringList> grants = {
        {QStringLiteral("PLATFORM_ADMIN"), {QStringLiteral("*")}},
        {QStringLiteral("ORG_ADMIN"), {QStringLiteral("*")}},
        {QStringLiteral("FACILITY_ADMIN"), {QStringLiteral("laboratory")}},
        {QStringLiteral("LAB_TECHNICIAN"), {QStringLiteral("laboratory")}},
        {QStringLiteral("LAB_REVIEWER"), {QStringLiteral("laboratory")}},
        {QStringLiteral("LAB_DIRECTOR"), {QStringLiteral("laboratory")}},
        {QStringLiteral("LAB_VIEWER"), {QStringLiteral("laboratory")}},
        {QStringLiteral("MANAGER"), {QStringLiteral("laboratory")}},
        {QStringLiteral("STAFF"), {QStringLiteral("laboratory")}},
        {QStringLiteral("DEPARTMENT_HEAD"), {QStringLiteral("department")}},
        {QStringLiteral("TEACHER"), {QStringLiteral("teacher")}},
        {QStringLiteral("STUDENT"), {QStringLiteral("student")}},
    };
    return grants.value(roleCode);
}

bool grantsApplication(const QString& roleCode, const QString& applicationCode) {
    // The platform's own application (My Work) is everyone's.
    if (applicationCode == QLatin1String("platform")) return true;
    const QStringList granted = grantedApplications(roleCode);
    return granted.contains(QStringLiteral("*")) || granted.contains(applicationCode);
}

}  // namespace nuvra::sandbox
