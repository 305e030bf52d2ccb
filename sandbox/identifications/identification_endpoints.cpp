/*
 * Serves label templates, print jobs, token lookup for signed-in callers and open document
 * verification. A token may be a registered one, a sample barcode, a request's print token or a
 * signed document token, and the lookups try these kinds in that order. Record lookups pass
 * through the reader checks, which answer 404 as for an unknown token, so a caller cannot tell a
 * hidden record from a missing one. One service object, shared by the route handlers, creates and
 * seeds its tables when it is built and holds the call counts for verification.
 */
#include "sandbox/identifications/identification_endpoints.h"

#include "platform/common/crypto.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identifications/document_token_signer.h"
#include "sandbox/identifications/verifiable_documents.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QHash>
#include <QSqlQuery>
#include <QUuid>

#include <deque>
#include <memory>

namespace nuvra::sandbox {
namespace {

constexpr int kVerifyLimitPerMinute = 30;
// Owns seeded rows that the tenant conditions in the queries hide from callers of the demo tenant.
const QString kOtherTenant = QStringLiteral("6f1c2a10-0000-4000-8000-0000000000ff");

struct LabelTemplate {
    const char* code;
    const char* name;
    double width;
    double height;
};
constexpr LabelTemplate kTemplates[] = {
    {"LAB_SAMPLE_50X25", "Standard Sample Tube (50x25mm)", 50, 25},
    {"LAB_SAMPLE_70X35", "Large Sample Container (70x35mm)", 70, 35},
    {"LAB_SLIDE_40X20", "Microscope Slide (40x20mm)", 40, 20},
};

// The records a registered token may name, and the right that reads each kind.
struct EntityKind {
    // Compared with the entity_type stored in idv_tokens, so the two spellings must match exactly.
    const char* type;
    const char* collection;
    const char* readRight;
};
// A registered token whose type is not in this table resolves for nobody. The first entry also
// supplies the right named in requireLabelReader()'s refusal, so the order shows in that message.
constexpr EntityKind kEntityKinds[] = {
    {"laboratory.sample", laboratory::kSamples, "laboratory.sample.view"},
    {"laboratory.request", laboratory::kRequests, "laboratory.request.view"},
};

// The comparison is exact and case-sensitive; createPrintJob() calls it before it stores a job.
bool knownTemplate(const QString& code) {
    for (const auto& t : kTemplates) {
        if (code == QLatin1String(t.code)) return true;
    }
    return false;
}

Json templatesJson() {
    Json list = Json::array();
    for (const auto& t : kTemplates) {
        list.push_back({{"code", t.code},
                        {"display_name", t.name},
                        {"width_mm", t.width},
                        {"height_mm", t.height},
                        {"supported_symbologies", {"QR", "CODE128"}},
                        {"status", "ACTIVE"}});
    }
    return list;
}

// Calls per address in the last minute.
class RateLimiter {
public:
    // Keeps a sliding window per address. With 30 calls made in seconds 0 to 29, one call each
    // second, a call at second 30 is refused; at second 60 the first call is 60 seconds old and
    // drops out, so one more is let through. New times go to the back, which is why checking the
    // front is enough to find the old ones.
    bool allow(const QString& address, const QDateTime& now) {
        auto& calls = calls_[address];
        while (!calls.empty() && calls.front().secsTo(now) >= 60) calls.pop_front();
        // A refused call is not recorded, so repeated attempts while over the limit do not
        // lengthen the wait.
        if (int(calls.size()) >= kVerifyLimitPerMinute) return false;
        calls.push_back(now);
        return true;
    }

private:
    // Held in memory and not in the database, so the counts start empty with each new service.
    QHash<QString, std::deque<QDateTime>> calls_;
};

class IdentificationService {
public:
    // The tables must exist before seed() counts and inserts rows, and signer_ must be ready
    // because seeding issues document tokens. The server is kept by reference and has to outlive
    // this object.
    explicit IdentificationService(SandboxServer& server) : server_(server), signer_(documentTokenSigner(server.database())) {
        createTables();
        seed();
    }

    HttpReply templates(const Caller&) const { return HttpReply::envelope(templatesJson()); }

