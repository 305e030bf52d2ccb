#include "modules/identity/lookups/identity_lookup_registrar.h"

#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "modules/identity/lookups/user_account_lookup_presentation_adapter.h"
#include "modules/identity/lookups/user_account_lookup_providers.h"

namespace nuvra {

using design::NuvraLookupFieldRequest;

QString IdentityLookupRegistrar::scopeIdFor(const NuvraLookupFieldRequest& request) {
    if (!request.facilityScoped) return {};
    const QString given = request.scopeId.value_or(QString()).trimmed();
    return given.isEmpty() ? currentExecutionFacilityId() : given;
}

QWidget* IdentityLookupRegistrar::buildUserAccountField(QWidget* parent, const NuvraLookupFieldRequest& request) {
    const QString scopeId = scopeIdFor(request);
    NuvraUserAccountAutocompleteSettings settings;
    if (!scopeId.isEmpty()) {
        settings.scope = design::NuvraLookupScope::facility;
        settings.filters = {{QStringLiteral("scope_uuid"), scopeId}};
        settings.provider = std::make_shared<AssignableUserAccountLookupProvider>(
            scopeId, AssignableUserAccountLookupProvider::Fetcher{},
            std::make_shared<UserAccountLookupProvider>(std::make_shared<PersonApiClient>(PlatformApiClient())));
    }
    settings.label = request.label;
    settings.hint = request.hint;
    settings.required = request.required;
    settings.onChanged = [onChanged = request.onChanged, onSelected = request.onSelected](
                             const std::optional<design::NuvraAutocompleteValue<UserAccountLookupItem>>& value) {
        const UserAccountLookupItem* item = design::selectedEntityOf<UserAccountLookupItem>(value);
        const std::optional<QString> id = item ? std::optional<QString>(item->uuid) : std::nullopt;
        if (onChanged) onChanged(id);
        if (onSelected) {
            onSelected(
                id, item ? std::optional<QString>(UserAccountLookupPresentationAdapter::shared()->title(*item)) : std::nullopt);
        }
    };
    auto* field = new NuvraUserAccountAutocomplete(std::move(settings), parent);
    // A change of scope builds a fresh field.
    field->setObjectName(QStringLiteral("user_account_lookup_") + scopeId);
    return field;
}

void IdentityLookupRegistrar::registerLookups() {
    design::NuvraLookupFieldRegistry::registerBuilder(QLatin1String(NuvraUserAccountAutocomplete::kLookupKey),
                                                      &IdentityLookupRegistrar::buildUserAccountField);
}

}  // namespace nuvra
