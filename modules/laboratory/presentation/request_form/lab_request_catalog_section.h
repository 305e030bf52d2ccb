/*
 * Declares the test selection widget of the request form. The form's values live in the
 * controller, and render() brings the child widgets in line with them. The accessors lend child
 * widgets to callers; a pointer from picker() must not be kept across render(), which can replace
 * the picker.
 */
#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/presentation/request_form/lab_priority_choice.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace nuvra::design {
template <typename T>
class NuvraEntityAutocomplete;
class NuvraButton;
class NuvraSpinner;
}  // namespace nuvra::design

namespace nuvra::lab {

class LabFormTextField;
class LabRequestFormController;
class LabRequestSelectedItemsTable;

// The catalog's state, the test picker with the fields of the next line,
// and the chosen tests.
class LabRequestCatalogSection final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestCatalogSection(LabRequestFormController& controller, QWidget* parent = nullptr);

    void render();
    design::NuvraEntityAutocomplete<LabTestVersionDTO>* picker() const { return picker_; }
    QWidget* itemFields() const { return itemFields_; }
    design::NuvraButton* addButton() const { return add_; }
    LabFormTextField* countField() const { return count_; }
    QWidget* errorPanel() const { return error_; }
    LabRequestSelectedItemsTable* selectedItems() const { return table_; }

private:
    void rebuildPicker();

    LabRequestFormController& controller_;
    design::NuvraSpinner* loading_;
    QWidget* error_;
    QLabel* errorText_;
    QWidget* pickerSlot_;
    // Null until the constructor's first render(), and the one child pointer that changes after
    // construction.
    design::NuvraEntityAutocomplete<LabTestVersionDTO>* picker_ = nullptr;
    // Ids of the catalog the current picker was built from, in order; a difference from the
    // state's catalog causes a rebuild.
    QStringList pickerCatalog_;
    QWidget* itemFields_;
    LabPriorityDropdown* priority_;
    LabFormTextField* count_;
    LabFormTextField* notes_;
    design::NuvraButton* add_;
    QLabel* empty_;
    LabRequestSelectedItemsTable* table_;
};

}  // namespace nuvra::lab
