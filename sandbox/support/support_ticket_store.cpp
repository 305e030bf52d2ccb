/*
 * Keeps support tickets and their attached files in two SQLite tables and builds the JSON replies
 * for them. A ticket is one JSON document in its row; the columns beside it serve lookup,
 * numbering and sorting. Creation checks the fields and files first, then writes the ticket and
 * its files in one transaction. Replies that carry tickets pass through withFiles, which adds file
 * entries with newly signed paths, and content() later checks such a signature before it hands out
 * the bytes.
 */
#include "sandbox/support/support_ticket_store.h"

#include "sandbox/api_error.h"
#include "sandbox/files/media_sniffer.h"
#include "sandbox/people/people_demo_data.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/support/support_endpoints.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::support {
namespace {

// A value as stored and compared, with the Arabic label that is copied into the ticket beside it.
struct Code {
    const char* code;
    const char* label;
};

constexpr Code kTypes[] = {{"BUG", "مشكلة برمجية"}, {"SUGGESTION", "مقترح تطوير"}, {"INQUIRY", "استفسار عام"}};
constexpr Code kSeverities[] = {{"LOW", "منخفض"}, {"NORMAL", "عادي"}, {"HIGH", "مهم"}, {"CRITICAL", "حرج"}};
// The order matters: create() takes entry 0 as the starting status and update() compares against
// entry 2 to set resolved_at. A status added here also needs its lower-case key in the counts of
// stats().
constexpr Code kStatuses[] = {
    {"PENDING", "بانتظار المراجعة"}, {"IN_PROGRESS", "قيد المتابعة"}, {"RESOLVED", "تمت المعالجة"}, {"REJECTED", "مرفوض / مغلق"}};

// Matches exactly and with case, so "bug" is not found. The pointer leads into the static table
// itself, so it stays valid and can be compared with the address of an entry, as update() does.
template <std::size_t N>
const Code* findCode(const Code (&codes)[N], const QString& value) {
    for (const Code& code : codes) {
        if (value == QLatin1String(code.code)) return &code;
    }
    return nullptr;
}

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Ends the request with a bad-request error whose details map the field to a list holding the
// message. Because it never returns, callers may dereference a looked-up pointer right after their
// null check.
[[noreturn]] void invalid(const char* field, const char* message) {
    throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QString::fromUtf8(message),
                               Json{{field, Json::array({message})}});
}

// What a file of an allowed extension may hold, and the type it is stored and served as. A picture or
// a document must be what the sniffer says it is named; audio must begin as its container does (a
// recorded note is an MP4 not branded as audio).
struct AllowedKind {
    // Lower case and without the dot, since storedType() lowers the file's extension before
    // comparing.
    const char* extension;
    const char* stored;
    // Chooses the content check: true goes to holdsAudioOf(), false compares the sniffer's result
    // with the stored type.
    bool audio;
};

// Looks only at the opening bytes. A file that is too short fails without a separate length check,
// because mid() past the end returns fewer bytes and the comparison is false.
bool holdsAudioOf(const QString& extension, const QByteArray& bytes) {
    if (extension == QLatin1String("mp3")) {
        // Either an ID3 tag or an MPEG frame header, whose first 11 bits are all set. For the
        // bytes FF FB, FB & E0 gives E0, so they pass. The size test guards the read of the second
        // byte.
        return bytes.startsWith("ID3") || (bytes.size() > 1 && quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0);
    }
    // In an MP4 container the first four bytes are the box size, so the "ftyp" mark starts at
    // offset 4.
    if (extension == QLatin1String("m4a")) return bytes.mid(4, 4) == "ftyp";
    if (extension == QLatin1String("wav")) return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    if (extension == QLatin1String("webm")) return bytes.startsWith(QByteArray("\x1A\x45\xDF\xA3", 4));
    return false;
}
// Both spellings of JPEG lead to one stored type. An entry marked as audio also needs its own
// branch in holdsAudioOf(), or files of that extension are refused as mismatched.
constexpr AllowedKind kAllowedKinds[] = {
    {"png", "image/png", false},   {"jpg", "image/jpeg", false},      {"jpeg", "image/jpeg", false},
    {"webp", "image/webp", false}, {"pdf", "application/pdf", false}, {"mp3", "audio/mpeg", true},
    {"m4a", "audio/mp4", true},    {"wav", "audio/wav", true},        {"webm", "audio/webm", true}};

