/*
 * Holds the laboratory request shown on a detail screen, decides what the user may do with it, and
 * carries out approval, rejection and deletion. Approve and reject share one path, while deletion
 * has its own of the same shape: refuse if busy, mark busy, call the repository, then record the
 * result. Each change of state is announced through changed(), and the owner's callback runs only
 * after an action has succeeded. Both the controller and the widget may be destroyed while a call
 * is under way, so they are checked again after each wait.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_controller.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_rules.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

#include <QPointer>
#include <QWidget>

namespace nuvra::lab {

namespace {

// The translation while the screen is shown, else the fixed English text.
QString messageFor(const QPointer<const QWidget>& position, const char* key, const char* closedText) {
    // The pointer is null once the widget has been destroyed, and there is then no widget on which
    // to show a translation.
    return position ? nuvra::tr(key, {}, "laboratory") : QString::fromLatin1(closedText);
}

}  // namespace

LabRequestDetailController::LabRequestDetailController(const LabRequestDetailInputs& inputs, QObject* parent)
    : QObject(parent),
      request_(inputs.request),
      repository_(inputs.repository ? inputs.repository : std::make_shared<ApiLabRequestRepository>()),
      facilityId_(inputs.facilityId),
      tenantId_(inputs.tenantId),
      onRequestChanged_(inputs.onRequestChanged) {}

// Tries the id from the inputs, then the active identity context, then the request. An id in the
// inputs wins by being present, even if blank, whereas a blank one in the context is passed over.
QString LabRequestDetailController::effectiveFacilityId() const {
    if (facilityId_) return *facilityId_;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (context && !context->execution.facilityId.isEmpty()) return context->execution.facilityId;
    return request_.facilityId;
}

QString LabRequestDetailController::effectiveTenantId() const {
    if (tenantId_) return *tenantId_;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (context && !context->execution.tenantId.isEmpty()) return context->execution.tenantId;
    return request_.tenantId;
}

// Announces the new request through the signal only. onRequestChanged_ is kept for changes the
// controller made itself.
void LabRequestDetailController::updateRequest(const LaboratoryRequestDTO& request) {
    request_ = request;
    emit changed();
}

void LabRequestDetailController::clearErrorMessage() {
    errorMessage_.reset();
    emit changed();
}

// The creator holding the create right edits, submits and deletes his own
// draft, as the request form lets him.
bool LabRequestDetailController::isOwnDraft(const QWidget* position) const {
    const auto& user = PlatformIdentityRuntime::instance().activeUserId();
    // The status is compared without regard to case or outer spaces, so " draft " counts. A blank
    // user id is ruled out first, as it would otherwise equal the blank requester of a request
    // that has none.
    return request_.intakeStatus.trimmed().toUpper() == QLatin1String("DRAFT") && user && !user->isEmpty() &&
           request_.requesterUserId == *user && labHasCapability(position, QStringLiteral("laboratory.request.create"));
}

bool LabRequestDetailController::canEdit(const QWidget* position) const {
    // The state of the request must allow the edit in any case. Being the creator of a draft only
    // takes the place of the update right.
    return LabRequestDetailRules::canEditRequest(request_) &&
           (labHasCapability(position, QStringLiteral("laboratory.request.update")) || isOwnDraft(position));
}

bool LabRequestDetailController::canDelete(const QWidget* position) const {
    return LabRequestDetailRules::canDeleteRequest(request_) &&
           (labHasCapability(position, QStringLiteral("laboratory.request.cancel")) || isOwnDraft(position));
}

bool LabRequestDetailController::canApprove(const QWidget* position) const {
    // Unlike editing and deleting, approval has no exception for the creator of a draft.
    return LabRequestDetailRules::isEligibleForIntake(request_) &&
           labHasCapability(position, QStringLiteral("laboratory.request.update"));
}

// Sets the flag without a signal; the caller emits changed() once its other fields are consistent
// too.
void LabRequestDetailController::setBusy(Action action, bool busy) {
    switch (action) {
    case Action::approve: approving_ = busy; break;
    case Action::reject: rejecting_ = busy; break;
    case Action::remove: deleting_ = busy; break;
    }
}

QCoro::Task<bool> LabRequestDetailController::approve(const QWidget* position, std::optional<QString> incomingDate,
                                                      std::optional<QString> incomingRef, std::optional<QString> notes) {
    auto submitting = submitDecision(position, QStringLiteral("APPROVED"), std::move(notes), Action::approve,
                                     std::move(incomingDate), std::move(incomingRef), std::nullopt);
    co_return co_await std::move(submitting);
}

QCoro::Task<bool> LabRequestDetailController::reject(const QWidget* position, QString reason) {
    // The reason travels as the notes of the decision, next to a fixed reason code.
    auto submitting = submitDecision(position, QStringLiteral("REJECTED"), std::move(reason), Action::reject, std::nullopt,
                                     std::nullopt, QStringLiteral("FACILITY_REJECTED"));
    co_return co_await std::move(submitting);
}

QCoro::Task<bool> LabRequestDetailController::submitDecision(const QWidget* position, QString decision,
                                                             std::optional<QString> notes, Action action,
                                                             std::optional<QString> incomingDate,
                                                             std::optional<QString> incomingRef,
                                                             std::optional<QString> reasonCode) {
    // A second action during a running one is turned away without a signal or an error message, so
    // false does not always mean that the backend refused.
    if (isBusy()) co_return false;
    // Taken before the wait, because afterwards neither this nor position can be relied on to
    // exist.
    QPointer<LabRequestDetailController> self(this);
    QPointer<const QWidget> shown(position);
    setBusy(action, true);
    errorMessage_.reset();
    emit changed();

    LabIntakeDecisionInput input;
    input.requestId = request_.id;
    input.facilityId = effectiveFacilityId();
    input.decision = std::move(decision);
    input.reasonCode = std::move(reasonCode);
    input.notes = std::move(notes);
    input.incomingReferenceNumber = std::move(incomingRef);
    input.incomingReferenceDate = std::move(incomingDate);
    // A local share of the repository keeps it alive until the call ends, even if the controller
    // is deleted meanwhile.
    const std::shared_ptr<ILabRequestRepository> repository = repository_;
    std::optional<LaboratoryRequestDTO> answer;
    try {
        auto call = repository->providerIntakeDecision(std::move(input), effectiveTenantId());
        answer = co_await std::move(call);
    } catch (...) {
    }
    // The controller is gone, so no member may be touched and no callback runs. The result still
    // tells the caller whether the decision went through.
    if (!self) co_return answer.has_value();
    // Cleared before changed() is emitted, so that listeners see the buttons' state as idle again.
    setBusy(action, false);
    if (!answer) {
        errorMessage_ = messageFor(shown, "err_intake_decision_failed", "Intake decision failed");
        emit changed();
        co_return false;
    }
    // The backend's version replaces the local one, bringing the new status with it, before anyone
    // is notified.
    request_ = *answer;
    emit changed();
    if (onRequestChanged_) onRequestChanged_();
    co_return true;
}

QCoro::Task<bool> LabRequestDetailController::deleteRequest(const QWidget* position) {
    if (isBusy()) co_return false;
    QPointer<LabRequestDetailController> self(this);
    QPointer<const QWidget> shown(position);
    deleting_ = true;
    errorMessage_.reset();
    emit changed();

    const std::shared_ptr<ILabRequestRepository> repository = repository_;
    // Kept here, unlike in submitDecision, because the message depends on why the deletion failed.
    std::exception_ptr failure;
    try {
        auto call = repository->deleteRequest(effectiveFacilityId(), request_.id, effectiveTenantId());
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    // As with a decision, only the outcome is reported once the controller no longer exists.
    if (!self) co_return !failure;
    deleting_ = false;
    if (failure) {
        // A deletion that was blocked gets a message of its own, apart from other failures such as
        // a lost connection.
        errorMessage_ = LabRequestDetailRules::isDeleteBlocked(failure)
                            ? messageFor(shown, "err_delete_request_blocked", "Delete blocked")
                            : messageFor(shown, "err_delete_request_failed", "Delete failed");
        emit changed();
        co_return false;
    }
    // request_ still holds the deleted request at this point; leaving the screen or reloading a
    // list is up to the callback's owner.
    emit changed();
    if (onRequestChanged_) onRequestChanged_();
    co_return true;
}

}  // namespace nuvra::lab
