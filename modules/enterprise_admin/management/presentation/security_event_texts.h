#pragma once

#include <QString>

namespace nuvra {

// How the dashboard's recent activity and the security audit log show an
// event: its name in words ("auditEvent_<CODE>" of the module's catalogue,
// else the code in words) and its time in local time and the interface
// language (a stamp that reads as no date is kept as received).
QString securityEventName(const QString& eventCode);
QString securityEventTime(const QString& stamp);

}  // namespace nuvra
