#pragma once

#include <QLayout>
#include <QWidget>

namespace nuvra::lab {

// Deletes every item of `layout` with its widget; the layout stays.
inline void labClearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace nuvra::lab