    // Runs every check before the insert, so a refused request leaves no job behind. The caller's
    // general right to print labels comes first, then the template, the tokens, the copies and the
    // reprint reason.
    HttpReply createPrintJob(const SandboxRequest& request, const Caller& caller) const {
        requireLabelReader(caller);
        const Json body = request.jsonObjectBody();
        const QString templateCode = readString(body, "template_code");
        if (!knownTemplate(templateCode)) throw ApiError::badRequest("UNKNOWN_TEMPLATE", "Unknown label template.");
        const Json* tokens = findMember(body, "tokens");
        // The null test must come first, since findMember() returns a pointer that the other two
        // tests follow.
        if (tokens == nullptr || !tokens->is_array() || tokens->empty()) {
            throw ApiError::badRequest("VALIDATION_ERROR", "At least one token is required.");
        }
        // A token the caller may not read answers as an unknown one, so labels stay unguessable.
        for (const Json& token : *tokens) {
            // The type is tested before the value is read as a string, so a number or null in the
            // list gets the same 400 as an unknown token. One such entry refuses the whole job.
            if (!token.is_string() || !tokenReadable(toQString(token.get<std::string>()), caller)) {
                throw ApiError::badRequest("UNKNOWN_TOKEN", "A token is not known in this tenant.");
            }
        }
        const std::optional<qint64> copies = readInt(body, "copies_count");
        // Missing copies are refused and not taken as 1; both ends of the range, 1 and 50, are
        // accepted.
        if (!copies || *copies < 1 || *copies > 50) {
            throw ApiError::badRequest("VALIDATION_ERROR", "Copies must be between 1 and 50.");
        }
        const bool reprint = readBool(body, "is_reprint", false);
        const QString reason = readString(body, "reprint_reason");
        static const QStringList reasons{"DAMAGED_LABEL", "UNREADABLE", "LOST_LABEL", "OTHER"};
        // The reason matters for reprints alone. On a first print any reason sent is left
        // unchecked and answered as null.
        if (reprint && !reasons.contains(reason)) {
            throw ApiError::badRequest("VALIDATION_ERROR", "A reprint needs one of the reprint reasons.");
        }
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString now = SandboxDatabase::timestamp(server_.database().now());
        // The whole request body is stored as text; the tokens and the number of copies have no
        // columns of their own and are kept there.
        QSqlQuery insert = server_.database().run(
            "INSERT INTO idv_print_jobs (uuid, tenant, template_code, body, requested_at) VALUES (?, ?, ?, ?, ?)",
            {uuid, caller.tenant, templateCode, toQString(body.dump()), now});
        // The number comes from the table's autoincrement key and must be read from the same query
        // that did the insert.
        const qint64 id = insert.lastInsertId().toLongLong();
        return HttpReply::envelope({{"id", id},
                                    {"uuid", toStdString(uuid)},
                                    {"template_code", toStdString(templateCode)},
                                    {"status", "QUEUED"},
                                    {"is_reprint", reprint},
                                    {"reprint_reason", reprint ? Json(toStdString(reason)) : Json(nullptr)},
                                    {"requested_at", toStdString(now)},
                                    {"completed_at", nullptr}},
                                   201);
    }

