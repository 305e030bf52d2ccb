/*
 * Puts the platform's barcode print dialog behind a replaceable service. Screens ask for the
 * current centre and await its answer, which is the dialog's own; a recording centre put in the
 * slot keeps the arguments and gives a fixed answer without any window.
 */
#include "modules/laboratory/presentation/samples/lab_label_print_center.h"

#include "modules/laboratory/presentation/hubs/lab_replaceable_service.h"

namespace nuvra::lab {

namespace {

class IdentificationPrintCenter final : public LabLabelPrintCenter {
public:
    QCoro::Task<bool> show(QWidget* context, identifications::BarcodePrintCenterArgs args) override {
        auto shown = identifications::BarcodePrintCenterDialog::show(context, std::move(args));
        const bool printed = co_await shown;
        co_return printed;
    }
};

}  // namespace

std::shared_ptr<LabLabelPrintCenter> LabLabelPrintCenter::current() {
    return labCurrentService<LabLabelPrintCenter, IdentificationPrintCenter>();
}

void LabLabelPrintCenter::setCurrent(std::shared_ptr<LabLabelPrintCenter> center) {
    labServiceSlot<LabLabelPrintCenter>() = std::move(center);
}

QCoro::Task<bool> RecordingLabLabelPrintCenter::show(QWidget*, identifications::BarcodePrintCenterArgs args) {
    opened_.push_back(std::move(args));
    co_return answer_;
}

}  // namespace nuvra::lab
