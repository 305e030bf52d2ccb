/*
 * Turns the few settings of a facility field into the full settings of the generic autocomplete,
 * filling in a provider, a hint and fixed search limits where the caller has no say. The
 * constructor hands the result to the base class, which then runs the field.
 */
#include "modules/facilities/contracts/ui/lookup/nuvra_facility_autocomplete.h"

#include "modules/facilities/contracts/ui/lookup/facility_lookup_presentation_adapter.h"
#include "modules/facilities/contracts/ui/lookup/facility_lookup_provider.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<FacilityLookupItem> NuvraFacilityAutocomplete::fieldSettings(
    NuvraFacilityAutocompleteSettings settings) {
    design::NuvraEntityAutocompleteSettings<FacilityLookupItem> field;
    // A client of its own per field, so the current origin and session apply.
    field.provider = settings.provider ? std::move(settings.provider)
                                       : std::make_shared<FacilityLookupProvider>(FacilityApiClient(PlatformApiClient()));
    field.adapter = FacilityLookupPresentationAdapter::shared();
    field.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    // Without a callback the field's own one stays unset. Otherwise the wrapper keeps its own
    // copy, since the settings are gone once this method returns.
    if (auto onChanged = std::move(settings.onChanged)) {
        field.onChanged = [onChanged](const std::optional<design::NuvraAutocompleteValue<FacilityLookupItem>>& value) {
            // A null pointer means that the value holds no picked facility, which the caller sees
            // as none. A picked one is copied out of the value.
            const FacilityLookupItem* chosen = design::selectedEntityOf(value);
            onChanged(chosen ? std::optional(design::NuvraSelectedEntity<FacilityLookupItem>{*chosen}) : std::nullopt);
        };
    }
    field.label = std::move(settings.label);
    field.hint = settings.hint ? std::move(settings.hint) : std::optional(nuvra::tr(u"hintSearchFacility", {}, u"facilities"));
    field.required = settings.required;
    field.openOnFocus = false;
    field.minQueryLength = 2;
    field.debounce = std::chrono::milliseconds(300);
    field.idOf = [](const FacilityLookupItem& item) { return item.uuid; };
    field.clock = settings.clock;
    return field;
}

// The settings are built before the base object exists, which works because fieldSettings is
// static and touches no member.
NuvraFacilityAutocomplete::NuvraFacilityAutocomplete(NuvraFacilityAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<FacilityLookupItem>(fieldSettings(std::move(settings)), parent) {
    setObjectName(QStringLiteral("facility_autocomplete"));
}

}  // namespace nuvra
