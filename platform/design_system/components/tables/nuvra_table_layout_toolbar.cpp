/*
 * Puts one button at the end of a row above a table; it opens the columns dialog, and its icon
 * tells whether the layout is customized. setController ties the toolbar to a controller, whose
 * changed signal then runs refresh to pick the icon. The dialog works on that same controller, so
 * a change made there comes back to the button through the signal.
 */
#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/tables/nuvra_table_columns_dialog.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>

namespace nuvra::design {

namespace {

QString columnsLabel() { return translatePlatform(QStringLiteral("table_columns_title")); }

}  // namespace

NuvraTableLayoutToolbar::NuvraTableLayoutToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("nuvra_table_layout_toolbar"));
    auto* row = new QHBoxLayout(this);
    row->addStretch(1);
    button_ = new NuvraButton({.label = columnsLabel(),
                               .onPressed = [this] { openColumnsDialog(); },
                               .variant = NuvraButtonVariant::text,
                               .icon = QStringLiteral("view_column_outlined")},
                              this);
    button_->setObjectName(QStringLiteral("nuvra_table_columns_button"));
    row->addWidget(button_);
    // A language switch restyles too, so the label is looked up again here.
    watchRestyle(this, [this, row] {
        const ControlTheme theme = controlThemeFor(this);
        row->setContentsMargins(int(theme.spacing.md), int(theme.spacing.xs), int(theme.spacing.md), int(theme.spacing.xs));
        button_->setParams(button_->params().copyWith({.label = columnsLabel()}));
    });
}

// Null is accepted: the icon falls back to the outlined one and a press does nothing. The old
// connection is cut first, so a former controller no longer triggers refresh.
void NuvraTableLayoutToolbar::setController(NuvraTableLayoutController* controller) {
    if (controller == controller_) return;
    disconnect(changed_);
    controller_ = controller;
    if (controller_)
        changed_ = connect(controller_, &NuvraTableLayoutController::changed, this, &NuvraTableLayoutToolbar::refresh);
    refresh();
}

void NuvraTableLayoutToolbar::refresh() {
    const bool customized = controller_ && controller_->isCustomized();
    // The icon is drawn 18 by the button's own metrics.
    button_->setParams(button_->params().copyWith(
        {.icon = customized ? QStringLiteral("view_column_rounded") : QStringLiteral("view_column_outlined")}));
}

void NuvraTableLayoutToolbar::openColumnsDialog() {
    // While dialog_ is set, another press opens no second dialog.
    if (!controller_ || dialog_) return;
    dialog_ = new NuvraTableColumnsDialog(controller_, this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Qt doesn't pass a layout direction on to child windows, so it is copied by hand.
    dialog_->setLayoutDirection(layoutDirection());
    const QRect host = window()->geometry();
    // The dialog sized itself in its constructor, so it can be centred before it is shown: a host
    // centre of (600, 400) and a 380 by 300 dialog give (410, 250).
    dialog_->move(host.center() - QPoint(dialog_->width() / 2, dialog_->height() / 2));
    dialog_->open();
}

}  // namespace nuvra::design
