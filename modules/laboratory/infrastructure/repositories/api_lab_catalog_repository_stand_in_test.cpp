#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"

#include "modules/laboratory/infrastructure/mappers/lab_catalog_mapper.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_stand_in_fixture.h"
#include "sandbox/laboratory/laboratory_catalog_scope_demo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace nuvra::lab {
namespace {

using namespace test;

using test::accounts::kFacilityAdmin;
using test::accounts::kViewer;
const QString kDraftVersion = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c1060");
// Stands for a definition in the change calls and for a template in the import calls; the last
// test needs it to be a facility test.
const QString kCube = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c0010");

class CatalogOnStandIn : public LabRepositoryStandInTest {
protected:
    // The store is one instance shared by the whole process; without the reset, definitions saved
    // in one test could still be there in the next.
    CatalogOnStandIn() { LabCustomDefinitionStore::resetForTesting(); }

    ApiLabCatalogRepository repositoryFor(const QString& userId) { return ApiLabCatalogRepository(clientFor(userId)); }
};

// A facility-scoped draft with a local id and one parameter; tests change single fields of a fresh
// copy to get their variants.
LabTestVersionDTO newDraft() {
    LabTestVersionDTO draft;
    draft.id = "test-def-local-1";
    draft.testDefinitionId = "CONC-ABSORPTION";
    draft.nameAr = "امتصاص الخرسانة";
    draft.nameEn = "Concrete water absorption";
    LabTestParameterDefinitionDTO parameter;
    parameter.code = "ABSORPTION";
    parameter.nameEn = "Absorption";
    parameter.unitCode = "%";
    draft.parameters = {parameter};
    draft.configuration = Json{{"scope", "FACILITY"}, {"facility_id", toStdString(demo::laboratoryFacilityId)}};
    return draft;
}

TEST_F(CatalogOnStandIn, TheDemoCatalogListsSelectableAndUnselectableVersions) {
    auto repo = repositoryFor(kViewer);
    const auto versions = runTask(repo.fetchDefinitions(demo::tenantId));
    // Of 11 versions 8 are active, leaving three that are listed but cannot be selected.
    const auto active = std::count_if(versions.begin(), versions.end(), [](const auto& v) { return v.isActive; });
    EXPECT_EQ(versions.size(), 11u);
    EXPECT_EQ(active, 8);
    const auto found = runTask(repo.fetchDefinitions(demo::tenantId, QStringLiteral("slump")));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].testDefinitionId, "CONC-SLUMP");
    EXPECT_EQ(found[0].configuration.at("scope"), "ORGANIZATION");
    EXPECT_FALSE(found[0].parameters.at(0).evaluationRules.empty());
}

