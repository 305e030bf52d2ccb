/*
 * Translates stored evidence into what the student sees: a trust level for a session, a display
 * state for an event and a text key for a reason. The functions keep no state and work only from
 * the envelope's body, its synced flag and the server's result. Missing or unknown values in a
 * result fall back to a neutral answer, but evidence without a session id and malformed reason
 * lists throw FormatError.
 */
#include "modules/education/attendance/data/evidence_display.h"

#include "platform/attendance_crypto/attendance_errors.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace nuvra::attendance {

namespace {

// Absent result, missing key and non-text value all give an empty string, which equals none of the
// codes compared below, so callers need no separate check.
QString resultText(const EvidenceEnvelope& envelope, const char* key) {
    if (!envelope.result || !envelope.result->is_object()) return {};
    const auto it = envelope.result->find(key);
    return it != envelope.result->end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
}

// Several codes may share one text: CHAIN_GAP and CHAIN_FORK both give edu_reason_chain. The table
// is built on first use and returned by reference, so an iterator from one call can be compared
// with cend() from another.
const QHash<QString, QString>& reasonKeys() {
    static const QHash<QString, QString> keys{
        {QStringLiteral("NONCE_EXPIRED"), QStringLiteral("edu_reason_nonce_expired")},
        {QStringLiteral("NONCE_INVALID"), QStringLiteral("edu_reason_nonce_invalid")},
        {QStringLiteral("NONCE_REUSED"), QStringLiteral("edu_reason_nonce_reused")},
        {QStringLiteral("SIGNATURE_INVALID"), QStringLiteral("edu_reason_signature_invalid")},
        {QStringLiteral("DEVICE_UNREGISTERED"), QStringLiteral("edu_reason_device_unregistered")},
        {QStringLiteral("DEVICE_REVOKED"), QStringLiteral("edu_reason_device_revoked")},
        {QStringLiteral("NOT_ENROLLED"), QStringLiteral("edu_reason_not_enrolled")},
        {QStringLiteral("CLOCK_DRIFT"), QStringLiteral("edu_reason_clock_drift")},
        {QStringLiteral("SESSION_CLOSED"), QStringLiteral("edu_reason_session_closed")},
        {QStringLiteral("SESSION_NOT_FOUND"), QStringLiteral("edu_reason_session_not_found")},
        {QStringLiteral("METHOD_NOT_ALLOWED"), QStringLiteral("edu_reason_method_not_allowed")},
        {QStringLiteral("DUPLICATE_EVENT"), QStringLiteral("edu_reason_duplicate")},
        {QStringLiteral("BAD_REQUEST"), QStringLiteral("edu_reason_bad_request")},
        {QStringLiteral("SESSION_CLOSED_LATE"), QStringLiteral("edu_reason_late")},
        {QStringLiteral("ENROLLMENT_CHANGED"), QStringLiteral("edu_reason_enrollment_changed")},
        {QStringLiteral("CHAIN_GAP"), QStringLiteral("edu_reason_chain")},
        {QStringLiteral("CHAIN_FORK"), QStringLiteral("edu_reason_chain")},
        {QStringLiteral("WEAK_EVIDENCE"), QStringLiteral("edu_reason_weak")},
        {QStringLiteral("CODE_ONLY"), QStringLiteral("edu_reason_weak")},
        {QStringLiteral("RISK_HIGH"), QStringLiteral("edu_reason_risk")},
        {QStringLiteral("NO_VALID_EVIDENCE"), QStringLiteral("edu_reason_no_evidence")},
        {QStringLiteral("RECEIPT_REQUIRED"), QStringLiteral("edu_reason_receipt")},
        {QStringLiteral("RECEIPT_INVALID"), QStringLiteral("edu_reason_receipt")},
        {QStringLiteral("RECEIPT_WITHOUT_LOG"), QStringLiteral("edu_reason_receipt_without_log")},
        {QStringLiteral("GATEWAY_LOG_GAP"), QStringLiteral("edu_reason_gateway_log")},
        {QStringLiteral("GATEWAY_LOG_FORK"), QStringLiteral("edu_reason_gateway_log")},
        {QStringLiteral("NFC_TEACHER_COPY_MISSING"), QStringLiteral("edu_reason_nfc_copy")},
        {QStringLiteral("NFC_MISMATCH"), QStringLiteral("edu_reason_nfc_mismatch")},
        {QStringLiteral("COUNTERSIG_INVALID"), QStringLiteral("edu_reason_nfc_mismatch")},
        {QStringLiteral("EXCHANGE_REUSED"), QStringLiteral("edu_reason_nfc_mismatch")},
    };
    return keys;
}

}  // namespace

