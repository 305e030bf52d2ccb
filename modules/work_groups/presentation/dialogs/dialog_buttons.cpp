/*
 * Builds the closing button row of a dialog. Cancel is complete on return, while the primary
 * button starts with empty settings that the caller fills in later.
 */
#include "modules/work_groups/presentation/dialogs/dialog_buttons.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"

#include <QHBoxLayout>

namespace nuvra::work_groups_ui {

design::NuvraButton* addCancelAndPrimary(QBoxLayout* layout, QWidget* parent, std::function<void()> onCancel,
                                         design::NuvraButtonVariant cancelVariant, const QString& cancelName,
                                         const QString& primaryName) {
    auto* buttons = new QHBoxLayout;
    // The stretch takes the spare width and pushes both buttons to the end of the row.
    buttons->addStretch(1);
    auto* cancel = new design::NuvraButton({platformTr("btn_cancel"), std::move(onCancel), cancelVariant}, parent);
    cancel->setObjectName(cancelName);
    buttons->addWidget(cancel);
    auto* primary = new design::NuvraButton({}, parent);
    primary->setObjectName(primaryName);
    buttons->addWidget(primary);
    // The row was made without a parent; adding it hands it to the given layout.
    layout->addLayout(buttons);
    return primary;
}

}  // namespace nuvra::work_groups_ui
