/*
 * Changes the selection and signals real changes only; the early return in setSelected() also
 * keeps a key from being listed twice.
 */
#include "platform/registry/selection_controller.h"

namespace nuvra {

void SelectionController::setSelected(const QString& key, bool on) {
    if (on == isSelected(key)) return;
    if (on) {
        keys_.append(key);
    } else {
        keys_.removeOne(key);
    }
    emit changed();
}

void SelectionController::clear() {
    if (keys_.isEmpty()) return;
    keys_.clear();
    emit changed();
}

}  // namespace nuvra
