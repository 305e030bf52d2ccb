#include "sandbox/support/support_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/files/media_sniffer.h"
#include "sandbox/multipart_form.h"
#include "sandbox/people/people_demo_data.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/support/attachment_signer.h"

#include <QSqlQuery>
#include <QUuid>

#include <memory>

namespace nuvra::sandbox {
namespace {

using support::AttachmentSigner;

struct Code {
    const char* code;
    const char* label;
};

constexpr Code kTypes[] = {{"BUG", "مشكلة برمجية"}, {"SUGGESTION", "مقترح تطوير"}, {"INQUIRY", "استفسار عام"}};
constexpr Code kSeverities[] = {{"LOW", "منخفض"}, {"NORMAL", "عادي"}, {"HIGH", "مهم"}, {"CRITICAL", "حرج"}};
constexpr Code kPending{"PENDING", "بانتظار المراجعة"};

template <std::size_t N>
const Code* findCode(const Code (&codes)[N], const QString& value) {
    for (const Code& code : codes) {
        if (value == QLatin1String(code.code)) return &code;
    }
    return nullptr;
}

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The uploader's claimed type is used only for audio the content does not
// show; everything else is served as what its bytes are.
QByteArray storedType(const FormPart& part) {
    const QByteArray sniffed = sniffMediaType(part.data);
    if (sniffed == "application/octet-stream" || sniffed == "text/plain") {
        const QByteArray claimed = part.contentType.trimmed().toLower();
        if (claimed.startsWith("audio/") && !claimed.contains(';') && !claimed.contains(' ')) return claimed;
    }
    return sniffed;
}

class SupportStore {
public:
    explicit SupportStore(SandboxServer& server) : server_(server) {
        auto& db = server_.database();
        db.run(
            "CREATE TABLE IF NOT EXISTS support_tickets (id TEXT PRIMARY KEY, ticket_number TEXT NOT NULL UNIQUE, "
            "year INTEGER NOT NULL, sequence INTEGER NOT NULL, user_id TEXT NOT NULL, document TEXT NOT NULL, "
            "created_at TEXT NOT NULL)");
        db.run(
            "CREATE TABLE IF NOT EXISTS support_attachments (id TEXT PRIMARY KEY, ticket_id TEXT NOT NULL, "
            "position INTEGER NOT NULL, file_name TEXT NOT NULL, content_type TEXT NOT NULL, size INTEGER NOT NULL, "
            "content BLOB NOT NULL, created_at TEXT NOT NULL)");
    }

    HttpReply create(const SandboxRequest& request, const Caller& caller) {
        const MultipartForm form = parseMultipartForm(request.header("content-type"), request.body);
        const QString typeText = form.field(QStringLiteral("ticket_type")).value_or(QString()).trimmed();
        const QString severityText = form.field(QStringLiteral("severity")).value_or(QString()).trimmed();
        const Code* type = findCode(kTypes, typeText);
        const Code* severity = findCode(kSeverities, severityText);
        if (type == nullptr) invalid("ticket_type", "ticket_type must be BUG, SUGGESTION or INQUIRY.");
        if (severity == nullptr) invalid("severity", "severity must be LOW, NORMAL, HIGH or CRITICAL.");
        const QString title = form.field(QStringLiteral("title")).value_or(QString()).trimmed();
        const QString description = form.field(QStringLiteral("description")).value_or(QString()).trimmed();
        if (title.size() < 4) invalid("title", "The title needs at least 4 characters.");
        if (description.size() < 10) invalid("description", "The description needs at least 10 characters.");
        Json clientMeta = Json::object();
        if (const auto meta = form.field(QStringLiteral("client_meta")); meta && !meta->trimmed().isEmpty()) {
            const std::optional<Json> parsed = parseJson(meta->toUtf8());
            if (!parsed || !parsed->is_object()) invalid("client_meta", "client_meta must be a JSON object.");
            clientMeta = *parsed;
        }
        std::vector<const FormPart*> files;
        for (const FormPart& part : form.parts) {
            if (part.name == QLatin1String("attachments") && part.fileName) files.push_back(&part);
        }
        if (files.size() > std::size_t(support::maxAttachments)) {
            throw ApiError(413, QStringLiteral("TOO_MANY_FILES"),
                           QStringLiteral("At most %1 files go with one ticket.").arg(support::maxAttachments));
        }

        const QDateTime now = server_.database().now();
        const QString created = SandboxDatabase::timestamp(now);
        const QString id = newId();
        Json document{{"id", id.toStdString()},
                      {"ticket_type", type->code},
                      {"ticket_type_label", type->label},
                      {"severity", severity->code},
                      {"severity_label", severity->label},
                      {"status", kPending.code},
                      {"status_label", kPending.label},
                      {"title", title.toStdString()},
                      {"description", description.toStdString()},
                      {"admin_notes", ""},
                      {"user_id", caller.user.id.toStdString()},
                      {"user_username", caller.user.username.toStdString()},
                      {"user_display_name", caller.user.displayName.toStdString()},
                      {"user_email", caller.user.email.toStdString()},
                      {"user_phone", phoneOf(caller.user.id).toStdString()},
                      {"page_route", form.field(QStringLiteral("page_route")).value_or(QString()).toStdString()},
                      // The client's own account of where it was; kept as it came, linked to nothing.
                      {"client_meta", clientMeta},
                      {"created_at", created.toStdString()},
                      {"updated_at", created.toStdString()},
                      {"resolved_at", nullptr}};
        server_.database().transaction([&] {
            const int year = now.date().year();
            QSqlQuery last =
                server_.database().run("SELECT COALESCE(MAX(sequence), 0) FROM support_tickets WHERE year = ?", {year});
            const int sequence = (last.next() ? last.value(0).toInt() : 0) + 1;
            const QString number = QStringLiteral("SUP-%1-%2").arg(year).arg(sequence, 4, 10, QLatin1Char('0'));
            document["ticket_number"] = number.toStdString();
            server_.database().run(
                "INSERT INTO support_tickets (id, ticket_number, year, sequence, user_id, document, created_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {id, number, year, sequence, caller.user.id, QString::fromStdString(document.dump()), created});
            int position = 0;
            for (const FormPart* file : files) {
                server_.database().run(
                    "INSERT INTO support_attachments (id, ticket_id, position, file_name, content_type, size, content, "
                    "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {newId(), id, position++, file->fileName->trimmed(), QString::fromLatin1(storedType(*file)),
                     qint64(file->data.size()), file->data, created});
            }
        });
        return HttpReply::json(ticket(id), 201);
    }

