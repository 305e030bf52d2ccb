/*
 * Serves the applications registry of an organization: listing and counting what is installed,
 * browsing what can be installed, and registering, moving through the lifecycle and unregistering.
 * Installed applications are rows in the resource store, tied by their code to the fixed
 * catalogue, to facility assignments and to screens. Handlers that change something call
 * requireRegistryScreen before reading the body or any row. Both ways of registering end in
 * install, and the five lifecycle routes share move, which is steered by a table.
 */
#include "sandbox/applications/application_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/applications/application_catalog.h"
#include "sandbox/applications/installed_applications.h"
#include "sandbox/caller_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QUuid>

namespace nuvra::sandbox {

namespace {

using namespace applications;

const QString kBase = QStringLiteral("/api/v1/organizations/applications/");

// An absent parameter and a blank one both come out empty, which the filters take as "not asked
// for".
QString queryText(const SandboxRequest& request, const char* name) {
    return request.queryValue(QLatin1String(name)).value_or(QString()).trimmed();
}

// Yields an empty string for a missing or non-text member, where reading it directly as a string
// would throw.
QString documentText(const Json& document, const char* key) {
    const auto it = document.find(key);
    return it != document.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

void requireRegistryScreen(SandboxServer& server, const Caller& caller) {
    security::requireScreen(server, caller, QStringLiteral("application_registry"),
                            QStringLiteral("Your role may not manage the applications registry."));
}

// An item has to pass all filters given. Source type and status must be equal, including case; the
// search text may occur anywhere in one of the four fields, in any case.
bool matches(const SandboxRequest& request, const Json& item) {
    if (const QString source = queryText(request, "source_type");
        !source.isEmpty() && source != documentText(item, "source_type"))
        return false;
    if (const QString status = queryText(request, "status"); !status.isEmpty() && status != documentText(item, "status"))
        return false;
    const QString search = queryText(request, "search");
    if (search.isEmpty()) return true;
    for (const char* key : {"name_ar", "name_en", "code", "category"}) {
        if (documentText(item, key).contains(search, Qt::CaseInsensitive)) return true;
    }
    return false;
}

HttpReply list(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    Json kept = Json::array();
    for (const ResourceRow& row : installedApplications(server, caller.organization)) {
        // The filters look at the JSON the client will see, so the item is built before it is
        // known whether it stays.
        Json item = installedApplicationJson(server, row);
        if (matches(request, item)) kept.push_back(std::move(item));
    }
    // Without paging the whole list comes on one page (the work-launch page reads it so).
    const qint64 page = security::positiveQuery(request, QStringLiteral("page"), 1, 100000);
    // The default page size is the number of matches, and qMax keeps it at 1 when there are none,
    // so that the size is not zero.
    const qint64 pageSize = security::positiveQuery(request, QStringLiteral("page_size"), qMax<qint64>(1, kept.size()), 1000);
    Json results = Json::array();
    // With 7 matches, page 2 of 5 gives indexes 5 and 6. A page past the end gives an empty list,
    // while the count below still says 7.
    for (qint64 i = (page - 1) * pageSize; i < qint64(kept.size()) && i < page * pageSize; ++i)
        results.push_back(kept[size_t(i)]);
    return HttpReply::envelope(Json{{"results", std::move(results)}, {"count", qint64(kept.size())}});
}

// Counts all installed applications of the organization, without the list's filters. A row with
// some other source type adds to the total but to neither source count.
HttpReply summary(SandboxServer& server, const Caller& caller) {
    qint64 total = 0, platform = 0, studio = 0, active = 0;
    for (const ResourceRow& row : installedApplications(server, caller.organization)) {
        ++total;
        const QString source = documentText(row.document, "source_type");
        if (source == QLatin1String("PLATFORM_CATALOG")) ++platform;
        if (source == QLatin1String("APPLICATION_STUDIO")) ++studio;
        if (documentText(row.document, "status") == QLatin1String("ACTIVE")) ++active;
    }
    // Inactive means every status but ACTIVE, so suspended applications are included: 10 installed
    // with 6 active gives 4.
    return HttpReply::envelope(Json{{"total", total},
                                    {"platform_count", platform},
                                    {"studio_count", studio},
                                    {"active_count", active},
                                    {"inactive_count", total - active}});
}

// Shows where an application is used: the facilities it is assigned to and the catalogue screens
// that belong to it.
HttpReply details(SandboxServer& server, const Caller& caller, const QString& id) {
    const ResourceRow app = security::rowInOrganization(server, installedApplicationsCollection, caller, id);
    const QString code = documentText(app.document, "code");
    ListQuery query;
    query.collection = QLatin1String(applicationAssignmentsCollection);
    query.scope.organization = caller.organization;
    // Assignments refer to an application by its code and not by row id, so the code has to be
    // read from the row first.
    query.conditions.push_back({QStringLiteral("$.application_code"), code});
    query.limit = 1000;
    Json facilities = Json::array();
    for (const ResourceRow& assignment : server.resources().list(query).rows) {
        const auto facility = server.resources().find(QLatin1String(facilitiesCollection), assignment.facility, {});
        // Mixing a stored document with a temporary makes the conditional expression yield a new
        // value, and binding it to a const reference keeps that value alive for the loop body. An
        // assignment whose facility is not found is still listed, with an empty name and code.
        const Json& f = facility ? facility->document : Json::object();
        facilities.push_back(Json{{"facility_id", assignment.facility.toStdString()},
                                  {"facility_name", f.value("name_ar", f.value("name", ""))},
                                  {"facility_code", f.value("code", "")},
                                  {"is_enabled", assignment.document.value("is_enabled", true)}});
    }
    Json screens = Json::array();
    for (const security::CatalogScreen& screen : security::catalogScreens()) {
        if (screen.applicationCode != code) continue;
        screens.push_back(Json{{"code", screen.code.toStdString()},
                               {"name_ar", screen.nameAr.toStdString()},
                               {"route_path", screen.routePath.toStdString()}});
    }
    return HttpReply::envelope(Json{{"facilities", std::move(facilities)}, {"screens", std::move(screens)}});
}

// Joins the fixed definition with one fact about the caller's organization, whether that code is
// installed there. This takes a lookup per definition.
Json definitionJson(SandboxServer& server, const Caller& caller, const CatalogDefinition& d) {
    const QString code = QLatin1String(d.code);
    return Json{{"definition_code", d.code},
                {"version", "1.0.0"},
                {"name_ar", d.nameAr},
                {"name_en", d.nameEn},
                {"specialization", d.specialization},
                {"description_ar", d.descriptionAr},
                {"screens_count", d.screens},
                {"workspaces_count", d.workspaces},
                {"workflow_bindings_count", d.workflowBindings},
                {"is_registered", installedApplication(server, caller.organization, code).has_value()},
                {"availability_status", d.availability},
                {"capabilities", {{"can_register", d.canRegister}}}};
}

HttpReply catalog(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString type = queryText(request, "composition_type");
    Json families = Json::array();
    for (const CatalogFamily& family : catalogFamilies()) {
        // Filters whole families by exact composition type; without the parameter all of them are
        // listed.
        if (!type.isEmpty() && type != QLatin1String(family.compositionType)) continue;
        Json definitions = Json::array();
        for (const CatalogDefinition& d : family.definitions) definitions.push_back(definitionJson(server, caller, d));
        families.push_back(Json{{"family_code", family.code},
                                {"base_engine", family.baseEngine},
                                {"name_ar", family.nameAr},
                                {"name_en", family.nameEn},
                                {"icon", family.icon},
                                {"composition_type", family.compositionType},
                                {"description_ar", family.descriptionAr},
                                {"definitions", std::move(definitions)}});
    }
    return HttpReply::envelope(families);
}

HttpReply studioCatalog(SandboxServer& server, const Caller& caller) {
    Json apps = Json::array();
    for (const StudioApplication& app : studioApplications()) {
        apps.push_back(
            Json{{"studio_id", app.studioId},
                 {"code", app.code},
                 {"name_ar", app.nameAr},
                 {"name_en", app.nameEn},
                 {"category", app.category},
                 {"description_ar", app.descriptionAr},
                 {"is_registered", installedApplication(server, caller.organization, QLatin1String(app.code)).has_value()}});
    }
    return HttpReply::envelope(apps);
}

// The common end of both registrations: refuses a code the organization already has, completes the
// document and stores it. The caller supplies the descriptive members.
HttpReply install(SandboxServer& server, const Caller& caller, const QString& code, Json document) {
    if (installedApplication(server, caller.organization, code)) {
        throw ApiError(409, QStringLiteral("ALREADY_REGISTERED"), QStringLiteral("The application is already registered."));
    }
    // Set after the caller's members, so these values win over any of the same name in the
    // document. A new application starts as ACTIVE.
    document["code"] = code.toStdString();
    document["version"] = "1.0.0";
    document["availability_status"] = "AVAILABLE";
    document["catalog_visibility"] = "BUSINESS";
    document["status"] = "ACTIVE";
    ResourceRow row = rowForCaller(caller, installedApplicationsCollection, std::move(document));
    // A new UUID without braces, so that the id can stand as a path segment in the {id} routes.
    row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Renders the row that insert returned, not the local one, so the reply reflects what the
    // store made of it.
    return HttpReply::envelope(installedApplicationJson(server, server.resources().insert(row)), 201);
}

// Checks run from the caller to the data: the right to the screen, the code in the body, a 404 for
// an unknown definition, a 403 for one that may not be registered, and finally the 409 in install.
HttpReply registerFromCatalog(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRegistryScreen(server, caller);
    const QString code = security::bodyText(request.jsonObjectBody(), "code", true).trimmed();
    const FoundDefinition found = findDefinition(code);
    if (!found.definition) throw ApiError::notFound(QStringLiteral("No such catalogue definition."));
    // For example hr.core is found in the catalogue but has canRegister false, so it is refused
    // here.
    if (!found.definition->canRegister) {
        throw ApiError::forbidden(QStringLiteral("This definition cannot be registered by an organization."));
    }
    // Names and screen count come from the definition; icon, category and composition type from
    // its family.
    return install(server, caller, code,
                   Json{{"name_ar", found.definition->nameAr},
                        {"name_en", found.definition->nameEn},
                        {"icon", found.family->icon},
                        {"source_type", "PLATFORM_CATALOG"},
                        {"category", found.family->category},
                        {"composition_type", found.family->compositionType},
                        {"screens_count", found.definition->screens}});
}

HttpReply registerFromStudio(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRegistryScreen(server, caller);
    const QString studioId = security::bodyText(request.jsonObjectBody(), "studio_id", true).trimmed();
    const StudioApplication* app = findStudioApplication(studioId);
    if (!app) throw ApiError::notFound(QStringLiteral("No such studio application."));
    // Installs under the application's code, so the duplicate check and is_registered in the
    // studio catalogue look at the same value.
    return install(server, caller, QLatin1String(app->code),
                   Json{{"name_ar", app->nameAr},
                        {"name_en", app->nameEn},
                        {"icon", "build"},
                        {"source_type", "APPLICATION_STUDIO"},
                        {"category", app->category},
                        {"composition_type", "BUSINESS_APPLICATION"}});
}

// A lifecycle move: allowed only while the matching capability is.
struct Move {
    // Serves both as the last path segment of the route and as the word in the refusal message.
    const char* verb;
    // The member of the application's "capabilities" that has to be true for the move.
    const char* capability;
    const char* target;
    // Whether the body's reason is stored; without it the body is not read.
    bool takesReason;
};

// Runs one lifecycle move. Which moves fit the current status is decided by the capabilities that
// installedApplicationJson works out, so the rule is the one the client is shown.
HttpReply move(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id, const Move& m) {
    requireRegistryScreen(server, caller);
    const ResourceRow row = security::rowInOrganization(server, installedApplicationsCollection, caller, id);
    const Json current = installedApplicationJson(server, row);
    // A capability that is not listed counts as refused. The "capabilities" member itself has to
    // be there, because a subscript on a const Json cannot create it.
    if (!current["capabilities"].value(m.capability, false)) {
        throw ApiError(409, QStringLiteral("LIFECYCLE_NOT_ALLOWED"),
                       QStringLiteral("The application cannot %1 while %2.")
                           .arg(QLatin1String(m.verb), documentText(row.document, "status")));
    }
    // Starts from the stored document and not from the JSON above, so that computed members such
    // as the capabilities are not written back.
    Json document = row.document;
    document["status"] = m.target;
    // Moves that take no reason leave an earlier status_reason as it was.
    if (m.takesReason) document["status_reason"] = security::bodyText(request.jsonObjectBody(), "reason").toStdString();
    return HttpReply::envelope(installedApplicationJson(server, server.resources().update(row, document)));
}

HttpReply unregister(SandboxServer& server, const Caller& caller, const QString& id) {
    requireRegistryScreen(server, caller);
    const ResourceRow row = security::rowInOrganization(server, installedApplicationsCollection, caller, id);
    // Assignments hold the code, so removing the application first would leave them naming one
    // that is no longer installed. The count has to be zero before the row goes.
    const qint64 assigned = facilityAssignmentCount(server, caller.organization, documentText(row.document, "code"));
    if (assigned > 0) {
        throw ApiError(409, QStringLiteral("APPLICATION_ASSIGNED"),
                       QStringLiteral("The application is assigned to %1 facilities; unassign it first.").arg(assigned));
    }
    // The scope can be empty because the row was already looked up for this caller's organization.
    server.resources().remove(row.collection, row.id, ResourceScope{});
    return HttpReply::envelope(Json::object());
}

}  // namespace

// Installs the right check and adds the demo data before the routes, so the first request finds
// both in place.
void registerApplicationEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    seedHomeDemoData(server);
    seedApplicationDemoData(server);
    using security::addSecurityRoute;
    const auto route = [&server](const char* method, const QString& path, security::SecurityHandler handler) {
        addSecurityRoute(server, QLatin1String(method), path, std::move(handler));
    };
    route("GET", kBase, serverCall(server, list));
    route("GET", kBase + QStringLiteral("summary/"), serverCall(server, summary));
    route("GET", kBase + QStringLiteral("catalog/"), serverCall(server, catalog));
    route("GET", kBase + QStringLiteral("studio-catalog/"), serverCall(server, studioCatalog));
    route("POST", kBase + QStringLiteral("register-from-catalog/"), serverCall(server, registerFromCatalog));
    route("POST", kBase + QStringLiteral("register-from-studio/"), serverCall(server, registerFromStudio));
    // Two segments follow the base path here, so {id} cannot be confused with fixed paths such as
    // summary/ or catalog/.
    route("GET", kBase + QStringLiteral("{id}/details/"), serverCall(server, details, "id"));
    // Has to be static: the handlers below keep references to these entries and run long after
    // this function has returned. The last two are further names for existing moves, and disable
    // differs from deactivate in storing no reason.
    static const Move moves[] = {{"activate", "can_activate", "ACTIVE", false},
                                 {"suspend", "can_suspend", "SUSPENDED", true},
                                 {"deactivate", "can_deactivate", "INACTIVE", true},
                                 {"enable", "can_activate", "ACTIVE", false},
                                 {"disable", "can_deactivate", "INACTIVE", false}};
    for (const Move& m : moves) {
        route("POST", kBase + QStringLiteral("{id}/") + QLatin1String(m.verb) + QLatin1Char('/'),
              [&server, &m](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                  return move(server, r, c, p.value(QStringLiteral("id")), m);
              });
    }
    route("DELETE", kBase + QStringLiteral("{id}/"), serverCall(server, unregister, "id"));
}

}  // namespace nuvra::sandbox
