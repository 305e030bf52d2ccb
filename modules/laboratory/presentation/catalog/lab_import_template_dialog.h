#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::lab::catalog {

// Asks where an organization or global test is copied to: the facility
// (chosen first) or the organization.
class LabImportTemplateDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    explicit LabImportTemplateDialog(const LabTestVersionDTO& version, QWidget* parent = nullptr);

    // "FACILITY" or "ORGANIZATION", or none when the dialog was dismissed.
    static QCoro::Task<std::optional<QString>> ask(QWidget* context, LabTestVersionDTO version);

    QString target() const;
    void choose(int segment);
    design::NuvraSegmentedControl* targets() const { return targets_; }
    design::NuvraButton* importButton() const { return import_; }
    QLabel* templateLabel() const { return template_; }

private:
    design::NuvraButtonParams importParams();

    design::NuvraSegmentedControl* targets_;
    design::NuvraButton* import_;
    QLabel* template_;
    int selected_ = 0;
};

}  // namespace nuvra::lab::catalog
