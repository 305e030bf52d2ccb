/*
 * Builds the pieces that the binding dialogs share, from header rows and input fields to muted and
 * error texts, and asks for confirmation before a binding is removed. Widgets are made without a
 * parent and get one when they are placed in a dialog's layout, so a caller has to place whatever
 * is handed back to it unplaced. Button states are not tracked here: the dialog passes its busy
 * flag and handlers in again whenever they change.
 */
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>

namespace nuvra::reporting {

design::NuvraButton* makeDialogCloseButton(QDialog* dialog, const QString& tooltip, const QString& objectName) {
    // The handler keeps the bare dialog pointer, so the button must not outlive that dialog.
    // Placing it in the dialog's own layout ensures this.
    auto* close = new design::NuvraButton({.onPressed = [dialog] { dialog->reject(); },
                                           .variant = design::NuvraButtonVariant::text,
                                           .icon = QStringLiteral("close"),
                                           .tooltip = tooltip,
                                           .isIconOnly = true});
    close->setObjectName(objectName);
    return close;
}

namespace {

// Both makeDialogHeader() overloads come through here. The callback runs between adding the icon
// and adding the close button, which fixes the order of the row while the caller chooses how the
// title goes in.
QHBoxLayout* dialogHeader(QDialog* dialog, const QString& icon, const std::function<void(QHBoxLayout*)>& addTitles,
                          const QString& closeTip, const QString& closeName) {
    auto* header = new QHBoxLayout;
    auto* iconView = new design::IconView;
    iconView->setIcon(icon, 22, design::controlThemeFor(dialog).primary);
    auto* close = makeDialogCloseButton(dialog, closeTip, closeName);
    header->addWidget(iconView);
    addTitles(header);
    header->addWidget(close);
    return header;
}

}  // namespace

QHBoxLayout* makeDialogHeader(QDialog* dialog, const QString& icon, QWidget* title, const QString& closeTip,
                              const QString& closeName) {
    // The stretch of 1 gives the title the spare width, as the icon and the close button have
    // none, and so pushes the close button to the far edge.
    return dialogHeader(
        dialog, icon, [title](QHBoxLayout* header) { header->addWidget(title, 1); }, closeTip, closeName);
}

QHBoxLayout* makeDialogHeader(QDialog* dialog, const QString& icon, QLayout* titles, const QString& closeTip,
                              const QString& closeName) {
    // addLayout() makes the header the parent of `titles`, so that layout must not already belong
    // to another layout or widget.
    return dialogHeader(
        dialog, icon, [titles](QHBoxLayout* header) { header->addLayout(titles, 1); }, closeTip, closeName);
}

design::NuvraDropdown<QString>* addQueryDropdown(QBoxLayout* rows, const QString& objectName) {
    auto* dropdown = new design::NuvraDropdown<QString>({}, [](const QString& ref) { return ref; });
    dropdown->setObjectName(objectName);
    rows->addWidget(dropdown);
    return dropdown;
}

QLineEdit* addLabelledField(QBoxLayout* rows, const QString& label, const QString& text, const QString& objectName) {
    rows->addWidget(design::makePlainLabel(label));
    auto* field = new QLineEdit(text);
    // The name goes on the edit and not on its label, so a lookup by name finds the control that
    // holds the text.
    field->setObjectName(objectName);
    rows->addWidget(field);
    return field;
}

QFrame* makeDialogDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// The texts and the id are taken by value because a coroutine copies its parameters into its
// frame; references could dangle while the question is open. `context` is a bare pointer, but it
// is used only before the wait.
QCoro::Task<bool> confirmBindingRemoval(QWidget* context, PlatformDocumentStudioLocalizations texts, QString bindingId) {
    design::NuvraConfirmationOptions options;
    options.isDanger = true;
    auto asked = design::NuvraConfirmationDialog::show(
        context, texts.text(QStringLiteral("confirm_delete_title")),
        texts.text(QStringLiteral("confirm_delete_binding"), {{QStringLiteral("name"), bindingId}}),
        texts.text(QStringLiteral("btn_delete")), texts.text(QStringLiteral("btn_cancel")), options);
    const std::optional<bool> answer = co_await std::move(asked);
    // An answer without a value becomes false, so the caller sees true only after an explicit yes.
    co_return answer.value_or(false);
}

QLabel* makeMutedText(const QString& text) {
    QLabel* label = design::makePlainLabel(text);
    label->setWordWrap(true);
    // Works on a copy of the label's font, since scaling changes the font in place;
    // applyLabelStyle() then hands the copy back to the label.
    QFont font = label->font();
    design::scaleFontSize(font, 0.9);
    design::applyLabelStyle(label, font, design::controlThemeFor(nullptr).textSecondary);
    return label;
}

QLabel* makeErrorText() {
    QLabel* label = design::makePlainLabel(QString());
    label->setWordWrap(true);
    design::applyLabelStyle(label, label->font(), design::controlThemeFor(nullptr).error);
    // Hidden explicitly, as Qt would otherwise show the empty label together with its parent. The
    // dialog has to show it when it sets a text.
    label->hide();
    return label;
}

QScrollArea* makePlainScroll(QWidget* content) {
    auto* scroll = design::makeFlatScrollArea();
    // setWidget() hands ownership of the content to the scroll area. With null the area stays
    // empty and can be filled later.
    if (content) scroll->setWidget(content);
    return scroll;
}

void setDialogActions(design::NuvraButton* cancel, design::NuvraButton* confirm, bool busy, std::function<void()> onCancel,
                      std::function<void()> onConfirm) {
    // Reads the current parameters, changes only the state and writes them back, so the label,
    // icon and variant of each button survive.
    design::NuvraButtonParams cancelParams = cancel->params();
    // While busy the handler passed in is dropped, not kept. The dialog must call this again with
    // its handlers and busy false, or both buttons stay dead.
    cancelParams.onPressed = busy ? std::function<void()>() : std::move(onCancel);
    cancel->setParams(std::move(cancelParams));
    design::NuvraButtonParams confirmParams = confirm->params();
    confirmParams.isLoading = busy;
    confirmParams.onPressed = busy ? std::function<void()>() : std::move(onConfirm);
    confirm->setParams(std::move(confirmParams));
}

QString savedQueryName(const StatisticalSavedQuerySource& source, const QString& language) {
    // A name of only spaces counts as missing. For "ar" with a blank Arabic name the English one
    // is returned, trimmed; if that is blank too, the loop ends and the code is used. With "en" as
    // the language the same name is merely tried twice.
    for (const QString& code : {language, QStringLiteral("en")}) {
        const QString name = source.name.value(code).trimmed();
        if (!name.isEmpty()) return name;
    }
    return source.code;
}

}  // namespace nuvra::reporting
