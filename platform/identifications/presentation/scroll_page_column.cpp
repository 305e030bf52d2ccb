#include "platform/identifications/presentation/scroll_page_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::identifications {

QVBoxLayout* scrollPageColumn(QWidget* dialog, QWidget* page, int spacing) {
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    scroll->setWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(spacing);
    return column;
}

}  // namespace nuvra::identifications
