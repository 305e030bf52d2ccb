/*
 * Builds small envelopes in memory and checks what the student pages would show for them; no
 * store, file or signer takes part. One test adds up the channels that prove presence in a
 * session. The other runs a table of sync flags and server results through the display state, then
 * looks up the translation keys of reason lists. Both share one helper that fills just the fields
 * these functions are tested on.
 */
#include "modules/education/attendance/data/evidence_display.h"

#include "platform/attendance_crypto/attendance_errors.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Signature and event hash stay empty. Without a `result` the envelope stands for an event the
// server has not answered yet.
EvidenceEnvelope envelope(const char* session, const char* method, bool synced = false, std::optional<Json> result = {}) {
    EvidenceEnvelope e;
    e.body = Json{{"session_id", session}, {"method", method}};
    e.synced = synced;
    e.result = std::move(result);
    return e;
}

TEST(EvidenceDisplay, Trust) {
    // The wifi_local entry belongs to s2, so s1 has only qr and code. Both map to "screen", which
    // makes one channel and the level single.
    const QList<EvidenceEnvelope> screen{envelope("s1", "qr"), envelope("s1", "code", true, Json{{"outcome", "ACCEPTED"}}),
                                         envelope("s2", "wifi_local")};
    EXPECT_EQ(trustOf(QStringLiteral("s1"), screen), (TrustSummary{{"screen"}, TrustLevel::single}));
    QList<EvidenceEnvelope> both = screen;
    both.append(envelope("s1", "wifi_local"));
    EXPECT_EQ(trustOf(QStringLiteral("s1"), both), (TrustSummary{{"screen", "wifi_local"}, TrustLevel::multiple}));
    // Nothing counts here: the first entry was rejected and "manual" has no channel, so a session
    // can have evidence and still reach no trust.
    const QList<EvidenceEnvelope> rejected{envelope("s1", "wifi_local", true, Json{{"outcome", "REJECTED"}}),
                                           envelope("s1", "manual")};
    EXPECT_EQ(trustOf(QStringLiteral("s1"), rejected), (TrustSummary{{}, TrustLevel::none}));
    EvidenceEnvelope bad = envelope("s1", "qr");
    bad.body["session_id"] = 5;
    EXPECT_THROW(trustOf(QStringLiteral("s1"), {bad}), FormatError);
    EXPECT_EQ(channelOfMethod(QStringLiteral("ble")), QStringLiteral("ble"));
    EXPECT_FALSE(channelOfMethod(QStringLiteral("manual")));
}

TEST(EvidenceDisplay, StateAndReason) {
    struct Case {
        const char* name;
        bool synced;
        std::optional<Json> result;
        AttendanceDisplayState state;
    };
    // The first two rows fix the precedence: an unsynced envelope ignores its result, and a
    // REJECTED outcome beats a PRESENT record.
    const Case cases[] = {
        {"unsynced whatever its result", false, Json{{"record_status", "PRESENT"}}, AttendanceDisplayState::receivedLocally},
        {"rejected outcome wins", true, Json{{"outcome", "REJECTED"}, {"record_status", "PRESENT"}},
         AttendanceDisplayState::rejected},
        {"present", true, Json{{"record_status", "PRESENT"}}, AttendanceDisplayState::approved},
        {"pending review", true, Json{{"record_status", "PENDING_REVIEW"}}, AttendanceDisplayState::pendingReview},
        {"rejected record", true, Json{{"record_status", "REJECTED"}}, AttendanceDisplayState::rejected},
        {"synced without result", true, std::nullopt, AttendanceDisplayState::synced},
        {"excused", true, Json{{"record_status", "EXCUSED"}}, AttendanceDisplayState::synced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayStateOf(envelope("s", "qr", c.synced, c.result)), c.state);
    }
    const auto reasons = [](Json list) { return reasonKeyOf(envelope("s", "qr", true, Json{{"reasons", std::move(list)}})); };
    // The first name has no key and is passed over, so the second decides and the third no longer
    // matters.
    EXPECT_EQ(reasons({"SOMETHING_NEW", "CHAIN_FORK", "RISK_HIGH"}), QStringLiteral("edu_reason_chain"));
    EXPECT_EQ(reasons({"CODE_ONLY"}), QStringLiteral("edu_reason_weak"));
    EXPECT_EQ(reasons({"SESSION_CLOSED_LATE"}), QStringLiteral("edu_reason_late"));
    EXPECT_EQ(reasons({"COUNTERSIG_INVALID"}), QStringLiteral("edu_reason_nfc_mismatch"));
    EXPECT_FALSE(reasons(Json::array()));
    EXPECT_FALSE(reasonKeyOf(envelope("s", "qr")));
    // The list throws although its first entry is a text: one entry of another type is enough.
    EXPECT_THROW(reasons({"CHAIN_GAP", 3}), FormatError);
}

}  // namespace
}  // namespace nuvra::attendance
