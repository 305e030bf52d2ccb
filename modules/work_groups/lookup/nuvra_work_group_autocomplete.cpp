/*
 * Turns the caller's work-group settings into the generic entity field's settings and builds the
 * field from them. The constructor moves its settings through the static conversion before the
 * base class exists.
 */
#include "modules/work_groups/lookup/nuvra_work_group_autocomplete.h"

#include "modules/work_groups/lookup/work_group_lookup_presentation_adapter.h"
#include "modules/work_groups/lookup/work_group_lookup_provider.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<WorkGroupLookupItem> NuvraWorkGroupAutocomplete::fieldSettings(
    NuvraWorkGroupAutocompleteSettings settings) {
    // This call reads the settings whole, so it must stay ahead of the moves below, which empty
    // the ids and callbacks.
    auto field = design::registryLookupFieldSettings<WorkGroupLookupItem, WorkGroupLookupProvider>(
        settings, WorkGroupLookupPresentationAdapter::shared(), {.openOnFocus = true, .minQueryLength = 0});
    field.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    field.scope = settings.scope;
    field.initialId = std::move(settings.initialWorkGroupId);
    field.initialValue = std::move(settings.initialSelection);
    field.onChanged = std::move(settings.onChanged);
    // Without a key, the entity type and id function stay as the registry call left them.
    if (settings.recentLookupKey) {
        field.entityType = *settings.recentLookupKey;
        field.idOf = [](const WorkGroupLookupItem& item) { return item.uuid; };
    }
    return field;
}

NuvraWorkGroupAutocomplete::NuvraWorkGroupAutocomplete(NuvraWorkGroupAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<WorkGroupLookupItem>(fieldSettings(std::move(settings)), parent) {}

}  // namespace nuvra
