#pragma once

#include "platform/identifications/presentation/barcode_print_center_dialog.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

class QWidget;

namespace nuvra::lab {

// How laboratory screens reach the label print centre; true after a print.
class LabLabelPrintCenter {
public:
    virtual ~LabLabelPrintCenter() = default;
    virtual QCoro::Task<bool> show(QWidget* context, identifications::BarcodePrintCenterArgs args) = 0;

    // The print centre screens use; the identification one unless replaced.
    static std::shared_ptr<LabLabelPrintCenter> current();
    // Tests put a fake in place; null brings back the real one.
    static void setCurrent(std::shared_ptr<LabLabelPrintCenter> center);
};

// A print centre that answers what it is told and records what it was given.
class RecordingLabLabelPrintCenter final : public LabLabelPrintCenter {
public:
    explicit RecordingLabLabelPrintCenter(bool answer = true) : answer_(answer) {}
    QCoro::Task<bool> show(QWidget* context, identifications::BarcodePrintCenterArgs args) override;

    const std::vector<identifications::BarcodePrintCenterArgs>& opened() const { return opened_; }

private:
    bool answer_;
    std::vector<identifications::BarcodePrintCenterArgs> opened_;
};

}  // namespace nuvra::lab