    // Tries the registered tokens, then sample barcodes, then request print tokens, then signed
    // documents, and the first match decides. If a record matches but the caller may not read it,
    // the check throws 404 at once and the later kinds are not tried.
    HttpReply resolve(const Caller& caller, const QString& token) const {
        // The token is the table's primary key, so at most one row can match; the tenant condition
        // makes another tenant's token look unregistered.
        QSqlQuery entity = server_.database().run(
            "SELECT entity_type, entity_uuid, display_code, navigation_key, capability, status FROM idv_tokens "
            "WHERE token = ? AND tenant = ?",
            {token, caller.tenant});
        if (entity.next()) {
            // This has to run before the answer is built, because the answer carries the record's
            // uuid and display code.
            requireEntityReader(caller, entity.value(0).toString(), entity.value(1).toString());
            return HttpReply::envelope({{"resolved_kind", "ENTITY"},
                                        {"token", toStdString(token)},
                                        {"navigation_key", toStdString(entity.value(3).toString())},
                                        {"entity_type_code", toStdString(entity.value(0).toString())},
                                        {"entity_uuid", toStdString(entity.value(1).toString())},
                                        {"display_code", toStdString(entity.value(2).toString())},
                                        {"authorization_capability", toStdString(entity.value(4).toString())},
                                        {"status", toStdString(entity.value(5).toString())},
                                        {"display_projection", Json::object()}});
        }
        // Passing the caller turns on the reader check inside; a null reader would skip it.
        if (std::optional<Json> sample = sampleLabelled(token, caller.tenant, &caller)) return HttpReply::envelope(*sample);
        if (std::optional<Json> request = requestLabelled(token, caller.tenant, &caller)) return HttpReply::envelope(*request);
        // The tenant is passed along, so a document of another tenant counts as unknown here,
        // unlike in verify().
        std::optional<Json> document = verification(token, caller.tenant);
        if (!document) throw ApiError::notFound(QStringLiteral("Unknown token."));
        Json answer{{"resolved_kind", "DOCUMENT_VERIFICATION"}, {"token", toStdString(token)}};
        // Adds the verification fields to the two already set; the key names do not overlap, so
        // neither is overwritten.
        answer.update(*document);
        return HttpReply::envelope(answer);
    }

    // Answers without a signed-in caller, so the limit goes by the peer address. The call is
    // counted before the token is looked at, which means wrong guesses use up the allowance as
    // well. It is not const because counting changes limiter_.
    HttpReply verify(const SandboxRequest& request, const QString& token) {
        if (!limiter_.allow(request.peer, server_.database().now())) {
            throw ApiError(429, "RATE_LIMITED", QStringLiteral("Too many verification requests. Try again later."));
        }
        // With no tenant given, a genuine token of any tenant's document is answered.
        std::optional<Json> document = verification(token, std::nullopt);
        if (!document) throw ApiError::notFound(QStringLiteral("Unknown token."));
        return HttpReply::envelope(*document);
    }

private:
    // Existing tables and their rows are kept, so building the service again on the same database
    // loses nothing.
    void createTables() {
        auto& db = server_.database();
        db.run(
            "CREATE TABLE IF NOT EXISTS idv_tokens (token TEXT PRIMARY KEY, tenant TEXT NOT NULL, entity_type TEXT, "
            "entity_uuid TEXT, display_code TEXT, navigation_key TEXT, capability TEXT, status TEXT)");
        ensureVerifiableDocumentTable(db);
        db.run(
            "CREATE TABLE IF NOT EXISTS idv_print_jobs (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT, "
            "tenant TEXT, template_code TEXT, body TEXT, requested_at TEXT)");
    }

    // A token that is already registered keeps its old row, whatever the new values are. The type
    // also yields two columns: "laboratory.sample" stores "laboratory.sample.view" as both
    // navigation key and capability.
    void addEntity(const QString& token, const QString& tenant, const QString& type, const QString& uuid, const QString& code) {
        server_.database().run(
            "INSERT OR IGNORE INTO idv_tokens (token, tenant, entity_type, entity_uuid, display_code, navigation_key, "
            "capability, status) VALUES (?, ?, ?, ?, ?, ?, ?, 'ACTIVE')",
            {token, tenant, type, uuid, code, type + ".view", type + ".view"});
    }

    // Returns the new token so that an older document can name it as its successor.
    QString addDocument(const QString& tenant, const QString& number, int version, const QString& status,
                        const QString& supersededBy) {
        const QString token = signer_.issue();
        // The fingerprint covers the number followed directly by the version: "OFF-2026-0003" with
        // version 2 hashes the text "OFF-2026-00032".
        const QString fingerprint = QString::fromLatin1(crypto::sha256((number + QString::number(version)).toUtf8()).toHex());
        // The demo tenant's documents are the demo laboratory's.
        const bool demoTenant = tenant == demo::tenantId;
        server_.database().run(
            "INSERT INTO idv_documents (token, tenant, number, issuer, issued_at, version, fingerprint, status, "
            "superseded_by, organization, facility) VALUES (?, ?, ?, 'Central Laboratory', '2026-03-07T09:05:00', ?, ?, ?, ?, ?, "
            "?)",
            {token, tenant, number, version, fingerprint, status, supersededBy.isEmpty() ? QVariant() : supersededBy,
             demoTenant ? demo::organizationId : QString(), demoTenant ? demo::laboratoryFacilityId : QString()});
        return token;
    }

