/*
 * Creates, edits, moves and deletes units. Every request first resolves the facility and checks
 * the caller's role and right there; only then are the remaining fields and the tree rules
 * checked, and the store is written last, so a refused request changes nothing. The rules kept are
 * that codes are unique within a facility, a parent belongs to the same facility, a team holds no
 * units, no move forms a loop, and a unit with children is not deleted. Create, edit and move
 * answer with the unit as FacilityUnits shows it after the write.
 */
#include "sandbox/facilities/facility_node_writes.h"

#include "sandbox/api_error.h"
#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/facilities/facility_units.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/latin_digits.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox {

namespace {

// Defined before kNodeTypes, which copies it during static initialization; in the other order the
// list would hold an empty string.
const QString kTeam = QStringLiteral("TEAM");
const QStringList kNodeTypes = {QStringLiteral("DEPARTMENT"), QStringLiteral("DIVISION"), QStringLiteral("SECTION"),
                                QStringLiteral("UNIT"), kTeam};

// Builds the error but does not throw it; callers write `throw invalid(...)`, so the exit stays
// visible where it happens.
ApiError invalid(const QString& code, const QString& message) { return ApiError::badRequest(code, message); }

// The right an action of the units screen asks for.
QString actionRight(const QString& action) {
    // The screen may be absent, in which case the loop runs over an empty list and the fallback
    // below applies.
    const auto* screen = security::findScreen(QStringLiteral("facility_nodes"));
    for (const auto& entry : screen ? screen->actions : std::vector<security::ScreenAction>{}) {
        if (entry.name == action) return entry.requiredPermission;
    }
    // An action the catalog does not list still needs a right, so a missing entry does not open
    // the action to everyone.
    return QStringLiteral("organization.manage");
}

// The facility, when the caller is an organization administrator who may
// manage it and perform `action` there.
ResourceRow managedFacility(SandboxServer& server, const Caller& caller, const QString& facilityId, const QString& action) {
    // The role is tested before the facility, so other roles get the same 403 whatever facility
    // they name. The role alone is not enough: the right for the action is checked below.
    if (caller.roleCode != QLatin1String("ORG_ADMIN")) {
        throw ApiError::forbidden(QStringLiteral("Only organization administrators change units."));
    }
    for (const ResourceRow& row : visibleFacilities(server, caller.user.id, caller.organization)) {
        if (row.id != facilityId) continue;
        // The right is asked for at this one facility, so holding it elsewhere does not help.
        if (!security::holdsAtFacility(server, caller.user.id, caller.organization, row.id, actionRight(action))) {
            throw ApiError::forbidden(QStringLiteral("The action %1 is not allowed at this facility.").arg(action));
        }
        return row;
    }
    throw ApiError::forbidden(QStringLiteral("The caller may not manage this facility."));
}

// The unit with `id` of the caller's organization, with its facility checked for `action`.
struct UnitInFacility {
    ResourceRow facility;
    ResourceRow unit;
};

UnitInFacility managedUnit(SandboxServer& server, const Caller& caller, const QString& id, const QString& action) {
    // The search is limited to the caller's organization, so a unit of another organization is a
    // 404. A unit within it whose facility the caller may not manage is a 403.
    const auto unit =
        server.resources().find(QLatin1String(facilityNodesCollection), id, ResourceScope{.organization = caller.organization});
    if (!unit) throw ApiError::notFound(QStringLiteral("Unit not found."));
    return {managedFacility(server, caller, unit->facility, action), *unit};
}

// A text member that must be present and not blank.
QString requiredText(const Json& body, const char* key) {
    const Json* value = findMember(body, key);
    // Absent, null and non-text values share this error; a text of only spaces gets the next one.
    if (!value || !value->is_string()) throw invalid(QStringLiteral("INVALID_FIELD"), QStringLiteral("%1 is required.").arg(key));
    // The trimmed text is what callers store and compare: " QA-NEW " becomes "QA-NEW".
    const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
    if (text.isEmpty()) throw invalid(QStringLiteral("INVALID_FIELD"), QStringLiteral("%1 must not be blank.").arg(key));
    return text;
}

// An optional text member: absent or null gives null, a blank text too.
Json optionalText(const Json& body, const char* key) {
    const Json* value = findMember(body, key);
    if (!value) return nullptr;
    // Another kind, such as a number, is refused rather than treated as absent.
    if (!value->is_string()) throw invalid(QStringLiteral("INVALID_FIELD"), QStringLiteral("%1 must be a text.").arg(key));
    const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

// Codes differing only in case or in the digits' script are one code, as every other code is.
bool codeTaken(const FacilityUnits& units, const QString& code) {
    // Both sides go through the same normalization, so "qa" is found taken when QA exists. The
    // code is stored as typed, not in this form.
    const QString wanted = withLatinDigits(code).trimmed();
    for (const ResourceRow& row : units.rows()) {
        if (withLatinDigits(documentText(row.document, "code")).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

HttpReply createUnit(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    // Checked before the other fields, so a caller without the right learns nothing about codes or
    // parents in the facility.
    const ResourceRow facility = managedFacility(server, caller, requiredText(body, "facility_id"), QStringLiteral("create"));
    // Upper-cased before the comparison, so "section" is accepted and stored as SECTION.
    const QString nodeType = requiredText(body, "node_type").toUpper();
    if (!kNodeTypes.contains(nodeType)) {
        throw invalid(QStringLiteral("INVALID_NODE_TYPE"),
                      QStringLiteral("node_type must be one of %1.").arg(kNodeTypes.join(", ")));
    }
    const QString code = requiredText(body, "code");
    const QString name = requiredText(body, "name");
    const FacilityUnits units(server, facility);
    // This is the one place where uniqueness is checked; it is enough because updateUnit() refuses
    // to change a code. Allowing that would need the same check there.
    if (codeTaken(units, code)) {
        throw invalid(QStringLiteral("CODE_TAKEN"), QStringLiteral("The code %1 is already used in this facility.").arg(code));
    }
    // Absent, null or blank leaves `parent` empty, which creates a top-level unit.
    const Json parentId = optionalText(body, "parent_id");
    QString parent;
    if (!parentId.is_null()) {
        // Looked up among this facility's units, so a real unit of another facility is refused
        // just like an unknown id.
        const ResourceRow* found = units.find(QString::fromStdString(parentId.get<std::string>()));
        if (!found) throw invalid(QStringLiteral("INVALID_PARENT"), QStringLiteral("The parent is not a unit of this facility."));
        // The only nesting rule that depends on type; a section may hold a division, for example.
        if (documentText(found->document, "node_type") == kTeam) {
            throw invalid(QStringLiteral("INVALID_PARENT"), QStringLiteral("A team cannot hold other units."));
        }
        parent = found->id;
    }
    // Null counts as not sent, and both are stored as an empty object.
    const Json* metadata = findMember(body, "metadata");
    if (metadata && !metadata->is_object()) {
        throw invalid(QStringLiteral("INVALID_FIELD"), QStringLiteral("metadata must be an object."));
    }
    ResourceRow row;
    row.collection = QLatin1String(facilityNodesCollection);
    // Taken from the facility, not from the body, so a client cannot place the unit in another
    // tenant or organization.
    row.tenant = facility.tenant;
    row.organization = facility.organization;
    row.facility = facility.id;
    row.parent = parent;
    row.document = Json{{"node_type", nodeType.toStdString()},
                        {"code", code.toStdString()},
                        {"name", name.toStdString()},
                        {"description", optionalText(body, "description")},
                        {"metadata", metadata ? *metadata : Json::object()},
                        {"is_active", true}};
    const ResourceRow created = server.resources().insert(row);
    // A new FacilityUnits is built because `units` was created before the row was inserted.
    return HttpReply::envelope(FacilityUnits(server, facility).item(created), 201);
}

HttpReply updateUnit(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const UnitInFacility found = managedUnit(server, caller, id, QStringLiteral("update"));
    const Json body = request.jsonObjectBody();
    // Edits go to a copy, and members that are not named keep their values. A refused field throws
    // before update(), so a body that mixes a valid name with a code changes neither.
    Json document = found.unit.document;
    for (const auto& [key, value] : body.items()) {
        if (key == "name") {
            // Sending null or a blank name is a 400, while the same for the description clears it.
            document["name"] = requiredText(body, "name").toStdString();
        } else if (key == "description") {
            document["description"] = optionalText(body, "description");
        } else {
            throw invalid(QStringLiteral("FIELD_NOT_EDITABLE"),
                          QStringLiteral("The field %1 cannot be changed.").arg(QString::fromStdString(key)));
        }
    }
    const ResourceRow updated = server.resources().update(found.unit, document);
    return HttpReply::envelope(FacilityUnits(server, found.facility).item(updated));
}

HttpReply move(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const UnitInFacility found = managedUnit(server, caller, id, QStringLiteral("move"));
    const Json body = request.jsonObjectBody();
    const Json* target = findMember(body, "new_parent_id");
    // findMember() gives no pointer for null as well as for an absent member, so contains() is
    // needed to tell "move to the top" from a forgotten field.
    if (!body.contains("new_parent_id") || (target && !target->is_string())) {
        throw invalid(QStringLiteral("INVALID_FIELD"), QStringLiteral("new_parent_id must be a unit id or null."));
    }
    const FacilityUnits units(server, found.facility);
    QString parent;
    if (target) {
        parent = QString::fromStdString(target->get<std::string>());
        // Looked up first, so an id outside the facility is a 404 before the tree rules are
        // applied.
        const ResourceRow* row = units.find(parent);
        if (!row) throw ApiError::notFound(QStringLiteral("The new parent is not a unit of this facility."));
        if (parent == id) throw invalid(QStringLiteral("INVALID_PARENT"), QStringLiteral("A unit cannot be its own parent."));
        // Moving QA under AUD-CAL would make a ring, since AUD-CAL is under QA-AUD and that under
        // QA; the three would then no longer hang from any top-level unit.
        if (units.isBelow(parent, id)) {
            throw invalid(QStringLiteral("INVALID_PARENT"), QStringLiteral("A unit cannot move under one of its own units."));
        }
        if (documentText(row->document, "node_type") == kTeam) {
            throw invalid(QStringLiteral("INVALID_PARENT"), QStringLiteral("A team cannot hold other units."));
        }
    }
    // An empty parent means the top level. The unit's children keep pointing at its id, so the
    // whole branch moves along.
    const ResourceRow moved = server.resources().reparent(found.unit, parent);
    return HttpReply::envelope(FacilityUnits(server, found.facility).item(moved));
}

HttpReply remove(SandboxServer& server, const Caller& caller, const QString& id) {
    const UnitInFacility found = managedUnit(server, caller, id, QStringLiteral("delete"));
    // Deletion does not cascade: removing the row would leave its children naming a parent that no
    // longer exists.
    if (FacilityUnits(server, found.facility).childCount(id) > 0) {
        throw ApiError(409, QStringLiteral("NODE_HAS_CHILDREN"), QStringLiteral("Move or delete the unit's own units first."));
    }
    server.resources().remove(QLatin1String(facilityNodesCollection), id, ResourceScope{.facility = found.facility.id});
    return HttpReply::empty(204);
}

}  // namespace

void registerFacilityNodeWrites(SandboxServer& server) {
    // Installed before the routes whose handlers ask for rights.
    security::installRightCheck(server);
    auto& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    // The name in braces must match the "id" given to serverCall() below, which passes that path
    // part to the handler.
    const QString item = kFacilityNodeRegistry + QStringLiteral("{id}/");
    routes.addHandler(QStringLiteral("POST"), kFacilityNodeRegistry, scope, serverCall(server, createUnit));
    routes.addHandler(QStringLiteral("PATCH"), item, scope, serverCall(server, updateUnit, "id"));
    routes.addHandler(QStringLiteral("POST"), item + QStringLiteral("move/"), scope, serverCall(server, move, "id"));
    routes.addHandler(QStringLiteral("DELETE"), item, scope, serverCall(server, remove, "id"));
}

}  // namespace nuvra::sandbox
