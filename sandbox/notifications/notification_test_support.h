#pragma once

// The people, routes and stand-in the notification tests share.

#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_endpoints.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <QString>

namespace nuvra::sandbox::notifications::notificationtest {

// The demo administrator and technician.
inline const QString& kAdmin = sandbox::demo::users::admin;
inline const QString& kTechnician = sandbox::demo::users::technician;

inline const QString kInbox = QStringLiteral("/api/v1/notifications/inbox/");

// The identity and notification families, called with the organization and
// tenant headers.
class NotificationFamilyStandIn : public testsupport::EndpointStandIn {
protected:
    NotificationFamilyStandIn()
        : EndpointStandIn({registerIdentityEndpoints, registerNotificationEndpoints},
                          testsupport::ScopeHeaders::organizationAndTenant) {}
};

}  // namespace nuvra::sandbox::notifications::notificationtest
