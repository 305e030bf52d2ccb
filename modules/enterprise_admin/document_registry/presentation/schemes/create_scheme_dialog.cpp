/*
 * Builds the form for a new numbering scheme and sends it when submitted. The pattern builder
 * works directly on the pattern field's line edit and follows the prefix field, so the preview
 * needs no code in the submit path. The chosen reset policy is kept in resetPolicy_, which the
 * dropdown's callback updates, while the texts are read from their fields at submit time. Sending
 * and settling the outcome go through the base's submitAndSettle().
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/create_scheme_dialog.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/pattern_builder_widget.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_dialog_frame.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

namespace nuvra {

namespace {

// The parent owns the field. The object name is what a lookup by findChild needs.
design::NuvraTextField* field(const QString& objectName, design::NuvraTextFieldParams params, QWidget* parent) {
    auto* made = new design::NuvraTextField(std::move(params), parent);
    made->setObjectName(objectName);
    return made;
}

}  // namespace

// The tenant id is moved into the base, so later code has to read tenantId_; the parameter holds
// nothing useful in the body.
CreateSchemeDialog::CreateSchemeDialog(QString tenantId, std::shared_ptr<DocumentNumberingService> service, QWidget* parent)
    : RegistryCreateDialog(std::move(tenantId), QStringLiteral("create scheme"), parent), service_(std::move(service)) {
    setObjectName(QStringLiteral("create_scheme_dialog"));
    setModal(true);
    setMaximumWidth(640);
    resize(640, 720);
    const RegistryDialogBody frame = buildRegistryDialogBody(
        this, QStringLiteral("format_list_numbered"), registryText("btn_create_scheme"), QStringLiteral("create_scheme_close"));
    QWidget* body = frame.body;
    QVBoxLayout* column = frame.column;
    error_ = makeRegistryErrorBox(QStringLiteral("create_scheme_error"), body);
    column->addWidget(error_);

    auto* names = new QHBoxLayout;
    code_ = field(QStringLiteral("scheme_code"),
                  {.label = registryText("lbl_scheme_code") + QStringLiteral(" *"),
                   .hint = QStringLiteral("e.g. SCH-OUT-LTR"),
                   .validator = registryRequired},
                  body);
    name_ = field(QStringLiteral("scheme_name"),
                  {.label = registryText("lbl_scheme_name") + QStringLiteral(" *"), .validator = registryRequired}, body);
    names->addWidget(code_, 1);
    names->addWidget(name_, 1);
    column->addLayout(names);

    auto* policyLine = new QHBoxLayout;
    policy_ = new design::NuvraDropdown<ResetPolicy>(
        {}, [](const ResetPolicy& policy) { return resetPolicyLabel(policy); }, body);
    policy_->setObjectName(QStringLiteral("scheme_reset_policy"));
    // The dropdown was made with empty params and has no options until this call.
    setPolicy(ResetPolicy::yearly);
    prefix_ = field(
        QStringLiteral("scheme_prefix"),
        {.label = QStringLiteral("Prefix"), .hint = QStringLiteral("e.g. OUT"), .initialValue = QStringLiteral("OUT")}, body);
    policyLine->addWidget(policy_, 1);
    policyLine->addWidget(prefix_, 1);
    column->addLayout(policyLine);

    // Starts with the default pattern, so of the three required fields just the code and the name
    // must be typed in.
    pattern_ = field(QStringLiteral("scheme_pattern"),
                     {.label = registryText("lbl_pattern") + QStringLiteral(" *"),
                      .initialValue = kDefaultNumberPattern,
                      .validator = registryRequired},
                     body);
    column->addWidget(pattern_);
    // Gets the same OUT that the prefix field starts with, because textChanged does not fire for a
    // text that was there before the connection. With two different values the first preview would
    // not match the form.
    builder_ = new PatternBuilderWidget(pattern_->lineEdit(), QStringLiteral("OUT"), QString(), 5, body);
    column->addWidget(builder_);
    // Every change of the prefix shows in the preview at once.
    connect(prefix_->lineEdit(), &QLineEdit::textChanged, builder_, &PatternBuilderWidget::setPrefix);

    description_ = field(QStringLiteral("scheme_description"), {.label = registryText("lbl_description"), .maxLines = 2}, body);
    column->addWidget(description_);

    const RegistryFormActions actions = addRegistryFormActions(this, body, column, QStringLiteral("create_scheme"));
    cancel_ = actions.cancel;
    save_ = actions.save;
    // Comes last, when both button members are set; cancel_ has no initializer and must not be
    // read earlier.
    renderButtons();
}

// Sets the member and the box together, so the value sent and the value shown start out equal.
void CreateSchemeDialog::setPolicy(ResetPolicy policy) {
    resetPolicy_ = policy;
    design::NuvraDropdown<ResetPolicy>::Params params;
    params.label = registryText("lbl_reset_policy");
    params.value = policy;
    // The order fixes the positions for code that chooses by index: yearly is 0, monthly 1, never
    // 2.
    params.options = {{ResetPolicy::yearly, registryText("reset_yearly")},
                      {ResetPolicy::monthly, registryText("reset_monthly")},
                      {ResetPolicy::never, registryText("reset_never")}};
    // The box already shows the choice; setting its params from inside its own callback would free that callback.
    params.onChanged = [this](const ResetPolicy& chosen) { resetPolicy_ = chosen; };
    policy_->setParams(params);
}

QCoro::Task<> CreateSchemeDialog::handleSubmit() {
    // Every required field shows its own message.
    const bool codeValid = code_->validate();
    const bool nameValid = name_->validate();
    const bool patternValid = pattern_->validate();
    if (!codeValid || !nameValid || !patternValid) co_return;
    // The values go in by position and most are plain strings, so two swapped lines would still
    // compile and send, say, the name as the description. Texts are trimmed: "  CIR  " goes out as
    // "CIR". The form has no input for the last value, so it stays empty.
    const NewSchemeFields fields{code_->text().trimmed(),
                                 description_->text().trimmed(),
                                 name_->text().trimmed(),
                                 pattern_->text().trimmed(),
                                 prefix_->text().trimmed(),
                                 resetPolicy_,
                                 QString()};
    // The callable holds its own copy of the fields, so the request carries the texts that were
    // validated, whatever is typed afterwards.
    auto sending = submitAndSettle([this, fields] { return service_->createScheme(fields, tenantId_); });
    // The dialog can be closed and deleted while the request is out, so code added after this
    // await must not touch members without a guard.
    co_await std::move(sending);
}

}  // namespace nuvra
