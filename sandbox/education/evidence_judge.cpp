/*
 * Decides whether an attendance event sent by a student's device counts, and keeps the best result
 * for each session and student. judge does its work in one transaction: it looks for the event id
 * among the stored events, lets check go through the device, signature, counter chain, session,
 * slot, token and receipt, and then has keepBest update the record. The first test that fails
 * gives the reason in the reply. Events with a valid signature are stored with their result, so
 * sending one again gives the same answer; others leave nothing behind and are judged anew.
 */
#include "sandbox/education/evidence_judge.h"

#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/canonical_json.h"
#include "platform/common/crypto.h"
#include "sandbox/education/gateway_receipts.h"
#include "sandbox/sandbox_database.h"

#include <QDateTime>
#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// Higher is better; the best status of a session and student is its record.
int rank(const QString& status) {
    // A status not listed here ranks 0, below REJECTED, so a listed one can replace it.
    if (status == u"PRESENT") return 4;
    if (status == u"EXCUSED") return 3;
    if (status == u"PENDING_REVIEW") return 2;
    if (status == u"REJECTED") return 1;
    return 0;
}

// A missing member and one of another type give the same nullopt; an empty string is a value and
// is returned.
std::optional<QString> textMember(const Json& json, const char* key) {
    const Json* value = findMember(json, key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return toQString(value->get<std::string>());
}

// A number written as a fraction, such as 15.0, is not an integer here and is refused.
std::optional<qint64> integerMember(const Json& json, const char* key) {
    const Json* value = findMember(json, key);
    if (value == nullptr || !value->is_number_integer()) return std::nullopt;
    return value->get<qint64>();
}

// Decoding is strict: one illegal character gives nullopt, where Qt's default would skip it and
// return other bytes.
std::optional<QByteArray> base64Member(const Json& json, const char* key) {
    const auto text = textMember(json, key);
    if (!text) return std::nullopt;
    const auto bytes = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) return std::nullopt;
    return *bytes;
}

// The device picks its slot on the server's clock (its own corrected by the
// offset it measured) but writes its own uncorrected time, so the two may be
// apart by that offset; a code's slot is the one in which typing began, which
// may be a while before it was sent.
constexpr qint64 kDeviceClockToleranceSeconds = 300;
// Added on the late side alone, and for typed codes alone; a scanned nonce needs no typing time.
constexpr qint64 kCodeTypingSeconds = 120;

// slot * step is the slot's start in seconds since the epoch. With a step of 15, slot 100 starts
// at 1500, so local times from 1200 to 1815 pass, and up to 1935 for a code.
bool plausibleDeviceTime(const QString& method, qint64 slot, qint64 step, const QDateTime& localTime) {
    const qint64 sinceSlotStart = localTime.toSecsSinceEpoch() - slot * step;
    const qint64 latest = kDeviceClockToleranceSeconds + step + (method == u"code" ? kCodeTypingSeconds : 0);
    return sinceSlotStart >= -kDeviceClockToleranceSeconds && sinceSlotStart <= latest;
}

}  // namespace

// A signature cannot cover itself, and the receipt is checked against a hash that includes the
// signature, so neither can be part of the signed bytes. The device has to leave out the same
// members before it signs.
Json signedEventBody(const Json& wire) {
    Json body = wire;
    for (const char* key : {"signature", "receipt", "countersig"}) body.erase(key);
    return body;
}

