#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/reporting/document_definition_check.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/resource_store.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::sandbox {
namespace {

namespace users = security::testsupport::users;
using security::testsupport::HttpResult;

const QString kTemplates = QStringLiteral("/api/v1/reporting/document-studio/");

// A canonical document; its layout (which the check does not read) tells versions apart.
Json templateDefinition(int pages) {
    return Json{
        {"schemaId", "nuvra.document-studio"},
        {"schemaVersion", 1},
        {"editor", {{"engine", "@velmora/canvas-editor"}, {"engineVersion", "0.9.137"}, {"value", {{"main", Json::array()}}}}},
        {"layout", {{"pageCount", pages}}},
        {"bindings", Json::array()}};
}

Json templateBody(const char* code) {
    return Json{{"applicationCode", "laboratory.construction"}, {"code", code},
                {"name", {{"en", "Weekly"}, {"ar", "أسبوعي"}}}, {"description", Json::object()},
                {"definition", templateDefinition(1)},          {"visibility", "PRIVATE"}};
}

struct Stored {
    QString id;
    qint64 revision = 0;
    std::string hash;
};

class TemplateWrites : public labtest::LaboratoryCallerStandIn {
protected:
    TemplateWrites() {
        registerReportingEndpoints(server);
        at(users::labAdmin);
    }

public:
    using SecurityStandIn::at;

    HttpResult send(const char* method, const QString& path, const Json& body) {
        return client.send(method, path, QByteArray::fromStdString(body.dump()));
    }

    Stored create(const char* code) {
        const HttpResult answer = send("POST", kTemplates, templateBody(code));
        EXPECT_EQ(answer.status, 201) << answer.body.toStdString();
        const Json data = answer.json()["data"];
        return Stored{QString::fromStdString(data.value("reportUuid", "")), data.value("revision", 0),
                      data.value("definitionHash", "")};
    }

