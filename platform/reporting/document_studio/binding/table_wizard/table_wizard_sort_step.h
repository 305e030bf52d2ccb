/*
 * Declares a step widget that works on a draft reached through its context; render() copies the
 * draft's state into the controls and is to be called again after the draft changes.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_context.h"

#include <QWidget>

class QLineEdit;

namespace nuvra::reporting {

// Step 3: the sort rule and the row limit.
class TableWizardSortStep final : public QWidget {
    Q_OBJECT
public:
    explicit TableWizardSortStep(TableWizardStepContext context, QWidget* parent = nullptr);
    void render();

private:
    // Handlers reach the draft through this copy of the context.
    TableWizardStepContext context_;
    design::NuvraSwitch* enableSort_;
    // Holds both sort dropdowns.
    QWidget* sortRow_;
    design::NuvraDropdown<QString>* sortField_;
    design::NuvraDropdown<TableSortDirection>* sortDirection_;
    QLineEdit* limit_;
};

}  // namespace nuvra::reporting
