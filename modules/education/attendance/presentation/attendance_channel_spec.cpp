/*
 * Holds a constant table of channel specs and finds one by its method key; the scan follows table
 * order and stops at the first match.
 */
#include "modules/education/attendance/presentation/attendance_channel_spec.h"

namespace nuvra::attendance {

const QList<AttendanceChannelSpec>& attendanceChannels() {
    // The static list is built once, and findAttendanceChannel returns addresses inside it.
    static const QList<AttendanceChannelSpec> channels{
        {QStringLiteral("qr"), QStringLiteral("edu_method_qr"), QStringLiteral("qr_code")},
        {QStringLiteral("code"), QStringLiteral("edu_method_code"), QStringLiteral("dialpad")},
        {QStringLiteral("wifi_local"), QStringLiteral("edu_method_wifi_local"), QStringLiteral("wifi_tethering")},
        {QStringLiteral("ble"), QStringLiteral("edu_method_ble"), QStringLiteral("bluetooth_searching")},
        {QStringLiteral("nfc"), QStringLiteral("edu_method_nfc"), QStringLiteral("nfc")},
    };
    return channels;
}

const AttendanceChannelSpec* findAttendanceChannel(const QString& method) {
    for (const AttendanceChannelSpec& spec : attendanceChannels()) {
        // Case counts: "qr" matches, "QR" ends in nullptr.
        if (spec.method == method) return &spec;
    }
    return nullptr;
}

}  // namespace nuvra::attendance
