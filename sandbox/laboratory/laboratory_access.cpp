/*
 * Shared helpers for laboratory endpoints: they check rights at a facility, find, list and insert
 * stored rows, extend a sample's chain of custody hashes, and carry changes into the stored
 * request. The checks and rowIn report failure by throwing an ApiError, so code after them runs
 * only when they passed. The helpers keep no state of their own; what lasts goes through
 * server.resources(). appendCustody changes only the Json it is given, so its caller has to store
 * the sample afterwards.
 */
#include "sandbox/laboratory/laboratory_access.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QCryptographicHash>
#include <QUuid>

namespace nuvra::sandbox::laboratory {

void requireRight(SandboxServer& server, const Caller& caller, const QString& facility, const char* right) {
    if (!security::holdsAtFacility(server, caller.user.id, caller.organization, facility, QLatin1String(right))) {
        throw missingRight(right);
    }
}

ApiError missingRight(const char* right) {
    return ApiError(403, QStringLiteral("PERMISSION_DENIED"), QStringLiteral("Missing right ") + QLatin1String(right) + u'.',
                    Json{{"permission", right}});
}

QString facilityOf(const SandboxRequest& request, const Caller& caller, const Json& body) {
    // The query comes first; the body's facility_id is read only when the query has none.
    const QString named = request.queryValue(QStringLiteral("facility_id")).value_or(readString(body, "facility_id"));
    if (!named.isEmpty() && named != caller.facility) {
        throw ApiError::forbidden(QStringLiteral("The facility of the query differs from the header."));
    }
    return caller.facility;
}

ResourceScope facilityScope(const Caller& caller, const QString& facility) {
    // Only the organization and the facility narrow this scope; its other two fields stay unset.
    return ResourceScope{std::nullopt, caller.organization, facility, std::nullopt};
}

ResourceRow rowIn(SandboxServer& server, const char* collection, const QString& id, const ResourceScope& scope,
                  const char* what) {
    auto row = server.resources().find(QLatin1String(collection), id, scope);
    // A row outside the scope gives the same 404 as one that does not exist, so the caller cannot
    // tell the two apart.
    if (!row) throw ApiError::notFound(QLatin1String(what) + QStringLiteral(" not found."));
    return *row;
}

std::vector<ResourceRow> rowsIn(SandboxServer& server, const char* collection, const ResourceScope& scope) {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope = scope;
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
    // At most 5000 rows come back, so the result's size is not a total for larger collections.
    query.limit = 5000;
    return server.resources().list(query).rows;
}

ResourceRow insertRow(SandboxServer& server, const char* collection, const Caller& caller, const QString& facility,
                      const Json& document) {
    ResourceRow row;
    row.collection = QLatin1String(collection);
    // The document's "uuid" becomes the row's id, and "id" stands in when there is no uuid.
    row.id = readString(document, "uuid", readString(document, "id"));
    // A Caller without a tenant writes into the demo tenant.
    row.tenant = caller.tenant.isEmpty() ? demo::tenantId : caller.tenant;
    row.organization = caller.organization;
    row.facility = facility;
    row.document = document;
    return server.resources().insert(row);
}

QString custodyHash(const QString& previousHash, const Json& entryWithoutHash) {
    // The hash depends on the exact text of dump(), so checking an entry means removing its
    // entry_hash and dumping the rest the same way. For the first entry previousHash is empty and
    // the hash covers the JSON alone.
    const QByteArray input = previousHash.toUtf8() + QByteArray::fromStdString(entryWithoutHash.dump());
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}

void appendCustody(Json& sample, const QString& action, const QString& actorId, const QString& actorName,
                   const QString& timestamp, const Json& extra) {
    // A reference into the sample: a missing key is created as null here, turned into an array on
    // the next line, and the later push_back lands in the sample itself.
    Json& logs = sample["custody_logs"];
    if (!logs.is_array()) logs = Json::array();
    const QString previous = logs.empty() ? QString() : readString(logs.back(), "entry_hash");
    Json entry{{"id", toStdString(newUuid())},
               {"action", toStdString(action)},
               {"actor_user_id", toStdString(actorId)},
               {"actor_display_name", toStdString(actorName)},
               {"timestamp", toStdString(timestamp)}};
    // Added before hashing so that the hash covers these fields too. A key that is already set,
    // such as "action", is overwritten.
    for (const auto& [key, value] : extra.items()) entry[key] = value;
    // Since C++17 the right side of an assignment is evaluated first, so the hash is taken before
    // the "entry_hash" key exists. Creating the key earlier would put it into the hashed text.
    entry["entry_hash"] = toStdString(custodyHash(previous, entry));
    logs.push_back(entry);
}

void mirrorIntoRequest(SandboxServer& server, const QString& requestId, const char* listKey, const Json& document) {
    // The empty scope finds the request by its id alone, so access has to be settled before this
    // call. An unknown request is passed over silently.
    auto request = server.resources().find(QLatin1String(kRequests), requestId, ResourceScope{});
    if (!request) return;
    Json updated = request->document;
    Json& list = updated[listKey];
    if (!list.is_array()) list = Json::array();
    const std::string id = document.value("uuid", std::string());
    bool replaced = false;
    for (Json& entry : list) {
        if (entry.value("uuid", std::string()) == id) {
            entry = document;
            replaced = true;
        }
    }
    // A document whose uuid is not in the list yet is appended, so one call serves both new and
    // changed samples or tests.
    if (!replaced) list.push_back(document);
    server.resources().update(*request, updated);
}

void setProcessingStatus(SandboxServer& server, const QString& requestId, const QString& status) {
    auto request = server.resources().find(QLatin1String(kRequests), requestId, ResourceScope{});
    if (!request) return;
    // The whole document is copied, changed in one field and written back, which keeps the other
    // fields as they were read.
    Json updated = request->document;
    updated["processing_status"] = toStdString(status);
    server.resources().update(*request, updated);
}

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

bool isOverdueAt(const Json& test, const QDateTime& now) {
    const QDateTime due = QDateTime::fromString(readString(test, "due_at"), Qt::ISODateWithMs);
    const QString status = readString(test, "status");
    // A missing or unreadable due time is invalid and never counts as overdue. The comparison is
    // strict: a test due at exactly `now` is not overdue yet.
    return due.isValid() && due < now && status != QLatin1String("COMPLETED") && status != QLatin1String("CANCELLED");
}

}  // namespace nuvra::sandbox::laboratory
