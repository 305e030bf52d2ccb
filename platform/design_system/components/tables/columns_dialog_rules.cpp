/*
 * Derives the enabled state of the columns dialog's check boxes and buttons from the layout
 * controller, which is read and not changed.
 */
#include "platform/design_system/components/tables/columns_dialog_rules.h"

#include "platform/design_system/components/tables/table_layout_controller.h"

namespace nuvra::design {

bool columnToggleEnabled(const NuvraTableLayoutController& controller, const QString& id) {
    // An id that matches no column keeps this default and counts as hideable.
    bool hideable = true;
    for (const auto& column : controller.columns()) {
        if (column.id == id) hideable = column.hideable;
    }
    return hideable && (controller.isHidden(id) || controller.visibleIds().size() > 1);
}

bool columnsResetEnabled(const NuvraTableLayoutController& controller) { return controller.isCustomized(); }

bool columnsShowAllEnabled(const NuvraTableLayoutController& controller) { return !controller.state().hidden.isEmpty(); }

}  // namespace nuvra::design
