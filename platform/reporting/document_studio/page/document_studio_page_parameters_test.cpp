/*
 * Checks the rules that decide when the studio page rebuilds its runtime, loads a template or has
 * a usable scope. The tests start from the parameters of base() and change a copy, so a differing
 * result comes from that change.
 */
#include "platform/reporting/document_studio/page/document_studio_page_parameters.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::reporting {
namespace {

// A usable scope with edit permission and template "r1". The permission starts as true because the
// struct's default is false, and the permission row must flip it.
DocumentStudioPageParameters base() {
    DocumentStudioPageParameters parameters;
    parameters.tenantId = QStringLiteral("tenant-1");
    parameters.facilityId = QStringLiteral("fac-7");
    parameters.canEditTemplates = true;
    parameters.reportUuid = QStringLiteral("r1");
    return parameters;
}

// One row: `change` edits a fresh copy of base(), and `rebuilds` is the expected answer for base()
// against that copy.
struct ScopeCase {
    const char* name;
    std::function<void(DocumentStudioPageParameters&)> change;
    bool rebuilds;
};

TEST(StudioRuntimeScope, OnlyPermissionTenantFacilityAndTemplateRebuild) {
    const std::vector<ScopeCase> cases{
        {"nothing", [](auto&) {}, false},
        {"application code", [](auto& p) { p.applicationCode = QStringLiteral("laboratory.other"); }, false},
        {"permission", [](auto& p) { p.canEditTemplates = false; }, true},
        {"tenant", [](auto& p) { p.tenantId = QStringLiteral("tenant-2"); }, true},
        {"facility", [](auto& p) { p.facilityId = QStringLiteral("fac-9"); }, true},
        {"template", [](auto& p) { p.reportUuid = QStringLiteral("r2"); }, true},
        {"template gone", [](auto& p) { p.reportUuid.reset(); }, true},
    };
    for (const ScopeCase& row : cases) {
        SCOPED_TRACE(row.name);
        DocumentStudioPageParameters after = base();
        row.change(after);
        EXPECT_EQ(studioRuntimeScopeChanged(base(), after), row.rebuilds);
    }
}

TEST(StudioRuntimeScope, AnEmptyTemplateIdIsANewDocumentAsNoneIs) {
    DocumentStudioPageParameters none = base();
    none.reportUuid.reset();
    DocumentStudioPageParameters empty = base();
    empty.reportUuid = QString();
    // The defaulted operator== would tell these two apart, an optional without a value against one
    // holding an empty string. The scope check sees none on both sides.
    EXPECT_FALSE(studioRuntimeScopeChanged(none, empty));
    EXPECT_EQ(empty.templateToLoad(), std::nullopt);
    EXPECT_EQ(base().templateToLoad(), QStringLiteral("r1"));
}

TEST(StudioRuntimeScope, AScopeNeedsBothTenantAndFacility) {
    EXPECT_TRUE(base().hasUsableScope());
    // Tenant and facility are emptied one at a time, so a check that looked at just one of them
    // would fail here.
    DocumentStudioPageParameters noTenant = base();
    noTenant.tenantId.clear();
    EXPECT_FALSE(noTenant.hasUsableScope());
    DocumentStudioPageParameters noFacility = base();
    noFacility.facilityId.clear();
    EXPECT_FALSE(noFacility.hasUsableScope());
}

}  // namespace
}  // namespace nuvra::reporting
