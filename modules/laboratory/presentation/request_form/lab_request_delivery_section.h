/*
 * Declares a widget tied to one form controller, whose inputs are reachable through plain pointers
 * so that the surrounding form can find them.
 */
#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

namespace nuvra::lab {

class LabFormTextField;
class LabRequestFormController;
class LabTwoWayChoice;

// How samples reach the laboratory; the visit panel for field collection.
class LabRequestDeliverySection final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestDeliverySection(LabRequestFormController& controller, QWidget* parent = nullptr);

    void render();
    LabTwoWayChoice* modeChoice() const { return mode_; }
    QWidget* visitPanel() const { return visit_; }
    LabFormTextField* siteAddress() const { return siteAddress_; }

private:
    // A reference cannot be checked for null or reset, so the controller has to outlive this
    // widget.
    LabRequestFormController& controller_;
    // These pointers have no initialisers; the constructor must set them before an accessor or
    // render() reads them.
    LabTwoWayChoice* mode_;
    QWidget* visit_;
    LabFormTextField* siteAddress_;
    design::NuvraDatePicker* date_;
    design::DropdownView* slot_;
    LabFormTextField* contactName_;
    LabFormTextField* contactPhone_;
    LabFormTextField* accessNotes_;
};

}  // namespace nuvra::lab
