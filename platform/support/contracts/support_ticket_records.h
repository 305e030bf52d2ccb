#pragma once

#include "platform/common/json.h"
#include "platform/support/contracts/support_ticket_codes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace nuvra {

// A ticket or attachment whose JSON has a value of the wrong kind where the
// reader is strict; the whole record cannot be read.
class SupportRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file stored with a ticket.
struct SupportTicketAttachmentDTO {
    QString id;
    QString fileName;
    std::optional<qint64> fileSize;
    QString contentType;
    QString viewUrl;  // absolute, or a path on the back end
    QDateTime createdAt;

    // `now` stands in for a missing or unreadable "created_at". Throws
    // SupportRecordError when "file_size" is neither a number nor null.
    static SupportTicketAttachmentDTO fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
};

struct SupportTicketDTO {
    QString id;
    QString ticketNumber;
    SupportTicketType ticketType = SupportTicketType::bug;
    QString ticketTypeLabel;
    SupportTicketSeverity severity = SupportTicketSeverity::normal;
    QString severityLabel;
    SupportTicketStatus status = SupportTicketStatus::pending;
    QString statusLabel;
    QString title;
    QString description;
    QString adminNotes;
    QString userId;
    QString userUsername;
    QString userDisplayName;
    QString userEmail;
    QString userPhone;
    QString pageRoute;
    Json clientMeta = Json::object();
    std::vector<SupportTicketAttachmentDTO> attachments;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> resolvedAt;

    // Throws SupportRecordError when "attachments" is neither an array nor
    // null, or holds anything but objects, or an attachment cannot be read.
    static SupportTicketDTO fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
};

// What the contact-us form files.
struct CreateSupportTicketCommand {
    SupportTicketType ticketType = SupportTicketType::bug;
    SupportTicketSeverity severity = SupportTicketSeverity::normal;
    QString title;
    QString description;
    QString pageRoute;
    Json clientMeta = Json::object();

    Json toJson() const;
};

// A file the form holds until it is sent; its name decides how it is shown
// and is the uploaded file's name.
struct SupportAttachmentFile {
    QString name;
    QByteArray bytes;
};

}  // namespace nuvra
