/*
 * Serves both the listing and the lookup by method key from one constant table, so an added entry
 * appears in both.
 */
#include "modules/education/attendance/presentation/attendance_channel.h"

namespace nuvra::attendance {

const QList<AttendanceChannel>& attendanceChannels() {
    // Built on the first call and never changed, so pointers into it stay valid until program
    // exit.
    static const QList<AttendanceChannel> channels{
        {QStringLiteral("qr"), QStringLiteral("edu_method_qr"), QStringLiteral("qr_code")},
        {QStringLiteral("code"), QStringLiteral("edu_method_code"), QStringLiteral("dialpad")},
        {QStringLiteral("wifi_local"), QStringLiteral("edu_method_wifi_local"), QStringLiteral("wifi_tethering")},
        {QStringLiteral("ble"), QStringLiteral("edu_method_ble"), QStringLiteral("bluetooth_searching")},
        {QStringLiteral("nfc"), QStringLiteral("edu_method_nfc"), QStringLiteral("nfc")},
    };
    return channels;
}

const AttendanceChannel* findAttendanceChannel(const QString& method) {
    for (const AttendanceChannel& channel : attendanceChannels()) {
        // The match is exact: "ble" is found, "BLE" gives nullptr.
        if (channel.method == method) return &channel;
    }
    return nullptr;
}

}  // namespace nuvra::attendance
