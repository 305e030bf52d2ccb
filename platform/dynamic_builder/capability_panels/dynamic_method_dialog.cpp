/*
 * Builds a form whose text fields are each tied to one string of a MethodDraft by a member
 * pointer, so every edit lands in the draft at once and the widgets are not read back. Applying
 * merges the draft with the method the dialog started from, passes the result to the caller's
 * callback and then closes. Cancelling leaves the caller's data alone, because only the draft has
 * changed.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_method_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

// The draft is built from config_, not from the parameter, which has already been moved from.
// config_ must therefore stay declared before draft_.
DynamicMethodDialog::DynamicMethodDialog(Config config, QWidget* parent)
    : QDialog(parent), config_(std::move(config)), draft_(MethodDraft::from(config_.method)) {
    // 680 by 620 is both the starting size and the upper limit, so the window can shrink but not
    // grow.
    setMaximumSize(680, 620);
    resize(680, 620);
    const QString title = views::text(config_.isNew ? "dialogAddMethod" : "dialogEditMethod");
    auto* column = panel_parts::editorDialogColumn(this, title);
    panel_parts::addIconTitleRow(this, column, QStringLiteral("science"), title);

    auto* formHost = new QWidget(this);
    QVBoxLayout* form = views::scrollingColumn(formHost, 12);
    QWidget* body = form->parentWidget();
    form->addLayout(panel_parts::pairRow(addField("methodCodeLabel", "e.g. ASTM_C39, ISO_15189", &MethodDraft::code, body),
                                         addField("methodVersionLabel", "e.g. 2024.1", &MethodDraft::version, body)));
    form->addWidget(addField("methodStandardLabel", "e.g. ASTM, ISO, EN, AASHTO, INTERNAL", &MethodDraft::standard, body));
    form->addLayout(panel_parts::pairRow(addField("nameArLabel", "اسم الطريقة بالعربية", &MethodDraft::nameAr, body),
                                         addField("nameEnLabel", "Method Name in English", &MethodDraft::nameEn, body)));
    form->addWidget(
        addField("descriptionLabel", "Method procedure and specifications description", &MethodDraft::description, body, 2));
    form->addLayout(panel_parts::pairRow(
        addField("unitOverrideLabel", "Optional explicit unit override", &MethodDraft::unitOverride, body),
        addField("unitOverrideReasonLabel", "Justification for unit override", &MethodDraft::unitOverrideJustification, body)));
    form->addStretch(1);
    column->addWidget(formHost, 1);

    const panel_parts::CancelApplyButtons buttons =
        panel_parts::addCancelApplyRow(column, this, config_.readOnly, [this] { applyAndClose(); });
    cancel_ = buttons.cancel;
    // Stays null in a read-only dialog, so callers must check it before use.
    apply_ = buttons.apply;
}

DynamicMethodDialog* DynamicMethodDialog::showOver(QWidget* context, Config config) {
    auto* dialog = new DynamicMethodDialog(std::move(config), context);
    fireAndForget(design::openDialog(dialog), QStringLiteral("method dialog"));
    return dialog;
}

// The handler captures the member pointer by value and this, so it writes to the live draft. The
// label key is also the key in fields_, so it must be unique in the form: a second field with the
// same key would replace the first in the map.
design::NuvraTextField* DynamicMethodDialog::addField(const char* labelKey, const char* hint, QString MethodDraft::*member,
                                                      QWidget* parent, int lines) {
    auto* field = panel_parts::textField(
        views::text(labelKey), QString::fromUtf8(hint), draft_.*member,
        [this, member](const QString& text) { draft_.*member = text; }, parent, lines);
    setTextFieldReadOnly(field, config_.readOnly);
    fields_.insert(QString::fromLatin1(labelKey), field);
    return field;
}

void DynamicMethodDialog::applyAndClose() {
    // Needed even without an Apply button, since this method is public and can be called directly.
    if (config_.readOnly) return;
    // The starting method goes in as the base, so values the form does not show, such as the
    // Kurdish and Turkish names or the end date, survive an edit.
    const MethodDefinitionDTO method = draft_.toMethod(config_.method, panel_parts::clockOrSystem(config_.clock).now());
    // The callback runs before the dialog closes, and an unset one is skipped because calling an
    // empty std::function throws.
    if (config_.onApply) config_.onApply(method);
    accept();
}

}  // namespace nuvra::dynamic_builder
