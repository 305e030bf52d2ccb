/*
 * Marks a widget subtree by its mere presence as an ancestor; the mark is found by walking the
 * parent links on each query, with nothing cached.
 */
#include "platform/design_system/components/buttons/nuvra_fixed_control_height.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::design {

NuvraFixedControlHeight::NuvraFixedControlHeight(QWidget* child, QWidget* parent) : QWidget(parent) {
    auto* layout = design::flushColumn(this);
    if (child) layout->addWidget(child);
}

bool NuvraFixedControlHeight::isActive(const QWidget* widget) {
    // Starts at the parent, so a marker is not below itself.
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (qobject_cast<const NuvraFixedControlHeight*>(w)) return true;
    }
    return false;
}

}  // namespace nuvra::design
