#pragma once

#include <QString>

namespace nuvra::sandbox::education {

// The clock times of a timetable period for a study type ("EVENING" or any
// other for the morning), as the client's timetable heads them; a period
// outside 1 to 4 takes the afternoon hours after the morning periods.
QString periodStart(const QString& study, qint64 period);
QString periodEnd(const QString& study, qint64 period);

}  // namespace nuvra::sandbox::education
