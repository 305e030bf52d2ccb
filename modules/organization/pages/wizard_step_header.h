#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace nuvra::organization {

// Three numbered step markers joined by two lines: the current step filled,
// passed steps tinted, later steps muted.
class WizardStepHeader : public QWidget {
    Q_OBJECT
public:
    explicit WizardStepHeader(QWidget* parent = nullptr);

    // 1, 2 or 3.
    void setStep(int step);
    int step() const { return step_; }
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    int step_ = 1;
    std::array<QLabel*, 3> circles_{};
    std::array<QLabel*, 3> labels_{};
    std::array<QFrame*, 2> lines_{};
};

}  // namespace nuvra::organization
