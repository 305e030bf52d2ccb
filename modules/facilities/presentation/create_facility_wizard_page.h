#pragma once

#include <QWidget>

class QVBoxLayout;

namespace nuvra::facilities {

class FacilityWizardTypes;

// The facility creation wizard; this build shows its type step.
class CreateFacilityWizardPage : public QWidget {
    Q_OBJECT
public:
    explicit CreateFacilityWizardPage(QWidget* parent = nullptr);
    FacilityWizardTypes& types() const { return *types_; }

private:
    void render();

    FacilityWizardTypes* types_;
    QVBoxLayout* root_;
    QWidget* view_ = nullptr;
};

}  // namespace nuvra::facilities
