/*
 * Builds and runs the dialog that moves an organization unit below another parent. The constructor
 * fills the target list and then hooks its changes to setMoving(), which decides from
 * targetChanged() whether Move has a handler. submit() repeats that test, marks the dialog busy
 * and passes the move call to the shared saveAndAccept helper, which reports the busy state back
 * through setMoving().
 */
#include "modules/facilities/org_nodes/facility_org_node_move_modal.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_nodes/org_node_dialog_parts.h"
#include "modules/facilities/org_nodes/org_node_types.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

using facilities::facTr;

FacilityOrgNodeMoveModal::FacilityOrgNodeMoveModal(FacilityOrgNodeRegistryUiService* service, FacilityOrgNodeDTO node,
                                                   QWidget* parent)
    : QDialog(parent), service_(service), node_(std::move(node)) {
    setObjectName(QStringLiteral("facility_node_move_dialog"));
    setModal(true);
    setMaximumWidth(kMaxWidth);
    auto* layout = new QVBoxLayout(this);
    org_node_dialog::addHeader(this, layout, QStringLiteral("drive_file_move"), facTr(QStringLiteral("move_node_title")),
                               node_.code + QStringLiteral(" - ") + node_.name);
    auto* instruction = new QLabel(facTr(QStringLiteral("select_target_parent_node")), this);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    target_ = new QComboBox(this);
    target_->setObjectName(QStringLiteral("move_target_parent_dropdown"));
    // The unit's own id goes along, so the candidates are worked out for this unit. Without a
    // service the candidate list is empty.
    org_node_dialog::fillParentChoice(
        target_, service_ ? parentCandidates(service_->treeNodes(), node_.id) : std::vector<FacilityOrgNodeDTO>{},
        node_.parentId);
    // A present parent that is no candidate (a team, or a unit outside the
    // tree) is shown as no choice rather than as the top level, so Move waits
    // for the user to pick the top level or another unit.
    if (node_.parentId && !node_.parentId->isEmpty() && target_->findData(*node_.parentId) < 0) {
        target_->setPlaceholderText(facTr(QStringLiteral("select_target_parent_node")));
        // Index -1 means no choice, which targetChanged() treats as unchanged.
        target_->setCurrentIndex(-1);
    }
    org_node_dialog::addLabelled(this, layout, facTr(QStringLiteral("target_parent_node")), target_);
    error_ = org_node_dialog::addErrorBox(this, layout);
    const org_node_dialog::DialogFooter footer =
        org_node_dialog::addFooter(this, layout, facTr(QStringLiteral("btn_move")), QStringLiteral("drive_file_move"),
                                   QStringLiteral("move_node_confirm_button"));
    cancel_ = footer.cancel;
    move_ = footer.action;
    // Connected only after the list is filled and its index set. An earlier connection would run
    // setMoving() on those changes, while cancel_ and move_ are still null.
    connect(target_, &QComboBox::currentIndexChanged, this, [this] { setMoving(moving_); });
    setMoving(false);
}

// Tells whether a move would alter anything; both the Move button and submit() rely on it.
bool FacilityOrgNodeMoveModal::targetChanged() const {
    if (target_->currentIndex() < 0) return false;
    // A missing parent and an empty one compare as equal. For a unit without a parent, a choice
    // that yields no parent gives false, while choosing unit "A" gives true.
    return org_node_dialog::chosenParent(target_).value_or(QString()) != node_.parentId.value_or(QString());
}

// Applies the busy state and works out again whether Move may be pressed. A change of target calls
// it with the present value of moving_, just for that second part.
void FacilityOrgNodeMoveModal::setMoving(bool moving) {
    moving_ = moving;
    target_->setEnabled(!moving);
    cancel_->setParams(cancel_->params().copyWith(
        {.onPressed = moving ? std::function<void()>() : std::function<void()>([this] { reject(); })}));
    const bool allowed = !moving && targetChanged();
    move_->setParams(move_->params().copyWith(
        {.onPressed = allowed ? std::function<void()>([this] { fireAndForget(submit(), QStringLiteral("org unit move")); })
                              : std::function<void()>(),
         .isLoading = moving}));
}

// Checks the conditions again because it is public and can be called without the button.
QCoro::Task<> FacilityOrgNodeMoveModal::submit() {
    if (moving_ || !service_ || !targetChanged()) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> service = service_;
    org_node_dialog::showError(error_, std::nullopt);
    // Sets moving_ before the first suspension, so a second call returns early, and locks the
    // target that the lambda below reads.
    setMoving(true);
    const auto move = [this, service]() { return service->moveNode(node_.id, org_node_dialog::chosenParent(target_)); };
    co_await org_node_dialog::saveAndAccept(this, error_, service, move, [this](bool busy) { setMoving(busy); });
}

}  // namespace nuvra
