#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra::sandbox::education {

// What a device signs of a wire event: the event without its signature,
// receipt and countersignature.
Json signedEventBody(const Json& wire);
// The canonical bytes of `body`; none when it has no canonical form.
std::optional<QByteArray> canonicalBytesOf(const Json& body);

// The server's verdict on the student's uploaded evidence, built only on the
// shared protocol primitives (canonical JSON, HMAC, ECDSA, SHA-256).
class EvidenceJudge {
public:
    // `db` must outlive the judge.
    explicit EvidenceJudge(SandboxDatabase& db) : db_(db) {}

    // {event_uuid, outcome, record_status, reasons} for one wire event of
    // the student's; a repeated event gets its stored verdict.
    Json judge(const QString& studentId, const Json& wire);

private:
    struct Verdict;
    Verdict check(const QString& studentId, const Json& wire, QString* deviceId);
    QString recordStatus(const QString& sessionId, const QString& studentId);
    void keepBest(const QString& sessionId, const QString& studentId, const QString& status, const QString& method);

    SandboxDatabase& db_;
};

}  // namespace nuvra::sandbox::education
