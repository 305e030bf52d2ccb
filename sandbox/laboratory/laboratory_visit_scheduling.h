#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::sandbox::laboratory {

// What the appointment names besides the visit: the team's record when one
// was asked for (already checked to be the facility's), the acting user,
// the time and the id a new collection task gets.
struct AppointmentContext {
    std::optional<Json> team;
    QString userId;
    QString now;
    QString newTaskUuid;
};

// The team id the body asks for, when any.
std::optional<QString> requestedTeamId(const Json& body);
// The visit after booking: earlier appointments cancelled, the new one
// confirmed and first, the visit scheduled, its task assigned. Throws
// ApiError 400 for bad times or durations and 409 for a closed visit.
Json scheduleVisitAppointment(const Json& visit, const Json& body, const AppointmentContext& context);
// False for a completed or cancelled visit last changed more than `days` ago.
bool visitWithinWindow(const Json& visit, int days, const QDateTime& now);

}  // namespace nuvra::sandbox::laboratory
