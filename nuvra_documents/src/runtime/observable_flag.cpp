/*
 * Stores a changed value before signalling it, and ignores an equal one.
 */
#include "nuvra_documents/src/runtime/observable_flag.h"

namespace nuvra::documents {

void ObservableFlag::set(bool value) {
    if (value_ == value) return;
    value_ = value;
    emit changed(value);
}

}  // namespace nuvra::documents
