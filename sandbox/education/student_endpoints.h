#pragma once

#include "sandbox/sandbox_forward.h"

#include <memory>

namespace nuvra::sandbox::education {

class EducationAccess;

inline constexpr char kAttendanceRoot[] = "/api/v1/education/attendance/";

// The student's device registration: challenge, register, list, revoke.
void registerDeviceEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access);
// The student's bundle, excuses and the evidence judge.
void registerStudentEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access);
// The student's dashboard and weekly timetable.
void registerStudentDataEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access);
// Linking an account to a student record: state, directory, search, claims and join requests.
void registerClaimEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access);
// The instructor's sessions: open, kit, server frame, live roster, methods, extend, close, NFC copies and manual marks.
// Sessions opened here get slots of `slotSeconds`; each session keeps its own.
void registerTeacherSessionEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access, int slotSeconds);
// The instructor's sections, alerts, timetable and course history.
void registerTeacherDataEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access);

}  // namespace nuvra::sandbox::education
