/*
 * Builds the form for a new binding from a document type, a scope and a numbering scheme, then
 * sends it. The constructor lays out the fields while the scheme list still counts as loading;
 * result() starts the load and hands back the form's task. loadSchemes() fills the dropdown and
 * preselects the first scheme, and handleSubmit() reads the fields and sends them through
 * submitAndSettle(). selectedSchemeId_ and schemesLoading_ tie these steps together: they decide
 * what renderSchemes() shows and whether a save may go out.
 */
#include "modules/enterprise_admin/document_registry/presentation/bindings/create_binding_dialog.h"

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_dialog_frame.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace nuvra {

CreateBindingDialog::CreateBindingDialog(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                                         std::shared_ptr<DocumentNumberingService> numbering, BindingScopeIds scopeIds,
                                         QWidget* parent)
    : RegistryCreateDialog(std::move(tenantId), QStringLiteral("create binding"), parent),
      bindings_(std::move(bindings)),
      numbering_(std::move(numbering)),
      scopeIds_(std::move(scopeIds)) {
    setObjectName(QStringLiteral("create_binding_dialog"));
    setModal(true);
    setMaximumWidth(580);
    // The starting width equals the maximum, so the dialog can be narrowed but not widened; its
    // height stays free.
    resize(580, 560);
    const RegistryDialogBody frame = buildRegistryDialogBody(this, QStringLiteral("link"), registryText("btn_create_binding"),
                                                             QStringLiteral("create_binding_close"));
    QWidget* body = frame.body;
    QVBoxLayout* column = frame.column;
    error_ = makeRegistryErrorBox(QStringLiteral("create_binding_error"), body);
    column->addWidget(error_);

    documentType_ = new design::NuvraTextField({.label = registryText("lbl_document_type") + QStringLiteral(" *"),
                                                .hint = QStringLiteral("e.g. OFFICIAL_LETTER, LAB_REPORT, CERTIFICATE"),
                                                .initialValue = QStringLiteral("OFFICIAL_LETTER"),
                                                .validator = registryRequired},
                                               body);
    documentType_->setObjectName(QStringLiteral("binding_document_type"));
    column->addWidget(documentType_);

    scope_ = new design::NuvraDropdown<ScopeType>({}, &scopeChoiceText, body);
    scope_->setObjectName(QStringLiteral("binding_scope_type"));
    design::NuvraDropdown<ScopeType>::Params scope;
    scope.label = registryText("lbl_scope_level") + QStringLiteral(" *");
    scope.value = scopeType_;
    for (ScopeType choice : bindingScopeChoices()) scope.options.push_back({choice, scopeChoiceText(choice)});
    // The box shows the choice itself; its params are not set again from its own callback.
    scope.onChanged = [this](const ScopeType& chosen) { chooseScope(chosen); };
    scope_->setParams(scope);
    column->addWidget(scope_);

    // Uses the same prefill helper as chooseScope(), so the first scope and later choices fill the
    // field by one rule.
    scopeId_ = new design::NuvraTextField(
        {.label = registryText("lbl_scope_id"), .initialValue = scopeIdPrefill(scopeType_, scopeIds_)}, body);
    scopeId_->setObjectName(QStringLiteral("binding_scope_id"));
    column->addWidget(scopeId_);

    schemeLoading_ = new design::NuvraSpinner(24, body);
    schemeLoading_->setObjectName(QStringLiteral("binding_schemes_loading"));
    column->addWidget(schemeLoading_, 0, Qt::AlignHCenter);
    // An id alone maps only to itself here; the readable texts come with the options that
    // renderSchemes() sets.
    scheme_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& id) { return id; }, body);
    scheme_->setObjectName(QStringLiteral("binding_scheme_choice"));
    column->addWidget(scheme_);
    schemeRequired_ = design::makePlainLabel(QStringLiteral("Required"), body);
    schemeRequired_->setObjectName(QStringLiteral("binding_scheme_required"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    design::applyLabelStyle(schemeRequired_, design::themeFont(theme, theme.type.bodySmall), theme.error);
    schemeRequired_->hide();
    column->addWidget(schemeRequired_);

    save_ = addRegistryFormActions(this, body, column, QStringLiteral("create_binding")).save;
    // schemesLoading_ is still true, so this first call shows the spinner, hides the dropdown and
    // returns before setting any options.
    renderSchemes();
    renderButtons();
}

void CreateBindingDialog::chooseScope(ScopeType scope) {
    scopeType_ = scope;
    scopeId_->setVisible(scopeTakesId(scope));
    // Replaces whatever was typed, so an id entered for one scope is not carried over to the next.
    scopeId_->lineEdit()->setText(scopeIdPrefill(scope, scopeIds_));
}

void CreateBindingDialog::renderSchemes() {
    schemeLoading_->setVisible(schemesLoading_);
    scheme_->setVisible(!schemesLoading_);
    if (schemesLoading_) return;
    design::NuvraDropdown<QString>::Params params;
    params.label = registryText("lbl_bound_scheme") + QStringLiteral(" *");
    // Stays empty after a failed load or an empty list, so the dropdown then starts with nothing
    // chosen.
    params.value = selectedSchemeId_;
    for (const DocumentNumberingSchemeDTO& scheme : schemes_) {
        // A scheme named "Letters" with code "LTR" is listed as "Letters (LTR)", while the
        // option's value is its id.
        params.options.push_back({scheme.id, scheme.name + QStringLiteral(" (") + scheme.code + QLatin1Char(')')});
    }
    // Stores the choice for handleSubmit() and clears the notice at once, without waiting for
    // another save.
    params.onChanged = [this](const QString& id) {
        selectedSchemeId_ = id;
        schemeRequired_->hide();
    };
    scheme_->setParams(params);
}

QCoro::Task<std::optional<DocumentNumberingBindingDTO>> CreateBindingDialog::result() {
    // The load runs detached, so the form can be used while it is under way. Calling result()
    // again would start another load, which resets the choice to the first scheme.
    fireAndForget(loadSchemes(), QStringLiteral("binding schemes"));
    return form_.result();
}

QCoro::Task<> CreateBindingDialog::loadSchemes() {
    // The dialog can be deleted while the request is pending; this pointer then turns null,
    // whereas "this" would dangle.
    QPointer<CreateBindingDialog> self(this);
    std::optional<PaginationResponse<DocumentNumberingSchemeDTO>> answer;
    try {
        auto loading = numbering_->getSchemes(tenantId_, 50);
        answer = co_await std::move(loading);
    } catch (const std::exception&) {
        // A failed load leaves the choice empty; Save then says "Required".
    }
    // The null check has to come first because form_ is itself a member. Past this point members
    // may be touched again.
    if (!self || form_.isClosed()) co_return;
    if (answer) {
        schemes_ = std::move(answer->items);
        // The service's order decides the default: the first scheme returned is preselected, and
        // an empty list leaves the choice unset.
        if (!schemes_.empty()) selectedSchemeId_ = schemes_.front().id;
    }
    // Cleared after a failure too; otherwise the spinner would stay and handleSubmit() would
    // refuse every save.
    schemesLoading_ = false;
    renderSchemes();
    // Comes after rendering, so listeners find the dropdown up to date. It also follows a failed
    // load, but not a dialog closed in the meantime.
    emit schemesSettled();
}

QCoro::Task<> CreateBindingDialog::handleSubmit() {
    // Both checks run before the early return, so one save attempt can show both problems
    // together.
    const bool typeValid = documentType_->validate();
    const bool schemeChosen = !schemesLoading_ ? selectedSchemeId_.has_value() : false;
    // While the schemes load only the type is checked; nothing is sent.
    schemeRequired_->setVisible(!schemesLoading_ && !schemeChosen);
    if (!typeValid || !schemeChosen) co_return;
    // The type loses its outer spaces, so " LAB_REPORT " is sent as "LAB_REPORT". Reading the
    // optional scheme id is valid only because the return above has ruled out an empty one.
    const NewBindingFields fields{documentType_->text().trimmed(), *selectedSchemeId_, sentScopeId(scopeType_, scopeId_->text()),
                                  wireText(scopeType_)};
    // The fields are captured by value, so the request uses what was in the form at this moment,
    // even if it is edited while sending.
    auto sending = submitAndSettle([this, fields] { return bindings_->createBinding(fields, tenantId_); });
    co_await std::move(sending);
}

}  // namespace nuvra