// The type the file is stored as; refused when its name or its bytes are not of an allowed type.
QByteArray storedType(const UploadedFile& file) {
    const QString name = file.fileName.trimmed();
    // Only the part after the last dot counts: "note.final.M4A" gives "m4a". A name without a dot
    // gives an empty extension, which matches no entry and ends in the unsupported-type error
    // below.
    const QString extension = name.contains(u'.') ? name.section(u'.', -1).toLower() : QString();
    const QByteArray sniffed = sniffMediaType(file.bytes);
    for (const AllowedKind& kind : kAllowedKinds) {
        if (extension != QLatin1String(kind.extension)) continue;
        const bool fits = kind.audio ? holdsAudioOf(extension, file.bytes) : sniffed == kind.stored;
        if (fits) return kind.stored;
        // An allowed name over other content: say so, not that the type is not allowed.
        throw ApiError(415, QStringLiteral("FILE_CONTENT_MISMATCH"),
                       QStringLiteral("The content of %1 is not a %2 file.").arg(name, extension),
                       Json{{"file_name", toStdString(name)}, {"extension", toStdString(extension)}});
    }
    throw ApiError(
        415, QStringLiteral("UNSUPPORTED_FILE_TYPE"),
        QStringLiteral("The file %1 is not of an allowed type (%2).").arg(name, allowedExtensions.join(QStringLiteral(", "))),
        Json{{"file_name", toStdString(name)}});
}

// A LIKE pattern that finds `text` anywhere, its wildcards taken literally.
QString containing(const QString& text) {
    // The backslash has to be doubled first; done last, it would double the ones put before % and
    // _ and turn those back into wildcards. For example, 50%_a becomes %50\%\_a%. The query must
    // name the backslash in its ESCAPE clause, as list() does.
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// Expects the document in column 0 of the SELECT. Text that does not parse gives an empty object
// instead of an error.
Json storedDocument(const QSqlQuery& row) { return parseJson(row.value(0).toString().toUtf8()).value_or(Json::object()); }

}  // namespace

