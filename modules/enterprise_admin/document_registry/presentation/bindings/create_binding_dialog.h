/*
 * Declares a dialog that adds a scope choice and a loaded scheme list to the create form of its
 * base template. A caller constructs it and awaits result(), which starts the load;
 * schemesSettled() marks the end of that load. The accessors expose the dialog's own widgets and
 * current choices for reading.
 */
#pragma once

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_create_dialog.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace nuvra {

namespace design {
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace design

// The modal dialog that binds a document type to a scheme at a scope.
class CreateBindingDialog : public RegistryCreateDialog<DocumentNumberingBindingDTO> {
    Q_OBJECT
public:
    CreateBindingDialog(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                        std::shared_ptr<DocumentNumberingService> numbering, BindingScopeIds scopeIds, QWidget* parent = nullptr);

    // Opens the dialog, loads the schemes, and completes with the created
    // binding, or with nothing when it is closed without one. The dialog
    // deletes itself.
    QCoro::Task<std::optional<DocumentNumberingBindingDTO>> result();

    QCoro::Task<> loadSchemes();
    QCoro::Task<> handleSubmit() override;

    design::NuvraTextField* documentTypeField() const { return documentType_; }
    design::NuvraDropdown<ScopeType>* scopeBox() const { return scope_; }
    design::NuvraTextField* scopeIdField() const { return scopeId_; }
    design::NuvraDropdown<QString>* schemeBox() const { return scheme_; }
    QLabel* schemeRequired() const { return schemeRequired_; }
    ScopeType scopeType() const { return scopeType_; }
    // Empty until a load brings at least one scheme.
    const std::optional<QString>& selectedSchemeId() const { return selectedSchemeId_; }
    bool schemesLoading() const { return schemesLoading_; }

signals:
    void schemesSettled();

private:
    void chooseScope(ScopeType scope);
    void renderSchemes();

    std::shared_ptr<DocumentBindingService> bindings_;
    std::shared_ptr<DocumentNumberingService> numbering_;
    BindingScopeIds scopeIds_;
    // The constructor reads this for the scope box and the id prefill, so changing the default
    // changes both.
    ScopeType scopeType_ = ScopeType::facility;
    std::optional<QString> selectedSchemeId_;
    std::vector<DocumentNumberingSchemeDTO> schemes_;
    // True from construction, before any load has begun, so a save cannot go out without a settled
    // scheme list.
    bool schemesLoading_ = true;
    // These widgets are created under the dialog's body, so Qt's parent ownership deletes them;
    // the pointers must not be deleted here.
    design::NuvraTextField* documentType_;
    design::NuvraDropdown<ScopeType>* scope_;
    design::NuvraTextField* scopeId_;
    // A plain QWidget is enough, since only its visibility changes after construction.
    QWidget* schemeLoading_;
    design::NuvraDropdown<QString>* scheme_;
    QLabel* schemeRequired_;
};

}  // namespace nuvra
