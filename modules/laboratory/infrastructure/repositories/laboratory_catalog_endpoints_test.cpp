/*
 * Checks the catalog endpoint builders without a server, by comparing the descriptors they return.
 * The first test pins path and method for each row of a table, and the second feeds awkward ids to
 * builders that put an id in the path. Both work on complete paths, so a change to the shared base
 * path or to the joining of segments shows up here too.
 */
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::lab {
namespace {

TEST(LaboratoryCatalogEndpointsTest, PathsAndMethods) {
    namespace E = LaboratoryEndpoints;
    // Version rows use this id and definition rows use a short code; both are expected in the path
    // unchanged.
    const QString id = QStringLiteral("3f2b8c1e-4d5a-4b6c-9d7e-0a1b2c3d4e5f");
    const EndpointCase rows[] = {
        {E::listCatalogDefinitions(), "/api/v1/laboratory/catalog/definitions/", HttpMethod::get},
        {E::saveCatalogDraft(), "/api/v1/laboratory/catalog/definitions/draft/", HttpMethod::post},
        {E::importCatalogTemplate(), "/api/v1/laboratory/catalog/import-template/", HttpMethod::post},
        {E::getCatalogVersion(id), "/api/v1/laboratory/catalog/versions/3f2b8c1e-4d5a-4b6c-9d7e-0a1b2c3d4e5f/", HttpMethod::get},
        {E::publishCatalogVersion(id), "/api/v1/laboratory/catalog/versions/3f2b8c1e-4d5a-4b6c-9d7e-0a1b2c3d4e5f/publish/",
         HttpMethod::post},
        {E::reactivateCatalogDefinition("CUBE"), "/api/v1/laboratory/catalog/definitions/CUBE/reactivate/", HttpMethod::post},
        {E::deprecateCatalogDefinition("CUBE"), "/api/v1/laboratory/catalog/definitions/CUBE/deprecate/", HttpMethod::post},
        {E::renameCatalogDefinition("CUBE"), "/api/v1/laboratory/catalog/definitions/CUBE/rename/", HttpMethod::post},
        {E::checkCanDeleteCatalogDefinition("CUBE"), "/api/v1/laboratory/catalog/definitions/CUBE/can-delete/", HttpMethod::get},
        {E::deleteCatalogDefinition("CUBE"), "/api/v1/laboratory/catalog/definitions/CUBE/", HttpMethod::delete_},
    };
    expectEndpointCases(rows);
}

TEST(LaboratoryCatalogEndpointsTest, RefusedIdsThrowBeforeAnythingIsSent) {
    // Two builders work on versions and two on definitions, with and without an action after the
    // id.
    const std::vector<std::function<EndpointDescriptor(const QString&)>> builders{
        LaboratoryEndpoints::getCatalogVersion, LaboratoryEndpoints::publishCatalogVersion,
        LaboratoryEndpoints::deprecateCatalogDefinition, LaboratoryEndpoints::deleteCatalogDefinition};
    for (const auto& build : builders) {
        // The throw comes from building the descriptor, so no client is needed to see it.
        EXPECT_THROW(build(QStringLiteral("..")), InvalidPathSegment);
        EXPECT_THROW(build(QString()), InvalidPathSegment);
        // The slash must arrive encoded, or "a/b" would become two path segments. The slash after
        // it is the separator that follows the id.
        EXPECT_TRUE(build(QStringLiteral("a/b")).path.contains(QLatin1String("a%2Fb/")));
    }
}

}  // namespace
}  // namespace nuvra::lab
