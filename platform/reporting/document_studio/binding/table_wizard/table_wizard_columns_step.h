#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_context.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace nuvra::reporting {

class TableWizardColumnRow;

// Step 2: one row of widgets per column, kept by field key so a move or a
// choice leaves focus and typed text alone, and the table's appearance.
class TableWizardColumnsStep final : public QWidget {
    Q_OBJECT
public:
    explicit TableWizardColumnsStep(TableWizardStepContext context, QWidget* parent = nullptr);
    void render();
    QList<TableWizardColumnRow*> rows() const { return shownRows_; }

private:
    QWidget* buildAppearance();
    QLineEdit* numberField(const char* name, double& field, double lower, double upper);
    QLineEdit* colourField(const char* name, QString& field);
    void renderRows();

    TableWizardStepContext context_;
    QLabel* heading_;
    QLabel* noColumns_;
    QVBoxLayout* rowsLayout_;
    QHash<QString, TableWizardColumnRow*> rowsByKey_;
    QList<TableWizardColumnRow*> shownRows_;
    QList<QLineEdit*> appearanceEdits_;
    design::NuvraDropdown<QString>* borders_;
    design::NuvraSwitch* banded_;
};

}  // namespace nuvra::reporting
