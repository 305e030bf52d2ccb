#pragma once

#include "modules/facilities/models/facility_work_launch_records.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nuvra::facilities {

// What the grid gives a card on every redraw.
struct ApplicationCardInputs {
    FacilityAvailableApplicationDTO application;
    std::optional<FacilityApplicationAssignmentDTO> assignment;
    bool isBusy = false;
};

// The actions a card offers, each for its own application code.
struct ApplicationCardActions {
    std::function<void(const QString& code)> onAssign;
    std::function<void(const QString& code, bool enabled)> onToggleEnabled;
    std::function<void(const QString& code)> onUnassign;
    std::function<void(const QString& code)> onCustomize;
};

// One application of the organization on the work-launch page: its state at
// the selected facility and the actions on it. The page keeps one card per
// application code and only hands it new inputs.
class ApplicationAssignmentCard : public QWidget {
    Q_OBJECT
public:
    explicit ApplicationAssignmentCard(ApplicationCardActions actions, QWidget* parent = nullptr);
    void setInputs(ApplicationCardInputs inputs);
    const ApplicationCardInputs& inputs() const { return inputs_; }

    QString title() const;
    QString subtitle() const;
    QString statusText() const;
    QString iconName() const;
    design::NuvraSwitch* enabledSwitch() const { return switch_; }
    design::NuvraButton* assignButton() const { return assign_; }
    design::NuvraIconButton* customizeButton() const { return customize_; }
    design::NuvraIconButton* unassignButton() const { return unassign_; }

private:
    void restyle();

    ApplicationCardActions actions_;
    ApplicationCardInputs inputs_;
    design::NuvraCard* card_;
    design::IconView* icon_;
    design::LineLimitedLabel* title_;
    QLabel* subtitle_;
    design::NuvraIconButton* customize_;
    design::NuvraIconButton* unassign_;
    QLabel* customizedBadge_;
    QLabel* codeBadge_;
    QLabel* categoryBadge_;
    QLabel* versionBadge_;
    QWidget* divider_;
    QWidget* assignedRow_;
    QLabel* status_;
    QLabel* toggleLabel_;
    design::NuvraSwitch* switch_;
    design::NuvraButton* assign_;
};

}  // namespace nuvra::facilities
