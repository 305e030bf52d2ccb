#pragma once

#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace nuvra::lab {

class LabElapsedTickerHold;

// What the elapsed label says: the running time of a test in progress, the
// time a completed test took; none otherwise.
struct LabElapsedLabelText {
    LabText text;
    bool running = false;
};
std::optional<LabElapsedLabelText> labElapsedLabelText(const LaboratoryTestDTO& test, const QDateTime& nowUtc);
// Whether the label has to be redrawn as time passes.
bool labElapsedLabelTicks(const LaboratoryTestDTO& test);

class LabTestElapsedLabel : public QWidget {
    Q_OBJECT

public:
    explicit LabTestElapsedLabel(LaboratoryTestDTO test, QWidget* parent = nullptr);
    ~LabTestElapsedLabel() override;

    void setTest(LaboratoryTestDTO test);
    QString text() const;
    bool isTicking() const { return bool(hold_); }

private:
    void syncTicker();
    void redraw();

    LaboratoryTestDTO test_;
    design::IconView* icon_;
    QLabel* label_;
    std::unique_ptr<LabElapsedTickerHold> hold_;
};

}  // namespace nuvra::lab
