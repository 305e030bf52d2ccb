/*
 * Serves the applications assigned to a facility: the configuration read, the plain list, and the
 * calls that assign, change and remove. Each assignment is a stored row holding the application's
 * own names and icon plus optional overrides, and assignmentJson turns it into the reply. Writes
 * check the caller's right first, then that the facility is in the caller's organization, and only
 * then look at the assignment. Reads and writes find rows through assignmentRows, so a row it
 * leaves out can be neither listed nor changed here. Registration also seeds the demo rows before
 * adding the routes.
 */
#include "sandbox/facilities/facility_work_launch_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/applications/installed_applications.h"
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QUuid>

namespace nuvra::sandbox {

namespace {

const QString kBase = QStringLiteral("/api/v1/organizations/facilities/{fid}/applications/");
// Stored keys that are also the request and reply keys, shared by the override check, the reply,
// the change and the reset; a name added here reaches all of them. The icon override is handled
// apart because its request key, display_icon, differs from its stored key.
const char* const kOverrideNames[] = {"display_name_ar", "display_name_en", "display_name_ku", "display_name_tr"};

// The facility when it belongs to the caller's organization; others are not found.
ResourceRow facilityOf(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    // The lookup is not narrowed by scope, so the organization is compared by hand. A facility of
    // another organization gets the same answer as an unknown id, which keeps its existence from
    // showing.
    const auto row = server.resources().find(QLatin1String(facilitiesCollection), facilityId, ResourceScope{});
    if (!row || row->organization != caller.organization) throw ApiError::notFound(QStringLiteral("Facility not found."));
    return *row;
}

// The right comes from the screen catalog, so the endpoint and the screen ask for the same one;
// organization.manage stands in when the screen is unknown or names no right. No facility is
// passed in, so callers must pair this with facilityOf.
void requireWriteRight(SandboxServer& server, const Caller& caller) {
    const auto* screen = security::findScreen(QStringLiteral("facility_applications"));
    QString right = screen ? screen->visibilityPermission : QString();
    if (right.isEmpty()) right = QStringLiteral("organization.manage");
    if (!security::accessAt(server, caller.user.id, caller.organization, {}).holds(right)) {
        throw ApiError::forbidden(QStringLiteral("Missing right %1 for facility applications.").arg(right));
    }
}

// Members read the set-up of the facilities they belong to; the
// organization's administrators read every one.
void requireConfigReader(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    // One membership has to meet every condition by itself: an active one in another facility and
    // an inactive one here do not add up to access.
    for (const Membership& m : server.users().memberships(caller.user.id)) {
        const bool here = m.facilityId == facilityId || m.facilityId.isEmpty();  // empty: the whole organization
        if (m.tenantId == caller.tenant && m.organizationId == caller.organization && here && m.status == u"ACTIVE") return;
    }
    // Reached only when no membership fits, so administrators need not belong to the facility.
    const security::Access access = security::accessAt(server, caller.user.id, caller.organization, {});
    if (access.bypass || access.holds(QStringLiteral("organization.manage"))) return;
    throw ApiError::forbidden(QStringLiteral("Only members of the facility read its work launch set-up."));
}

// Sorted by application code, which fixes the order of the replies. The limit counts rows before
// the platform card is dropped, so that card takes up one of the 500 places if it is stored.
std::vector<ResourceRow> assignmentRows(SandboxServer& server, const ResourceScope& scope) {
    ListQuery query;
    query.collection = QLatin1String(applicationAssignmentsCollection);
    query.scope = scope;
    query.order = ListQuery::Order{QStringLiteral("$.application_code"), false};
    query.limit = 500;
    std::vector<ResourceRow> rows = server.resources().list(query).rows;
    // The platform's own card (My Work) is not the facility's to configure.
    std::erase_if(rows, [](const ResourceRow& row) { return row.document.value("application_code", "") == "platform"; });
    return rows;
}

// Matches the code exactly, including case, and returns a copy of the first match. It searches the
// filtered rows, so the platform card counts as not assigned and a change or removal of it ends in
// 404.
std::optional<ResourceRow> assignmentOf(SandboxServer& server, const QString& facilityId, const QString& code) {
    ResourceScope scope;
    scope.facility = facilityId;
    for (const ResourceRow& row : assignmentRows(server, scope)) {
        if (QString::fromStdString(row.document.value("application_code", "")) == code) return row;
    }
    return std::nullopt;
}

// An empty text counts as no override, which is how a cleared name or icon is stored.
bool hasOverride(const Json& document) {
    for (const char* key : kOverrideNames) {
        if (!document.value(key, std::string()).empty()) return true;
    }
    return !document.value("display_icon_override", std::string()).empty();
}

// Works out the effective name and icon from the row alone. The seeded office row has the icon
// "settings" and the override "people", so display_icon is "people"; without the override it would
// be "settings". Missing keys get defaults, so a row without is_enabled reads as enabled and one
// without is_default as not the default.
Json assignmentJson(const ResourceRow& row) {
    const Json& d = row.document;
    Json out{{"id", row.id.toStdString()},
             {"facility_id", row.facility.toStdString()},
             {"application_code", d.value("application_code", "")},
             {"application_name_ar", d.value("application_name_ar", "")},
             {"application_name_en", d.value("application_name_en", "")},
             {"icon", d.value("icon", "apps")},
             {"is_enabled", d.value("is_enabled", true)},
             {"is_default", d.value("is_default", false)},
             {"is_customized", hasOverride(d)}};
    for (const char* key : kOverrideNames) {
        const std::string value = d.value(key, std::string());
        // Null tells the client that no override is set; the stored empty text never reaches it.
        out[key] = value.empty() ? Json() : Json(value);
    }
    const std::string iconOverride = d.value("display_icon_override", std::string());
    out["display_icon_override"] = iconOverride.empty() ? Json() : Json(iconOverride);
    out["display_icon"] = iconOverride.empty() ? d.value("icon", "apps") : iconOverride;
    const std::string nameAr = d.value("display_name_ar", std::string());
    // The display name follows the Arabic override, then the application's Arabic name. The other
    // languages are sent only as their own fields.
    out["display_name"] = nameAr.empty() ? d.value("application_name_ar", "") : nameAr;
    return out;
}

Json assignmentsJson(SandboxServer& server, const QString& facilityId) {
    ResourceScope scope;
    scope.facility = facilityId;
    Json out = Json::array();
    for (const ResourceRow& row : assignmentRows(server, scope)) out.push_back(assignmentJson(row));
    return out;
}

// An application the organization can hand out: one it has installed.
std::optional<ResourceRow> installedTemplate(SandboxServer& server, const QString& organization, const QString& code) {
    return installedApplication(server, organization, code);
}

// Copies names, icon and route from the installed application into a new row, so later replies are
// built from the row and not from the installation. Refusals come in a fixed order: 403 for the
// right, 404 for the facility, 400 for the code or a missing installation, 409 for a duplicate.
HttpReply assign(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& facilityId) {
    requireWriteRight(server, caller);
    const ResourceRow facility = facilityOf(server, caller, facilityId);
    const QString code = readString(request.jsonObjectBody(), "application_code").trimmed();
    if (code.isEmpty())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("application_code is required."));
    const auto source = installedTemplate(server, caller.organization, code);
    // An installed application without a status counts as active.
    if (!source || source->document.value("status", "ACTIVE") != "ACTIVE") {
        throw ApiError::badRequest(QStringLiteral("APPLICATION_NOT_INSTALLED"),
                                   QStringLiteral("The application is not installed and active in this organization."));
    }
    if (assignmentOf(server, facilityId, code)) {
        throw ApiError(409, QStringLiteral("ALREADY_ASSIGNED"), QStringLiteral("The application is already assigned here."));
    }
    ResourceRow row;
    row.collection = QLatin1String(applicationAssignmentsCollection);
    row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The tenant is taken from the facility's row; facilityOf has already shown that its
    // organization is the caller's.
    row.tenant = facility.tenant;
    row.organization = caller.organization;
    row.facility = facilityId;
    const Json& from = source->document;
    // No override and no is_default is stored, so a new assignment reads back as not customized
    // and not the default.
    row.document = Json{{"facility_id", facilityId.toStdString()},
                        {"application_code", code.toStdString()},
                        {"application_name_en", from.value("name_en", "")},
                        {"application_name_ar", from.value("name_ar", "")},
                        {"icon", from.value("icon", "apps")},
                        {"workspace_route", from.value("workspace_route", "")},
                        {"status", "ACTIVE"},
                        {"is_enabled", true}};
    return HttpReply::envelope(assignmentJson(server.resources().insert(row)), 201);
}

// Edits a copy of the document and stores it once at the end, so a bad field refuses the whole
// request and leaves the row as it was. Keys missing from the body keep their stored values.
HttpReply change(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& facilityId,
                 const QString& code) {
    requireWriteRight(server, caller);
    facilityOf(server, caller, facilityId);
    const auto row = assignmentOf(server, facilityId, code);
    if (!row) throw ApiError::notFound(QStringLiteral("The application is not assigned here."));
    const Json body = request.jsonObjectBody();
    Json document = row->document;
    // Handled before the reset, so one request can switch the application and clear its overrides
    // together.
    if (body.contains("is_enabled")) {
        if (!body["is_enabled"].is_boolean()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("is_enabled must be true or false."));
        }
        document["is_enabled"] = body["is_enabled"];
    }
    // A reset wins over names or an icon sent in the same body; those are not read at all.
    if (body.value("reset_to_default", false) == true) {
        for (const char* key : kOverrideNames) document.erase(key);
        document.erase("display_icon_override");
    } else {
        for (const char* key : kOverrideNames) {
            if (!body.contains(key)) continue;
            if (!body[key].is_string() && !body[key].is_null()) {
                throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("%1 must be text.").arg(key));
            }
            // Null clears a name. It is stored as an empty text, which hasOverride and
            // assignmentJson both take as unset.
            document[key] = body[key].is_string() ? body[key] : Json("");
        }
        if (body.contains("display_icon")) {
            if (!body["display_icon"].is_string()) {
                throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("display_icon must be text."));
            }
            // The application's own icon is no override.
            const std::string icon = body["display_icon"].get<std::string>();
            // With the icon "laboratory", sending "laboratory" stores an empty text and so clears
            // an earlier override, while "science" is stored as one. Null is refused above, so
            // sending the application's own icon is how to clear this field alone.
            document["display_icon_override"] = icon == document.value("icon", "apps") ? "" : icon;
        }
    }
    return HttpReply::envelope(assignmentJson(server.resources().update(*row, document)));
}

