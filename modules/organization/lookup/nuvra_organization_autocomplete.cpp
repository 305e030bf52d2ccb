#include "modules/organization/lookup/nuvra_organization_autocomplete.h"

#include "modules/organization/lookup/organization_lookup_presentation_adapter.h"
#include "modules/organization/lookup/organization_lookup_provider.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<OrganizationLookupItem> NuvraOrganizationAutocomplete::fieldSettings(
    NuvraOrganizationAutocompleteSettings settings) {
    design::NuvraEntityAutocompleteSettings<OrganizationLookupItem> field;
    field.provider = settings.provider ? std::move(settings.provider) : std::make_shared<OrganizationLookupProvider>();
    field.adapter = OrganizationLookupPresentationAdapter::shared();
    field.selectionPolicy = settings.selectionPolicy;
    field.filters = std::move(settings.filters);
    if (settings.onChanged) {
        field.onChanged = [onChanged = std::move(settings.onChanged)](
                              const std::optional<design::NuvraAutocompleteValue<OrganizationLookupItem>>& value) {
            const OrganizationLookupItem* chosen = design::selectedEntityOf(value);
            onChanged(chosen ? std::optional<OrganizationLookupItem>(*chosen) : std::nullopt);
        };
    }
    field.label = std::move(settings.label);
    field.hint = std::move(settings.hint);
    field.required = settings.required;
    field.openOnFocus = false;
    field.minQueryLength = 2;
    field.debounce = std::chrono::milliseconds(300);
    field.entityType = QStringLiteral("organization");
    field.idOf = [](const OrganizationLookupItem& item) { return item.uuid; };
    field.clock = settings.clock;
    return field;
}

NuvraOrganizationAutocomplete::NuvraOrganizationAutocomplete(NuvraOrganizationAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<OrganizationLookupItem>(fieldSettings(settings), parent) {
    setEnabled(settings.enabled);
}

}  // namespace nuvra
