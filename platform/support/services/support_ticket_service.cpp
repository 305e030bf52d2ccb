/*
 * Carries support tickets between the program and the HTTP API: submitting, listing, counting,
 * updating and deleting them, and fetching attachment bytes. Each call builds RequestOptions,
 * sends them through fetchRaw() and judges the status itself before the body is read as JSON.
 * Submitting, updating and deleting throw on an unexpected status, and they log a failure before
 * passing it on. The list answers a status other than 200 with no tickets, and the counters turn
 * every failure they meet into an empty map.
 */
#include "platform/support/services/support_ticket_service.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/api_path.h"
#include "platform/common/error_text.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/network/form_data.h"
#include "platform/network/http_client.h"
#include "platform/network/http_response.h"
#include "platform/network/request_options.h"

#include <QMimeDatabase>

#include <cmath>
#include <exception>

namespace nuvra {
namespace {

const QString kTickets = QStringLiteral("/api/v1/support/tickets/");
const QString kAdminTickets = QStringLiteral("/api/v1/support/admin/tickets/");
const QString kAdminStats = QStringLiteral("/api/v1/support/admin/stats/");

QString ticketPath(const QString& ticketId) { return kAdminTickets + ApiPath::segment(ticketId) + u'/'; }

// The call through the client's connection; the answer comes back as sent.
QCoro::Task<HttpResponse> fetchRaw(const PlatformApiClient& client, RequestOptions options) {
    // The shared pointer lives in the coroutine's frame and keeps the HttpClient alive until the
    // answer is in, even if its other owners let go meanwhile. It requires the client to be held
    // by a shared_ptr already; otherwise shared_from_this() throws.
    const std::shared_ptr<HttpClient> http = client.httpClient().shared_from_this();
    auto fetching = http->fetch(std::move(options));
    co_return co_await std::move(fetching);
}

void logFailure(const QString& operation, const std::exception_ptr& failure) {
    NuvraLogger::error(QStringLiteral("[SUPPORT] ") + operation + QStringLiteral(" failed: ") + errorText(failure));
}

// A blank body becomes JSON null and is no error here, so each caller decides what an empty answer
// means; text that does not parse throws.
Json bodyOf(const HttpResponse& response) {
    if (response.body.trimmed().isEmpty()) return nullptr;
    const std::optional<Json> parsed = parseJson(response.body);
    if (!parsed) throw SupportRecordError("The answer is not JSON.");
    return *parsed;
}

// Null is not an object either, so a successful status with a blank body still throws.
SupportTicketDTO ticketFrom(const HttpResponse& response) {
    const Json body = bodyOf(response);
    if (!body.is_object()) throw SupportRecordError("The answer is not a ticket.");
    return SupportTicketDTO::fromJson(body);
}

// The messages passed in end with an open parenthesis, which is closed here after the number: a
// status of 500 ends the text in (500).
[[noreturn]] void unexpectedStatus(const char* message, int status) {
    throw GenericError(QString::fromUtf8(message) + QString::number(status) + u')');
}

}  // namespace

SupportTicketService::SupportTicketService(PlatformApiClient client) : client_(std::move(client)) {}

// Goes by the extension alone and never opens the file, so a bare name is enough. An extension the
// MIME database does not know gives application/octet-stream.
QString SupportTicketService::contentTypeFor(const QString& fileName) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return QStringLiteral("application/octet-stream");
    return type.name();
}

// The parameters are taken by value because the coroutine can suspend: its frame then holds its
// own copies, whatever happens to the caller's.
QCoro::Task<SupportTicketDTO> SupportTicketService::submitTicket(std::vector<SupportAttachmentFile> attachments,
                                                                 CreateSupportTicketCommand command) {
    try {
        FormData form;
        form.add(QStringLiteral("ticket_type"), wireCode(command.ticketType));
        form.add(QStringLiteral("severity"), wireCode(command.severity));
        form.add(QStringLiteral("title"), command.title.trimmed());
        form.add(QStringLiteral("description"), command.description.trimmed());
        form.add(QStringLiteral("page_route"), command.pageRoute);
        form.add(QStringLiteral("client_meta"), toQString(command.clientMeta.dump()));
        for (const SupportAttachmentFile& file : attachments) {
            // Files without bytes are left out of the form: three files of which one is empty make
            // two attachment parts.
            if (file.bytes.isEmpty()) continue;
            form.addFile(QStringLiteral("attachments"), FormFile{file.bytes, file.name, contentTypeFor(file.name)});
        }
        RequestOptions options;
        options.method = QStringLiteral("POST");
        options.path = kTickets;
        options.setBody(std::move(form));
        options.contentType = QStringLiteral("multipart/form-data");
        auto sending = fetchRaw(client_, std::move(options));
        const HttpResponse response = co_await std::move(sending);
        // An answer without a status code counts as 0, which fails the check below and shows up as
        // (0) in the message.
        const int status = response.statusCode.value_or(0);
        if (status != 200 && status != 201) unexpectedStatus("فشل في إرسال التذكرة (", status);
        co_return ticketFrom(response);
    } catch (...) {
        logFailure(QStringLiteral("submitTicket"), std::current_exception());
        throw;
    }
}