    void seed() {
        QSqlQuery seeded = server_.database().run("SELECT COUNT(*) FROM idv_documents");
        // Document tokens are random, so inserting again would add a second set of documents and
        // not collide with the first. Any existing document therefore ends the seeding, label
        // tokens included.
        if (seeded.next() && seeded.value(0).toInt() > 0) return;
        // Labels of demo records: two register samples and the request waiting for intake.
        addEntity(QStringLiteral("IDV-SMP-7Q2K9M4X"), demo::tenantId, QStringLiteral("laboratory.sample"),
                  QStringLiteral("6f1c2a10-0000-4000-8000-000000006100"), QStringLiteral("LAB-2026-0003-R01"));
        addEntity(QStringLiteral("IDV-SMP-3H8W1C6R"), demo::tenantId, QStringLiteral("laboratory.sample"),
                  QStringLiteral("6f1c2a10-0000-4000-8000-000000006101"), QStringLiteral("LAB-2026-0004-R02"));
        addEntity(QStringLiteral("IDV-REQ-5T9B2N7D"), demo::tenantId, QStringLiteral("laboratory.request"),
                  QStringLiteral("6f1c2a10-0000-4000-8000-00000000a002"), QStringLiteral("LAB-2026-0002"));
        // Belongs to the other tenant and names a random uuid, so it gives demo callers a token
        // that exists but must look unknown.
        addEntity(QStringLiteral("IDV-SMP-FOREIGN1"), kOtherTenant, QStringLiteral("laboratory.sample"),
                  QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("SMP-9999-0001"));
        addDocument(demo::tenantId, QStringLiteral("OFF-2026-0001"), 1, QStringLiteral("VALID"), {});
        addDocument(demo::tenantId, QStringLiteral("OFF-2026-0002"), 1, QStringLiteral("REVOKED"), {});
        // The replacement is issued first because the superseded row below stores its token.
        const QString replacement = addDocument(demo::tenantId, QStringLiteral("OFF-2026-0003"), 2, QStringLiteral("VALID"), {});
        addDocument(demo::tenantId, QStringLiteral("OFF-2026-0003-V1"), 1, QStringLiteral("SUPERSEDED"), replacement);
        addDocument(kOtherTenant, QStringLiteral("OFF-9999-0001"), 1, QStringLiteral("VALID"), {});
    }

    // The first record of `collection` in the tenant whose `path` holds the token.
    std::optional<ResourceRow> labelledRecord(const char* collection, const char* path, const QString& token,
                                              const QString& tenant) const {
        ListQuery query;
        query.collection = QString::fromLatin1(collection);
        // Only the tenant is narrowed here, so a record of any of its facilities can be found.
        // Callers of this method pass the row to requireReader() for the facility check.
        query.scope.tenant = tenant;
        // The condition is a JSON path into the stored document, such as "$.barcode", that has to
        // hold the token.
        query.conditions.push_back({QString::fromLatin1(path), token});
        query.limit = 1;
        const ListResult found = server_.resources().list(query);
        if (found.rows.empty()) return std::nullopt;
        return found.rows.front();
    }

    // Gives records found by their own label the same fields as a registered token gets in
    // resolve(), so a client need not know how the token was matched.
    static Json entityAnswer(const QString& token, const std::string& type, const std::string& uuid, const Json& code,
                             const Json& status) {
        return Json{{"resolved_kind", "ENTITY"},
                    {"token", toStdString(token)},
                    {"navigation_key", type + ".view"},
                    {"entity_type_code", type},
                    {"entity_uuid", uuid},
                    {"display_code", code},
                    {"authorization_capability", type + ".view"},
                    {"status", status},
                    {"display_projection", Json::object()}};
    }