SupportTicketStore::SupportTicketStore(SandboxServer& server)
    : server_(server), signer_(server.configuration().attachmentUrlSeconds) {
    // Existing tables are left as they are, so tickets from an earlier run remain. No foreign key
    // ties the two tables together, which is why remove() deletes the attachment rows itself.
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

// The checks run in a fixed order and the first failure is the one reported. All of them come
// before the first write, so a refused ticket leaves no row behind.
Json SupportTicketStore::create(const UserAccount& reporter, const TicketFields& fields, const std::vector<UploadedFile>& files,
                                const QDateTime& at) {
    const Code* type = findCode(kTypes, fields.type.trimmed());
    const Code* severity = findCode(kSeverities, fields.severity.trimmed());
    if (type == nullptr) invalid("ticket_type", "ticket_type must be BUG, SUGGESTION or INQUIRY.");
    if (severity == nullptr) invalid("severity", "severity must be LOW, NORMAL, HIGH or CRITICAL.");
    const QString title = fields.title.trimmed();
    const QString description = fields.description.trimmed();
    // Measured after trimming, so surrounding spaces do not count towards the minimum.
    if (title.size() < 4) invalid("title", "The title needs at least 4 characters.");
    if (description.size() < 10) invalid("description", "The description needs at least 10 characters.");
    Json clientMeta = Json::object();
    // Absent or blank metadata is stored as an empty object. Text that is given must parse to a
    // JSON object; an array or a bare number is refused.
    if (fields.clientMeta && !fields.clientMeta->trimmed().isEmpty()) {
        const std::optional<Json> parsed = parseJson(fields.clientMeta->toUtf8());
        if (!parsed || !parsed->is_object()) invalid("client_meta", "client_meta must be a JSON object.");
        clientMeta = *parsed;
    }
    if (files.size() > std::size_t(maxAttachments)) {
        throw ApiError(413, QStringLiteral("TOO_MANY_FILES"),
                       QStringLiteral("At most %1 files go with one ticket.").arg(maxAttachments));
    }

    // Runs parallel to files: types[i] belongs to files[i] when the rows are inserted.
    std::vector<QByteArray> types;
    for (const UploadedFile& file : files) types.push_back(storedType(file));

    const QString created = SandboxDatabase::timestamp(at);
    const QString id = newId();
    const Code& pending = kStatuses[0];
    // The reporter's name, email and phone are copied in here, so the ticket shows them as they
    // were at creation.
    Json document{{"id", id.toStdString()},
                  {"ticket_type", type->code},
                  {"ticket_type_label", type->label},
                  {"severity", severity->code},
                  {"severity_label", severity->label},
                  {"status", pending.code},
                  {"status_label", pending.label},
                  {"title", title.toStdString()},
                  {"description", description.toStdString()},
                  {"admin_notes", ""},
                  {"user_id", reporter.id.toStdString()},
                  {"user_username", reporter.username.toStdString()},
                  {"user_display_name", reporter.displayName.toStdString()},
                  {"user_email", reporter.email.toStdString()},
                  {"user_phone", phoneOf(reporter.id).toStdString()},
                  {"page_route", fields.pageRoute.toStdString()},
                  // The client's own account of where it was; kept as it came, linked to nothing.
                  {"client_meta", clientMeta},
                  {"created_at", created.toStdString()},
                  {"updated_at", created.toStdString()},
                  {"resolved_at", nullptr}};
    auto& db = server_.database();
    db.transaction([&] {
        const int year = at.date().year();
        // Numbering starts again each year: with no ticket in the year COALESCE gives 0 and the
        // first gets 1. If the highest sequence of 2025 is 11, the next is 12 and the number
        // SUP-2025-0012. Four digits are a minimum width, so 10000 is written in full. Reading the
        // maximum and inserting share one transaction.
        QSqlQuery last = db.run("SELECT COALESCE(MAX(sequence), 0) FROM support_tickets WHERE year = ?", {year});
        const int sequence = (last.next() ? last.value(0).toInt() : 0) + 1;
        const QString number = QStringLiteral("SUP-%1-%2").arg(year).arg(sequence, 4, 10, QLatin1Char('0'));
        // Must be set before dump() below, because list() searches the number inside the document
        // and not in the column.
        document["ticket_number"] = number.toStdString();
        db.run(
            "INSERT INTO support_tickets (id, ticket_number, year, sequence, user_id, document, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, number, year, sequence, reporter.id, QString::fromStdString(document.dump()), created});
        int position = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const UploadedFile& file = files[i];
            db.run(
                "INSERT INTO support_attachments (id, ticket_id, position, file_name, content_type, size, content, "
                "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {newId(), id, position++, file.fileName.trimmed(), QString::fromLatin1(types[i]), qint64(file.bytes.size()),
                 file.bytes, created});
        }
    });
    // Reads the ticket back after the transaction, so the reply has the same form as any later
    // read, attachments included.
    return ticket(id);
}

