/*
 * Serves the screen catalogue, the role rules and personal overrides that decide which screens
 * people see, and a preview of the outcome for one person at one facility. Handlers check the
 * caller's right first: security.view to read, security.manage to change. Rules and overrides are
 * rows of the caller's organization, and both share one UI access version. Every handler that
 * changes them raises that version and then records an audit entry, so a client holding an older
 * version is turned away when it replaces a role's rules.
 */
#include "sandbox/security/security_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/application_status.h"
#include "sandbox/caller_rows.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox::security {

namespace {

const QString rulesPath = QStringLiteral("/api/v1/organizations/ui-access-rules/");
const QString overridesPath = QStringLiteral("/api/v1/organizations/user-access-overrides/");

// An empty facilityId asks for any membership in the organization. A membership without a facility
// covers all of its facilities, so it matches whichever facility is asked for. This looks at the
// membership's place alone, not at whether it is active.
bool memberOf(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId = {}) {
    for (const Membership& m : server.users().memberships(userId)) {
        if (m.organizationId != organizationId) continue;
        if (facilityId.isEmpty() || m.facilityId.isEmpty() || m.facilityId == facilityId) return true;
    }
    return false;
}

// The account a member's person id names: the account itself, else the one
// whose profile carries that person.
QString accountOfPerson(SandboxServer& server, const QString& organizationId, const QString& personId) {
    // An id that is already an account returns at once, whatever organization the account belongs
    // to. That is why preview and saveOverride both go on to ask memberOf about the result.
    if (server.users().findById(personId)) return personId;
    ListQuery query;
    query.collection = QStringLiteral("user_account_profiles");
    // The profile search stays within the organization, so a person known only to another
    // organization is not found.
    query.scope = ResourceScope{std::nullopt, organizationId, std::nullopt, std::nullopt};
    query.conditions.push_back({QStringLiteral("$.person_uuid"), personId});
    query.limit = 1;
    const ListResult found = server.resources().list(query);
    // An empty string means that neither an account nor a profile matched.
    return found.rows.empty() ? QString() : found.rows.front().id;
}

// Staff use every screen; the laboratory's requests, results and reports
// are also offered to customers.
Json audiencesOf(const CatalogScreen& screen) {
    Json audiences = Json::array({"EMPLOYEE"});
    // Screens of other applications stop here with EMPLOYEE alone, even if their code contains one
    // of the words below.
    if (screen.applicationCode != QLatin1String("laboratory")) return audiences;
    for (const char* word : {"request", "result", "report"}) {
        // The match is on any part of the code, in any case: a laboratory screen whose code
        // contains "Results" gets EMPLOYEE and CUSTOMER. Leaving the loop at the first hit keeps
        // CUSTOMER from being added twice when a code contains two of the words.
        if (screen.code.contains(QLatin1String(word), Qt::CaseInsensitive)) {
            audiences.push_back("CUSTOMER");
            break;
        }
    }
    return audiences;
}

// The reply follows the catalogue's order, and display_order numbers it from 1 because the counter
// is raised before it is used. A screen or action without a permission adds nothing to the
// capability lists, so an empty list means that none is named.
HttpReply screens(SandboxServer& server, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    Json results = Json::array();
    qint64 order = 0;
    for (const CatalogScreen& screen : catalogScreens()) {
        Json capabilities = Json::array();
        if (!screen.visibilityPermission.isEmpty()) capabilities.push_back(screen.visibilityPermission.toStdString());
        Json actionCapabilities = Json::array();
        for (const ScreenAction& action : screen.actions) {
            if (!action.requiredPermission.isEmpty()) actionCapabilities.push_back(action.requiredPermission.toStdString());
        }
        results.push_back(Json{{"id", screen.code.toStdString()},
                               {"app_code", screen.applicationCode.toStdString()},
                               {"code", screen.code.toStdString()},
                               {"name_ar", screen.nameAr.toStdString()},
                               {"name_en", screen.nameEn.toStdString()},
                               {"route_path", screen.routePath.toStdString()},
                               {"required_capabilities", capabilities},
                               {"action_capabilities", actionCapabilities},
                               {"supported_audiences", audiencesOf(screen)},
                               {"display_order", ++order}});
    }
    return HttpReply::json(Json{{"results", results}});
}

HttpReply listRules(SandboxServer& server, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    Json results = Json::array();
    for (const ResourceRow& rule : organizationRows(server, rulesCollection, caller.organization))
        results.push_back(rule.document);
    return HttpReply::json(Json{{"results", results}});
}

// Replaces the whole rule set of one role. The role, the body, every rule and the version are
// checked before the first row is removed, so a refused request leaves the earlier rules in place.
// An empty list is valid and clears the role's rules.
HttpReply replaceRules(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& roleId) {
    requireRight(server, caller, QStringLiteral("security.manage"));
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, roleId);
    if (readBool(role.document, "is_system_role", false)) {
        // The denial is recorded before the throw, since nothing after the throw runs.
        recordAudit(server, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                    Json{{"resource_key", "security.ui_rules"}, {"role_id", role.id.toStdString()}, {"decision", "DENIED"}});
        throw ApiError(403, QStringLiteral("SYSTEM_ROLE_READ_ONLY"), QStringLiteral("System roles cannot be changed."));
    }
    const Json body = request.jsonObjectBody();
    // The version the client last read must come with the request. It is required so that two
    // people editing at once cannot silently overwrite each other.
    const auto expected = readInt(body, "expected_version");
    if (!expected) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("expected_version must be an integer."));
    }
    const Json* rules = findMember(body, "rules");
    if (!rules || !rules->is_array())
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("rules must be a list."));
    // A rule that passed the checks, with its screen already looked up. The screen is a pointer
    // into the catalogue, not a copy, and is used again when the rows are written.
    struct Wanted {
        const CatalogScreen* screen;
        QString type;
    };
    std::vector<Wanted> wanted;
    for (const Json& rule : *rules) {
        // One unknown screen or rule type refuses the whole list, including the rules before it,
        // because so far they are only collected in wanted.
        const CatalogScreen* screen = findScreen(readString(rule, "screen_code"));
        const QString type = readString(rule, "rule_type");
        if (!screen) throw ApiError::badRequest(QStringLiteral("UNKNOWN_SCREEN"), QStringLiteral("Unknown screen code."));
        if (type != QLatin1String("ALLOW") && type != QLatin1String("DENY") && type != QLatin1String("INHERIT")) {
            throw ApiError::badRequest(QStringLiteral("INVALID_RULE_TYPE"),
                                       QStringLiteral("rule_type must be ALLOW, DENY or INHERIT."));
        }
        wanted.push_back({screen, type});
    }
    const qint64 current = uiAccessVersion(server, caller.organization);
    // With a current version of 7, a request expecting 6 gets a 409 that carries current_version 7
    // and changes nothing. The client can then read the policy again and retry with 7.
    if (*expected != current) {
        return HttpReply::json(Json{{"code", "UI_ACCESS_VERSION_CONFLICT"},
                                    {"message", "The UI access policy changed since it was read."},
                                    {"current_version", current}},
                               409);
    }
    for (const ResourceRow& rule : organizationRows(server, rulesCollection, caller.organization)) {
        // Rules of the organization's other roles are left alone.
        if (readString(rule.document, "security_role_id") == role.id) {
            server.resources().remove(QLatin1String(rulesCollection), rule.id,
                                      ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
        }
    }
    for (const Wanted& w : wanted) {
        // INHERIT is kept as the absence of a row. A list of ALLOW, INHERIT and DENY for three
        // screens therefore writes two rows, and the earlier rule of the middle screen is gone
        // with the removal above.
        if (w.type == QLatin1String("INHERIT")) continue;
        ResourceRow row = rowForCaller(caller, rulesCollection,
                                       Json{{"security_role_id", role.id.toStdString()},
                                            {"screen", w.screen->code.toStdString()},
                                            {"screen_code", w.screen->code.toStdString()},
                                            {"rule_type", w.type.toStdString()}});
        server.resources().insert(row);
    }
    // Raised after the rows are written and before the reply reads it, so the version returned is
    // the one to send as expected_version with the next replacement.
    bumpUiAccessVersion(server, caller.organization);
    recordAudit(server, caller, QStringLiteral("UI_ACCESS_RULES_REPLACED"),
                Json{{"resource_key", "security.ui_rules"}, {"role_id", role.id.toStdString()}});
    return HttpReply::json(Json{{"version", uiAccessVersion(server, caller.organization)}});
}

