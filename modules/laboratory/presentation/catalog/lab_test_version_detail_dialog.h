#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>

class QLabel;

namespace nuvra::lab::catalog {

// A version's parameters, read-only. With `offersImport` its import button
// finishes the dialog with kImportChosen, so the opener runs the import once
// the dialog has closed.
class LabTestVersionDetailDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kImportChosen = 2;

    LabTestVersionDetailDialog(const LabTestVersionDTO& version, bool offersImport, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* versionBadge() const { return badge_; }
    design::NuvraButton* closeButton() const { return close_; }
    design::NuvraButton* importButton() const { return import_; }

private:
    QWidget* parameterCard(const LabTestParameterDefinitionDTO& parameter, bool arabic);

    QLabel* title_ = nullptr;
    QLabel* badge_ = nullptr;
    design::NuvraButton* close_ = nullptr;
    design::NuvraButton* import_ = nullptr;
};

}  // namespace nuvra::lab::catalog
