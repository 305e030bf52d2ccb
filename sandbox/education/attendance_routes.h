#pragma once

// Helpers the attendance endpoints share: their routes and their shares.

#include "sandbox/education/student_endpoints.h"

#include <QString>

namespace nuvra::sandbox::education {

// The route `rest` under the attendance root.
inline QString attendancePath(const char* rest) { return QString::fromLatin1(kAttendanceRoot) + QString::fromLatin1(rest); }

// `part` of `whole` in percent, 0 when there is no whole.
inline double percent(qint64 part, qint64 whole) { return whole == 0 ? 0.0 : 100.0 * double(part) / double(whole); }

}  // namespace nuvra::sandbox::education
