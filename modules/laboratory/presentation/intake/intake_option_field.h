#pragma once

#include "modules/laboratory/services/facility_options/lab_facility_options_service.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

namespace nuvra::lab {

enum class IntakeOptionKind { sampleType, containerType, storageCondition };

// One of the facility's option lists as a pick-or-create field; entries
// users added can be removed through the button beside it.
class IntakeOptionField final : public QWidget {
    Q_OBJECT

public:
    using Field = design::NuvraEntityAutocomplete<FacilityOptionEntry>;

    IntakeOptionField(IntakeOptionKind kind, QString labelKey, QString facilityId, LabFacilityOptionsService& service,
                      std::function<void(const QString&)> setter, QWidget* parent = nullptr);

    // The controller's value: shows the first option with that code.
    void setValue(const QString& code);
    // The service's lists changed.
    void refreshOptions();

    FacilityOptionList options() const;
    Field* field() const { return field_; }
    design::NuvraButton* removeButton() const { return removeButton_; }

    // What the field's create action runs with the typed text.
    QCoro::Task<std::optional<FacilityOptionEntry>> create(QString typed);
    // Removes a user's entry; clears the value when it was the chosen one.
    QCoro::Task<> removeOption(QString code);

private:
    QCoro::Task<> openRemoveDialog();

    IntakeOptionKind kind_;
    QString labelKey_;
    QString facilityId_;
    LabFacilityOptionsService& service_;
    std::function<void(const QString&)> setter_;
    QString value_;
    Field* field_;
    design::NuvraButton* removeButton_;
};

}  // namespace nuvra::lab