// Why a shown screen's data stays refused to the person at the facility;
// empty when its data answers. The permission it lacks goes to `missing`.
QString dataRefusal(SandboxServer& server, const Access& access, const QString& person, const QString& organizationId,
                    const QString& facilityId, const CatalogScreen& screen, QStringList& missing) {
    // The application is asked about first, so even a person whose access bypasses permissions
    // gets APPLICATION_NOT_ACTIVE, and no permission is reported as missing in that case.
    const QString application = applicationOfScreen(screen.applicationCode, screen.code);
    if (!applicationUnavailableReason(server.resources(), organizationId, application).isEmpty())
        return QStringLiteral("APPLICATION_NOT_ACTIVE");
    if (access.bypass || access.holds(screen.visibilityPermission)) return {};
    // Added before the reason is chosen: the permission is lacking at this facility even when the
    // person holds it at another one.
    missing << screen.visibilityPermission;
    // Tells a person who lacks the permission altogether from one who holds it elsewhere. If it is
    // missing at facility A but a membership at facility B grants it, the answer is OUTSIDE_SCOPE.
    // Memberships without a facility, or at the facility already asked about, are skipped because
    // they name no other place to try.
    for (const Membership& m : server.users().memberships(person)) {
        if (m.organizationId != organizationId || m.facilityId.isEmpty() || m.facilityId == facilityId) continue;
        if (accessAt(server, person, organizationId, m.facilityId).holds(screen.visibilityPermission))
            return QStringLiteral("OUTSIDE_SCOPE");
    }
    return QStringLiteral("MISSING_PERMISSION");
}

