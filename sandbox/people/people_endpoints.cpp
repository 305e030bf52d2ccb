/*
 * Serves the list, read, create and update calls of the people registry on top of the resource
 * store. Reads and writes are scoped to the caller's tenant and organization, and the person
 * handlers answer through personJson. Create and update share one path: the screen check, then
 * mergedPerson to lay the body over a document and validate the result, then the national id
 * check, and only then the write. Person codes come from a counter in the database's meta values,
 * which the demo seeding starts.
 */
#include "sandbox/people/people_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/latin_digits.h"
#include "sandbox/paged_json.h"
#include "sandbox/people/people_demo_data.h"
#include "sandbox/query_numbers.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QStringList>
#include <QUuid>

#include <algorithm>

namespace nuvra::sandbox {

namespace {

constexpr int kMaxPageSize = 100;
// The keys a request body may set. person_code, has_user_account and created_at are left out
// because the server sets them, so a body naming one is refused.
const QStringList kWritableKeys{"first_name",    "second_name",    "third_name", "surname", "gender",
                                "date_of_birth", "place_of_birth", "status",     "phone",   "national_id"};

ResourceScope scopeOf(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

// Builds the answer from a copy of the document plus values kept on the row. full_name is derived
// here and not stored: first_name "Rana" and surname "Ali" give "Rana Ali". A person with no names
// gets no full_name key.
Json personJson(const ResourceRow& row) {
    Json person = row.document;
    QStringList names;
    for (const char* key : {"first_name", "second_name", "third_name", "surname"}) {
        const QString part = readText(row.document, key);
        if (!part.trimmed().isEmpty()) names << part;
    }
    person["id"] = row.id.toStdString();
    if (!names.isEmpty()) person["full_name"] = names.join(QLatin1Char(' ')).toStdString();
    person["updated_at"] = row.updatedAt.toStdString();
    return person;
}

// Checks the query values, turns them into one store query and wraps the rows as a page. Bad sort
// or has_account values are refused with 400, while page numbers go through clampedPageNumber
// instead.
HttpReply listPersons(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString sortBy = request.queryValue(QStringLiteral("sort_by")).value_or(QStringLiteral("created_at"));
    if (sortBy != QLatin1String("created_at")) {
        throw ApiError::badRequest(QStringLiteral("INVALID_SORT"), QStringLiteral("sort_by must be created_at."));
    }
    const QString direction = request.queryValue(QStringLiteral("sort_direction")).value_or(QStringLiteral("desc")).toLower();
    if (direction != QLatin1String("asc") && direction != QLatin1String("desc")) {
        throw ApiError::badRequest(QStringLiteral("INVALID_SORT"), QStringLiteral("sort_direction must be asc or desc."));
    }
    const int page = clampedPageNumber(request, QStringLiteral("page"), 1, 1000000);
    const int pageSize = clampedPageNumber(request, QStringLiteral("page_size"), 20, kMaxPageSize);
    ListQuery query;
    query.collection = QLatin1String(personsCollection);
    query.scope = scopeOf(caller);
    query.searchText = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    // Both phone keys are searched, because a person may hold the number under "mobile" only.
    query.searchPaths = {"$.first_name",  "$.second_name", "$.third_name", "$.surname",
                         "$.person_code", "$.national_id", "$.phone",      "$.mobile"};
    query.searchEachWord = true;
    // An empty status or has_account value counts as no filter.
    if (const auto status = request.queryValue(QStringLiteral("status")); status && !status->isEmpty()) {
        query.conditions.push_back({QStringLiteral("$.status"), *status});
    }
    if (const auto hasAccount = request.queryValue(QStringLiteral("has_account")); hasAccount && !hasAccount->isEmpty()) {
        if (*hasAccount != QLatin1String("true") && *hasAccount != QLatin1String("false")) {
            throw ApiError::badRequest(QStringLiteral("INVALID_FILTER"), QStringLiteral("has_account must be true or false."));
        }
        // The condition compares with the number 1 or 0, not with the query's text "true" or
        // "false".
        query.conditions.push_back({QStringLiteral("$.has_user_account"), *hasAccount == QLatin1String("true") ? 1 : 0});
    }
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), direction == QLatin1String("desc")};
    query.limit = pageSize;
    // Pages count from 1, so page 3 of 20 skips 40 rows. With the upper limits of 1000000 and 100
    // the offset is at most 99999900, which fits a 32-bit int.
    query.offset = (page - 1) * pageSize;
    const ListResult result = server.resources().list(query);
    Json results = Json::array();
    for (const ResourceRow& row : result.rows) results.push_back(personJson(row));
    return HttpReply::envelope(pagedJson(std::move(results), result.total, page, pageSize));
}

// The lookup is scoped, so a person of another organization gives the same 404 as an unknown id.
ResourceRow findPerson(SandboxServer& server, const Caller& caller, const QString& id) {
    auto row = server.resources().find(QLatin1String(personsCollection), id, scopeOf(caller));
    if (!row) throw ApiError::notFound(QStringLiteral("Person not found."));
    return *row;
}

void requireRegistryScreen(SandboxServer& server, const Caller& caller) {
    security::requireScreen(server, caller, QStringLiteral("people_registry"),
                            QStringLiteral("Your role may not change the people registry."));
}

// Carries the message twice: as the error's own text and in a map from the field to a list of
// messages, so a client can show it beside the input.
ApiError fieldError(const char* field, const QString& message) {
    return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message, Json{{field, Json::array({message.toStdString()})}});
}