Json SupportTicketStore::list(const TicketFilter& filter) const {
    // The condition that always holds lets every filter append itself with AND, whichever of them
    // are set. Values must be added to binds in the order their placeholders enter the text.
    QString sql = QStringLiteral("SELECT document FROM support_tickets WHERE 1 = 1");
    QVariantList binds;
    if (!filter.status.isEmpty()) {
        sql += QStringLiteral(" AND json_extract(document, '$.status') = ?");
        binds.append(filter.status);
    }
    if (!filter.type.isEmpty()) {
        sql += QStringLiteral(" AND json_extract(document, '$.ticket_type') = ?");
        binds.append(filter.type);
    }
    const QString search = filter.search.trimmed();
    if (!search.isEmpty()) {
        QStringList alternatives;
        // Each field adds one placeholder, so the same pattern is bound five times. A ticket
        // matches when any of the fields contains the text.
        for (const char* field : {"$.ticket_number", "$.title", "$.user_display_name", "$.user_username", "$.user_email"}) {
            alternatives.append(QStringLiteral("json_extract(document, '%1') LIKE ? ESCAPE '\\'").arg(QLatin1String(field)));
            binds.append(containing(search));
        }
        sql += QStringLiteral(" AND (") + alternatives.join(QStringLiteral(" OR ")) + u')';
    }
    // Tickets with an equal creation time are ordered by number, the higher one first.
    sql += QStringLiteral(" ORDER BY created_at DESC, year DESC, sequence DESC");
    Json tickets = Json::array();
    QSqlQuery rows = server_.database().run(sql, binds);
    while (rows.next()) tickets.push_back(withFiles(storedDocument(rows)));
    return tickets;
}

// Adds up one row per pair of status and type. Rows of 3 pending bugs and 2 pending inquiries give
// total 5, pending 5 and bugs 3; inquiries have no count of their own.
Json SupportTicketStore::stats() const {
    Json counts{{"total", 0},    {"pending", 0}, {"in_progress", 0}, {"resolved", 0},
                {"rejected", 0}, {"bugs", 0},    {"suggestions", 0}};
    QSqlQuery rows = server_.database().run(
        "SELECT json_extract(document, '$.status'), json_extract(document, '$.ticket_type'), COUNT(*) FROM support_tickets "
        "GROUP BY 1, 2");
    while (rows.next()) {
        const QString status = rows.value(0).toString();
        const QString type = rows.value(1).toString();
        const qint64 count = rows.value(2).toLongLong();
        counts["total"] = counts["total"].get<qint64>() + count;
        if (findCode(kStatuses, status)) {
            // IN_PROGRESS becomes in_progress, which must already be a key of counts, because
            // reading a number from a missing entry would throw.
            const std::string key = status.toLower().toStdString();
            counts[key] = counts[key].get<qint64>() + count;
        }
        if (type == QLatin1String("BUG")) counts["bugs"] = counts["bugs"].get<qint64>() + count;
        if (type == QLatin1String("SUGGESTION")) counts["suggestions"] = counts["suggestions"].get<qint64>() + count;
    }
    return counts;
}

// Only status and admin_notes can be changed here; other keys are ignored. Changes are made to the
// copy in memory and written once at the end, so an invalid value in either field leaves the
// stored ticket untouched.
Json SupportTicketStore::update(const QString& id, const Json& changes) {
    auto& db = server_.database();
    QSqlQuery row = db.run("SELECT document FROM support_tickets WHERE id = ?", {id});
    if (!row.next()) throw ApiError::notFound(QStringLiteral("Unknown ticket."));
    Json document = storedDocument(row);
    bool changed = false;
    if (changes.contains("status")) {
        const Json& value = changes["status"];
        const Code* status = value.is_string() ? findCode(kStatuses, QString::fromStdString(value.get<std::string>())) : nullptr;
        if (status == nullptr) invalid("status", "status must be PENDING, IN_PROGRESS, RESOLVED or REJECTED.");
        document["status"] = status->code;
        document["status_label"] = status->label;
        if (status == &kStatuses[2]) document["resolved_at"] = SandboxDatabase::timestamp(db.now()).toStdString();
        changed = true;
    }
    if (changes.contains("admin_notes")) {
        const Json& value = changes["admin_notes"];
        if (!value.is_string()) invalid("admin_notes", "admin_notes must be a text.");
        document["admin_notes"] = value;
        changed = true;
    }
    // A request with neither field writes nothing and keeps updated_at, but still gets the ticket
    // back.
    if (changed) {
        document["updated_at"] = SandboxDatabase::timestamp(db.now()).toStdString();
        db.run("UPDATE support_tickets SET document = ? WHERE id = ?", {QString::fromStdString(document.dump()), id});
    }
    // The file entries are added after the document was saved, so signed paths, which expire,
    // never reach the stored JSON.
    return withFiles(std::move(document));
}

