/*
 * Takes the design system's flat scroll area and forbids its horizontal bar, even for content
 * wider than the view.
 */
#include "platform/tasks/contracts/task_form_scroll.h"
#include "platform/design_system/support/flat_scroll_area.h"

namespace nuvra {

QScrollArea* taskFormScroll(QWidget* parent) {
    auto* scroll = design::makeFlatScrollArea(parent);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

}  // namespace nuvra