// The body's fields over `document`, checked.
Json mergedPerson(const Json& body, Json document, bool creating) {
    // Only the body's keys are checked against the writable ones. Keys already in the stored
    // document, such as person_code, pass through untouched.
    for (const auto& [key, value] : body.items()) {
        if (!kWritableKeys.contains(QString::fromStdString(key))) {
            throw ApiError::badRequest(QStringLiteral("UNKNOWN_FIELD"), QStringLiteral("Unknown field: %1.").arg(key.c_str()),
                                       Json{{key, Json::array({"Unknown field."})}});
        }
        if (!value.is_string() && !value.is_null()) throw fieldError(key.c_str(), QStringLiteral("Must be text."));
        // Null removes the key. On create a null gender or status then gets its default below; on
        // update a null for either fails the checks, since defaults are not filled in.
        if (value.is_null()) {
            document.erase(key);
        } else if (key == "national_id") {
            // "١٩٩٠..." and "1990..." are one number.
            document[key] = withLatinDigits(QString::fromStdString(value.get<std::string>())).trimmed().toStdString();
        } else {
            document[key] = value;
        }
    }
    // The rules from here on look at the merged result, not the body. A patch of the surname alone
    // passes when the stored first name is present, and is refused for a stored person who has
    // none.
    if (readText(document, "first_name").trimmed().isEmpty()) {
        throw fieldError("first_name", QStringLiteral("first_name may not be blank."));
    }
    if (creating && !document.contains("gender")) document["gender"] = "M";
    if (creating && !document.contains("status")) document["status"] = "ACTIVE";
    const QString gender = readText(document, "gender");
    if (gender != QLatin1String("M") && gender != QLatin1String("F")) {
        throw fieldError("gender", QStringLiteral("gender must be M or F."));
    }
    // Upper-casing is for the comparison only: "merged" is accepted and stays stored as "merged".
    // Without it, a patch to a demo person holding that spelling would fail even when it leaves
    // status alone.
    const QString status = readText(document, "status").toUpper();
    if (status != QLatin1String("ACTIVE") && status != QLatin1String("INACTIVE") && status != QLatin1String("MERGED")) {
        throw fieldError("status", QStringLiteral("status must be ACTIVE, INACTIVE or MERGED."));
    }
    return document;
}

