/*
 * Turns a token or a list of samples into print centre arguments and passes back whether the
 * centre printed. Both entry points go through openCenter, which fills in the facility name and
 * waits for the centre's answer.
 */
#include "modules/laboratory/presentation/samples/lab_sample_label_printing.h"

#include "modules/laboratory/presentation/samples/lab_label_print_center.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

namespace nuvra::lab {

namespace {

// A null context, a context without shell state and a state without a name all give an empty
// string.
QString facilityNameOf(const QWidget* context) {
    const LabShellState* state = context ? LabShellScope::of(context) : nullptr;
    return state ? state->facilityName().value_or(QString()) : QString();
}

QCoro::Task<bool> openCenter(QWidget* context, identifications::BarcodePrintCenterArgs args) {
    args.facilityName = facilityNameOf(context);
    auto center = LabLabelPrintCenter::current();
    auto shown = center->show(context, std::move(args));
    const bool printed = co_await shown;
    co_return printed;
}

}  // namespace

QCoro::Task<bool> LabSampleLabelPrinting::show(QWidget* context, QString token, QString displayCode) {
    identifications::BarcodePrintCenterArgs args;
    args.tokens = {token};
    args.displayCodes = {displayCode.isEmpty() ? token : displayCode};
    args.isReprint = true;
    auto opened = openCenter(context, std::move(args));
    const bool printed = co_await opened;
    co_return printed;
}

QCoro::Task<bool> LabSampleLabelPrinting::showBatch(QWidget* context, std::vector<LabSampleDTO> samples, bool isReprint) {
    identifications::BarcodePrintCenterArgs args;
    // Both lists grow together, so equal positions describe the same label. The barcodes " A-1 ",
    // "  " and "B-2" leave A-1 and B-2 in each list; a repeated barcode is kept.
    for (const LabSampleDTO& sample : samples) {
        const QString barcode = sample.barcode.trimmed();
        if (barcode.isEmpty()) continue;
        args.tokens << barcode;
        args.displayCodes << barcode;
    }
    if (args.tokens.isEmpty()) co_return false;
    args.isReprint = isReprint;
    auto opened = openCenter(context, std::move(args));
    const bool printed = co_await opened;
    co_return printed;
}

}  // namespace nuvra::lab
