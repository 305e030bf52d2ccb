#include "modules/person/registry/enterprise_people_registrar.h"

#include "modules/person/registry/person_registry_screen.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/localization/localization_extension.h"
#include "platform/navigation/page_registry.h"

namespace nuvra {

namespace {
// Stands for the profile settings screen until it is built.
QWidget* profileSettingsPlaceholder() {
    design::NuvraEmptyStateParams params;
    params.icon = QStringLiteral("manage_accounts");
    params.title = nuvra::tr("person_profile_settings_pending");
    auto* page = new design::NuvraEmptyState(params);
    page->setObjectName(QStringLiteral("personProfileSettingsPlaceholder"));
    return page;
}
}  // namespace

void EnterprisePeopleRegistrar::registerPages() {
    PageRegistry& pages = PageRegistry::instance();
    pages.registerPage(QStringLiteral("enterprise.people.registry"),
                       [](QWidget*) -> QWidget* { return new PersonRegistryScreen(); });
    pages.registerPage(QStringLiteral("person.profile.settings"),
                       [](QWidget*) -> QWidget* { return profileSettingsPlaceholder(); });
}

}  // namespace nuvra