    // Only those who may read the record's facility's records of its kind learn of it.
    void requireReader(const Caller* reader, const ResourceRow& row, const char* right) const {
        // The null test guards the dereferences behind it. The right is looked up at the record's
        // own facility, so holding it at another facility does not help.
        if (reader && !security::holdsAtFacility(server_, reader->user.id, reader->organization, row.facility,
                                                 QString::fromLatin1(right))) {
            throw ApiError::notFound(QStringLiteral("Unknown token."));
        }
    }

    // A registered token resolves for readers of its record's kind at the
    // record's facility; a record that cannot be found is read by nobody.
    void requireEntityReader(const Caller& caller, const QString& type, const QString& uuid) const {
        // Finds the record first, since its facility decides who may read it. An unlisted type and
        // a record that is gone both fall through to the 404 at the end; the return is reached
        // only after the reader check has passed.
        for (const EntityKind& kind : kEntityKinds) {
            if (type != QLatin1String(kind.type)) continue;
            const auto row = server_.resources().find(QLatin1String(kind.collection), uuid,
                                                      ResourceScope{caller.tenant, std::nullopt, std::nullopt, std::nullopt});
            // Leaves the loop for the throw below; no other entry can match the same type.
            if (!row) break;
            requireReader(&caller, *row, kind.readRight);
            return;
        }
        throw ApiError::notFound(QStringLiteral("Unknown token."));
    }

    // A sample label carries the sample's barcode as its token.
    std::optional<Json> sampleLabelled(const QString& token, const QString& tenant, const Caller* reader = nullptr) const {
        const auto row = labelledRecord(laboratory::kSamples, "$.barcode", token, tenant);
        if (!row) return std::nullopt;
        // Must stay ahead of the answer, as it throws when the reader lacks the right.
        requireReader(reader, *row, "laboratory.sample.view");
        // The uuid inside the document is preferred and the row id is the fallback. The barcode
        // serves as both token and display code.
        return entityAnswer(token, "laboratory.sample", row->document.value("uuid", toStdString(row->id)), toStdString(token),
                            row->document.value("status", ""));
    }

    // A request's official document and label carry the request's print token.
    std::optional<Json> requestLabelled(const QString& token, const QString& tenant, const Caller* reader = nullptr) const {
        const auto row = labelledRecord(laboratory::kRequests, "$.print_token", token, tenant);
        if (!row) return std::nullopt;
        requireReader(reader, *row, "laboratory.request.view");
        // Here the status is the request's intake status and the display code its number; a
        // missing one is answered as empty text.
        return entityAnswer(token, "laboratory.request", toStdString(row->id), row->document.value("request_number", ""),
                            row->document.value("intake_status", ""));
    }

    // Labels are printed from the laboratory's sample and request screens:
    // 403 unless the caller reads one of those at a facility of the organization.
    void requireLabelReader(const Caller& caller) const {
        // One matching facility is enough: the method returns at the first membership in the
        // caller's tenant and organization that holds either reading right. This opens the print
        // screen's function in general; each token is still checked on its own by tokenReadable().
        for (const Membership& m : server_.users().memberships(caller.user.id)) {
            if (m.tenantId != caller.tenant || m.organizationId != caller.organization) continue;
            const security::Access access = security::accessAt(server_, caller.user.id, m.organizationId, m.facilityId);
            for (const EntityKind& kind : kEntityKinds) {
                if (access.holds(QLatin1String(kind.readRight))) return;
            }
        }
        throw ApiError::forbidden(QStringLiteral("This needs the right %1.").arg(QLatin1String(kEntityKinds[0].readRight)));
    }

    // Labels are printed for registered tokens, sample barcodes, request print
    // tokens and documents, each only by a reader of what it names.
    bool tokenReadable(const QString& token, const Caller& caller) const {
        // Turns the 404 that the reader checks throw into a plain false, which createPrintJob()
        // reports as an unknown token. Any other error status is passed on, so a real failure is
        // not mistaken for a missing token.
        try {
            QSqlQuery q = server_.database().run("SELECT entity_type, entity_uuid FROM idv_tokens WHERE token = ? AND tenant = ?",
                                                 {token, caller.tenant});
            if (q.next()) {
                requireEntityReader(caller, q.value(0).toString(), q.value(1).toString());
                return true;
            }
            // A request is looked up only when no sample carries the token. If a sample matches
            // but may not be read, the throw ends the search and false is returned without trying
            // documents.
            if (sampleLabelled(token, caller.tenant, &caller) || requestLabelled(token, caller.tenant, &caller)) return true;
        } catch (const ApiError& refused) {
            if (refused.status() != 404) throw;
            return false;
        }
        return documentLabelPrintable(token, caller);
    }

