/*
 * Builds the demo organization's saved reporting queries as JSON documents and stores them at the
 * demo laboratory. Small helpers put each document together from the inside out: members and an
 * optional condition go into a binding, and the binding goes into a saved query that repeats its
 * application and model. The seeding step writes the documents as resource rows under their own
 * ids, and only when the organization has no saved query yet. A separate check decides whether a
 * caller may read such a row, by a right held where the row lives.
 */
#include "sandbox/reporting/reporting_demo_queries.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/reporting/reporting_semantic_models.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/record_rights.h"

namespace nuvra::sandbox::reporting {

namespace {

Json names(const char* en, const char* ar) { return Json{{"en", en}, {"ar", ar}}; }

// The value may be a literal, a "{{status}}" placeholder or a "[Material]" token; it is passed on
// as it stands and not resolved here.
Json condition(const char* member, const char* op, Json value) {
    return Json{{"memberCode", member}, {"operatorCode", op}, {"value", std::move(value)}};
}

// The selected entities come from the members alone: the filter is not looked at, so an entity
// used in a condition has to have a member as well. A null filter means no condition.
Json binding(const char* application, const char* model, const char* root, Json members, const char* shape, Json filter = nullptr,
             Json parameters = Json::array()) {
    Json selected = Json::array();
    for (const Json& m : members) {
        const std::string code = m["memberCode"];
        const Json entity = code.substr(0, code.find('.'));
        // Keeps the first appearance of each entity, so test_request.request_number and
        // test_request.status together add test_request once. This has to happen before members is
        // moved into the result below.
        if (std::find(selected.begin(), selected.end(), entity) == selected.end()) selected.push_back(entity);
    }
    return Json{
        {"version", 2},
        {"semanticIdentity", {{"applicationCode", application}, {"semanticModelCode", model}, {"semanticSchemaVersion", "1"}}},
        {"rootEntity", root},
        {"selectedEntities", selected},
        {"members", std::move(members)},
        {"expectedShape", shape},
        {"filterTree", std::move(filter)},
        {"grouping", Json::array()},
        {"sort", Json::array()},
        {"limit", 500},
        {"parameters", std::move(parameters)}};
}

Json savedQuery(const char* id, const char* code, Json name, Json queryBinding, bool active = true) {
    // Copied out first because the binding is moved into the document further down; reading both
    // codes from it keeps the outer fields equal to the binding's.
    const Json identity = queryBinding["semanticIdentity"];
    return Json{{"id", id},
                {"code", code},
                {"name", std::move(name)},
                {"description", Json::object()},
                {"applicationCode", identity["applicationCode"]},
                {"semanticModelCode", identity["semanticModelCode"]},
                {"visibility", "APPLICATION_SHARED"},
                {"queryBinding", std::move(queryBinding)},
                {"parameters", Json::array()},
                {"period", {{"from", nullptr}, {"to", nullptr}, {"source", "DEFAULT"}}},
                {"isActive", active}};
}

Json member(const char* code, const char* role) { return Json{{"memberCode", code}, {"role", role}}; }

}  // namespace

// The ids are fixed, so a demo query can be addressed by the same id on every start. The list does
// not follow the order of the ids, and the retired query at its end is the only one built as
// inactive.
std::vector<Json> demoSavedQueries() {
    // The binding's own declaration of the parameter. An unsaved preview can send the binding
    // alone, so the default SUBMITTED has to be here as well as in the saved query's parameters.
    Json statusParameter{{"code", "status"},
                         {"type", "STRING"},
                         {"required", true},
                         {"source", "CONSUMER"},
                         {"defaultValue", "SUBMITTED"},
                         {"description", "Request status"}};
    // The placeholder {{status}} in the condition and the parameter's code have to match; with no
    // value given, the default makes the condition read status EQ SUBMITTED.
    Json byStatus = savedQuery(
        "6f1c2a10-0000-4000-8000-000000005004", "requests_by_status", names("Requests by status", "الطلبات حسب الحالة"),
        binding(kApplication, kOperationsModel, "test_request",
                Json::array({member("test_request.request_number", "FIELD"), member("test_request.status", "DIMENSION")}),
                "ROWSET", condition("test_request.status", "EQ", "{{status}}"), Json::array({statusParameter})));
    // savedQuery leaves the outer parameters empty, so they are put in afterwards. Only status is
    // used by the binding's filter; the binding refers to none of the others, and facility_scope
    // has the source SYSTEM and is not marked to be asked.
    byStatus["parameters"] = Json::array({{{"code", "status"},
                                           {"type", "STRING"},
                                           {"required", true},
                                           {"source", "CONSUMER"},
                                           {"askAtRuntime", true},
                                           {"multiple", false},
                                           {"description", "Request status"},
                                           {"defaultValue", "SUBMITTED"}},
                                          // Asked as well, so the preview inputs show each kind of question.
                                          {{"code", "request_ids"},
                                           {"type", "INTEGER"},
                                           {"required", false},
                                           {"askAtRuntime", true},
                                           {"multiple", true},
                                           {"description", "Request numbers"}},
                                          {{"code", "received_on"},
                                           {"type", "DATE"},
                                           {"required", false},
                                           {"askAtRuntime", true},
                                           {"description", "Received on"},
                                           {"defaultToken", "TODAY"}},
                                          {{"code", "facility_scope"}, {"type", "STRING"}, {"source", "SYSTEM"}}});
    // The members of each binding fit its shape: one measure for SCALAR, a dimension and a measure
    // for CATEGORY_SERIES, fields and dimensions for ROWSET.
    return {
        savedQuery("6f1c2a10-0000-4000-8000-000000005001", "open_requests", names("Open requests", "الطلبات المفتوحة"),
                   binding(kApplication, kOperationsModel, "test_request",
                           Json::array({member("test_request.request_number", "FIELD"),
                                        member("test_request.created_at", "FIELD"), member("test_request.status", "DIMENSION")}),
                           "ROWSET")),
        savedQuery("6f1c2a10-0000-4000-8000-000000005002", "request_count", names("Request count", "عدد الطلبات"),
                   binding(kApplication, kRequestsModel, "test_request", Json::array({member("test_request.count", "MEASURE")}),
                           "SCALAR")),
        savedQuery(
            "6f1c2a10-0000-4000-8000-000000005003", "samples_by_material", names("Samples by material", "العينات حسب المادة"),
            binding(kApplication, kOperationsModel, "sample",
                    Json::array({member("sample.material", "DIMENSION"), member("sample.count", "MEASURE")}), "CATEGORY_SERIES")),
        byStatus,
        savedQuery("6f1c2a10-0000-4000-8000-000000005005", "samples_of_material",
                   names("Samples of one material", "عينات مادة واحدة"),
                   binding(kApplication, kOperationsModel, "sample",
                           Json::array({member("sample.sample_code", "FIELD"), member("sample.material", "DIMENSION")}), "ROWSET",
                           condition("sample.material", "EQ", "[Material]"))),
        savedQuery("6f1c2a10-0000-4000-8000-000000005006", "department_students", names("Department students", "طلاب القسم"),
                   binding("education.academics", "education.students", "student",
                           Json::array({member("student.count", "MEASURE")}), "SCALAR")),
        savedQuery(
            "6f1c2a10-0000-4000-8000-000000005008", "request_register", names("Request register", "سجل الطلبات"),
            binding(kApplication, kOperationsModel, "test_request",
                    Json::array({member("test_request.request_number", "FIELD"), member("test_request.test_count", "FIELD"),
                                 member("test_request.samples_per_test", "FIELD"), member("test_request.created_on", "FIELD"),
                                 member("test_request.updated_at", "FIELD"), member("test_request.field_collection", "FIELD")}),
                    "ROWSET")),
        savedQuery("6f1c2a10-0000-4000-8000-000000005009", "laboratory_request_count",
                   names("Requests of every laboratory", "طلبات كل المختبرات"),
                   binding(kLaboratoryFamily, kRequestsModel, "test_request",
                           Json::array({member("test_request.count", "MEASURE")}), "SCALAR")),
        savedQuery("6f1c2a10-0000-4000-8000-000000005007", "retired_requests", names("Retired requests", "طلبات متقاعدة"),
                   binding(kApplication, kRequestsModel, "test_request",
                           Json::array({member("test_request.request_number", "FIELD")}), "ROWSET"),
                   false),
    };
}

void seedDemoSavedQueries(SandboxServer& server) {
    ListQuery existing;
    existing.collection = QLatin1String(kSavedQueries);
    existing.scope = ResourceScope{demo::tenantId, demo::organizationId, std::nullopt, std::nullopt};
    existing.limit = 1;
    // A single saved query of any kind stops the seeding, so a demo query deleted while others
    // remain is not put back on the next start.
    if (!server.resources().list(existing).rows.empty()) return;
    for (const Json& query : demoSavedQueries()) {
        // The row takes the document's own id, so the id in a preview path and the id inside the
        // document are the same.
        insertDemoRow(server.resources(), kSavedQueries, toQString(query["id"].get<std::string>()), query,
                      demo::laboratoryFacilityId);
    }
}

// Neither isActive nor visibility is read here, so an inactive query passes on the same terms as
// an active one.
bool savedQueryReadable(SandboxServer& server, const Caller& caller, const ResourceRow& row) {
    return security::holdsWhereRecordLives(server, caller, row, QStringLiteral("laboratory.report.view"));
}

}  // namespace nuvra::sandbox::reporting
