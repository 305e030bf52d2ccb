/*
 * Empties a layout item by item; `dispose` settles what happens to each widget, and recursion
 * applies the same choice to nested layouts when asked.
 */
#include "platform/design_system/support/clear_layout.h"

#include <QLayout>
#include <QWidget>

namespace nuvra::design {

namespace {

// Cases that return skip the `deleteLater` at the end; those that break share it.
void dispose(QWidget* widget, TakenWidgets widgets) {
    switch (widgets) {
    case TakenWidgets::deleted: delete widget; return;
    case TakenWidgets::kept: return;
    case TakenWidgets::deletedLater: break;
    case TakenWidgets::hiddenThenDeletedLater: widget->hide(); break;
    case TakenWidgets::unparentedThenDeletedLater: widget->setParent(nullptr); break;
    case TakenWidgets::hiddenUnparentedThenDeletedLater:
        widget->hide();
        widget->setParent(nullptr);
        break;
    }
    widget->deleteLater();
}

}  // namespace

void clearLayout(QLayout* layout, TakenWidgets widgets, NestedLayouts nested) {
    if (layout == nullptr) return;
    // Items move up as each is taken, so index 0 reaches them all. The taken item now belongs to
    // this loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) dispose(widget, widgets);
        // Must precede the delete: a nested layout is its own item and dies with it.
        if (QLayout* inner = item->layout(); inner && nested == NestedLayouts::emptied) clearLayout(inner, widgets, nested);
        delete item;
    }
}

}  // namespace nuvra::design