    // A document's label is printed by a reader of labels where it was issued.
    bool documentLabelPrintable(const QString& token, const Caller& caller) const {
        // A token that was not signed with this key is turned away without a query.
        if (!signer_.check(token)) return false;
        // The organization is part of the condition, so a document issued by another organization
        // of the same tenant is not printable for this caller.
        QSqlQuery q = server_.database().run(
            "SELECT organization, facility FROM idv_documents WHERE token = ? AND tenant = ? AND organization = ?",
            {token, caller.tenant, caller.organization});
        if (!q.next()) return false;
        const QString facility = q.value(1).toString();
        const security::Access access = security::accessAt(server_, caller.user.id, caller.organization, facility);
        for (const EntityKind& kind : kEntityKinds) {
            // Either reading right at the issuing facility will do, and so will an access marked
            // as bypass.
            if (access.bypass || access.holds(QLatin1String(kind.readRight))) return true;
        }
        return false;
    }

    // Only the verification fields. The signature is checked before any lookup.
    std::optional<Json> verification(const QString& token, const std::optional<QString>& tenant) const {
        if (!signer_.check(token)) return std::nullopt;
        QSqlQuery q = server_.database().run(
            "SELECT status, number, issuer, issued_at, version, fingerprint, superseded_by, tenant, title FROM idv_documents "
            "WHERE token = ?",
            {token});
        if (!q.next()) return std::nullopt;
        // Column 7 is read for this comparison alone and is not part of the answer. The indexes
        // follow the column order of the SELECT, so adding a column in the middle would shift
        // them.
        if (tenant && q.value(7).toString() != *tenant) return std::nullopt;
        return Json{{"status", toStdString(q.value(0).toString())},
                    {"document_number", toStdString(q.value(1).toString())},
                    {"title", toStdString(q.value(8).toString())},
                    {"issuer_display_name", toStdString(q.value(2).toString())},
                    {"issued_at", toStdString(q.value(3).toString())},
                    {"version", q.value(4).toLongLong()},
                    {"fingerprint", toStdString(q.value(5).toString())},
                    {"navigation_key", "documents.verification.view"},
                    {"superseded_by_token", q.value(6).isNull() ? Json(nullptr) : Json(toStdString(q.value(6).toString()))}};
    }

    SandboxServer& server_;
    DocumentTokenSigner signer_;
    RateLimiter limiter_;
};

}  // namespace

void registerIdentificationEndpoints(SandboxServer& server) {
    // The handlers each hold a share of this one service, so it lives as long as the routes and
    // all verification calls count against the same limiter. Building it already creates and seeds
    // the tables.
    auto service = std::make_shared<IdentificationService>(server);
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/identifications/");
    routes.addHandler(
        QStringLiteral("GET"), base + QStringLiteral("templates/"), ScopeRule::organizationWide(),
        [service](const SandboxRequest&, const Caller& caller, const PathParams&) { return service->templates(caller); });
    security::installRightCheck(server);
    routes.addHandler(QStringLiteral("POST"), base + QStringLiteral("print-jobs/"), ScopeRule::organizationWide(),
                      [service](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return service->createPrintJob(request, caller);
                      });
    routes.addHandler(QStringLiteral("GET"), base + QStringLiteral("resolve/{token}/"), ScopeRule::organizationWide(),
                      [service](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          return service->resolve(caller, params.value(QStringLiteral("token")));
                      });
    // An open route, so the handler ignores the caller and passes the request on, from which
    // verify() takes the peer address.
    routes.addHandler(QStringLiteral("GET"), base + QStringLiteral("verify/{token}/"), ScopeRule::open(),
                      [service](const SandboxRequest& request, const Caller&, const PathParams& params) {
                          return service->verify(request, params.value(QStringLiteral("token")));
                      });
}

}  // namespace nuvra::sandbox