// The overrides go with the row, so assigning the application again starts from the installed
// names and icon. Removing it a second time gives 404.
HttpReply removeAssignment(SandboxServer& server, const Caller& caller, const QString& facilityId, const QString& code) {
    requireWriteRight(server, caller);
    facilityOf(server, caller, facilityId);
    const auto row = assignmentOf(server, facilityId, code);
    if (!row) throw ApiError::notFound(QStringLiteral("The application is not assigned here."));
    server.resources().remove(row->collection, row->id, ResourceScope{});
    return HttpReply::envelope(Json::object());
}

// One disabled and one renamed assignment beside the enabled ones.
void seedWorkLaunchDemo(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // The flag keeps a later start from adding the rows again, even after someone has changed or
    // removed them.
    if (db.meta(QStringLiteral("work_launch_demo_seeded")) == QLatin1String("1")) return;
    // Returns without setting the flag, so a later call can still seed once the facility is there.
    if (!server.resources().find(QLatin1String(facilitiesCollection), demo::educationFacilityId, {})) return;
    // The rows and the flag belong to one transaction: a flag stored without its rows would block
    // seeding for good.
    db.transaction([&] {
        // Fills in the members both rows share, so facility_id in the document cannot differ from
        // the facility the row is stored under.
        const auto add = [&](const char* id, const QString& facility, Json document) {
            document["facility_id"] = facility.toStdString();
            document["status"] = "ACTIVE";
            insertDemoRow(server.resources(), applicationAssignmentsCollection, QString::fromLatin1(id), std::move(document),
                          facility);
        };
        add("6f1c2a10-0000-4000-8000-000000006900", demo::educationFacilityId,
            Json{{"application_code", "laboratory"},
                 {"application_name_en", "Universal Laboratory Engine"},
                 {"application_name_ar", "منظومة المختبر الشاملة"},
                 {"icon", "laboratory"},
                 {"workspace_route", "/laboratory/shell"},
                 {"is_enabled", false}});
        add("6f1c2a10-0000-4000-8000-000000006901", homedemo::fieldOfficeFacilityId,
            Json{{"application_code", "enterprise_admin"},
                 {"application_name_en", "Enterprise Administration"},
                 {"application_name_ar", "إدارة المؤسسة"},
                 {"icon", "settings"},
                 {"workspace_route", "/admin"},
                 {"is_enabled", true},
                 {"display_name_ar", "إدارة المكتب"},
                 {"display_name_en", "Office Administration"},
                 {"display_icon_override", "people"}});
        db.setMeta(QStringLiteral("work_launch_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace

void registerFacilityWorkLaunchEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    seedHomeDemoData(server);
    seedApplicationDemoData(server);
    // Does nothing while the education facility is missing, so it has to come after whatever
    // stores that facility.
    seedWorkLaunchDemo(server);
    auto& routes = server.routes();
    // The rule covers the organization only; the handlers check the facility id from the path
    // themselves.
    const ScopeRule scope = ScopeRule::organizationWide();
    routes.addHandler(QStringLiteral("GET"), kBase + QStringLiteral("work-launch-config/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& p) {
                          const QString facilityId = p.value(QStringLiteral("fid"));
                          // Comes before the membership check, so a facility of another
                          // organization gives 404 and not 403.
                          facilityOf(server, caller, facilityId);
                          requireConfigReader(server, caller, facilityId);
                          const Json assigned = assignmentsJson(server, facilityId);
                          // Stays null when no assignment is marked as default. If several are,
                          // the last by application code wins.
                          Json defaultCode;
                          for (const Json& a : assigned) {
                              if (a.value("is_default", false)) defaultCode = a["application_code"];
                          }
                          return HttpReply::envelope(Json{{"facility_id", facilityId.toStdString()},
                                                          {"default_application_code", defaultCode},
                                                          {"fallback_mode", "LAUNCHER"},
                                                          {"assigned_applications", assigned}});
                      });
    routes.addHandler(QStringLiteral("GET"), kBase, scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& p) {
                          const QString facilityId = p.value(QStringLiteral("fid"));
                          facilityOf(server, caller, facilityId);
                          return HttpReply::envelope(assignmentsJson(server, facilityId));
                      });
    routes.addHandler(QStringLiteral("POST"), kBase, scope, serverCall(server, assign, "fid"));
    routes.addHandler(QStringLiteral("PATCH"), kBase + QStringLiteral("{code}/"), scope,
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return change(server, request, caller, p.value(QStringLiteral("fid")), p.value(QStringLiteral("code")));
                      });
    // The path code is matched against the stored application_code, not against the assignment's
    // id.
    routes.addHandler(QStringLiteral("DELETE"), kBase + QStringLiteral("{code}/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& p) {
                          return removeAssignment(server, caller, p.value(QStringLiteral("fid")),
                                                  p.value(QStringLiteral("code")));
                      });
}

}  // namespace nuvra::sandbox
