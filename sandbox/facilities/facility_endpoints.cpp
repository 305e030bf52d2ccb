/*
 * Serves the HTTP calls of the facility registry. registerFacilityEndpoints binds each route to a
 * handler. A handler that reads or changes existing facilities takes its rows from
 * callerFacilities, so a caller only reaches facilities visible to them. The handlers that write
 * check a right and validate the body before the first write, and a failed check leaves as a
 * thrown ApiError with nothing stored. Filtering, paging and the JSON shape of the replies come
 * from the functions of facility_listing.h.
 */
#include "sandbox/facilities/facility_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/facilities/facility_demo_data.h"
#include "sandbox/facilities/facility_listing.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/latin_digits.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QUrl>
#include <QUuid>

namespace nuvra::sandbox {

namespace {

// Ends in a slash because the sub-paths, such as "bulk-actions/" and "{id}/", are appended to it
// directly.
const QString kFacilityRegistry = QStringLiteral("/api/v1/facilities/registry/");

// Fields a facility edit may change; identifier fields also go into the map.
const QStringList kEditable = {"name", "type_code",   "status",  "location", "phone",       "email",          "address",
                               "city", "governorate", "country", "logo_url", "favicon_url", "identifier_json"};
// Kept in upper case: updateFacility raises the sent text before looking it up here, so "pending"
// is accepted and stored as "PENDING".
const QStringList kStatuses = {QStringLiteral("ACTIVE"), QStringLiteral("INACTIVE"), QStringLiteral("SUSPENDED"),
                               QStringLiteral("PENDING")};
// Each of these must also stand in kEditable. updateFacility writes them twice, on the document
// itself and into its identifier_json map, so both places show the same value.
const QStringList kIdentifierFields = {"phone", "email", "address", "city", "governorate", "country", "logo_url", "favicon_url"};

// Starting point for list, detail, edit, bulk action, categories and statistics. A new endpoint
// that reads facilities should start here too, or it would show rows outside the caller's view.
std::vector<ResourceRow> callerFacilities(SandboxServer& server, const Caller& caller) {
    return visibleFacilities(server, caller.user.id, caller.organization);
}

// Searches the caller's visible rows instead of loading the id directly. An id that exists but
// lies outside the view therefore gets the same 404 as an id that does not exist. It throws
// instead of returning an empty row, so callers can use the result unchecked.
ResourceRow facilityInScope(SandboxServer& server, const Caller& caller, const QString& id) {
    for (const ResourceRow& row : callerFacilities(server, caller)) {
        if (row.id == id) return row;
    }
    throw ApiError::notFound(QStringLiteral("Facility not found."));
}

// Gives an empty text when the organization has no row or its document has no name, so a reply is
// still built without it.
QString organizationName(SandboxServer& server, const QString& organizationId) {
    const auto row = server.resources().find(QLatin1String(organizationsCollection), organizationId, ResourceScope{});
    return row ? QString::fromStdString(row->document.value("name", std::string())) : QString();
}

HttpReply list(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // The parameter can only confirm the caller's own organization. Absent or empty it is ignored,
    // and another organization's id gives 403 instead of an empty list.
    if (const auto named = request.queryValue(QStringLiteral("organization_id"));
        named && !named->isEmpty() && *named != caller.organization) {
        throw ApiError::forbidden(QStringLiteral("The organization of the query is not the caller's."));
    }
    // Parsed before the facilities are read, so a bad page or ordering is refused with 400 first.
    const FacilityListQuery query = FacilityListQuery::fromRequest(request);
    return HttpReply::envelope(
        listFacilities(callerFacilities(server, caller), query, organizationName(server, caller.organization)));
}

// A facility's logo and favicon are fetched by every client that shows the
// facility: web addresses or an uploaded branding file, never data or file
// addresses.
void checkImageAddress(const QString& field, const Json& value) {
    // Other fields pass at once, which lets updateFacility send every key through here without
    // choosing.
    if (field != QLatin1String("logo_url") && field != QLatin1String("favicon_url")) return;
    // A value that is not a string becomes an empty text. Unless it is null it then fails the
    // address check below, because an empty address has no host.
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>()).trimmed() : QString();
    // Null or blank text clears the image. Null can only come from inside identifier_json, since
    // updateFacility refuses top-level values that are not strings.
    if (value.is_null() || (value.is_string() && text.isEmpty())) return;
    // An uploaded file is named by a path without scheme or host, so it has to be accepted before
    // the address check. A path containing ".." is not accepted here and then fails that check.
    if (text.startsWith(QLatin1String("/api/v1/files/branding/")) && !text.contains(QLatin1String(".."))) return;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host test matters beside the scheme test: "https:lab.png" has an allowed scheme but
    // names no server.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"),
                                   QStringLiteral("The field %1 must be an http or https address.").arg(field),
                                   Json{{"field", field.toStdString()}});
    }
}

