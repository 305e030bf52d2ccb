/*
 * Declares the card that offers the test versions and sums up the chosen one. Its state comes in
 * through render as one struct, and a choice goes out through the callback given to the
 * constructor.
 */
#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace nuvra::lab::report_builder {

struct DynamicReportTestSelectorInputs {
    // A list that differs from the last one by value makes a new field.
    std::vector<LabTestVersionDTO> tests;
    std::optional<LabTestVersionDTO> selectedTest;
    // May be empty beside a selected test, which hides only the placeholder count.
    std::optional<LabReportFieldCatalogDTO> fieldCatalog;
};

// The report builder's choice of a test version and its summary.
class DynamicReportTestSelectorCard : public QWidget {
public:
    using Picker = design::NuvraEntityAutocomplete<LabTestVersionDTO>;

    explicit DynamicReportTestSelectorCard(std::function<void(std::optional<LabTestVersionDTO>)> onSelected,
                                           QWidget* parent = nullptr);

    void render(const DynamicReportTestSelectorInputs& inputs);
    // Null before the first render and replaced when the list changes, so ask again after a render
    // instead of keeping the pointer.
    Picker* picker() const { return picker_; }

    // "name_ar (name_en or code)".
    static QString summaryTitle(const LabTestVersionDTO& test);

private:
    void rebuildPicker(const DynamicReportTestSelectorInputs& inputs);

    // Receives nullopt when the field is cleared.
    std::function<void(std::optional<LabTestVersionDTO>)> onSelected_;
    QVBoxLayout* pickerSlot_;
    Picker* picker_ = nullptr;
    std::vector<LabTestVersionDTO> pickerTests_;
    QWidget* summary_;
    QLabel* summaryTitle_;
    QLabel* summaryLine_;
    design::NuvraChip* countChip_;
};

}  // namespace nuvra::lab::report_builder