// A QR scan and a typed code count as the same channel, so using both does not raise the trust
// level. An unknown method has no channel.
std::optional<QString> channelOfMethod(const QString& method) {
    if (method == u"qr" || method == u"code") return QStringLiteral("screen");
    if (method == u"wifi_local" || method == u"ble" || method == u"nfc") return method;
    return std::nullopt;
}

// Counts distinct channels, not events. For one session, "qr" and "code" give {screen} and the
// level single; adding "ble" gives {ble, screen} and multiple.
TrustSummary trustOf(const QString& sessionId, const QList<EvidenceEnvelope>& envelopes) {
    QSet<QString> channels;
    for (const EvidenceEnvelope& envelope : envelopes) {
        const auto session = envelope.body.find("session_id");
        // Checked before the session is compared, so one envelope without a session id fails the
        // call even if the others are fine.
        if (session == envelope.body.end() || !session->is_string()) throw FormatError("evidence without a session id");
        if (toQString(session->get<std::string>()) != sessionId) continue;
        // Only an outcome of REJECTED is left out. Evidence not yet synced, with no result, still
        // counts.
        if (resultText(envelope, "outcome") == u"REJECTED") continue;
        const auto method = envelope.body.find("method");
        const QString name =
            method != envelope.body.end() && method->is_string() ? toQString(method->get<std::string>()) : QString();
        // A missing or non-text method arrives here as an empty name and adds nothing.
        if (const auto channel = channelOfMethod(name)) channels.insert(*channel);
    }
    TrustSummary summary;
    summary.channels = QStringList(channels.cbegin(), channels.cend());
    // QSet has no fixed order; sorting makes equal evidence give equal lists.
    std::sort(summary.channels.begin(), summary.channels.end());
    summary.level = channels.isEmpty() ? TrustLevel::none : channels.size() == 1 ? TrustLevel::single : TrustLevel::multiple;
    return summary;
}

// The order of the checks matters. An unsynced event is receivedLocally whatever its result says,
// and a rejected outcome wins over the record status, so REJECTED with PRESENT shows as rejected.
AttendanceDisplayState displayStateOf(const EvidenceEnvelope& envelope) {
    if (!envelope.synced) return AttendanceDisplayState::receivedLocally;
    if (resultText(envelope, "outcome") == u"REJECTED") return AttendanceDisplayState::rejected;
    const QString status = resultText(envelope, "record_status");
    if (status == u"PRESENT") return AttendanceDisplayState::approved;
    if (status == u"PENDING_REVIEW") return AttendanceDisplayState::pendingReview;
    if (status == u"REJECTED") return AttendanceDisplayState::rejected;
    // Synced, but the result is absent or has a status not listed above.
    return AttendanceDisplayState::synced;
}

// Gives the text key for the first reason in the list that has one. For ["OTHER", "CLOCK_DRIFT"]
// the first is not in the table, so the answer is edu_reason_clock_drift; with no known reason
// there is no key.
std::optional<QString> reasonKeyOf(const EvidenceEnvelope& envelope) {
    if (!envelope.result || !envelope.result->is_object()) return std::nullopt;
    const auto reasons = envelope.result->find("reasons");
    if (reasons == envelope.result->end() || reasons->is_null()) return std::nullopt;
    if (!reasons->is_array()) throw FormatError("the result's reasons are not a list");
    // The whole list is checked before the lookup. In one combined loop, a bad entry after a known
    // reason would go unnoticed.
    for (const Json& reason : *reasons) {
        if (!reason.is_string()) throw FormatError("a reason is not a text");
    }
    for (const Json& reason : *reasons) {
        const auto key = reasonKeys().constFind(toQString(reason.get<std::string>()));
        if (key != reasonKeys().cend()) return *key;
    }
    return std::nullopt;
}

}  // namespace nuvra::attendance
