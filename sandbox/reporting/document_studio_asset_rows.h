#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

namespace document_studio_assets {

inline constexpr char kCollection[] = "reporting_document_studio_assets";

// Templates live at the caller's tenant and organization.
ResourceScope scopeOf(const Caller& caller);
// Private templates are their owner's alone.
bool visibleTo(const Json& document, const Caller& caller);
// Visible to the caller, who holds the report view right where the template
// lives (its facility, else its organization), whatever facility the request names.
bool readableBy(SandboxServer& server, const ResourceRow& row, const Caller& caller);
// SHA-256 (hex) of the definition written with sorted keys and no spaces.
QString definitionHash(const Json& definition);
// The wire form: no owner, with id, revision and the hash of the stored definition.
Json assetJson(const ResourceRow& row);

}  // namespace document_studio_assets
}  // namespace nuvra::sandbox
