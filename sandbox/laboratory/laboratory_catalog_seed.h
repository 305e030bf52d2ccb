#pragma once

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_forward.h"

#include <string>
#include <string_view>

namespace nuvra::sandbox::laboratory {

inline constexpr char kCatalogDefinitions[] = "laboratory_catalog_definitions";

// The demo catalog of the Central Laboratory, once: five published tests in
// facility and organization scope, one draft and one deprecated definition.
void seedCatalogDemo(SandboxServer& server);

// A demo definition of the Central Laboratory's organization with its one
// version; `d` names its code, names, category, scope and whether it is active.
template <typename DemoRow>
Json demoDefinitionDocument(const DemoRow& d, std::string uuid, Json version) {
    const bool facilityScope = std::string_view(d.scope) == "FACILITY";
    return Json{{"uuid", std::move(uuid)},
                {"code", d.code},
                {"name_ar", d.nameAr},
                {"name_en", d.nameEn},
                {"category", d.category},
                {"scope", d.scope},
                {"facility_id", facilityScope ? Json(toStdString(demo::laboratoryFacilityId)) : Json(nullptr)},
                {"organization_id", toStdString(demo::organizationId)},
                {"is_active", d.active},
                {"versions", Json::array({std::move(version)})}};
}

// Stores the demo definition unless one of its id is there already.
void insertDemoDefinitionOnce(SandboxServer& server, Json document);

}  // namespace nuvra::sandbox::laboratory