// The facility's contacts follow its phone and e-mail: a changed value
// replaces the contact of its kind, a cleared one removes it, so no old value
// stands in for a cleared field.
void syncContact(Json& document, const char* field, const QStringList& kinds) {
    // Reads the new value from the document, so the caller must have stored the field there first.
    // Example for the phone kinds: contacts PHONE "1", FAX "2", SITE_PHONE "3" and the new value
    // "7" give PHONE "7", FAX "2". The first contact of a matching kind takes the value, later
    // ones are dropped, and other kinds stay in their order.
    const std::string value = document.value(field, std::string());
    Json kept = Json::array();
    bool placed = false;
    const Json contacts = document.value("contacts", Json::array());
    for (const Json& contact : contacts.is_array() ? contacts : Json::array()) {
        // An entry that is no object gets an empty kind, which is in no list of kinds, so it is
        // kept unchanged.
        const QString kind =
            contact.is_object() ? QString::fromStdString(contact.value("contact_type", std::string())).toUpper() : QString();
        if (!kinds.contains(kind)) {
            kept.push_back(contact);
        } else if (!value.empty() && !placed) {
            // Changes a copy of the whole contact, so its type and its other members survive the
            // new value.
            Json changed = contact;
            changed["contact_value"] = value;
            kept.push_back(changed);
            placed = true;
        }
    }
    // With no contact to replace, one is added under the first kind of the list. The order of
    // kinds therefore matters: a new phone becomes a SITE_PHONE, not a PHONE.
    if (!value.empty() && !placed) kept.push_back(Json{{"contact_type", kinds.first().toStdString()}, {"contact_value", value}});
    document["contacts"] = kept;
}

// Collects all changes in copies of the document and the identifier map and stores them with one
// update at the end. If the third field of a body is refused, the first two are not saved either.
HttpReply updateFacility(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const ResourceRow row = facilityInScope(server, caller, id);
    // Asked at this facility, not at the organization, so someone who manages a single facility
    // can edit it. Because the scope lookup runs first, an unseen facility answers 404 and a seen
    // one without the right 403.
    if (!security::holdsAtFacility(server, caller.user.id, caller.organization, row.id, QStringLiteral("facility.manage"))) {
        throw ApiError::forbidden(QStringLiteral("Missing right facility.manage."));
    }
    const Json body = request.jsonObjectBody();
    Json document = row.document;
    // The stored map may be an object or JSON text. From here on it is an object, and it is saved
    // as one.
    Json identifiers = readIdentifierMap(document);
    for (const auto& [key, value] : body.items()) {
        const QString name = QString::fromStdString(key);
        if (!kEditable.contains(name)) {
            throw ApiError::badRequest(QStringLiteral("FIELD_NOT_EDITABLE"),
                                       QStringLiteral("The field %1 cannot be changed.").arg(name));
        }
        if (name == QLatin1String("identifier_json")) {
            if (!value.is_object()) {
                throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("identifier_json must be an object."));
            }
            // Merges key by key: a stored key that the request does not mention, such as a
            // registration number, keeps its value. Image addresses are checked here as well,
            // since the map can carry logo_url and favicon_url too.
            for (const auto& [inner, innerValue] : value.items()) {
                checkImageAddress(QString::fromStdString(inner), innerValue);
                identifiers[inner] = innerValue;
            }
            continue;
        }
        // Must come before the reads below, because get<std::string>() throws a JSON error of its
        // own on any other type.
        if (!value.is_string()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("The field %1 must be text.").arg(name));
        }
        checkImageAddress(name, value);
        const QString text = QString::fromStdString(value.get<std::string>()).trimmed();
        if (name == QLatin1String("name") && text.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("The facility needs a name."),
                                       Json{{"name", Json::array({"The facility needs a name."})}});
        }
        if (name == QLatin1String("status") && !kStatuses.contains(text.toUpper())) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("status must be one of %1.").arg(kStatuses.join(QStringLiteral(", "))),
                                       Json{{"status", Json::array({"Unknown status."})}});
        }
        // Status is the one field stored in changed form, " pending " becoming "PENDING". The
        // status filter of listFacilities compares exactly against upper case and would miss other
        // spellings.
        document[key] = name == QLatin1String("status") ? Json(text.toUpper().toStdString()) : value;
        // The type's name follows its code.
        if (name == QLatin1String("type_code")) document["type_name"] = facilityTypeName(text).toStdString();
        if (kIdentifierFields.contains(name)) identifiers[key] = value;
    }
    // Put back after the loop, when keys from the sent map and from the single fields have both
    // been collected.
    document["identifier_json"] = identifiers;
    // Only a field that was sent touches the contacts, so an edit of the city leaves them alone
    // while an empty phone removes the phone contact. It runs after the loop because syncContact
    // reads the new value from the document.
    if (body.contains("phone")) syncContact(document, "phone", {QStringLiteral("SITE_PHONE"), QStringLiteral("PHONE")});
    if (body.contains("email")) syncContact(document, "email", {QStringLiteral("EMAIL")});
    const ResourceRow saved = server.resources().update(row, document);
    return HttpReply::envelope(facilityItem(saved, organizationName(server, caller.organization)));
}