// Works out each catalogue screen as the named person would meet it at the facility. The caller's
// own access matters only for the right to ask.
HttpReply preview(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    const QString personId = request.queryValue(QStringLiteral("person_id")).value_or(QString());
    const QString facility = request.queryValue(QStringLiteral("facility_id")).value_or(QString());
    if (personId.isEmpty() || facility.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("FIELD_REQUIRED"), QStringLiteral("person_id and facility_id are required."));
    }
    const QString person = accountOfPerson(server, caller.organization, personId);
    // The lookup is not limited to an organization, so the facility's owner is compared by hand
    // below.
    const auto facilityRow = server.resources().find(QLatin1String(facilitiesCollection), facility, ResourceScope{});
    // An unknown facility, one of another organization and a person who is no member there all get
    // the same 404. The test for a found row has to come first, as the next one reads from it.
    if (!facilityRow || facilityRow->organization != caller.organization ||
        !memberOf(server, person, caller.organization, facility)) {
        throw ApiError::notFound(QStringLiteral("The person is not a member of this facility."));
    }
    const Access access = accessAt(server, person, caller.organization, facility);
    Json screensJson = Json::object();
    qint64 allowed = 0, bySecurity = 0, byRule = 0;
    // Loaded once for the whole catalogue, so all screens are judged by the same set of rules.
    const ScreenRules rules = loadScreenRules(server, caller.organization);
    for (const CatalogScreen& screen : catalogScreens()) {
        const ScreenDecision decided = decideScreen(rules, access, person, facility, screen.code);
        // The summary counts only these three outcomes. A screen denied for another reason appears
        // in total_screens alone, so the three counts need not add up to the total.
        if (decided.decision == QLatin1String("ALLOW")) ++allowed;
        if (decided.reason == QLatin1String("DENY_SECURITY")) ++bySecurity;
        if (decided.reason == QLatin1String("DENY_ROLE_RULE")) ++byRule;
        Json required = Json::array();
        if (!screen.visibilityPermission.isEmpty()) required.push_back(screen.visibilityPermission.toStdString());
        // A copy, because dataRefusal may add the visibility permission to the ones the decision
        // already lists.
        QStringList missingPermissions = decided.missingPermissions;
        // A screen shown is not its data: say when that stays refused, and why.
        const QString refusal =
            decided.decision == QLatin1String("ALLOW")
                ? dataRefusal(server, access, person, caller.organization, facility, screen, missingPermissions)
                : QString();
        Json missing = Json::array();
        for (const QString& p : missingPermissions) missing.push_back(p.toStdString());
        Json entry{{"screen_code", screen.code.toStdString()},   {"name_ar", screen.nameAr.toStdString()},
                   {"name_en", screen.nameEn.toStdString()},     {"route_path", screen.routePath.toStdString()},
                   {"decision", decided.decision.toStdString()}, {"reason", decided.reason.toStdString()},
                   {"required_capabilities", required},          {"missing_permissions", missing}};
        // The field is present only for a screen that is shown while its data stays refused; its
        // absence on a denied screen does not mean that the data answers.
        if (!refusal.isEmpty()) entry["data_refusal"] = refusal.toStdString();
        screensJson[screen.code.toStdString()] = std::move(entry);
    }
    const Json summary{{"total_screens", qint64(catalogScreens().size())},
                       {"allowed_count", allowed},
                       {"denied_by_security", bySecurity},
                       {"denied_by_role_rule", byRule}};
    return HttpReply::json(Json{{"data", {{"summary", summary}, {"screens", screensJson}}}});
}

