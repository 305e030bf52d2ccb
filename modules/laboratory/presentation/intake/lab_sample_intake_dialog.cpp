/*
 * Runs sample intake as a pushed page and returns its result through a coroutine. The two public
 * show functions differ in the context and request repository they pass to show(), which shares
 * one optional result slot with the page, pushes the page and waits for the push to complete.
 * Cancelling and a successful submit both end in finish(), but only the submit fills the slot
 * first. The caller therefore gets an empty optional when the page closed with nothing stored.
 */
#include "modules/laboratory/presentation/intake/lab_sample_intake_dialog.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/intake/lab_intake_top_bar.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_host.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_workspace.h"
#include "platform/common/async.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::lab {

// context and ids go to make() without a move because the body still reads them for the title, the
// task number and the facility.
LabSampleIntakeDialog::LabSampleIntakeDialog(LabSampleIntakeContext context, LabSampleIntakeIds ids,
                                             std::shared_ptr<ILabSampleRepository> samples,
                                             std::shared_ptr<ILabRequestRepository> requests, Outcome outcome, QWidget* parent)
    : QWidget(parent),
      parts_(LabSampleIntakeParts::make(context, ids, std::move(samples), std::move(requests))),
      outcome_(std::move(outcome)) {
    setObjectName(QStringLiteral("labSampleIntakeDialog"));
    // The callbacks capture a guarded pointer instead of this, so one that runs after the page is
    // destroyed does nothing.
    const QPointer<LabSampleIntakeDialog> self(this);
    const auto close = [self] {
        if (self) self->finish();
    };
    topBar_ = new LabIntakeTopBar(QStringLiteral("close"), std::nullopt, close, labSampleIntakeTitleKey(context),
                                  labSampleIntakeTaskNumber(context));
    workspace_ = buildSampleIntakeHost(this, topBar_, parts_, ids.facilityId, close, [self](bool printRequested) {
        if (self) fireAndForget(self->submit(printRequested), QStringLiteral("sample intake"));
    });
}

// Members are destroyed before QWidget deletes its children. Without this delete the workspace
// would outlive parts_ and the controller it points to.
LabSampleIntakeDialog::~LabSampleIntakeDialog() { delete workspace_; }

QCoro::Task<std::optional<LabSampleIntakeResult>> LabSampleIntakeDialog::showDirect(QWidget* context, QString facilityId,
                                                                                    std::shared_ptr<ILabSampleRepository> samples,
                                                                                    QString tenantId, QString userId) {
    auto showing = show(context, DirectSampleIntakeContext{}, {std::move(tenantId), std::move(userId), std::move(facilityId)},
                        std::move(samples), std::make_shared<ApiLabRequestRepository>());
    co_return co_await std::move(showing);
}

QCoro::Task<std::optional<LabSampleIntakeResult>> LabSampleIntakeDialog::showFieldReception(
    QWidget* context, QString facilityId, std::shared_ptr<ILabSampleRepository> samples, FieldCollectionReceptionTaskDTO task,
    QString tenantId, QString userId) {
    // Passes a null request repository, where showDirect() supplies a real one, so make() has to
    // accept null for this context.
    auto showing = show(context, FieldReceptionIntakeContext{std::move(task)},
                        {std::move(tenantId), std::move(userId), std::move(facilityId)}, std::move(samples), nullptr);
    co_return co_await std::move(showing);
}

QCoro::Task<std::optional<LabSampleIntakeResult>> LabSampleIntakeDialog::show(QWidget* context, LabSampleIntakeContext intake,
                                                                              LabSampleIntakeIds ids,
                                                                              std::shared_ptr<ILabSampleRepository> samples,
                                                                              std::shared_ptr<ILabRequestRepository> requests) {
    // Both the page and this coroutine own the slot, so it can still be read after the page has
    // been deleted.
    auto outcome = std::make_shared<std::optional<LabSampleIntakeResult>>();
    auto* page = new LabSampleIntakeDialog(std::move(intake), std::move(ids), std::move(samples), std::move(requests), outcome);
    auto pushing = PlatformRoutingService::pushPage(context, page);
    co_await std::move(pushing);
    co_return *outcome;
}

QCoro::Task<> LabSampleIntakeDialog::submit(bool printRequested) {
    const QPointer<LabSampleIntakeDialog> self(this);
    auto submitting = parts_.controller->submit(printRequested);
    std::optional<LabSampleIntakeResult> result = co_await std::move(submitting);
    // The page may have been destroyed during the wait, so self is tested before members are
    // touched. An empty result leaves the page open for another try.
    if (!self || !result) co_return;
    *outcome_ = std::move(result);
    // Comes after the slot is written, because closing is what lets show() go on to read it.
    finish();
}

// Later calls return at once. deleteLater() puts off the deletion, so the button handler that led
// here can return while its widgets still exist.
void LabSampleIntakeDialog::finish() {
    if (closing_) return;
    closing_ = true;
    deleteLater();
}

}  // namespace nuvra::lab
