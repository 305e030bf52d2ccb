/*
 * Turns a list of view modes into the segments of the base control and turns tapped indexes back
 * into modes. selector_ is the single source: any change to it, or to the language, goes through
 * segmentParams() and setParams().
 */
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"

#include "platform/design_system/components/workbench/view_mode_presentation.h"
#include "platform/design_system/support/control_theme.h"

#include <QEvent>

namespace nuvra::design {

NuvraViewModeSelector::NuvraViewModeSelector(NuvraViewModeSelectorParams params, QWidget* parent)
    : NuvraSegmentedControl({}, parent), selector_(std::move(params)) {
    // The base is built empty first because segmentParams() reads selector_, which is initialised
    // only after the base class.
    setParams(segmentParams());
}

void NuvraViewModeSelector::setSelectorParams(NuvraViewModeSelectorParams params) {
    selector_ = std::move(params);
    setParams(segmentParams());
}

NuvraSegmentedControlParams NuvraViewModeSelector::segmentParams() const {
    NuvraSegmentedControlParams p;
    for (size_t i = 0; i < selector_.modes.size(); ++i) {
        const NuvraWorkbenchViewMode mode = selector_.modes[i];
        p.segments.push_back({.objectName = viewModeKey(mode), .icon = viewModeIconName(mode), .tooltip = viewModeLabel(mode)});
        // If the selected mode is not in the list, p.selected keeps its default.
        if (mode == selector_.selected) p.selected = int(i);
    }
    p.iconSize = 18;
    p.horizontalPadding = 10;
    p.verticalPadding = 6;
    p.height = int(controlThemeFor(this).density.controlHeight);
    // Reads selector_ at the time of the tap, so the index is checked against the present list.
    p.onTapped = [this](int index) {
        if (selector_.onChanged && index >= 0 && index < int(selector_.modes.size())) {
            selector_.onChanged(selector_.modes[size_t(index)]);
        }
    };
    return p;
}

void NuvraViewModeSelector::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) setParams(segmentParams());
    NuvraSegmentedControl::changeEvent(event);
}

}  // namespace nuvra::design
