/*
 * Puts one page, the dynamic forms studio, behind four page ids in the administration frame's
 * navigation, so that links using either the metadata or the forms name, with or without the
 * enterprise prefix, open the same view.
 */
#include "modules/enterprise_admin/registration/dynamic_forms_studio_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "platform/metadata/studio/presentation/dynamic_forms_studio_page.h"

namespace nuvra {

void DynamicFormsStudioRegistrar::registerPages() {
    NavigationAdapter& navigation = EnterpriseAdminFacade::instance().navigation();
    for (const char* pageId : {"enterprise.studios.metadata", "studios.metadata", "enterprise.studios.forms", "studios.forms"}) {
        // Each opening builds a new page, owned by the parent it is given.
        navigation.registerPage(QString::fromLatin1(pageId),
                                [](QWidget* parent) -> QWidget* { return new metadata::studio::DynamicFormsStudioPage(parent); });
    }
}

}  // namespace nuvra
