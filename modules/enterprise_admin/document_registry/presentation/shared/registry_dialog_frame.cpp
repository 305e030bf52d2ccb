/*
 * Builds the fixed parts of a registry dialog: the scrolling body with its header, the error box,
 * and the Cancel and Save foot. A dialog takes the body first, adds its error box and fields to
 * the returned column, then adds the foot, whose trailing stretch belongs at the end. The widgets
 * hold no form state: RegistryCreateForm shows and hides the error box, and setRegistrySaveParams
 * gives Save its text and action.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_dialog_frame.h"

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_create_form.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace nuvra {

RegistryDialogBody buildRegistryDialogBody(QDialog* dialog, const QString& icon, const QString& title,
                                           const QString& closeObjectName) {
    // The theme comes from the parent where there is one, and from the dialog itself when it was
    // opened without a parent.
    const design::ControlTheme theme = design::controlThemeFor(dialog->parentWidget() ? dialog->parentWidget() : dialog);
    auto* outer = design::flushColumn(dialog);
    auto* scroll = design::makeFlatScrollArea(dialog);
    // The content follows the dialog's width; only the height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    RegistryDialogBody made;
    // The body starts without a parent; setWidget() below makes the scroll area its owner. Its
    // layout is installed before that call, because QScrollArea expects the layout to be in place
    // by then.
    made.body = new QWidget;
    made.column = design::paddedColumn(made.body, QMargins(24, 20, 24, 20), 14);
    scroll->setWidget(made.body);

    auto* titleLine = new QHBoxLayout;
    auto* iconView = new design::IconView(made.body);
    iconView->setIcon(icon, 22, theme.primary);
    titleLine->addWidget(iconView);
    auto* titleLabel = design::makePlainLabel(title, made.body);
    titleLabel->setObjectName(QStringLiteral("registry_dialog_title"));
    design::applyLabelStyle(titleLabel, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    titleLine->addWidget(titleLabel, 1);
    design::NuvraIconButtonParams closing;
    closing.icon = QStringLiteral("close");
    closing.tooltip = registryText("btn_cancel");
    // reject() emits QDialog::finished, on which RegistryCreateForm marks itself closed; a create
    // still in flight then changes nothing, and result() completes without a record.
    closing.onPressed = [dialog] { dialog->reject(); };
    auto* close = new design::NuvraIconButton(closing, made.body);
    close->setObjectName(closeObjectName);
    titleLine->addWidget(close);
    made.column->addLayout(titleLine);
    auto* divider = new QFrame(made.body);
    divider->setFrameShape(QFrame::HLine);
    made.column->addWidget(divider);
    return made;
}

QLabel* makeRegistryErrorBox(const QString& objectName, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* box = design::makePlainLabel({}, parent);
    box->setObjectName(objectName);
    box->setWordWrap(true);
    // The colours are read once, when the box is built. name() yields #rrggbb without alpha, so a
    // translucent container colour would be painted opaque.
    box->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 10px; font-size: 12px; }")
                           .arg(theme.error.name(), theme.errorContainer.value_or(theme.error.lighter(180)).name()));
    box->hide();
    return box;
}

// `namePrefix` keeps the object names of different dialogs apart: `scheme` gives `scheme_cancel`
// and `scheme_save`.
RegistryFormActions addRegistryFormActions(QDialog* dialog, QWidget* body, QVBoxLayout* column, const QString& namePrefix) {
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    RegistryFormActions made;
    made.cancel = new design::NuvraButton({.label = registryText("btn_cancel"),
                                           .onPressed = [dialog] { dialog->reject(); },
                                           .variant = design::NuvraButtonVariant::outlined},
                                          body);
    made.cancel->setObjectName(namePrefix + QStringLiteral("_cancel"));
    // Save has neither label nor action yet; the owner must call setRegistrySaveParams() before
    // the dialog is shown.
    made.save = new design::NuvraButton({}, body);
    made.save->setObjectName(namePrefix + QStringLiteral("_save"));
    actions->addWidget(made.cancel);
    actions->addWidget(made.save);
    column->addLayout(actions);
    // Takes up the spare height so that the fields stay together at the top; anything added to the
    // column later would land below it.
    column->addStretch(1);
    return made;
}

// Builds a fresh parameter set on each call, so the caller passes the action every time, also when
// only the submitting state changed.
void setRegistrySaveParams(design::NuvraButton* save, bool submitting, std::function<void()> onPressed) {
    design::NuvraButtonParams params;
    params.label = registryText("btn_save");
    params.isLoading = submitting;
    params.onPressed = std::move(onPressed);
    save->setParams(params);
}

}  // namespace nuvra