    HttpReply content(const SandboxRequest& request, const QString& attachmentId) const {
        if (!signer_.accepts(attachmentId, request.queryValue(QStringLiteral("expires")).value_or(QString()),
                             request.queryValue(QStringLiteral("signature")).value_or(QString()), server_.database().now())) {
            throw ApiError::forbidden(QStringLiteral("The address is not signed or has expired."));
        }
        QSqlQuery row = server_.database().run("SELECT file_name, content_type, content FROM support_attachments WHERE id = ?",
                                               {attachmentId});
        if (!row.next()) throw ApiError::notFound(QStringLiteral("Unknown attachment."));
        HttpReply reply = HttpReply::bytes(row.value(2).toByteArray(), row.value(1).toString().toLatin1());
        if (request.queryValue(QStringLiteral("download")) == QLatin1String("1")) {
            reply.headers.append(qMakePair(QByteArray("Content-Disposition"), attachmentDisposition(row.value(0).toString())));
        }
        reply.headers.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
        return reply;
    }

private:
    [[noreturn]] static void invalid(const char* field, const char* message) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QString::fromUtf8(message),
                                   Json{{field, Json::array({message})}});
    }

    // The phone of the reporter's own person record, when there is one.
    QString phoneOf(const QString& userId) const {
        ListQuery query;
        query.collection = QLatin1String(personsCollection);
        query.conditions.push_back({QStringLiteral("$.user_account_id"), userId});
        query.limit = 1;
        const ListResult found = server_.resources().list(query);
        return found.rows.empty() ? QString() : readText(found.rows.front().document, "phone");
    }

    // The stored ticket with freshly signed addresses of its files.
    Json ticket(const QString& id) const {
        QSqlQuery row = server_.database().run("SELECT document FROM support_tickets WHERE id = ?", {id});
        if (!row.next()) throw ApiError::notFound(QStringLiteral("Unknown ticket."));
        Json document = parseJson(row.value(0).toString().toUtf8()).value_or(Json::object());
        Json attachments = Json::array();
        const QDateTime now = server_.database().now();
        QSqlQuery files = server_.database().run(
            "SELECT id, file_name, size, content_type, created_at FROM support_attachments WHERE ticket_id = ? ORDER BY position",
            {id});
        while (files.next()) {
            const QString attachmentId = files.value(0).toString();
            attachments.push_back(Json{{"id", attachmentId.toStdString()},
                                       {"file_name", files.value(1).toString().toStdString()},
                                       {"file_size", files.value(2).toLongLong()},
                                       {"content_type", files.value(3).toString().toStdString()},
                                       {"view_url", signer_.viewPath(attachmentId, now).toStdString()},
                                       {"created_at", files.value(4).toString().toStdString()}});
        }
        document["attachments"] = std::move(attachments);
        return document;
    }

    SandboxServer& server_;
    AttachmentSigner signer_;
};

}  // namespace

void registerSupportEndpoints(SandboxServer& server) {
    auto store = std::make_shared<SupportStore>(server);
    auto& routes = server.routes();
    // Any signed-in person files tickets; the reporter is the token's user.
    routes.addHandler(QStringLiteral("POST"), support::ticketsPath, ScopeRule::userOnly(),
                      [store](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return store->create(request, caller);
                      });
    // Opened without credentials: the signature is the access check.
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/support/attachments/{id}/content/"), ScopeRule::open(),
                      [store](const SandboxRequest& request, const Caller&, const PathParams& params) {
                          return store->content(request, params.value(QStringLiteral("id")));
                      });
}

}  // namespace nuvra::sandbox
