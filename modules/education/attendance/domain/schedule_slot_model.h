#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::attendance {

// One lecture slot of a weekly timetable.
struct ScheduleSlotModel {
    QString id;
    QString sectionId;
    QString sectionCode;
    QString courseCode;
    QString courseName;
    std::optional<qint64> stage;
    QString studyType;
    QString groupLabel;
    qint64 dayOfWeek = 0;  // 0 = Sunday
    qint64 periodNumber = 1;
    QString startsAt;
    QString endsAt;
    QString lectureType;
    double weeklyHours = 2;
    std::optional<QString> roomId;
    QString roomCode;
    QString roomName;
    std::optional<QString> instructorPersonId;
    QString instructorName;
    bool updatedRecently = false;
    bool isToday = false;
    QString todayStatus;
    qint64 todayWindowsCount = 0;
    qint64 todayPresentCount = 0;
    qint64 todayEnrolledCount = 0;

    bool operator==(const ScheduleSlotModel&) const = default;
    // "start - end" when both are known, else "P" and the period number.
    QString timeRange() const;

    // Throws FormatError when a number member holds something else.
    static ScheduleSlotModel fromJson(const Json& json);
};

}  // namespace nuvra::attendance
