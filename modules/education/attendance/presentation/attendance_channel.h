#pragma once

#include <QList>
#include <QString>

namespace nuvra::attendance {

// One attendance channel: its method key, label key (education namespace)
// and Material icon.
struct AttendanceChannel {
    QString method;
    QString labelKey;
    QString icon;
};

// The five channels in their fixed order.
const QList<AttendanceChannel>& attendanceChannels();
// The table's entry for the method, or nullptr; callers pick their own fallback.
const AttendanceChannel* findAttendanceChannel(const QString& method);

}  // namespace nuvra::attendance
