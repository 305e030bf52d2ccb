#pragma once

#include "platform/network/platform_api_client.h"
#include "platform/support/contracts/support_ticket_records.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// The support endpoints, over the client's own HTTP connection: its base
// address, headers and interceptors apply, and bodies are read bare (no
// envelope). A status outside 200-299 or a transport failure surfaces as the
// connection's HttpException.
class SupportTicketService {
public:
    explicit SupportTicketService(PlatformApiClient client);

    // Multipart: six text fields, then one "attachments" part per non-empty file.
    QCoro::Task<SupportTicketDTO> submitTicket(std::vector<SupportAttachmentFile> attachments,
                                               CreateSupportTicketCommand command);
    QCoro::Task<std::vector<SupportTicketDTO>> getAdminTickets(QString search, std::optional<QString> status = std::nullopt,
                                                               std::optional<QString> type = std::nullopt);
    // Never fails: any failure logs a warning and gives an empty map.
    QCoro::Task<QMap<QString, qint64>> getAdminStats();
    QCoro::Task<SupportTicketDTO> updateTicketStatus(QString ticketId, std::optional<QString> status = std::nullopt,
                                                     std::optional<QString> adminNotes = std::nullopt);
    QCoro::Task<> deleteTicket(QString ticketId);

    // http(s) addresses as they are; paths get the API origin in front.
    static QString resolveAttachmentViewUrl(const QString& viewUrl);
    // Credentials go along only when the address is on the API origin.
    QCoro::Task<QByteArray> getAttachmentBytes(QString viewUrl);

    // The type a file part is sent with, by the name's extension.
    static QString contentTypeFor(const QString& fileName);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
