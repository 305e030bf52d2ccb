/*
 * Compares the session's organization with a remembered id at each context change and reports real
 * moves only.
 */
#include "modules/enterprise_admin/management/presentation/organization_watch.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

OrganizationWatch::OrganizationWatch(QObject* owner, std::function<void()> onChange) : organizationId_(current()) {
    // The lambda holds `this`, so the watch must stay at one address while `owner` lives.
    QObject::connect(&PlatformIdentityRuntime::instance().currentContextNotifier, &NotifierSignal::changed, owner,
                     [this, onChange = std::move(onChange)] {
                         const QString now = current();
                         // An empty id leaves the old one remembered: o1, none, o1 reports
                         // nothing, while o1, none, o2 reports once.
                         if (now.isEmpty() || now == organizationId_) return;
                         organizationId_ = now;
                         onChange();
                     });
}

QString OrganizationWatch::current() { return EnterpriseAdminFacade::instance().identity().currentOrganizationId(); }

}  // namespace nuvra
