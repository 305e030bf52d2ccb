#pragma once

#include "platform/common/json.h"
#include "sandbox/http_reply.h"
#include "sandbox/sandbox_forward.h"
#include "sandbox/support/attachment_signer.h"
#include "sandbox/user_directory.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

namespace support {

// What a reporter files, before it is checked.
struct TicketFields {
    QString type;
    QString severity;
    QString title;
    QString description;
    QString pageRoute;
    std::optional<QString> clientMeta;  // JSON text as sent
};

struct UploadedFile {
    QString fileName;
    QByteArray bytes;
    QByteArray claimedType;
};

// Which tickets the administrators' list holds.
struct TicketFilter {
    QString status;
    QString type;
    QString search;
};

// The platform's support tickets with their stored files, in the stand-in's
// database; every answer is a bare ticket object with freshly signed file
// addresses. Checks throw ApiError (400, 404, 413).
class SupportTicketStore {
public:
    explicit SupportTicketStore(SandboxServer& server);

    Json create(const UserAccount& reporter, const TicketFields& fields, const std::vector<UploadedFile>& files,
                const QDateTime& at);
    // Newest first; search over number, title, the reporter's names and e-mail.
    Json list(const TicketFilter& filter) const;
    Json stats() const;
    // {status} and/or {admin_notes}; a status outside the four is refused.
    Json update(const QString& id, const Json& changes);
    // The ticket and its stored files.
    void remove(const QString& id);
    bool isEmpty() const;
    HttpReply content(const SandboxRequest& request, const QString& attachmentId) const;

private:
    QString phoneOf(const QString& userId) const;
    Json ticket(const QString& id) const;
    Json withFiles(Json document) const;

    SandboxServer& server_;
    AttachmentSigner signer_;
};

}  // namespace support
}  // namespace nuvra::sandbox