// Creates a facility in the caller's own organization, in the state PENDING, and makes the caller
// a member of it. The right is asked for without a facility, as the new one does not exist yet.
HttpReply createFacility(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    if (!security::accessAt(server, caller.user.id, caller.organization, {}).holds(QStringLiteral("organization.manage"))) {
        throw ApiError::forbidden(QStringLiteral("Missing right organization.manage."));
    }
    const Json body = request.jsonObjectBody();
    // A code is an identifier: kept and compared in Latin digits however it was typed.
    const QString code = withLatinDigits(readString(body, "facility_code").trimmed());
    const QString name = readString(body, "name").trimmed();
    // Both texts are trimmed above, so one made only of spaces counts as missing.
    if (code.isEmpty() || name.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("facility_code and name are required."));
    }
    // Optional, and only compared: the new row takes its organization from the caller, not from
    // the body.
    const QString organization = readString(body, "organization_id");
    if (!organization.isEmpty() && organization != caller.organization) {
        throw ApiError::forbidden(QStringLiteral("The organization of the body is not the caller's."));
    }
    // The bound search narrows (case-blind); the exact match is checked here.
    ListQuery sameCode;
    // Searches by organization instead of through callerFacilities, because a code may be held by
    // a facility this caller cannot see.
    sameCode.collection = QLatin1String(facilitiesCollection);
    sameCode.scope.organization = caller.organization;
    sameCode.searchPaths = {QStringLiteral("$.code")};
    sameCode.searchText = code;
    sameCode.limit = 500;
    for (const ResourceRow& existing : server.resources().list(sameCode).rows) {
        // The stored code is converted as well, so both sides are compared in Latin digits.
        // "new-1" collides with "NEW-1", while "NEW-10", which contains the searched text, does
        // not.
        if (withLatinDigits(QString::fromStdString(existing.document.value("code", std::string())))
                .compare(code, Qt::CaseInsensitive) == 0) {
            throw ApiError::badRequest(QStringLiteral("FACILITY_CODE_TAKEN"),
                                       QStringLiteral("The facility code is already used in this organization."));
        }
    }
    ResourceRow row = rowForCaller(caller, facilitiesCollection);
    // A facility is its own scope.
    row.id = row.facility = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Written below as type_code and as facility_type. A code outside the type table is accepted
    // and then serves as its own type name.
    const QString type = readString(body, "facility_type_id");
    row.document = Json{{"name", name.toStdString()},
                        {"code", code.toStdString()},
                        {"type_code", type.toStdString()},
                        {"facility_type", type.toStdString()},
                        {"type_name", facilityTypeName(type).toStdString()},
                        {"category", readString(body, "category", QStringLiteral("GENERAL")).toStdString()},
                        {"owner", readString(body, "owner").trimmed().toStdString()},
                        {"status", "PENDING"}};
    // Has to precede the membership, which carries the id of the saved row.
    const ResourceRow saved = server.resources().insert(row);
    // The creator works in the new facility with the role that let them create it.
    server.users().addMembership({caller.user.id, caller.tenant, caller.organization, saved.id,
                                  caller.roleCode.isEmpty() ? QStringLiteral("ORG_ADMIN") : caller.roleCode});
    return HttpReply::envelope(facilityItem(saved, organizationName(server, caller.organization)), 201);
}

