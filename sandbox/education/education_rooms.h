#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// The facility's rooms by code, or only the one `id` names: the timetable's
// room list and the teacher's session form read them alike.
Json facilityRooms(SandboxDatabase& db, const QString& facility, const QString& id = {});

}  // namespace nuvra::sandbox::education
