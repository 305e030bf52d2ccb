#pragma once

#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace nuvra::facilities {

// The creation wizard's three steps: numbered headers with their titles
// joined by dividers from 560 px on, else the numbered circles with the
// current step's title under them.
class FacilityWizardStepIndicator : public QWidget {
    Q_OBJECT
public:
    explicit FacilityWizardStepIndicator(QWidget* parent = nullptr);

    // 0, 1 or 2.
    void setStep(int step);
    int step() const { return step_; }
    bool isWide() const { return wide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    int step_ = 0;
    bool wide_ = true;
    QVBoxLayout* root_;
    QWidget* view_ = nullptr;
};

}  // namespace nuvra::facilities
