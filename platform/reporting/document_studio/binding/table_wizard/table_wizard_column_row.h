#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/models/table_wizard_column_item.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace nuvra::reporting {

// What a column row asks of the step, by the row's current position.
struct TableWizardColumnRowActions {
    std::function<void(int index, bool selected)> select;
    std::function<void(int index, const QString& label)> relabel;  // no rebuild
    std::function<void(int index, ScalarFormatKind kind)> format;
    std::function<void(int index, const QString& menuValue)> appearance;
    std::function<void(int index, int delta)> move;
};

// One column of the wizard's columns step: the choice, the field, its
// label, format, appearance menu and the move buttons.
class TableWizardColumnRow final : public QFrame {
    Q_OBJECT
public:
    TableWizardColumnRow(const PlatformDocumentStudioLocalizations& texts, TableWizardColumnRowActions actions,
                         QWidget* parent = nullptr);
    // Shows `item` at `index` of `count` rows; a label being typed is kept.
    void render(const TableWizardColumnItem& item, int index, int count, bool busy);
    QMenu* appearanceMenu() const { return menu_; }

private:
    void fillMenu(const TableWizardColumnItem& item);

    PlatformDocumentStudioLocalizations texts_;
    TableWizardColumnRowActions actions_;
    int index_ = 0;
    QCheckBox* selected_;
    QLabel* fieldKey_;
    QLabel* dataType_;
    QLineEdit* label_;
    design::NuvraDropdown<ScalarFormatKind>* format_;
    QToolButton* appearance_;
    QMenu* menu_;
    design::NuvraButton* up_;
    design::NuvraButton* down_;
};

}  // namespace nuvra::reporting
