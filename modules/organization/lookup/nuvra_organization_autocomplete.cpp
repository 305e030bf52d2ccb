/*
 * Configures the generic entity autocomplete for organizations. fieldSettings starts from the
 * shared registry lookup settings, adds the organization's provider, texts and thresholds, then
 * sets what is specific to this field; the constructor passes the result to the base widget.
 */
#include "modules/organization/lookup/nuvra_organization_autocomplete.h"

#include "modules/organization/lookup/organization_lookup_presentation_adapter.h"
#include "modules/organization/lookup/organization_lookup_provider.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<OrganizationLookupItem> NuvraOrganizationAutocomplete::fieldSettings(
    NuvraOrganizationAutocompleteSettings settings) {
    // Must run before onChanged is moved out below, while the settings are still whole.
    auto field = design::registryLookupFieldSettings<OrganizationLookupItem, OrganizationLookupProvider>(
        settings, OrganizationLookupPresentationAdapter::shared(), {.openOnFocus = false, .minQueryLength = 2});
    field.selectionPolicy = settings.selectionPolicy;
    if (settings.onChanged) {
        field.onChanged = [onChanged = std::move(settings.onChanged)](
                              const std::optional<design::NuvraAutocompleteValue<OrganizationLookupItem>>& value) {
            // No selected entity gives a null pointer, which reaches the callback as an empty
            // optional; otherwise the callback gets its own copy of the item.
            const OrganizationLookupItem* chosen = design::selectedEntityOf(value);
            onChanged(chosen ? std::optional<OrganizationLookupItem>(*chosen) : std::nullopt);
        };
    }
    field.entityType = QStringLiteral("organization");
    field.idOf = [](const OrganizationLookupItem& item) { return item.uuid; };
    return field;
}

NuvraOrganizationAutocomplete::NuvraOrganizationAutocomplete(NuvraOrganizationAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<OrganizationLookupItem>(fieldSettings(settings), parent) {
    // fieldSettings worked on a copy, so the parameter is still intact here.
    setEnabled(settings.enabled);
}

}  // namespace nuvra