// Looks in the caller's organization for another row with the same national id and throws 409 if
// there is one. It relies on mergedPerson having turned the digits to Latin and trimmed them, so
// that two spellings of a number compare equal. An empty ownId, as on create, excludes no row.
void requireUniqueNationalId(SandboxServer& server, const Caller& caller, const Json& document, const QString& ownId) {
    const QString nationalId = readText(document, "national_id");
    // Persons without a national id do not clash with each other.
    if (nationalId.isEmpty()) return;
    ListQuery query;
    query.collection = QLatin1String(personsCollection);
    query.scope = scopeOf(caller);
    query.conditions.push_back({QStringLiteral("$.national_id"), nationalId});
    // Two rows are enough: one may be the person being updated, and the second is then someone
    // else. With a limit of 1 the own row could hide the other holder.
    query.limit = 2;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        if (row.id != ownId) {
            throw ApiError(409, QStringLiteral("DUPLICATE_NATIONAL_ID"),
                           QStringLiteral("Another person holds this national id."));
        }
    }
}

HttpReply createPerson(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRegistryScreen(server, caller);
    Json document = mergedPerson(request.jsonObjectBody(), Json::object(), true);
    requireUniqueNationalId(server, caller, document, {});
    SandboxDatabase& db = server.database();
    ResourceRow row;
    // Taking the number, raising the counter and inserting the row share one transaction, so that
    // code and counter move together.
    db.transaction([&] {
        // A missing or unreadable counter converts to 0 and is raised to 1. A stored 51 gives code
        // P-0051 and leaves 52 for the next person.
        const int number = std::max(1, db.meta(QStringLiteral("people_next_number")).toInt());
        db.setMeta(QStringLiteral("people_next_number"), QString::number(number + 1));
        document["person_code"] = QStringLiteral("P-%1").arg(number, 4, 10, QLatin1Char('0')).toStdString();
        // Persons made here start unlinked, which keeps them open to updatePerson.
        document["has_user_account"] = false;
        document["created_at"] = server.resources().timestampNow().toStdString();
        ResourceRow fresh = rowForCaller(caller, personsCollection, document);
        fresh.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row = server.resources().insert(fresh);
    });
    return HttpReply::envelope(personJson(row), 201);
}

// Order decides which refusal the caller sees: 404 for an unknown person, then the screen check,
// then 409 for a linked person, and only then errors in the body.
HttpReply updatePerson(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const ResourceRow row = findPerson(server, caller, id);
    requireRegistryScreen(server, caller);
    if (readBool(row.document, "has_user_account", false)) {
        throw ApiError(409, QStringLiteral("PERSON_LINKED_READ_ONLY"),
                       QStringLiteral("The person is linked to a user account; its public data is read-only."));
    }
    const Json document = mergedPerson(request.jsonObjectBody(), row.document, false);
    // Passing the person's own id lets a patch keep the national id it already has.
    requireUniqueNationalId(server, caller, document, id);
    return HttpReply::envelope(personJson(server.resources().update(row, document)));
}

}  // namespace

// Call this after the endpoints that add the account profiles. If the organization exists but its
// profiles do not, seeding still sets its marker, and the linked persons would not be added by
// later calls.
void registerPeopleEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    seedPeopleDemoData(server);
    auto& routes = server.routes();
    const QString list = QStringLiteral("/api/v1/people/registry/");
    const QString item = QStringLiteral("/api/v1/people/registry/{id}/");
    routes.addHandler(QStringLiteral("GET"), list, ScopeRule::organizationWide(), serverCall(server, listPersons));
    routes.addHandler(QStringLiteral("POST"), list, ScopeRule::organizationWide(), serverCall(server, createPerson));
    routes.addHandler(QStringLiteral("GET"), item, ScopeRule::organizationWide(),
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          return HttpReply::envelope(personJson(findPerson(server, caller, params.value(QStringLiteral("id")))));
                      });
    routes.addHandler(QStringLiteral("PATCH"), item, ScopeRule::organizationWide(), serverCall(server, updatePerson, "id"));
}

}  // namespace nuvra::sandbox