void SupportTicketStore::remove(const QString& id) {
    auto& db = server_.database();
    db.transaction([&] {
        // An unknown id is reported before anything is deleted.
        if (!db.run("SELECT 1 FROM support_tickets WHERE id = ?", {id}).next()) {
            throw ApiError::notFound(QStringLiteral("Unknown ticket."));
        }
        db.run("DELETE FROM support_attachments WHERE ticket_id = ?", {id});
        db.run("DELETE FROM support_tickets WHERE id = ?", {id});
    });
}

bool SupportTicketStore::isEmpty() const { return !server_.database().run("SELECT 1 FROM support_tickets LIMIT 1").next(); }

HttpReply SupportTicketStore::content(const SandboxRequest& request, const QString& attachmentId) const {
    // The signature is checked before the lookup, so a request without a valid one gets the same
    // refusal whether or not the attachment exists. A missing parameter is passed on as an empty
    // string.
    if (!signer_.accepts(attachmentId, request.queryValue(QStringLiteral("expires")).value_or(QString()),
                         request.queryValue(QStringLiteral("signature")).value_or(QString()), server_.database().now())) {
        throw ApiError::forbidden(QStringLiteral("The address is not signed or has expired."));
    }
    QSqlQuery row =
        server_.database().run("SELECT file_name, content_type, content FROM support_attachments WHERE id = ?", {attachmentId});
    if (!row.next()) throw ApiError::notFound(QStringLiteral("Unknown attachment."));
    HttpReply reply = HttpReply::bytes(row.value(2).toByteArray(), row.value(1).toString().toLatin1());
    // Only download=1 adds the header with the file name; otherwise the reply carries just the
    // content and its type.
    if (request.queryValue(QStringLiteral("download")) == QLatin1String("1")) {
        reply.headers.append(qMakePair(QByteArray("Content-Disposition"), attachmentDisposition(row.value(0).toString())));
    }
    // Tells browsers to keep to the declared type instead of guessing one from the bytes.
    reply.headers.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
    return reply;
}

// The phone of the reporter's own person record, when there is one.
QString SupportTicketStore::phoneOf(const QString& userId) const {
    ListQuery query;
    query.collection = QLatin1String(personsCollection);
    query.conditions.push_back({QStringLiteral("$.user_account_id"), userId});
    // One record is enough, as only the first match is read. Without a match the phone is an empty
    // string.
    query.limit = 1;
    const ListResult found = server_.resources().list(query);
    return found.rows.empty() ? QString() : readText(found.rows.front().document, "phone");
}

Json SupportTicketStore::ticket(const QString& id) const {
    QSqlQuery row = server_.database().run("SELECT document FROM support_tickets WHERE id = ?", {id});
    if (!row.next()) throw ApiError::notFound(QStringLiteral("Unknown ticket."));
    return withFiles(storedDocument(row));
}

// The stored ticket with freshly signed addresses of its files.
Json SupportTicketStore::withFiles(Json document) const {
    Json attachments = Json::array();
    const QDateTime now = server_.database().now();
    // Leaves out the content column, so listing tickets does not load the files' bytes. Sorting by
    // position keeps the order in which the files were sent.
    QSqlQuery files = server_.database().run(
        "SELECT id, file_name, size, content_type, created_at FROM support_attachments WHERE ticket_id = ? ORDER BY position",
        {readText(document, "id")});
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

}  // namespace nuvra::sandbox::support
