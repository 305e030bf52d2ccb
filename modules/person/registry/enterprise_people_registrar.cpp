/*
 * Registers two page factories with the shared PageRegistry under fixed string keys; a screen is
 * built when its factory is called, not at registration.
 */
#include "modules/person/registry/enterprise_people_registrar.h"

#include "modules/person/profile/user_profile_settings_screen.h"
#include "modules/person/registry/person_registry_screen.h"
#include "platform/navigation/page_registry.h"

namespace nuvra {

void EnterprisePeopleRegistrar::registerPages() {
    PageRegistry& pages = PageRegistry::instance();
    // The factory ignores the widget it is given and returns a screen without a parent.
    pages.registerPage(QStringLiteral("enterprise.people.registry"),
                       [](QWidget*) -> QWidget* { return new PersonRegistryScreen(); });
    pages.registerPage(QStringLiteral("person.profile.settings"),
                       [](QWidget*) -> QWidget* { return new UserProfileSettingsScreen(); });
}

}  // namespace nuvra
