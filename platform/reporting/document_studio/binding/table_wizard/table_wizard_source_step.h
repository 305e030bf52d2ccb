#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_context.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace nuvra::reporting {

// Step 1: the query, the dataset alias and the table's label. An edited
// table keeps its query; when the catalogue lost it, the stored reference is
// shown with the query-changed warning instead of a choice.
class TableWizardSourceStep final : public QWidget {
    Q_OBJECT
public:
    explicit TableWizardSourceStep(TableWizardStepContext context, QWidget* parent = nullptr);
    void render();

private:
    TableWizardStepContext context_;
    QWidget* loading_;
    QWidget* emptyCatalogue_;
    QWidget* content_;
    design::NuvraDropdown<QString>* query_;
    QWidget* storedQuery_;
    QLabel* storedQueryRef_;
    QLineEdit* sourceAlias_;
    QLineEdit* tableLabel_;
};

}  // namespace nuvra::reporting
