#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"
#include "modules/enterprise_admin/security/models/application_registry_models.h"
#include "platform/common/json.h"

namespace nuvra {

// The strict readers of the registry and catalogue records: a member of the
// wrong kind (a text where a number, flag, list or object belongs, a list
// entry that is not an object) throws RecordFormatError.
struct ApplicationRegistryDtoMapper {
    static ApplicationRegistryDTO fromJson(const Json& json);
    static ApplicationRegistrySummaryDTO summaryFromJson(const Json& json);
    static PlatformCatalogAppDTO platformCatalogFromJson(const Json& json);
    static PlatformApplicationFamilyDTO platformFamilyFromJson(const Json& json);
    static PlatformApplicationDefinitionDTO platformDefinitionFromJson(const Json& json);
    static StudioCatalogAppDTO studioCatalogFromJson(const Json& json);
    // An entry of an item's "screens"; `ownerCode` stands in for a missing "app_code".
    static ScreenRegistryDTO screenFromJson(const Json& json, const QString& ownerCode);
    static ApplicationWorkspaceCompositionDTO workspaceFromJson(const Json& json);
    // Only the JSON value true gives true; not an object gives an empty map.
    static OrderedMap<bool> capabilityMap(const Json& json, std::string_view key);
};

}  // namespace nuvra