TEST_F(CatalogOnStandIn, EveryChangeNeedsItsRight) {
    auto repo = repositoryFor(kViewer);
    // The calls are wrapped in lambdas so that each runs inside the loop, under the trace with its
    // own name; the captured references stay valid, as the table does not outlive the test body.
    const std::vector<std::pair<const char*, std::function<std::exception_ptr()>>> changes = {
        {"create", [&] { return failureOf(repo.saveDraftDefinition(newDraft(), demo::tenantId)); }},
        {"publish", [&] { return failureOf(repo.publishDraftDefinition(demo::tenantId, kDraftVersion)); }},
        {"rename", [&] { return failureOf(repo.renameDefinition(kCube, "a", "b", demo::tenantId)); }},
        {"deprecate", [&] { return failureOf(repo.deprecateDefinition(kCube, demo::tenantId)); }},
        {"reactivate", [&] { return failureOf(repo.reactivateDefinition(kCube, demo::tenantId)); }},
        {"delete", [&] { return failureOf(repo.deleteDefinition(kCube, std::nullopt, demo::tenantId)); }},
        {"import", [&] { return failureOf(repo.importTemplate(std::nullopt, "ORGANIZATION", kCube, demo::tenantId)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        expectLabFailure<LabPermissionDeniedException>(change(), "PERMISSION_DENIED", "Missing right");
    }
}

TEST_F(CatalogOnStandIn, DraftPublishRenameDeprecateAndDeleteInOrder) {
    auto repo = repositoryFor(kFacilityAdmin);
    const auto saved = runTask(repo.saveDraftDefinition(newDraft(), demo::tenantId));
    // The draft went out with "test-def-local-1"; the answer must carry an id made by the server.
    EXPECT_TRUE(LabCatalogMapper::isServerUuid(saved.id));
    EXPECT_EQ(saved.configuration.at("version_status"), "DRAFT");

    LabTestVersionDTO edited = saved;
    edited.nameEn = "Water absorption";
    // The server's configuration is replaced with the one first sent, scope and facility included;
    // keeping saved.id makes the second save an update, not a new draft.
    edited.configuration = newDraft().configuration;
    const auto updated = runTask(repo.saveDraftDefinition(edited, demo::tenantId));
    EXPECT_EQ(updated.id, saved.id);
    EXPECT_EQ(updated.nameEn, "Water absorption");

    const auto published = runTask(repo.publishDraftDefinition(demo::tenantId, saved.id));
    EXPECT_TRUE(published.isActive);
    // Publishing has ended the draft state, so the same call with the same id now fails.
    expectLabFailure<LabDomainRuleException>(failureOf(repo.publishDraftDefinition(demo::tenantId, saved.id)),
                                             "VERSION_NOT_DRAFT", "Only a draft");
    // Both names are empty after trimming. The definition is addressed by its code here, while the
    // check and the delete below use the version id.
    expectLabFailure<LabValidationException>(failureOf(repo.renameDefinition("CONC-ABSORPTION", " ", "", demo::tenantId)),
                                             "INVALID_NAME", "A name is required");
    EXPECT_EQ(runTask(repo.renameDefinition("CONC-ABSORPTION", " امتصاص ", " Absorption ", demo::tenantId)).at("name_en"),
              "Absorption");
    EXPECT_EQ(runTask(repo.deprecateDefinition("CONC-ABSORPTION", demo::tenantId)).at("is_active"), false);
    // Published once, it is kept: deleting archives it.
    const auto check = runTask(repo.checkCanDeleteDefinition(saved.id, std::nullopt, demo::tenantId));
    EXPECT_EQ(check.at("can_delete"), false);
    EXPECT_EQ(runTask(repo.deleteDefinition(saved.id, std::nullopt, demo::tenantId)).at("action"), "ARCHIVED");
    const auto listed = runTask(repo.fetchDefinitions(demo::tenantId, QStringLiteral("CONC-ABSORPTION")));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].configuration.at("version_status"), "ARCHIVED");

    // A definition that was never published can go.
    const auto other = runTask(repo.saveDraftDefinition(
        [] {
            LabTestVersionDTO d = newDraft();
            d.testDefinitionId = "CONC-TEMP";
            return d;
        }(),
        demo::tenantId));
    // The check and the delete must agree: can_delete true goes with "DELETED", as false above
    // went with "ARCHIVED".
    EXPECT_EQ(runTask(repo.checkCanDeleteDefinition("CONC-TEMP", std::nullopt, demo::tenantId)).at("can_delete"), true);
    EXPECT_EQ(runTask(repo.deleteDefinition("CONC-TEMP", std::nullopt, demo::tenantId)).at("action"), "DELETED");
    // other.id was a real version until the delete, so NOT_FOUND shows that it is gone.
    expectLabFailure<LabNotFoundException>(failureOf(repo.fetchVersion(demo::tenantId, other.id)), "NOT_FOUND", "");

    // Nothing else differs from the draft accepted above, so the empty code alone causes the
    // refusal.
    expectLabFailure<LabValidationException>(failureOf(repo.saveDraftDefinition(
                                                 [] {
                                                     LabTestVersionDTO d = newDraft();
                                                     d.testDefinitionId.clear();
                                                     return d;
                                                 }(),
                                                 demo::tenantId)),
                                             "INVALID_DRAFT", "code is required");
}

// The pointer leads into the given vector, so that vector must be held in a variable and stay
// unchanged while the pointer is used; a missing id gives null, hence the ASSERT_NE in the tests.
const LabTestVersionDTO* versionWithId(const std::vector<LabTestVersionDTO>& versions, const QString& id) {
    const auto found = std::find_if(versions.begin(), versions.end(), [&](const LabTestVersionDTO& v) { return v.id == id; });
    return found == versions.end() ? nullptr : &*found;
}

// A false can_delete does not make the delete fail: it succeeds with "ARCHIVED" and a message that
// is not empty.
TEST_F(CatalogOnStandIn, ATestThatRequestsUseIsArchivedInsteadOfDeleted) {
    auto repo = repositoryFor(kFacilityAdmin);
    const QString cube = QString::fromLatin1(sandbox::laboratory::kDemoCubeVersionId);
    const auto check = runTask(repo.checkCanDeleteDefinition(cube, demo::laboratoryFacilityId, demo::tenantId));
    EXPECT_EQ(check.at("can_delete"), false);
    EXPECT_EQ(check.at("reason"), "Laboratory requests use this test.");
    const auto answer = runTask(repo.deleteDefinition(cube, demo::laboratoryFacilityId, demo::tenantId));
    EXPECT_EQ(answer.at("action"), "ARCHIVED");
    EXPECT_FALSE(answer.at("message").get<std::string>().empty());
    // Listed afresh, since the answer alone does not show that the version's status and isActive
    // have changed.
    const auto versions = runTask(repo.fetchDefinitions(demo::tenantId));
    const LabTestVersionDTO* archived = versionWithId(versions, cube);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(archived->configuration.at("version_status"), "ARCHIVED");
    EXPECT_FALSE(archived->isActive);
}

TEST_F(CatalogOnStandIn, TheDemoCatalogSpansEveryScopeAndCarriesAFullConfiguration) {
    auto repo = repositoryFor(kViewer);
    const auto versions = runTask(repo.fetchDefinitions(demo::tenantId));
    QStringList scopes;
    // A missing scope adds an empty string instead of throwing; it then matches none of the four
    // expected names.
    for (const auto& v : versions) scopes << QString::fromStdString(v.configuration.value("scope", ""));
    for (const char* scope : {"FACILITY", "ORGANIZATION", "GLOBAL", "PLATFORM"}) EXPECT_TRUE(scopes.contains(scope)) << scope;
    const LabTestVersionDTO* archived = versionWithId(versions, sandbox::laboratory::kDemoArchivedVersionId);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(archived->configuration.at("version_status"), "ARCHIVED");
    const LabTestVersionDTO* cube = versionWithId(versions, sandbox::laboratory::kDemoCubeVersionId);
    ASSERT_NE(cube, nullptr);
    // A reference into versions, valid while that vector lives.
    const Json& capabilities = cube->configuration.at("capabilities_data");
    EXPECT_EQ(capabilities.at("test_results").at("reference_ranges").size(), 2u);
    EXPECT_EQ(capabilities.at("methodology").at("methods").size(), 2u);
    EXPECT_EQ(capabilities.at("lifecycle_reminders").size(), 2u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(capabilities.at("turnaround"), (Json{{"value", 30}, {"unit", "DAYS"}}));
    EXPECT_EQ(cube->configuration.at("dynamic_fields").size(), 3u);
}

TEST_F(CatalogOnStandIn, ImportCopiesTheListedVersionAsADraftInTheTargetScope) {
    auto repo = repositoryFor(kFacilityAdmin);
    const QString global = QString::fromLatin1(sandbox::laboratory::kDemoGlobalVersionId);
    const auto answer =
        runTask(repo.importTemplate(demo::laboratoryFacilityId, QStringLiteral("FACILITY"), global, demo::tenantId));
    // The copy's code starts with "AGG-SIEVE-" and goes on with a suffix, so a search for the full
    // code finds the copy and not its template.
    const QString code = QString::fromStdString(answer.at("code").get<std::string>());
    EXPECT_TRUE(code.startsWith("AGG-SIEVE-")) << code.toStdString();
    const auto copies = runTask(repo.fetchDefinitions(demo::tenantId, code));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].configuration.at("scope"), "FACILITY");
    EXPECT_EQ(copies[0].configuration.at("version_status"), "DRAFT");
    EXPECT_EQ(copies[0].parameters.at(0).code, "PASSING_4_75");

    // The same template again, now without a facility; one hit for its code shows that this copy
    // did not take the code of the first.
    const auto organization = runTask(repo.importTemplate(std::nullopt, QStringLiteral("ORGANIZATION"), global, demo::tenantId));
    const auto inOrganization =
        runTask(repo.fetchDefinitions(demo::tenantId, QString::fromStdString(organization.at("code").get<std::string>())));
    ASSERT_EQ(inOrganization.size(), 1u);
    EXPECT_EQ(inOrganization[0].configuration.at("scope"), "ORGANIZATION");

    // A facility test is no template.
    expectLabFailure<LabValidationException>(
        failureOf(repo.importTemplate(demo::laboratoryFacilityId, QStringLiteral("FACILITY"), kCube, demo::tenantId)),
        "INVALID_TEMPLATE", "Only organization and global tests");
}

}  // namespace
}  // namespace nuvra::lab
