#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"

namespace nuvra::sandbox::enterprise {

// The 28-key profile of an organization record.
Json profileOf(const QString& organizationId, const Json& organization);

// The record after a PATCH body: the profile body's names map back to the
// record's own, "settings" merges into the stored settings; 400 for a
// member of the wrong kind.
Json patchedOrganization(const Json& organization, const Json& body);

// The organization record as every organization route answers it: the
// stored members, then the record's own names ("organization_code",
// "legal_name", "organization_type", "organization_category", "is_active",
// "settings" as an object and the row's times), all texts as JSON texts.
Json organizationRecord(const ResourceRow& row);

}  // namespace nuvra::sandbox::enterprise
