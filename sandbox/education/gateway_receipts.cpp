/*
 * Makes and checks MACs over an event hash, a session id and a time of receipt. Signing and
 * checking both go through macOf, so they share one message layout and one key, which receiptKey
 * creates on first use.
 */
#include "sandbox/education/gateway_receipts.h"

#include "platform/common/crypto.h"
#include "sandbox/sandbox_database.h"

namespace nuvra::sandbox::education {

namespace {

const QString kKeyName = QStringLiteral("classroom_gateway_receipt_key");

// The key is stored as Base64 text and has to stay the same: with a new one, receiptVouchesFor
// would refuse the receipts made before.
QByteArray receiptKey(SandboxDatabase& db) {
    QString key = db.meta(kKeyName);
    if (key.isEmpty()) {
        key = QString::fromLatin1(crypto::privateRandomBytes(32).toBase64());
        db.setMeta(kKeyName, key);
    }
    return QByteArray::fromBase64(key.toLatin1());
}

QByteArray macOf(SandboxDatabase& db, const QString& eventHash, const QString& sessionId, const QString& receivedAt) {
    // The field order and the newlines between fields are part of what is signed; changing either
    // invalidates existing receipts.
    const QByteArray message = eventHash.toUtf8() + '\n' + sessionId.toUtf8() + '\n' + receivedAt.toUtf8();
    return crypto::hmacSha256(receiptKey(db), message);
}

QString textOf(const Json& json, const char* key) {
    const Json* value = findMember(json, key);
    return value != nullptr && value->is_string() ? toQString(value->get<std::string>()) : QString();
}

}  // namespace

Json signedReceipt(SandboxDatabase& db, const QString& eventHash, const QString& sessionId) {
    const QString receivedAt = SandboxDatabase::timestamp(db.now());
    return Json{{"event_hash", toStdString(eventHash)},
                {"session_id", toStdString(sessionId)},
                {"received_at", toStdString(receivedAt)},
                {"mac", macOf(db, eventHash, sessionId, receivedAt).toBase64().toStdString()}};
}

bool receiptVouchesFor(SandboxDatabase& db, const Json& receipt, const QString& eventHash, const QString& sessionId) {
    if (!receipt.is_object() || textOf(receipt, "event_hash") != eventHash || textOf(receipt, "session_id") != sessionId)
        return false;
    const QByteArray mac = QByteArray::fromBase64(textOf(receipt, "mac").toLatin1());
    // The time of receipt is taken from the receipt itself. It needs no comparison of its own,
    // because a changed time gives a different MAC.
    return crypto::constantTimeEquals(mac, macOf(db, eventHash, sessionId, textOf(receipt, "received_at")));
}

}  // namespace nuvra::sandbox::education