HttpReply listOverrides(SandboxServer& server, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    Json results = Json::array();
    for (const ResourceRow& row : organizationRows(server, overridesCollection, caller.organization)) {
        Json listed = row.document;
        // The row's id is put into a copy of the document so that a client can name the override
        // when it deletes it.
        listed["id"] = row.id.toStdString();
        results.push_back(std::move(listed));
    }
    return HttpReply::json(Json{{"results", results}});
}

// The person's override of the screen for the whole organization, if any.
std::optional<ResourceRow> overrideOf(SandboxServer& server, const QString& organizationId, const QString& person,
                                      const QString& screenCode) {
    for (const ResourceRow& row : organizationRows(server, overridesCollection, organizationId)) {
        const Json& d = row.document;
        // The screen is read from screen_code, or from screen where a row lacks the former. An
        // override tied to a facility is passed over, so saving one for the organization does not
        // overwrite it.
        if (readString(d, "person_id") == person && readString(d, "screen_code", readString(d, "screen")) == screenCode &&
            readString(d, "facility").isEmpty()) {
            return row;
        }
    }
    return std::nullopt;
}

// One override per person and screen: a new one replaces the one before.
HttpReply saveOverride(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.manage"));
    const Json body = request.jsonObjectBody();
    // The registry's person id or the account's id: the override keeps the account.
    const QString person = accountOfPerson(server, caller.organization, bodyText(body, "person_id", true));
    const QString screenText = bodyText(body, "screen", true);
    const QString type = bodyText(body, "override_type", true);
    const QString reason = bodyText(body, "reason");
    // accountOfPerson does not check the organization for an account id, so membership is checked
    // here. The empty result for an unknown person is caught first and gets the same answer.
    if (person.isEmpty() || !memberOf(server, person, caller.organization)) {
        throw ApiError::badRequest(QStringLiteral("UNKNOWN_PERSON"),
                                   QStringLiteral("The person is not a member of this organization."));
    }
    const CatalogScreen* screen = findScreen(screenText);
    if (!screen) throw ApiError::badRequest(QStringLiteral("UNKNOWN_SCREEN"), QStringLiteral("Unknown screen code."));
    // INHERIT is not accepted here as it is for role rules: going back to the roles is done by
    // deleting the override.
    if (type != QLatin1String("ALLOW") && type != QLatin1String("DENY")) {
        throw ApiError::badRequest(QStringLiteral("INVALID_OVERRIDE_TYPE"),
                                   QStringLiteral("override_type must be ALLOW or DENY."));
    }
    // The null facility marks the override as holding for the whole organization, which is the
    // kind overrideOf looks for on the next save. The code is written under both names that
    // overrideOf can read.
    const Json document{{"person_id", person.toStdString()},    {"facility", nullptr},
                        {"screen", screen->code.toStdString()}, {"screen_code", screen->code.toStdString()},
                        {"override_type", type.toStdString()},  {"reason", reason.toStdString()}};
    const std::optional<ResourceRow> earlier = overrideOf(server, caller.organization, person, screen->code);
    // Saving DENY after ALLOW for the same person and screen updates the one row and answers 200;
    // the first save inserts it and answers 201.
    const ResourceRow saved = earlier ? server.resources().update(*earlier, document)
                                      : server.resources().insert(rowForCaller(caller, overridesCollection, document));
    // This is the same counter that replaceRules compares. An override saved between a client's
    // read and its PUT of role rules therefore makes that PUT fail with a conflict.
    bumpUiAccessVersion(server, caller.organization);
    recordAudit(server, caller, QStringLiteral("UI_ACCESS_OVERRIDE_SAVED"),
                Json{{"resource_key", "security.overrides"}, {"person_id", person.toStdString()}});
    return HttpReply::json(saved.document, earlier ? 200 : 201);
}