    Json read(const QString& id) { return client.get(kTemplates + id + "/").json()["data"]; }
};

TEST_F(TemplateWrites, CreateStartsAtRevisionOneWithTheDefinitionHash) {
    const Stored made = create("WEEKLY");
    EXPECT_EQ(made.revision, 1);
    EXPECT_EQ(QString::fromStdString(made.hash), document_studio_assets::definitionHash(templateDefinition(1)));
    const Json stored = read(made.id);
    EXPECT_EQ(stored["code"], "WEEKLY");
    EXPECT_EQ(stored["definitionJson"], templateDefinition(1));
    EXPECT_EQ(stored["definitionHash"], made.hash);
    EXPECT_EQ(stored["isActive"], true);
}

TEST_F(TemplateWrites, TheHashIgnoresKeyOrderButNotValues) {
    const Json reordered =
        Json::parse(R"({"bindings":[],"layout":{"pageCount":1},"editor":{"value":{"main":[]},"engineVersion":"0.9.137",)"
                    R"("engine":"@velmora/canvas-editor"},"schemaVersion":1,"schemaId":"nuvra.document-studio"})");
    EXPECT_EQ(document_studio_assets::definitionHash(reordered), document_studio_assets::definitionHash(templateDefinition(1)));
    EXPECT_NE(document_studio_assets::definitionHash(templateDefinition(2)),
              document_studio_assets::definitionHash(templateDefinition(1)));
}

// Each case starts from a fresh private template at revision 1.
struct WriteCase {
    const char* name;
    const char* method;
    std::function<Json(const Stored&)> body;
    int status;
    const char* code;                                                       // the error code, or "" for a success
    std::function<void(TemplateWrites&, const Stored&)> prepare = nullptr;  // as the owner
    QString actor = {};                                                     // the owner when empty
};

Json expecting(qint64 revision, const std::string& hash) {
    return Json{{"expectedRevision", revision}, {"expectedDefinitionHash", hash}};
}

Json withNewDefinition(Json body) {
    body["definition"] = templateDefinition(2);
    body["name"] = {{"en", "Renamed"}};
    return body;
}

class TemplateWriteCases : public TemplateWrites, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(TemplateWriteCases, AnswerAndStoredState) {
    const WriteCase& c = GetParam();
    const Stored made = create("CASE");
    if (c.prepare) c.prepare(*this, made);
    const Json before = read(made.id);
    if (!c.actor.isEmpty()) at(c.actor);
    const HttpResult answer = send(c.method, kTemplates + made.id + "/", c.body(made));
    ASSERT_EQ(answer.status, c.status) << answer.body.toStdString();
    at(users::labAdmin);
    const Json after = read(made.id);
    if (std::string(c.code).empty()) {
        const Json data = answer.json()["data"];
        EXPECT_EQ(data["revision"], before["revision"].get<qint64>() + 1);
        EXPECT_EQ(data["definitionHash"], after["definitionHash"]);
        EXPECT_EQ(after["revision"], data["revision"]);
        return;
    }
    EXPECT_EQ(answer.json()["code"], c.code);
    EXPECT_EQ(after, before) << "a refused write changed the template";
}

const WriteCase kWriteCases[] = {
    {"PatchAtTheReadState", "PATCH", [](const Stored& s) { return withNewDefinition(expecting(s.revision, s.hash)); }, 200, ""},
    {"DeleteAtTheReadState", "DELETE", [](const Stored& s) { return expecting(s.revision, s.hash); }, 200, ""},
    {"PatchStaleRevision", "PATCH", [](const Stored& s) { return withNewDefinition(expecting(s.revision + 1, s.hash)); }, 409,
     "REPORT_CHANGED"},
    {"PatchStaleHash", "PATCH", [](const Stored& s) { return withNewDefinition(expecting(s.revision, s.hash + "0")); }, 409,
     "REPORT_CHANGED"},
    {"PatchEmptyHash", "PATCH", [](const Stored& s) { return withNewDefinition(expecting(s.revision, "")); }, 409,
     "REPORT_CHANGED"},
    {"PatchWithoutExpectations", "PATCH", [](const Stored&) { return withNewDefinition(Json::object()); }, 409, "REPORT_CHANGED"},
    {"DeleteStaleRevision", "DELETE", [](const Stored& s) { return expecting(s.revision - 1, s.hash); }, 409, "REPORT_CHANGED"},
    {"DeleteEmptyHash", "DELETE", [](const Stored& s) { return expecting(s.revision, ""); }, 409, "REPORT_CHANGED"},
    {"PatchInactiveBeforeStale", "PATCH", [](const Stored& s) { return withNewDefinition(expecting(s.revision, "")); }, 409,
     "REPORT_DEACTIVATED",
     [](TemplateWrites& t, const Stored& s) {
         ASSERT_EQ(t.send("DELETE", kTemplates + s.id + "/", expecting(s.revision, s.hash)).status, 200);
     }},
    {"DeleteInactive", "DELETE", [](const Stored& s) { return expecting(s.revision + 1, s.hash); }, 409, "REPORT_DEACTIVATED",
     [](TemplateWrites& t, const Stored& s) {
         ASSERT_EQ(t.send("DELETE", kTemplates + s.id + "/", expecting(s.revision, s.hash)).status, 200);
     }},
    {"PatchWithoutTheTemplateRight", "PATCH", [](const Stored& s) { return withNewDefinition(expecting(s.revision, s.hash)); },
     403, "PERMISSION_DENIED", nullptr, users::labViewer},
    {"DeleteWithoutTheTemplateRight", "DELETE", [](const Stored& s) { return expecting(s.revision, s.hash); }, 403,
     "PERMISSION_DENIED", nullptr, users::labViewer},
    {"PatchSomeoneElsesPrivateTemplate", "PATCH",
     [](const Stored& s) { return withNewDefinition(expecting(s.revision, s.hash)); }, 404, "NOT_FOUND", nullptr, users::admin},
    {"PatchDefinitionNotAnObject", "PATCH",
     [](const Stored& s) {
         Json body = expecting(s.revision, s.hash);
         body["definition"] = "pages";
         return body;
     },
     400, "VALIDATION_ERROR"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TemplateWriteCases, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateWrites, AnotherTenantsTemplateIsNotFound) {
    ResourceRow row;
    row.collection = QLatin1String(document_studio_assets::kCollection);
    row.tenant = QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff");
    row.organization = demo::organizationId;
    row.document = Json{{"code", "ELSEWHERE"},
                        {"visibility", "APPLICATION_SHARED"},
                        {"definitionJson", templateDefinition(1)},
                        {"isActive", true}};
    const ResourceRow stored = server.resources().insert(row);
    const std::string hash = document_studio_assets::definitionHash(templateDefinition(1)).toStdString();
    for (const char* method : {"PATCH", "DELETE"}) {
        const HttpResult answer = send(method, kTemplates + stored.id + "/", withNewDefinition(expecting(1, hash)));
        EXPECT_EQ(answer.status, 404) << method;
    }
    EXPECT_EQ(server.resources().find(row.collection, stored.id, ResourceScope{})->revision, 1);
}

TEST_F(TemplateWrites, CreateRefusals) {
    struct Refusal {
        const char* name;
        std::function<QByteArray()> body;
        int status;
        std::function<void(TemplateWrites&)> before = nullptr;
    };
    const Refusal refusals[] = {
        {"without the template right", [] { return QByteArray::fromStdString(templateBody("R").dump()); }, 403,
         [](TemplateWrites& t) { t.at(users::labViewer); }},
        {"blank code", [] { return QByteArray::fromStdString(templateBody("  ").dump()); }, 400},
        {"no definition",
         [] {
             Json body = templateBody("R");
             body.erase("definition");
             return QByteArray::fromStdString(body.dump());
         },
         400},
        {"over 5 MiB",
         [] {
             Json body = templateBody("R");
             body["definition"]["padding"] = std::string(5 * 1024 * 1024, 'x');
             return QByteArray::fromStdString(body.dump());
         },
         413},
    };
    for (const Refusal& refusal : refusals) {
        at(users::labAdmin);
        if (refusal.before) refusal.before(*this);
        EXPECT_EQ(client.send("POST", kTemplates, refusal.body()).status, refusal.status) << refusal.name;
    }
    at(users::labAdmin);
    const Json listed = client.get(kTemplates).json();
    for (const Json& asset : listed["data"]) EXPECT_NE(asset["code"], "R");
}

// Every field of a write is of its type, and the definition is a canonical
// document: a refusal is a 400 naming the field, and nothing is stored.
TEST_F(TemplateWrites, WrongFieldsAreRefusedNamingThem) {
    const Stored made = create("TYPED");
    struct Case {
        const char* name;
        const char* method;
        std::function<void(Json&)> spoil;
        const char* field;
    };
    const auto definitionWith = [](const char* key, Json value) {
        return [key, value](Json& body) { body["definition"][key] = value; };
    };
    const Case cases[] = {
        {"code as a number", "POST", [](Json& b) { b["code"] = 12345; }, "code"},
        {"visibility as a number", "POST", [](Json& b) { b["visibility"] = 12345; }, "visibility"},
        {"application as a list", "POST", [](Json& b) { b["applicationCode"] = Json::array(); }, "applicationCode"},
        {"name with a number", "POST",
         [](Json& b) {
             b["name"] = {{"en", 7}};
         },
         "name"},
        {"description as a text", "POST", [](Json& b) { b["description"] = "x"; }, "description"},
        {"definition of pages only", "POST",
         [](Json& b) {
             b["definition"] = {{"schemaId", "nuvra.document-studio"}, {"schemaVersion", 1}, {"pages", Json::array()}};
         },
         "definition.editor"},
        {"definition with a canvas", "PATCH",
         [](Json& b) {
             b["definition"] = {{"anything", true}, {"canvas", Json::object()}};
         },
         "definition.canvas"},
        {"schema version 1.0", "PATCH", definitionWith("schemaVersion", 1.0), "definition.schemaVersion"},
        {"layout as null", "PATCH", definitionWith("layout", nullptr), "definition.layout"},
        {"binding of a bad kind", "PATCH",
         definitionWith("bindings", Json::array({{{"id", "a"},
                                                  {"canvasControlId", "a"},
                                                  {"savedQueryRef", "6f1c2a10-0000-4000-8000-000000007001"},
                                                  {"kind", "PIE"}}})),
         "definition.bindings[0].kind"},
        {"revision as a text", "PATCH", [](Json& b) { b["expectedRevision"] = "1"; }, "expectedRevision"},
        {"hash as a number", "PATCH", [](Json& b) { b["expectedDefinitionHash"] = 5; }, "expectedDefinitionHash"},
    };
    for (const Case& c : cases) {
        const bool patch = std::string(c.method) == "PATCH";
        Json body = patch ? withNewDefinition(expecting(made.revision, made.hash)) : templateBody("TYPED-NEW");
        c.spoil(body);
        const HttpResult answer = send(c.method, patch ? kTemplates + made.id + "/" : kTemplates, body);
        ASSERT_EQ(answer.status, 400) << c.name << ": " << answer.body.toStdString();
        EXPECT_EQ(answer.json().value("details", Json::object()).value("field", ""), c.field)
            << c.name << ": " << answer.body.toStdString();
        EXPECT_NE(answer.body.indexOf(QByteArray(c.field)), -1) << c.name << ": the message names the field";
    }
    EXPECT_EQ(read(made.id)["revision"], 1);
    const Json listed = client.get(kTemplates).json();
    for (const Json& asset : listed["data"]) EXPECT_NE(asset["code"], "TYPED-NEW");
}

TEST_F(TemplateWrites, TheDemoTemplatesHoldDefinitionsTheCheckAccepts) {
    int demo = 0;
    const Json listed = client.get(kTemplates).json();
    for (const Json& asset : listed["data"]) {
        if (!QString::fromStdString(asset.value("code", "")).startsWith(QLatin1String("LAB-"))) continue;
        ++demo;
        EXPECT_NO_THROW(reporting::requireCanonicalDefinition(asset["definitionJson"])) << asset["code"];
    }
    EXPECT_GE(demo, 2) << "LAB-MONTHLY and LAB-DRAFT are listed";
}

// The studio keeps a picture inside the document, up to 2 MiB of it; such a
// document is stored and read back as sent.
TEST_F(TemplateWrites, ADocumentHoldingTheLargestPictureTheStudioTakesIsStoredAsSent) {
    Json body = templateBody("PICTURED");
    const QByteArray picture(2 * 1024 * 1024, '\x7f');
    body["definition"]["editor"]["value"]["main"] =
        Json::array({{{"type", "image"},
                      {"value", "data:image/png;base64," + picture.toBase64().toStdString()},
                      {"display", "inline"},
                      {"width", 600},
                      {"height", 300}},
                     {{"value", "\n"}}});
    const HttpResult answer = send("POST", kTemplates, body);
    ASSERT_EQ(answer.status, 201) << answer.body.left(300).toStdString();
    const QString id = QString::fromStdString(answer.json()["data"].value("reportUuid", ""));
    EXPECT_EQ(read(id)["definitionJson"], body["definition"]);
}

TEST_F(TemplateWrites, PatchOverFiveMebibytesIsRefused) {
    const Stored made = create("BIG");
    Json body = withNewDefinition(expecting(made.revision, made.hash));
    body["definition"]["padding"] = std::string(5 * 1024 * 1024, 'x');
    EXPECT_EQ(send("PATCH", kTemplates + made.id + "/", body).status, 413);
    EXPECT_EQ(read(made.id)["revision"], 1);
}

// An administrator of another facility of the organization works on that
// facility's templates, never on the laboratory's, whatever facility the request names.
TEST_F(TemplateWrites, AnotherFacilitysAdministratorNeitherReadsNorRenamesTheLaboratorysTemplates) {
    const QString laboratoryTemplate = QStringLiteral("6f1c2a10-0000-4000-8000-000000006003");
    const Json before = read(laboratoryTemplate);
    ASSERT_EQ(before.value("reportUuid", ""), laboratoryTemplate.toStdString());
    signInAs(users::admin);
    const HttpResult granted =
        client.post(QStringLiteral("/api/v1/identity/role-assignments/"),
                    reporting::testsupport::facilityRoleAssignment(
                        users::departmentHead, roleId(QStringLiteral("FACILITY_ADMIN")), demo::educationFacilityId));
    ASSERT_EQ(granted.status, 201) << granted.body.toStdString();

    at(users::departmentHead, demo::educationFacilityId);
    EXPECT_EQ(client.get(kTemplates + laboratoryTemplate + "/").status, 404);
    const Json listed = client.get(kTemplates).json()["data"];
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(),
                             [&](const Json& t) { return t.value("reportUuid", "") == laboratoryTemplate.toStdString(); }));
    const HttpResult renamed = send("PATCH", kTemplates + laboratoryTemplate + "/",
                                    {{"name", {{"en", "Taken"}}},
                                     {"expectedRevision", before["revision"]},
                                     {"expectedDefinitionHash", before["definitionHash"]}});
    EXPECT_EQ(renamed.status, 404) << renamed.body.toStdString();
    // A template made there is that facility's own.
    const Stored own = create("DEPARTMENT");
    EXPECT_EQ(read(own.id)["revision"], 1);

    at(users::labAdmin);
    EXPECT_EQ(read(laboratoryTemplate), before);
    EXPECT_EQ(client.get(kTemplates + own.id + "/").status, 404);
}

}  // namespace
}  // namespace nuvra::sandbox
