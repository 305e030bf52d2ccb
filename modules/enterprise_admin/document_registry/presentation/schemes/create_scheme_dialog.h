#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_create_dialog.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLabel;

namespace nuvra {

namespace design {
class NuvraButton;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace design

class PatternBuilderWidget;

// The modal dialog that creates a numbering scheme with its first version.
class CreateSchemeDialog : public RegistryCreateDialog<DocumentNumberingSchemeDTO> {
    Q_OBJECT
public:
    CreateSchemeDialog(QString tenantId, std::shared_ptr<DocumentNumberingService> service, QWidget* parent = nullptr);

    // Opens the dialog and completes with the created scheme, or with
    // nothing when it is closed without one. The dialog deletes itself.
    QCoro::Task<std::optional<DocumentNumberingSchemeDTO>> result() { return form_.result(); }

    QCoro::Task<> handleSubmit() override;

    design::NuvraTextField* codeField() const { return code_; }
    design::NuvraTextField* nameField() const { return name_; }
    design::NuvraTextField* prefixField() const { return prefix_; }
    design::NuvraTextField* patternField() const { return pattern_; }
    design::NuvraTextField* descriptionField() const { return description_; }
    design::NuvraDropdown<ResetPolicy>* resetPolicyBox() const { return policy_; }
    PatternBuilderWidget* patternBuilder() const { return builder_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

private:
    void setPolicy(ResetPolicy policy);

    std::shared_ptr<DocumentNumberingService> service_;
    ResetPolicy resetPolicy_ = ResetPolicy::yearly;
    design::NuvraTextField* code_;
    design::NuvraTextField* name_;
    design::NuvraDropdown<ResetPolicy>* policy_;
    design::NuvraTextField* prefix_;
    design::NuvraTextField* pattern_;
    PatternBuilderWidget* builder_;
    design::NuvraTextField* description_;
    design::NuvraButton* cancel_;
};

}  // namespace nuvra
