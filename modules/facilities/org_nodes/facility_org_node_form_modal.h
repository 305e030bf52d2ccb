/*
 * Declares a modal dialog whose mode is fixed at construction by an optional node: with one it
 * edits, without one it creates. The save runs as a coroutine, and the getters give access to the
 * fields, messages and save button that it works with.
 */
#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nuvra {

class FacilityOrgNodeRegistryUiService;

// Creates a unit of the facility or edits one (name and description only).
// Accepted after a save that went through; a refused save keeps it open
// with every value in place.
class FacilityOrgNodeFormModal : public QDialog {
    Q_OBJECT
public:
    // Upper limit for the dialog's width in pixels; the layout may make it narrower.
    static constexpr int kMaxWidth = 520;

    // The node and the default parent are alternatives: when a node is given, its own parent is
    // used and defaultParentId is ignored.
    FacilityOrgNodeFormModal(FacilityOrgNodeRegistryUiService* service, QString facilityId,
                             std::optional<FacilityOrgNodeDTO> node, std::optional<QString> defaultParentId,
                             QWidget* parent = nullptr);

    bool isEditing() const { return node_.has_value(); }
    bool isSubmitting() const { return submitting_; }
    // Can be called directly as well as by the save button; it returns at once if a save is
    // running or validation fails.
    QCoro::Task<> submit();

    QLineEdit* codeField() const { return code_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* typeChoice() const { return type_; }
    // Null while editing, since the parent field is built only for a new unit.
    QComboBox* parentChoice() const { return parentChoice_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    design::NuvraButton* saveButton() const { return save_; }
    QLabel* errorBox() const { return error_; }
    QLabel* codeMessage() const { return codeMessage_; }
    QLabel* nameMessage() const { return nameMessage_; }

private:
    void build();
    bool validate();
    void setSubmitting(bool submitting);

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    QString facilityId_;
    // Its presence is the mode switch that isEditing() reports.
    std::optional<FacilityOrgNodeDTO> node_;
    std::optional<QString> parentId_;
    bool submitting_ = false;

    QLineEdit* code_ = nullptr;
    QLabel* codeMessage_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* nameMessage_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* parentChoice_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLabel* error_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    design::NuvraButton* save_ = nullptr;
};

}  // namespace nuvra