// An absent or empty filter is not sent at all. The result is also empty when the status is not
// 200 or the body is blank, so an empty vector does not by itself mean that no ticket matched.
QCoro::Task<std::vector<SupportTicketDTO>> SupportTicketService::getAdminTickets(QString search, std::optional<QString> status,
                                                                                 std::optional<QString> type) {
    try {
        RequestOptions options;
        options.path = kAdminTickets;
        if (status && !status->isEmpty()) options.queryParameters.set(QStringLiteral("status"), toStdString(*status));
        if (type && !type->isEmpty()) options.queryParameters.set(QStringLiteral("type"), toStdString(*type));
        // The search text is trimmed first: "  login " is sent as "login", and one made only of
        // spaces adds no parameter.
        if (const QString trimmed = search.trimmed(); !trimmed.isEmpty()) {
            options.queryParameters.set(QStringLiteral("search"), toStdString(trimmed));
        }
        auto fetching = fetchRaw(client_, std::move(options));
        const HttpResponse response = co_await std::move(fetching);
        std::vector<SupportTicketDTO> tickets;
        if (response.statusCode.value_or(0) != 200) co_return tickets;
        const Json body = bodyOf(response);
        if (body.is_null()) co_return tickets;
        if (!body.is_array()) throw SupportRecordError("The ticket list is not a list.");
        for (const Json& element : body) {
            // One element that is not an object fails the whole call; the tickets read before it
            // are dropped.
            if (!element.is_object()) throw SupportRecordError("A ticket of the list is not an object.");
            tickets.push_back(SupportTicketDTO::fromJson(element));
        }
        co_return tickets;
    } catch (...) {
        logFailure(QStringLiteral("getAdminTickets"), std::current_exception());
        throw;
    }
}

// Does not throw for a failed request or a malformed body: the failure is logged as a warning and
// the caller gets an empty map.
QCoro::Task<QMap<QString, qint64>> SupportTicketService::getAdminStats() {
    QMap<QString, qint64> counters;
    try {
        RequestOptions options;
        options.path = kAdminStats;
        auto fetching = fetchRaw(client_, std::move(options));
        const HttpResponse response = co_await std::move(fetching);
        if (response.statusCode.value_or(0) != 200) co_return counters;
        const Json body = bodyOf(response);
        if (!body.is_object()) co_return counters;
        for (const auto& [key, value] : body.items()) {
            qint64 count = 0;
            if (value.is_number_integer()) {
                count = value.get<qint64>();
            } else if (value.is_number()) {
                // Fractions are cut towards zero, so 2.9 counts as 2. A null value passes both
                // number checks and the error below, and is stored as 0.
                count = qint64(std::trunc(value.get<double>()));
            } else if (!value.is_null()) {
                throw SupportRecordError("The counter " + key + " is not a number.");
            }
            counters.insert(toQString(key), count);
        }
        co_return counters;
    } catch (...) {
        NuvraLogger::warning(QStringLiteral("[SUPPORT_ADMIN] Failed to fetch stats: ") + errorText(std::current_exception()));
    }
    // Returns a fresh map, not the counters gathered so far: an open count of 3 followed by a text
    // value gives nothing, not a partial result.
    co_return QMap<QString, qint64>{};
}

QCoro::Task<SupportTicketDTO> SupportTicketService::updateTicketStatus(QString ticketId, std::optional<QString> status,
                                                                       std::optional<QString> adminNotes) {
    try {
        // An absent value leaves its key out of the body, while an empty string is sent as such,
        // so the two are different requests.
        Json body = Json::object();
        if (status) body["status"] = toStdString(*status);
        if (adminNotes) body["admin_notes"] = toStdString(*adminNotes);
        RequestOptions options;
        options.method = QStringLiteral("PATCH");
        options.path = ticketPath(ticketId);
        options.setBody(std::move(body));
        options.contentType = QStringLiteral("application/json");
        auto sending = fetchRaw(client_, std::move(options));
        const HttpResponse response = co_await std::move(sending);
        const int code = response.statusCode.value_or(0);
        // Only 200 will do, because the updated ticket is read from the body.
        if (code != 200) unexpectedStatus("فشل تحديث التذكرة (", code);
        co_return ticketFrom(response);
    } catch (...) {
        logFailure(QStringLiteral("updateTicketStatus"), std::current_exception());
        throw;
    }
}

QCoro::Task<> SupportTicketService::deleteTicket(QString ticketId) {
    try {
        RequestOptions options;
        options.method = QStringLiteral("DELETE");
        options.path = ticketPath(ticketId);
        auto sending = fetchRaw(client_, std::move(options));
        const HttpResponse response = co_await std::move(sending);
        const int code = response.statusCode.value_or(0);
        // 204 is accepted beside 200, since a deletion needs nothing from the body.
        if (code != 200 && code != 204) unexpectedStatus("فشل في حذف التذكرة (", code);
    } catch (...) {
        logFailure(QStringLiteral("deleteTicket"), std::current_exception());
        throw;
    }
}

// Absolute http and https addresses, and the empty string, come back unchanged. Anything else is
// appended to the API base with one slash between: media/a.png and /media/a.png give the same
// result. The scheme test is case-sensitive.
QString SupportTicketService::resolveAttachmentViewUrl(const QString& viewUrl) {
    if (viewUrl.isEmpty()) return viewUrl;
    if (viewUrl.startsWith(QLatin1String("http://")) || viewUrl.startsWith(QLatin1String("https://"))) return viewUrl;
    const QString path = viewUrl.startsWith(u'/') ? viewUrl : u'/' + viewUrl;
    return NuvraAppConfig::withoutTrailingSlash(NuvraAppConfig::apiBaseUrl()) + path;
}

// There is no try block here, so an exception from the fetch reaches the caller without a log
// entry from this class.
QCoro::Task<QByteArray> SupportTicketService::getAttachmentBytes(QString viewUrl) {
    RequestOptions options;
    options.path = resolveAttachmentViewUrl(viewUrl);
    options.responseType = ResponseType::bytes;
    auto fetching = fetchRaw(client_, std::move(options));
    const HttpResponse response = co_await std::move(fetching);
    co_return response.body;
}

}  // namespace nuvra
