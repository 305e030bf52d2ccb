/*
 * Makes and checks expiring addresses for stored attachments. viewPath works out the expiry, signs
 * it together with the id and writes both values into the query; accepts signs what came back
 * again and compares, so no record of handed-out addresses is kept.
 */
#include "sandbox/support/attachment_signer.h"

#include "platform/common/crypto.h"
#include "sandbox/support/support_endpoints.h"

namespace nuvra::sandbox::support {

AttachmentSigner::AttachmentSigner(int lifetimeSeconds)
    : key_(crypto::privateRandomBytes(32)), lifetimeSeconds_(lifetimeSeconds) {}

QByteArray AttachmentSigner::signatureFor(const QString& attachmentId, qint64 expires) const {
    // The line break keeps the two parts distinct: id "a1" with expiry 23 and id "a12" with expiry
    // 3 sign different texts.
    return crypto::hmacSha256(key_, attachmentId.toUtf8() + '\n' + QByteArray::number(expires)).toHex();
}

QString AttachmentSigner::viewPath(const QString& attachmentId, const QDateTime& now) const {
    const qint64 expires = now.toSecsSinceEpoch() + lifetimeSeconds_;
    return QStringLiteral("/api/v1/support/attachments/") + attachmentId + QStringLiteral("/content/?expires=") +
           QString::number(expires) + QStringLiteral("&signature=") + QString::fromLatin1(signatureFor(attachmentId, expires));
}

bool AttachmentSigner::accepts(const QString& attachmentId, const QString& expires, const QString& signature,
                               const QDateTime& now) const {
    bool ok = false;
    const qint64 until = expires.toLongLong(&ok);
    // The expiry second itself still counts: signed at 100 for 5 seconds, an address holds at 105
    // and fails at 106.
    if (!ok || now.toSecsSinceEpoch() > until) return false;
    return crypto::constantTimeEquals(signatureFor(attachmentId, until), signature.toLatin1());
}

}  // namespace nuvra::sandbox::support