// The signature is checked over this canonical form, not over the text as it arrived. A body that
// has no canonical form gives nullopt, which check reports as BAD_REQUEST instead of letting the
// exception escape.
std::optional<QByteArray> canonicalBytesOf(const Json& body) {
    try {
        return nuvra::canonicalJsonBytes(body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct EvidenceJudge::Verdict {
    QString reason;  // empty: accepted
    QString status;  // what an accepted event gives
    // This and the method are filled for accepted events alone; a rejection leaves them empty.
    QString sessionId;
    QString method;
};

// The order of the tests is part of the result, since the first failure names the reason. deviceId
// is set once the signature holds and stays empty before that, which tells judge whether to store
// the event. The function also writes: it moves the device's chain and uses up the token, so it
// has to run inside judge's transaction.
EvidenceJudge::Verdict EvidenceJudge::check(const QString& studentId, const Json& wire, QString* deviceId) {
    const auto reject = [](const char* reason) { return Verdict{QString::fromLatin1(reason), {}, {}, {}}; };
    const auto device = textMember(wire, "device_id");
    if (!device) return reject("BAD_REQUEST");
    // Looks for the device under this student, so a device of another student is reported like an
    // unknown one.
    QSqlQuery row = db_.run("SELECT status, public_key, last_counter, last_hash FROM edu_devices WHERE id = ? AND student_id = ?",
                            {*device, studentId});
    if (!row.next()) return reject("DEVICE_UNREGISTERED");
    if (row.value(0).toString() != u"ACTIVE") return reject("DEVICE_REVOKED");

    const Json body = signedEventBody(wire);
    const std::optional<QByteArray> canonical = canonicalBytesOf(body);
    if (!canonical) return reject("BAD_REQUEST");
    const QByteArray& bodyBytes = *canonical;
    const auto signature = base64Member(wire, "signature");
    const QByteArray spki = QByteArray::fromBase64(row.value(1).toString().toLatin1());
    if (!signature || !crypto::ecdsaP256VerifySha256(spki, bodyBytes, *signature)) return reject("SIGNATURE_INVALID");
    // Only what the device signed is kept under its event id: a garbled copy must not stand in for the real one.
    *deviceId = *device;
    // The device's next event must carry this hash as its prev_hash, and a gateway receipt is
    // checked against it.
    const QString eventHash = QString::fromLatin1(crypto::sha256(bodyBytes + *signature).toHex());

    // The chain moves with every signed, linked event, whatever follows.
    const auto counter = integerMember(body, "device_counter");
    const auto prevHash = textMember(body, "prev_hash");
    if (!counter || !prevHash) return reject("BAD_REQUEST");
    // With a last counter of 7, an event numbered 7 or lower is a fork, 9 is a gap, and 8 goes on
    // to the prev_hash test.
    if (*counter <= row.value(2).toLongLong()) return reject("CHAIN_FORK");
    if (*counter != row.value(2).toLongLong() + 1) return reject("CHAIN_GAP");
    if (*prevHash != row.value(3).toString()) return reject("CHAIN_FORK");
    // Done before the session is looked at: the device has already counted this event, so a
    // refusal further down must not hold the chain back, or its next event would be a CHAIN_GAP.
    db_.run("UPDATE edu_devices SET last_counter = ?, last_hash = ? WHERE id = ?", {*counter, eventHash, *device});

    const auto sessionId = textMember(body, "session_id");
    const auto method = textMember(body, "method");
    const auto slot = integerMember(body, "slot");
    if (!sessionId || !method || !slot) return reject("BAD_REQUEST");
    QSqlQuery session =
        db_.run("SELECT section_id, methods, opened_at, ends_at, step_s, slot_secret, closed_at FROM edu_sessions WHERE id = ?",
                {*sessionId});
    if (!session.next()) return reject("SESSION_NOT_FOUND");
    QSqlQuery enrolled =
        db_.run("SELECT 1 FROM edu_enrolments WHERE section_id = ? AND student_id = ?", {session.value(0).toString(), studentId});
    if (!enrolled.next()) return reject("NOT_ENROLLED");
    const QStringList methods = session.value(1).toString().split(u',', Qt::SkipEmptyParts);
    // The session must list the method and this function must know how to check it; ble, for
    // example, is refused even where a session lists it.
    if (!methods.contains(*method) || (*method != u"qr" && *method != u"code" && *method != u"wifi_local")) {
        return reject("METHOD_NOT_ALLOWED");
    }

    const qint64 step = session.value(4).toLongLong();
    const QByteArray secret = QByteArray::fromBase64(session.value(5).toString().toLatin1());
    const qint64 firstSlot = attendance::slotFor(QDateTime::fromString(session.value(2).toString(), Qt::ISODateWithMs), step);
    // A closed session ends at its close, not at its planned end.
    const QString endsAt = session.value(6).isNull() ? session.value(3).toString() : session.value(6).toString();
    const qint64 lastSlot = attendance::slotFor(QDateTime::fromString(endsAt, Qt::ISODateWithMs), step);
    // Refused before any token is looked for, so a claimed slot never costs more than the session's own slots.
    if (*slot < firstSlot) return reject("SESSION_CLOSED");
    if (*slot > lastSlot) return reject("SESSION_CLOSED_LATE");
    // What ties the event to one slot: the nonce, or the slot the code was made for.
    QString token;
    // The token is the slot whose code matched, not the slot claimed. A code of slot 99 sent with
    // slot 100 gives the token 99, and sent again with slot 98 it gives 99 once more, so it is
    // caught as reused.
    if (*method == u"code") {
        const QString code = textMember(body, "code").value_or(QString());
        for (const qint64 s : {*slot, *slot - 1, *slot + 1}) {
            if (token.isEmpty() && code == attendance::slotCode(secret, s)) token = QString::number(s);
        }
        if (token.isEmpty()) {
            // Finds the better reason only: a code from an earlier slot of this session is
            // expired, anything else invalid. The slot limits tested above keep this loop within
            // the session's length.
            for (qint64 s = *slot - 2; s >= firstSlot; --s) {
                if (code == attendance::slotCode(secret, s)) return reject("NONCE_EXPIRED");
            }
            return reject("NONCE_INVALID");
        }
    } else {
        // Here the nonce must belong to exactly the claimed slot; the neighbours allowed for a
        // code do not count.
        token = textMember(body, "nonce").value_or(QString());
        if (token != QString::fromLatin1(attendance::slotNonce(secret, *slot).toBase64())) return reject("NONCE_INVALID");
    }
    const QDateTime localTime = QDateTime::fromString(textMember(body, "local_time").value_or(QString()), Qt::ISODateWithMs);
    // A missing or unreadable local_time is reported as CLOCK_DRIFT too.
    if (!localTime.isValid() || !plausibleDeviceTime(*method, *slot, step, localTime)) return reject("CLOCK_DRIFT");

    QSqlQuery used = db_.run("SELECT 1 FROM edu_event_tokens WHERE device_id = ? AND session_id = ? AND method = ? AND token = ?",
                             {*device, *sessionId, *method, token});
    if (used.next()) return reject("NONCE_REUSED");

    if (*method == u"wifi_local") {
        // Read from wire, because signedEventBody has removed the receipt from body.
        const Json* receipt = findMember(wire, "receipt");
        if (receipt == nullptr || !receipt->is_object()) return reject("RECEIPT_REQUIRED");
        if (!receiptVouchesFor(db_, *receipt, eventHash, *sessionId)) return reject("RECEIPT_INVALID");
    }
    // Written after the last test, so a refused event does not use up its token: after
    // RECEIPT_REQUIRED a new event for the same slot can still be accepted.
    db_.run("INSERT INTO edu_event_tokens VALUES (?, ?, ?, ?)", {*device, *sessionId, *method, token});
    const QString status = *method == u"code" ? QStringLiteral("PENDING_REVIEW") : QStringLiteral("PRESENT");
    return Verdict{{}, status, *sessionId, *method};
}

QString EvidenceJudge::recordStatus(const QString& sessionId, const QString& studentId) {
    QSqlQuery q = db_.run("SELECT status FROM edu_records WHERE session_id = ? AND student_id = ?", {sessionId, studentId});
    return q.next() ? q.value(0).toString() : QString();
}

// The first evidence creates the record. Later evidence adds its method to the list in any case
// but raises the status only if it ranks higher: PRESENT replaces PENDING_REVIEW, while a code
// sent after PRESENT changes just the methods.
void EvidenceJudge::keepBest(const QString& sessionId, const QString& studentId, const QString& status, const QString& method) {
    QSqlQuery q = db_.run("SELECT status, methods, source FROM edu_records WHERE session_id = ? AND student_id = ?",
                          {sessionId, studentId});
    const QString now = SandboxDatabase::timestamp(db_.now());
    if (!q.next()) {
        db_.run("INSERT INTO edu_records VALUES (?, ?, ?, ?, 'DEVICE', '', ?)", {sessionId, studentId, status, method, now});
        return;
    }
    QStringList methods = q.value(1).toString().split(u',', Qt::SkipEmptyParts);
    if (!methods.contains(method)) methods.append(method);
    // A teacher's (or the department's) decision holds: later evidence is shown beside it, never applied over it.
    const bool decided = q.value(2).toString() == u"MANUAL";
    const QString best = !decided && rank(status) > rank(q.value(0).toString()) ? status : q.value(0).toString();
    db_.run("UPDATE edu_records SET status = ?, methods = ? WHERE session_id = ? AND student_id = ?",
            {best, methods.join(u','), sessionId, studentId});
}

Json EvidenceJudge::judge(const QString& studentId, const Json& wire) {
    const auto eventUuid = textMember(wire, "event_uuid");
    // Without an id the event can be neither looked up nor stored, so it is refused before the
    // transaction starts.
    if (!eventUuid || eventUuid->isEmpty()) {
        return Json{{"event_uuid", nullptr}, {"outcome", "REJECTED"}, {"record_status", nullptr}, {"reasons", {"BAD_REQUEST"}}};
    }
    Json result;
    db_.transaction([&] {
        QSqlQuery seen = db_.run(
            "SELECT e.result, d.student_id FROM edu_events e LEFT JOIN edu_devices d ON d.id = e.device_id "
            "WHERE e.event_uuid = ?",
            {*eventUuid});
        // A repeated event must not reach check again: its counter is already used, and an
        // accepted event would come back as CHAIN_FORK.
        if (seen.next()) {
            // Another student's event id is not theirs to read.
            result = seen.value(1).toString() == studentId ? Json::parse(seen.value(0).toString().toStdString())
                                                           : Json{{"event_uuid", toStdString(*eventUuid)},
                                                                  {"outcome", "REJECTED"},
                                                                  {"record_status", nullptr},
                                                                  {"reasons", {"DUPLICATE_EVENT"}}};
            return;
        }
        QString deviceId;
        const Verdict verdict = check(studentId, wire, &deviceId);
        QString status;
        if (verdict.reason.isEmpty()) {
            keepBest(verdict.sessionId, studentId, verdict.status, verdict.method);
            // Read back after keepBest, so the reply shows the record as it stands, which may be
            // better than what this event gave, or a manual decision.
            status = recordStatus(verdict.sessionId, studentId);
        }
        Json reasons = Json::array();
        if (!verdict.reason.isEmpty()) reasons.push_back(toStdString(verdict.reason));
        if (verdict.reason.isEmpty() && verdict.method == u"code") reasons.push_back("CODE_ONLY");
        result = Json{{"event_uuid", toStdString(*eventUuid)},
                      {"outcome", verdict.reason.isEmpty() ? "ACCEPTED" : "REJECTED"},
                      {"record_status", status.isEmpty() ? Json(nullptr) : Json(toStdString(status))},
                      {"reasons", reasons}};
        // Only events of a device of this student are kept; others are judged again.
        if (!deviceId.isEmpty()) {
            // The result is stored as JSON text, which the lookup above parses and returns when
            // the same event id comes again.
            db_.run("INSERT INTO edu_events VALUES (?, ?, ?, ?, ?, ?)",
                    {*eventUuid, deviceId, QString::fromStdString(wire.dump()), textMember(wire, "signature").value_or(QString()),
                     QString(), QString::fromStdString(result.dump())});
        }
    });
    return result;
}

}  // namespace nuvra::sandbox::education