// Lifting an override leaves the screen to the person's roles again.
HttpReply removeOverride(SandboxServer& server, const Caller& caller, const QString& overrideId) {
    requireRight(server, caller, QStringLiteral("security.manage"));
    // Fetched before the removal because the audit entry below still needs the person's id from
    // the document.
    const ResourceRow removed = rowInOrganization(server, overridesCollection, caller, overrideId);
    server.resources().remove(QLatin1String(overridesCollection), removed.id,
                              ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
    bumpUiAccessVersion(server, caller.organization);
    recordAudit(
        server, caller, QStringLiteral("UI_ACCESS_OVERRIDE_REMOVED"),
        Json{{"resource_key", "security.overrides"}, {"person_id", readString(removed.document, "person_id").toStdString()}});
    return HttpReply::empty();
}

}  // namespace

// Connects the paths to the handlers. The name passed to serverCall after a handler is that of the
// placeholder in its path, so role_id and override_id must be spelled alike in both places, and
// the value arrives as the handler's last argument.
void registerAccessRuleEndpoints(SandboxServer& server) {
    addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/organizations/screens/"),
                     serverCall(server, screens));
    addSecurityRoute(server, QStringLiteral("GET"), rulesPath, serverCall(server, listRules));
    addSecurityRoute(server, QStringLiteral("GET"), rulesPath + QStringLiteral("preview/"), serverCall(server, preview));
    addSecurityRoute(server, QStringLiteral("PUT"), rulesPath + QStringLiteral("roles/{role_id}/"),
                     serverCall(server, replaceRules, "role_id"));
    addSecurityRoute(server, QStringLiteral("GET"), overridesPath, serverCall(server, listOverrides));
    addSecurityRoute(server, QStringLiteral("POST"), overridesPath, serverCall(server, saveOverride));
    addSecurityRoute(server, QStringLiteral("DELETE"), overridesPath + QStringLiteral("{override_id}/"),
                     serverCall(server, removeOverride, "override_id"));
}

}  // namespace nuvra::sandbox::security
