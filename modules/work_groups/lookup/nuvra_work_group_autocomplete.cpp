#include "modules/work_groups/lookup/nuvra_work_group_autocomplete.h"

#include "modules/work_groups/lookup/work_group_lookup_presentation_adapter.h"
#include "modules/work_groups/lookup/work_group_lookup_provider.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<WorkGroupLookupItem> NuvraWorkGroupAutocomplete::fieldSettings(
    NuvraWorkGroupAutocompleteSettings settings) {
    design::NuvraEntityAutocompleteSettings<WorkGroupLookupItem> field;
    field.provider = settings.provider ? std::move(settings.provider) : std::make_shared<WorkGroupLookupProvider>();
    field.adapter = WorkGroupLookupPresentationAdapter::shared();
    field.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    field.scope = settings.scope;
    field.filters = std::move(settings.filters);
    field.initialId = std::move(settings.initialWorkGroupId);
    field.initialValue = std::move(settings.initialSelection);
    field.onChanged = std::move(settings.onChanged);
    field.label = std::move(settings.label);
    field.hint = std::move(settings.hint);
    field.required = settings.required;
    field.openOnFocus = true;
    field.minQueryLength = 0;
    field.debounce = std::chrono::milliseconds(300);
    if (settings.recentLookupKey) {
        field.entityType = *settings.recentLookupKey;
        field.idOf = [](const WorkGroupLookupItem& item) { return item.uuid; };
    }
    field.clock = settings.clock;
    return field;
}

NuvraWorkGroupAutocomplete::NuvraWorkGroupAutocomplete(NuvraWorkGroupAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<WorkGroupLookupItem>(fieldSettings(std::move(settings)), parent) {}

}  // namespace nuvra