// Sets the chosen facilities to INACTIVE, all or none. Every id is resolved before the first
// write, so one id outside the caller's view refuses the whole request with 404. No row is
// deleted.
HttpReply bulkAction(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    if (readString(body, "action") != QLatin1String("DEACTIVATE")) {
        throw ApiError::badRequest(QStringLiteral("UNKNOWN_ACTION"), QStringLiteral("Only DEACTIVATE is supported."));
    }
    const Json ids = readArray(body, "ids");
    if (ids.empty()) throw ApiError::badRequest(QStringLiteral("EMPTY_SELECTION"), QStringLiteral("No facility ids given."));
    // The needed right is read from the screen catalog's delete_facility action, so a change there
    // also applies here. organization.manage holds when the screen or the action is not found.
    const auto* screen = security::findScreen(QStringLiteral("facilities_registry"));
    QString right = QStringLiteral("organization.manage");
    for (const auto& action : screen ? screen->actions : std::vector<security::ScreenAction>{}) {
        if (action.name == QLatin1String("delete_facility")) right = action.requiredPermission;
    }
    // Asked at the organization, unlike the edit: a right held only at one facility is not enough,
    // even for a selection of just that facility.
    if (!security::accessAt(server, caller.user.id, caller.organization, {}).holds(right)) {
        throw ApiError::forbidden(QStringLiteral("The action delete_facility is not allowed."));
    }
    std::vector<ResourceRow> rows;
    for (const Json& id : ids) {
        if (!id.is_string()) throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("ids must be texts."));
        rows.push_back(facilityInScope(server, caller, QString::fromStdString(id.get<std::string>())));
    }
    // The updates share one transaction because the reply reports the selection as a single
    // result.
    server.database().transaction([&] {
        for (const ResourceRow& row : rows) {
            Json document = row.document;
            document["status"] = "INACTIVE";
            server.resources().update(row, document);
        }
    });
    return HttpReply::envelope(Json{{"action", "DEACTIVATE"}, {"updated", rows.size()}});
}

}  // namespace

// The handlers below keep a reference to the server, so it must outlive the routes added here.
void registerFacilityEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    seedFacilityRegistryDemoData(server);
    auto& routes = server.routes();
    // The same rule serves every route here. The narrowing from the organization to single
    // facilities happens inside the handlers.
    const ScopeRule scope = ScopeRule::organizationWide();
    routes.addHandler(QStringLiteral("GET"), kFacilityRegistry, scope, serverCall(server, list));
    routes.addHandler(QStringLiteral("POST"), kFacilityRegistry, scope, serverCall(server, createFacility));
    routes.addHandler(QStringLiteral("POST"), kFacilityRegistry + QStringLiteral("bulk-actions/"), scope,
                      serverCall(server, bulkAction));
    // Needs no right beyond seeing the facility, since facilityInScope already limits the id.
    routes.addHandler(QStringLiteral("GET"), kFacilityRegistry + QStringLiteral("{id}/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& p) {
                          const ResourceRow row = facilityInScope(server, caller, p.value(QStringLiteral("id")));
                          return HttpReply::envelope(facilityItem(row, organizationName(server, caller.organization)));
                      });
    // "id" names the path parameter that reaches updateFacility as its last argument, so it must
    // match the placeholder in the path.
    routes.addHandler(QStringLiteral("PATCH"), kFacilityRegistry + QStringLiteral("{id}/"), scope,
                      serverCall(server, updateFacility, "id"));
    routes.addHandler(
        QStringLiteral("GET"), QStringLiteral("/api/v1/facilities/facility_types/"), scope,
        [](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::envelope(facilityTypes()); });
    // Counted over the visible facilities, so two callers of one organization can get different
    // numbers.
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/facilities/categories/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          return HttpReply::envelope(facilityCategories(callerFacilities(server, caller)));
                      });
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/facilities/stats/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          return HttpReply::envelope(
                              facilityStats(callerFacilities(server, caller), organizationName(server, caller.organization)));
                      });
}

}  // namespace nuvra::sandbox
