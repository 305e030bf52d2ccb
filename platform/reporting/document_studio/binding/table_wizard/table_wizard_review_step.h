#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_context.h"

#include <QWidget>

class QLabel;

namespace nuvra::reporting {

// Step 4: the empty-table behaviour and the summary of what will be written.
class TableWizardReviewStep final : public QWidget {
    Q_OBJECT
public:
    explicit TableWizardReviewStep(TableWizardStepContext context, QWidget* parent = nullptr);
    void render();

private:
    TableWizardStepContext context_;
    design::NuvraDropdown<TableEmptyBehavior>* emptyBehavior_;
    QLabel* summary_;
};

}  // namespace nuvra::reporting
