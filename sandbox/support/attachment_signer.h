#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace nuvra::sandbox::support {

// Short-lived addresses of stored attachments: an HMAC-SHA256 over the
// attachment id and the expiry, under a key made when the server starts, so
// the address opens the file without credentials and only until it expires.
class AttachmentSigner {
public:
    explicit AttachmentSigner(int lifetimeSeconds);

    // "/api/v1/support/attachments/<id>/content/?expires=<unix s>&signature=<hex>"
    QString viewPath(const QString& attachmentId, const QDateTime& now) const;
    // Whether the signature is the one for the id and expiry and `now` is not past it.
    bool accepts(const QString& attachmentId, const QString& expires, const QString& signature, const QDateTime& now) const;

private:
    QByteArray signatureFor(const QString& attachmentId, qint64 expires) const;

    QByteArray key_;
    int lifetimeSeconds_;
};

}  // namespace nuvra::sandbox::support
