#pragma once

// Shared by the reporting and document tests of the stand-in.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::reporting::testsupport {

// A row of the demo laboratory, in `tenant` (the demo one by default); an
// empty `id` gets a fresh one.
inline void putLaboratoryRow(SandboxServer& server, const char* collection, Json document, const QString& tenant = demo::tenantId,
                             const QString& id = QString()) {
    ResourceRow row;
    row.id = id;
    row.collection = QLatin1String(collection);
    row.tenant = tenant;
    row.organization = demo::organizationId;
    row.facility = demo::laboratoryFacilityId;
    row.document = std::move(document);
    server.resources().insert(row);
}

// The teacher works at the laboratory too, in a role that may neither view
// reports nor read results.
inline void addLaboratoryTeacher(SandboxServer& server) {
    server.users().addMembership(Membership{.userId = security::testsupport::users::teacher,
                                            .tenantId = demo::tenantId,
                                            .organizationId = demo::organizationId,
                                            .facilityId = demo::laboratoryFacilityId,
                                            .roleCode = QStringLiteral("TEACHER")});
}

}  // namespace nuvra::sandbox::reporting::testsupport
