#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"

#include "modules/laboratory/infrastructure/mappers/lab_catalog_mapper.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using test::expectLabFailure;
using test::failureOf;
namespace demo = sandbox::demo;

const QString kFacilityAdmin = QStringLiteral("6f1c2a10-0000-4000-8000-000000001002");
const QString kViewer = QStringLiteral("6f1c2a10-0000-4000-8000-000000001009");
const QString kDraftVersion = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c1060");
const QString kCube = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c0010");

class CatalogOnStandIn : public ::testing::Test {
protected:
    CatalogOnStandIn() : server(sandbox::testsupport::quickSettings()) {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerEnterpriseEndpoints(server);
        sandbox::registerSecurityEndpoints(server);
        sandbox::registerLaboratoryEndpoints(server);
        port = server.listen();
        LabCustomDefinitionStore::resetForTesting();
    }

    ApiLabCatalogRepository repositoryFor(const QString& userId) {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port);
        return ApiLabCatalogRepository(test::clientOn(url, server.mintAccessToken(userId), demo::organizationId));
    }

    sandbox::SandboxServer server;
    quint16 port = 0;
};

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
    const auto active = std::count_if(versions.begin(), versions.end(), [](const auto& v) { return v.isActive; });
    EXPECT_EQ(versions.size(), 7u);
    EXPECT_EQ(active, 5);
    const auto found = runTask(repo.fetchDefinitions(demo::tenantId, QStringLiteral("slump")));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].testDefinitionId, "CONC-SLUMP");
    EXPECT_EQ(found[0].configuration.at("scope"), "ORGANIZATION");
    EXPECT_FALSE(found[0].parameters.at(0).evaluationRules.empty());
}

TEST_F(CatalogOnStandIn, EveryChangeNeedsItsRight) {
    auto repo = repositoryFor(kViewer);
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
    EXPECT_TRUE(LabCatalogMapper::isServerUuid(saved.id));
    EXPECT_EQ(saved.configuration.at("version_status"), "DRAFT");

    LabTestVersionDTO edited = saved;
    edited.nameEn = "Water absorption";
    edited.configuration = newDraft().configuration;
    const auto updated = runTask(repo.saveDraftDefinition(edited, demo::tenantId));
    EXPECT_EQ(updated.id, saved.id);
    EXPECT_EQ(updated.nameEn, "Water absorption");

    const auto published = runTask(repo.publishDraftDefinition(demo::tenantId, saved.id));
    EXPECT_TRUE(published.isActive);
    expectLabFailure<LabDomainRuleException>(failureOf(repo.publishDraftDefinition(demo::tenantId, saved.id)),
                                             "VERSION_NOT_DRAFT", "Only a draft");
    expectLabFailure<LabValidationException>(failureOf(repo.renameDefinition("CONC-ABSORPTION", " ", "", demo::tenantId)),
                                             "INVALID_NAME", "A name is required");
    EXPECT_EQ(runTask(repo.renameDefinition("CONC-ABSORPTION", " امتصاص ", " Absorption ", demo::tenantId)).at("name_en"),
              "Absorption");
    EXPECT_EQ(runTask(repo.deprecateDefinition("CONC-ABSORPTION", demo::tenantId)).at("is_active"), false);
    const auto check = runTask(repo.checkCanDeleteDefinition("CONC-ABSORPTION", std::nullopt, demo::tenantId));
    EXPECT_EQ(check.at("can_delete"), false);
    expectLabFailure<LabDomainRuleException>(failureOf(repo.deleteDefinition("CONC-ABSORPTION", std::nullopt, demo::tenantId)),
                                             "DEFINITION_DELETE_BLOCKED", "");

    // A definition that was never published can go.
    const auto other = runTask(repo.saveDraftDefinition(
        [] {
            LabTestVersionDTO d = newDraft();
            d.testDefinitionId = "CONC-TEMP";
            return d;
        }(),
        demo::tenantId));
    EXPECT_EQ(runTask(repo.checkCanDeleteDefinition("CONC-TEMP", std::nullopt, demo::tenantId)).at("can_delete"), true);
    runTask(repo.deleteDefinition("CONC-TEMP", std::nullopt, demo::tenantId));
    expectLabFailure<LabNotFoundException>(failureOf(repo.fetchVersion(demo::tenantId, other.id)), "NOT_FOUND", "");

    expectLabFailure<LabValidationException>(failureOf(repo.saveDraftDefinition(
                                                 [] {
                                                     LabTestVersionDTO d = newDraft();
                                                     d.testDefinitionId.clear();
                                                     return d;
                                                 }(),
                                                 demo::tenantId)),
                                             "INVALID_DRAFT", "code is required");
}

}  // namespace
}  // namespace nuvra::lab
