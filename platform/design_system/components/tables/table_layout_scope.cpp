/*
 * Ties one controller to the current table id, passes its changed signal on, and retires it
 * through drop before another takes its place.
 */
#include "platform/design_system/components/tables/table_layout_scope.h"

namespace nuvra::design {

NuvraTableLayoutScope::NuvraTableLayoutScope(QString tableId, QObject* parent, std::shared_ptr<NuvraTableLayoutStore> store)
    : QObject(parent), tableId_(std::move(tableId)), store_(std::move(store)) {
    create();
}

NuvraTableLayoutScope::~NuvraTableLayoutScope() { drop(); }

void NuvraTableLayoutScope::setTableId(const QString& tableId) {
    if (tableId == tableId_) return;
    drop();
    tableId_ = tableId;
    create();
    emit controllerReplaced();
}

void NuvraTableLayoutScope::create() {
    controller_ = new NuvraTableLayoutController(tableId_, store_);
    // Connected before the load starts, since a load may finish within the call and its signal
    // would be missed.
    connect(controller_, &NuvraTableLayoutController::changed, this, &NuvraTableLayoutScope::changed);
    controller_->load();
}

void NuvraTableLayoutScope::drop() {
    if (!controller_) return;
    controller_->dispose();
    // Deleted later: a load may still be waiting on it.
    controller_->deleteLater();
    controller_ = nullptr;
}

}  // namespace nuvra::design
