/*
 * Edits four sample attributes without being the place where they are stored. A choice or
 * keystroke goes straight to the controller, and the values come back through setValues(). The
 * three option fields share one service, whose changed signal makes them reread their entries.
 * Width changes only rearrange the four fields in the grid.
 */
#include "modules/laboratory/presentation/intake/sample_attributes_section.h"

#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_controller.h"
#include "platform/common/async.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

SampleAttributesSection::SampleAttributesSection(QString facilityId, LabFacilityOptionsService& service,
                                                 LabSampleIntakeController& controller, int step, QWidget* parent)
    : QWidget(parent), locationBox_(new QWidget), location_(new QLineEdit), grid_(new QGridLayout) {
    setObjectName(QStringLiteral("sampleAttributesSection"));
    const QPointer<LabSampleIntakeController> owner(&controller);
    // Makes a field's callback out of a controller setter. The guard against a destroyed
    // controller is thus written once and serves all three option fields.
    const auto setterOf = [owner](void (LabSampleIntakeController::*setter)(const QString&)) {
        return [owner, setter](const QString& code) {
            if (owner) (owner.data()->*setter)(code);
        };
    };
    sampleType_ = new IntakeOptionField(IntakeOptionKind::sampleType, QStringLiteral("lbl_sample_type_material"), facilityId,
                                        service, setterOf(&LabSampleIntakeController::setSampleType));
    containerType_ = new IntakeOptionField(IntakeOptionKind::containerType, QStringLiteral("lbl_container_type"), facilityId,
                                           service, setterOf(&LabSampleIntakeController::setContainerType));
    storageCondition_ = new IntakeOptionField(IntakeOptionKind::storageCondition, QStringLiteral("lbl_storage_condition"),
                                              facilityId, service, setterOf(&LabSampleIntakeController::setStorageCondition));

    // Caption and line edit sit in one box, so place() can move them as a single grid cell like
    // the other fields.
    auto* locationColumn = design::flushColumn(locationBox_, 4);
    locationColumn->addWidget(intakePlainLabel(intakeText(QStringLiteral("lbl_storage_location"))));
    location_->setObjectName(QStringLiteral("storageLocationField"));
    location_->setPlaceholderText(intakeText(QStringLiteral("hint_storage_location")));
    location_->addAction(design::themedIcon(QStringLiteral("inventory_2"), 18, design::controlThemeFor(this).outline),
                         QLineEdit::LeadingPosition);
    location_->setMinimumHeight(40);
    locationColumn->addWidget(location_);
    // textEdited fires for the user's typing but not for setText(), so values written by
    // setValues() are not sent back to the controller.
    connect(location_, &QLineEdit::textEdited, this, [owner](const QString& text) {
        if (owner) owner->setStorageLocation(text);
    });

    auto* column = design::flushColumn(this, 10);
    column->addWidget(intakeStepHeading(step, QStringLiteral("section_sample_attributes"), this));
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(10);
    column->addLayout(grid_);
    // Puts the fields into the grid in one column before any width is known. Until then the option
    // fields have no parent.
    place(false);

    // Loaded, added and removed entries show at once.
    connect(&service, &LabFacilityOptionsService::changed, this, [this] {
        // One signal covers all lists, so each field is refreshed without asking which list
        // changed.
        for (IntakeOptionField* field : {sampleType_, containerType_, storageCondition_}) field->refreshOptions();
    });
    // Started after the connection above, so a change signalled while the lists load already
    // reaches the fields. The constructor does not wait for the loading to end.
    fireAndForget(service.initForFacility(facilityId), QStringLiteral("intake option lists"));
}

// Shows the controller's values and may be called repeatedly with the same ones.
void SampleAttributesSection::setValues(const QString& sampleType, const QString& containerType, const QString& storageCondition,
                                        const QString& storageLocation) {
    sampleType_->setValue(sampleType);
    containerType_->setValue(containerType);
    storageCondition_->setValue(storageCondition);
    // setText() moves the caret to the end even for equal text. When a letter typed into the
    // middle comes back from the controller unchanged, skipping the write leaves the caret where
    // it was.
    if (location_->text() != storageLocation) location_->setText(storageLocation);
}

void SampleAttributesSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(intakeAttributesInRows(event->size().width()));
}

// Moves the fields only when choose() reports that the arrangement has to change, so most resizes
// end here.
void SampleAttributesSection::place(bool rows) {
    if (!arrangement_.choose(rows)) return;
    const std::vector<QWidget*> fields{sampleType_, containerType_, storageCondition_, locationBox_};
    for (QWidget* field : fields) grid_->removeWidget(field);
    for (int i = 0; i < int(fields.size()); ++i) {
        // In rows, fields 0 to 3 take cells (0,0), (0,1), (1,0) and (1,1). Otherwise they stand in
        // rows 0 to 3 of column 0.
        if (rows)
            grid_->addWidget(fields[size_t(i)], i / 2, i % 2);
        else
            grid_->addWidget(fields[size_t(i)], i, 0);
    }
    grid_->setColumnStretch(0, 1);
    // In a single column the second one gets stretch 0, so it leaves the full width to the first.
    grid_->setColumnStretch(1, rows ? 1 : 0);
}

}  // namespace nuvra::lab
