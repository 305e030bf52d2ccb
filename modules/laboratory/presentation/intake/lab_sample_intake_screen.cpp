/*
 * Hosts sample intake inside the laboratory shell and deals with what follows a save. The
 * constructor builds the parts and the shared host body, and routes both the top bar's button and
 * the workspace's cancel to onBack. A save runs submit() as a detached coroutine, which shows the
 * toast, offers the labels and then calls onCompleted. The screen does not close itself; leaving
 * it is up to those two callbacks.
 */
#include "modules/laboratory/presentation/intake/lab_sample_intake_screen.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_top_bar.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_host.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_workspace.h"
#include "modules/laboratory/presentation/samples/lab_sample_label_printing.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::lab {

// parts_ is built from inputs_, not from the moved-from parameter, so inputs_ must stay declared
// before parts_ in the class.
LabSampleIntakeScreen::LabSampleIntakeScreen(LabSampleIntakeScreenInputs inputs, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      parts_(LabSampleIntakeParts::make(inputs_.context, inputs_.ids, std::make_shared<ApiLabSampleRepository>(),
                                        std::make_shared<ApiLabRequestRepository>())) {
    setObjectName(QStringLiteral("labSampleIntakeScreen"));
    const QPointer<LabSampleIntakeScreen> self(this);
    const auto back = [self] {
        if (self && self->inputs_.onBack) self->inputs_.onBack();
    };
    topBar_ = new LabIntakeTopBar(QStringLiteral("arrow_back"), intakeText(QStringLiteral("btn_back")), back,
                                  labSampleIntakeTitleKey(inputs_.context), labSampleIntakeTaskNumber(inputs_.context));
    workspace_ = buildSampleIntakeHost(this, topBar_, parts_, inputs_.ids.facilityId, back, [self](bool printRequested) {
        if (self) fireAndForget(self->submit(printRequested), QStringLiteral("sample intake"));
    });
}

LabSampleIntakeScreen::~LabSampleIntakeScreen() {
    // The workspace listens to the controller; it goes first.
    delete workspace_;
}

// With the barcode LAB-1-S01 the text ends in ": LAB-1-S01"; a missing or empty barcode gives the
// plain message.
QString LabSampleIntakeScreen::successMessage(const LabSampleIntakeResult& result) {
    const QString message = intakeText(QStringLiteral("msg_sample_created_successfully"));
    if (!result.firstBarcode || result.firstBarcode->isEmpty()) return message;
    return message + QStringLiteral(": ") + *result.firstBarcode;
}

QCoro::Task<> LabSampleIntakeScreen::submit(bool printRequested) {
    const QPointer<LabSampleIntakeScreen> self(this);
    auto submitting = parts_.controller->submit(printRequested);
    const std::optional<LabSampleIntakeResult> result = co_await std::move(submitting);
    // An empty result ends here with no toast and no callback, so the screen stays as it is.
    if (!self || !result) co_return;
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, successMessage(*result));
    // A print request with no samples in the result skips the label step but still completes.
    if (result->shouldPrintLabels && !result->samples.empty()) {
        auto printing = LabSampleLabelPrinting::showBatch(this, result->samples);
        co_await std::move(printing);
        // The label step is a second wait in which the screen can be destroyed, so the guard is
        // tested again before inputs_ is read.
        if (!self) co_return;
    }
    // Runs last because the handler may navigate away from this screen. The result lives in the
    // coroutine, not in the widget.
    if (inputs_.onCompleted) inputs_.onCompleted(*result);
}

}  // namespace nuvra::lab
