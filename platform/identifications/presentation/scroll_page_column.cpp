/*
 * Nests the widgets of a scrolling dialog: a column on the dialog holds the scroll area, the
 * scroll area takes the page, and callers add their content to the column returned.
 */
#include "platform/identifications/presentation/scroll_page_column.h"

#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::identifications {

QVBoxLayout* scrollPageColumn(QWidget* dialog, QWidget* page, int spacing) {
    auto* outer = design::flushColumn(dialog);
    auto* scroll = design::makeFlatScrollArea();
    outer->addWidget(scroll);
    scroll->setWidget(page);
    auto* column = design::paddedColumn(page, QMargins(24, 20, 24, 20), spacing);
    return column;
}

}  // namespace nuvra::identifications
