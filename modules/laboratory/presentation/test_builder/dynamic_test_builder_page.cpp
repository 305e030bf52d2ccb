/*
 * Wraps the shared definition builder in a laboratory page. The constructor first points the draft
 * storage at the current tenant and user, then registers the panels, and only then creates the
 * builder, which takes over the definition, callbacks and flags moved out of the inputs. After
 * that the page holds no editing state of its own, just a pointer to the builder.
 */
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"

#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_seeder.h"
#include "platform/common/clock.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_registration.h"
#include "platform/dynamic_builder/fields_panel/fields_panel_registration.h"
#include "platform/dynamic_builder/formula_panel/formula_panel_registration.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QVBoxLayout>

namespace nuvra::lab {

using namespace dynamic_builder;

DynamicTestBuilderPage::DynamicTestBuilderPage(DynamicTestBuilderInputs inputs, QWidget* parent) : QWidget(parent) {
    // Local drafts belong to the signed-in person in the current tenant.
    const auto& identity = PlatformIdentityRuntime::instance();
    // With nobody signed in the user part is an empty text, so the owner is still a complete pair.
    DynamicDraftStorageService::instance().switchOwner({identity.tenantId(), identity.activeUserId().value_or(QString())});
    // The panels are registered process-wide, so they keep the system clock:
    // a page's own clock may die before the next page is built.
    registerCapabilityPanels();
    registerFieldsPanel();
    registerFormulaPanel();

    DynamicDefinitionBuilderParams params;
    // Only an absent definition brings in the example; one that is present but has no fields is
    // used as it is.
    params.definition =
        inputs.definition ? std::move(*inputs.definition) : DynamicTestBuilderSeeder::createDefaultLaboratoryTestDefinition();
    params.plugins = builderCapabilityPlugins();
    params.onSaveDraft = std::move(inputs.onSaveDraft);
    params.savedDraftId = std::move(inputs.savedDraftId);
    params.onPublish = std::move(inputs.onPublish);
    params.onRename = std::move(inputs.onRename);
    params.onDeprecate = std::move(inputs.onDeprecate);
    params.onReactivate = std::move(inputs.onReactivate);
    params.onBack = std::move(inputs.onBack);
    params.canSaveDraft = inputs.canEdit;
    params.canPublish = inputs.canPublish;
    params.clock = inputs.clock;
    // The page is the Qt parent, so it deletes the builder and `builder_` stays valid as long as
    // the page does.
    builder_ = new DynamicDefinitionBuilderPage(std::move(params), this);
    auto* column = design::flushColumn(this);
    column->addWidget(builder_);
}

}  // namespace nuvra::lab
