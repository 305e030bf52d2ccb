#pragma once

#include "modules/laboratory/presentation/intake/intake_arrangement.h"
#include "modules/laboratory/presentation/intake/intake_option_field.h"

#include <QWidget>

class QGridLayout;
class QLineEdit;

namespace nuvra::lab {

class LabSampleIntakeController;

// Step 4: sample type, container type and storage condition from the
// facility's lists, and a free-text storage location. Values live in the
// controller; two columns from 540 wide.
class SampleAttributesSection final : public QWidget {
    Q_OBJECT

public:
    SampleAttributesSection(QString facilityId, LabFacilityOptionsService& service, LabSampleIntakeController& controller,
                            int step, QWidget* parent = nullptr);

    // The controller's values.
    void setValues(const QString& sampleType, const QString& containerType, const QString& storageCondition,
                   const QString& storageLocation);

    IntakeOptionField* sampleTypeField() const { return sampleType_; }
    IntakeOptionField* containerTypeField() const { return containerType_; }
    IntakeOptionField* storageConditionField() const { return storageCondition_; }
    QLineEdit* storageLocationField() const { return location_; }
    bool inRows() const { return arrangement_.chosen(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(bool rows);

    IntakeOptionField* sampleType_;
    IntakeOptionField* containerType_;
    IntakeOptionField* storageCondition_;
    QWidget* locationBox_;
    QLineEdit* location_;
    QGridLayout* grid_;
    IntakeArrangement arrangement_{false};
};

}  // namespace nuvra::lab
