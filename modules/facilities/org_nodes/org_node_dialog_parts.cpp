/*
 * Builds the parts that dialogs for units have in common and runs their save. The add functions
 * create widgets owned by the dialog or parent and append them to the given layout, so the order
 * of the calls is the order on screen. fillParentChoice() and chosenParent() are a pair: an empty
 * id in the box stands for the top level and is read back as none. saveAndAccept() ties the rest
 * together by awaiting the save, then either accepting the dialog or showing the failure in the
 * error box.
 */
#include "modules/facilities/org_nodes/org_node_dialog_parts.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_nodes/org_node_types.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace nuvra::org_node_dialog {

using facilities::facTr;

void addHeader(QDialog* dialog, QBoxLayout* layout, const QString& icon, const QString& title, const QString& subtitle) {
    const design::ControlTheme theme = design::controlThemeFor(dialog);
    auto* row = new QHBoxLayout;
    auto* glyph = new design::IconView(dialog);
    glyph->setIcon(icon, 28, theme.primary);
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* heading = new QLabel(title, dialog);
    heading->setObjectName(QStringLiteral("org_node_dialog_title"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() + 2);
    heading->setFont(headingFont);
    // Made as plain text, so markup characters in a subtitle appear as typed.
    auto* below = design::makePlainLabel(subtitle, dialog);
    below->setObjectName(QStringLiteral("org_node_dialog_subtitle"));
    texts->addWidget(heading);
    texts->addWidget(below);
    // The texts take the spare width, which pushes the close button to the far end.
    row->addLayout(texts, 1);
    // The handler may hold the bare pointer because the button is a child of the dialog and goes
    // with it.
    auto* close = new design::NuvraIconButton({.icon = QStringLiteral("close"),
                                               .tooltip = facTr(QStringLiteral("btn_cancel")),
                                               .onPressed = [dialog] { dialog->reject(); }},
                                              dialog);
    close->setObjectName(QStringLiteral("org_node_dialog_close"));
    row->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(row);
}

// Nothing is connected here; until the caller wires the two returned buttons, pressing them has no
// effect.
DialogFooter addFooter(QDialog* dialog, QBoxLayout* layout, const QString& actionLabel, const QString& actionIcon,
                       const QString& actionObjectName) {
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* cancel = new design::NuvraButton(
        {.label = facTr(QStringLiteral("btn_cancel")), .variant = design::NuvraButtonVariant::outlined}, dialog);
    design::NuvraButtonParams actionLook;
    actionLook.label = actionLabel;
    actionLook.icon = actionIcon;
    auto* action = new design::NuvraButton(actionLook, dialog);
    action->setObjectName(actionObjectName);
    footer->addWidget(cancel);
    footer->addWidget(action);
    layout->addLayout(footer);
    return {cancel, action};
}

QLabel* addErrorBox(QWidget* parent, QBoxLayout* layout) {
    auto* box = design::plainText(new QLabel(parent), design::TextWrap::words);
    box->setObjectName(QStringLiteral("org_node_dialog_error"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // The colours are written into the style sheet once, so a theme changed later does not reach a
    // box that already exists.
    box->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 8px; }")
                           .arg(theme.error.name(), theme.errorContainer.value_or(theme.surface).name()));
    box->hide();
    layout->addWidget(box);
    return box;
}

void showError(QLabel* box, const std::optional<QString>& text) {
    box->setText(text.value_or(QString()));
    // Visibility follows whether there is a text, not whether it has characters: an empty string
    // still shows the box.
    box->setVisible(text.has_value());
}

void addLabelled(QWidget* parent, QBoxLayout* layout, const QString& label, QWidget* field) {
    auto* caption = new QLabel(label, parent);
    // Lets a shortcut in the caption, marked by an ampersand, move the focus to the field.
    caption->setBuddy(field);
    layout->addWidget(caption);
    layout->addWidget(field);
}

void fillParentChoice(QComboBox* box, const std::vector<FacilityOrgNodeDTO>& candidates, const std::optional<QString>& chosen) {
    // Clearing and refilling would otherwise report changes of the selection. Listeners hear
    // nothing of the new choice either, so a caller that depends on it has to read chosenParent()
    // afterwards.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(facTr(QStringLiteral("top_level_facility_root")), QString());
    for (const FacilityOrgNodeDTO& node : candidates) box->addItem(parentChoiceText(node), node.id);
    // With candidates a and b the entries are 0 top level, 1 a and 2 b, so choosing b gives 2. An
    // id that is not in the box gives -1, which the next line raises to 0.
    const int index = chosen && !chosen->isEmpty() ? box->findData(*chosen) : 0;
    box->setCurrentIndex(std::max(0, index));
}

// A box with no entries also answers none, since its current data converts to an empty string.
std::optional<QString> chosenParent(const QComboBox* box) {
    const QString id = box->currentData().toString();
    if (id.isEmpty()) return std::nullopt;
    return id;
}

// The service, save and setBusy are taken by value: the coroutine goes on after its caller has
// returned, when references could be dangling.
QCoro::Task<> saveAndAccept(QDialog* dialog, QLabel* errorBox, QPointer<FacilityOrgNodeRegistryUiService> service,
                            std::function<QCoro::Task<bool>()> save, std::function<void(bool)> setBusy) {
    // The dialog can be closed and deleted while the save is pending, and this pointer then turns
    // null.
    QPointer<QDialog> self(dialog);
    std::optional<QString> failure;
    bool saved = false;
    // Covers the call to save() as well as the wait, so an error thrown in either ends up in the
    // error box.
    try {
        auto saving = save();
        saved = co_await std::move(saving);
        // If the service is gone too, there is no message to fetch and the error box stays hidden.
        if (!saved && service) failure = service->errorMessage();
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // Has to come before accept(), setBusy() and the error box, as each of them may reach into a
    // deleted dialog.
    if (!self) co_return;
    if (saved) {
        dialog->accept();
        // Leaves without setBusy(false), so an accepted dialog does not become usable again while
        // it closes.
        co_return;
    }
    setBusy(false);
    showError(errorBox, failure);
}

}  // namespace nuvra::org_node_dialog
