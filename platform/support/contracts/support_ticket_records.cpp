/*
 * Reads tickets and their attachments from JSON and writes the command that files a new ticket.
 * Codes, dates and client_meta fall back to a default when missing or unreadable, while
 * attachments, an attachment element or a file size of the wrong kind throws. The ticket's reader
 * calls the attachment's reader for each element and hands on its own `now`, so one bad attachment
 * refuses the whole ticket.
 */
#include "platform/support/contracts/support_ticket_records.h"

#include <cmath>

namespace nuvra {
namespace {

// Keeps an absent member apart from a text, so the code readers get an empty optional and go
// straight to their fallback.
std::optional<QString> optionalText(const Json& json, std::string_view key) {
    if (findMember(json, key) == nullptr) return std::nullopt;
    return readText(json, key);
}

std::optional<QDateTime> readMoment(const Json& json, std::string_view key) {
    const QString text = readText(json, key);
    if (text.isEmpty()) return std::nullopt;
    // The offset in the text stays with the result: "2026-04-30T07:00:00.250+03:00" keeps 07:00
    // and equals 04:00:00.250 UTC.
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) return std::nullopt;
    return moment;
}

std::optional<qint64> readFileSize(const Json& json) {
    const Json* size = findMember(json, "file_size");
    if (size == nullptr) return std::nullopt;
    // Integers are taken before the general number test so that large sizes do not pass through
    // double, which holds every integer exactly only up to 2^53.
    if (size->is_number_integer()) return size->get<qint64>();
    // The fraction is cut off, not rounded: 12.9 gives 12.
    if (size->is_number()) return qint64(std::trunc(size->get<double>()));
    throw SupportRecordError("An attachment's file_size is not a number.");
}

}  // namespace

SupportTicketAttachmentDTO SupportTicketAttachmentDTO::fromJson(const Json& json, const QDateTime& now) {
    SupportTicketAttachmentDTO attachment;
    attachment.id = readText(json, "id");
    attachment.fileName = readText(json, "file_name");
    attachment.fileSize = readFileSize(json);
    attachment.contentType = readText(json, "content_type");
    attachment.viewUrl = readText(json, "view_url");
    attachment.createdAt = readMoment(json, "created_at").value_or(now);
    return attachment;
}

SupportTicketDTO SupportTicketDTO::fromJson(const Json& json, const QDateTime& now) {
    SupportTicketDTO ticket;
    ticket.id = readText(json, "id");
    ticket.ticketNumber = readText(json, "ticket_number");
    ticket.ticketType = supportTicketTypeFromCode(optionalText(json, "ticket_type"));
    ticket.ticketTypeLabel = readText(json, "ticket_type_label");
    ticket.severity = supportTicketSeverityFromCode(optionalText(json, "severity"));
    ticket.severityLabel = readText(json, "severity_label");
    ticket.status = supportTicketStatusFromCode(optionalText(json, "status"));
    ticket.statusLabel = readText(json, "status_label");
    ticket.title = readText(json, "title");
    ticket.description = readText(json, "description");
    ticket.adminNotes = readText(json, "admin_notes");
    ticket.userId = readText(json, "user_id");
    ticket.userUsername = readText(json, "user_username");
    ticket.userDisplayName = readText(json, "user_display_name");
    ticket.userEmail = readText(json, "user_email");
    ticket.userPhone = readText(json, "user_phone");
    ticket.pageRoute = readText(json, "page_route");
    ticket.clientMeta = readObject(json, "client_meta");
    // findMember gives a null pointer for a JSON null too, so "attachments": null leaves the list
    // empty and never reaches the array check.
    if (const Json* attachments = findMember(json, "attachments")) {
        if (!attachments->is_array()) throw SupportRecordError("A ticket's attachments are not a list.");
        for (const Json& element : *attachments) {
            if (!element.is_object()) throw SupportRecordError("A ticket's attachment is not an object.");
            ticket.attachments.push_back(SupportTicketAttachmentDTO::fromJson(element, now));
        }
    }
    // createdAt gets a value in every case through `now`; the two dates below stay empty when
    // missing or unreadable.
    ticket.createdAt = readMoment(json, "created_at").value_or(now);
    ticket.updatedAt = readMoment(json, "updated_at");
    ticket.resolvedAt = readMoment(json, "resolved_at");
    return ticket;
}

Json CreateSupportTicketCommand::toJson() const {
    return Json{{"ticket_type", toStdString(wireCode(ticketType))},
                {"severity", toStdString(wireCode(severity))},
                {"title", toStdString(title)},
                {"description", toStdString(description)},
                {"page_route", toStdString(pageRoute)},
                {"client_meta", clientMeta}};
}

}  // namespace nuvra
