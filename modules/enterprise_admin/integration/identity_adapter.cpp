/*
 * Answers questions about the session by reading the runtime's current context anew on each call,
 * so two calls in a row can differ if the context changes between them. Without a context the text
 * getters give an empty string, the organization list is empty and isAuthenticated is false.
 * Switching organization and logging out go straight to the runtime, and its task is handed back
 * for the caller to await.
 */
#include "modules/enterprise_admin/integration/identity_adapter.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/record_name.h"

namespace nuvra {

const std::optional<RuntimeContext>& IdentityAdapter::currentContext() const { return runtime_.currentContext(); }

QString IdentityAdapter::currentOrganizationId() const {
    const auto& context = currentContext();
    return context ? context->execution.organizationId : QString();
}

QString IdentityAdapter::currentFacilityId() const {
    const auto& context = currentContext();
    return context ? context->execution.facilityId : QString();
}

std::vector<OrgContextEntry> IdentityAdapter::availableOrganizations() const {
    const auto& context = currentContext();
    return context ? context->availableOrganizations : std::vector<OrgContextEntry>{};
}

// Finds the current organization's entry by id and picks its name through nameInLanguage. An id
// that is not in the list gives an empty string, just as having no current organization does.
QString IdentityAdapter::activeOrganizationName() const {
    const QString current = currentOrganizationId();
    // Without this return an entry with an empty id would match a session that has no
    // organization.
    if (current.isEmpty()) return {};
    for (const OrgContextEntry& entry : availableOrganizations()) {
        if (entry.id == current) return nameInLanguage(entry.name, entry.nameAr);
    }
    return {};
}

QString IdentityAdapter::activeRoleId() const {
    const auto& context = currentContext();
    return context ? context->authorization.activeRoleId : QString();
}

QString IdentityAdapter::displayName() const {
    const auto& context = currentContext();
    if (!context) return {};
    // The context record keeps no "absent" apart from empty, so an empty
    // display name falls back as an absent one would.
    return context->identity.displayName.isEmpty() ? context->identity.username : context->identity.displayName;
}

std::optional<QString> IdentityAdapter::contextError() const { return runtime_.contextError(); }

// Having a context is not enough: the status must equal "ACTIVE" exactly, case included, so
// "active" gives false.
bool IdentityAdapter::isAuthenticated() const {
    const auto& context = currentContext();
    return context && context->session.status == QLatin1String("ACTIVE");
}

bool IdentityAdapter::isContextLoading() const { return runtime_.isContextLoading(); }

UiAccessResolver IdentityAdapter::accessResolver() const { return UiAccessResolver::fromRuntimeContext(currentContext()); }

QCoro::Task<RuntimeContext> IdentityAdapter::switchOrganization(QString organizationId) {
    return runtime_.switchContext(std::nullopt, std::move(organizationId));
}

QCoro::Task<> IdentityAdapter::logout() { return runtime_.logout(); }

}  // namespace nuvra
