/*
 * Runs stage moves for one visit and turns their results into outcomes and toasts. A move passes
 * the precheck, marks itself as running, awaits the repository and then takes the answer only if
 * the visit was not replaced in the meantime. The generation counter and the disposed flag are
 * what the resumed coroutine compares against, because other methods may run while it waits. State
 * is changed before the changed signal goes out, so listeners read the new values.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_visit_detail_controller.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_detail_text.h"
#include "platform/localization/localization_extension.h"

#include <QPointer>

namespace nuvra::lab {

namespace {

// A missing id, an empty one and one made of spaces all count as blank.
bool blank(const std::optional<QString>& id) { return !id || id->trimmed().isEmpty(); }

}  // namespace

std::optional<LabVisitTransitionOutcome> labTransitionPrecheck(const LabTransitionPrecheckInput& input) {
    if (input.disposed) return LabVisitTransitionOutcome::disposed;
    if (input.transitioning) return LabVisitTransitionOutcome::alreadyRunning;
    if (!input.hasActiveTask) return LabVisitTransitionOutcome::noActiveTask;
    if (blank(input.tenantId) || blank(input.facilityId)) return LabVisitTransitionOutcome::missingExecutionContext;
    if (blank(input.userId)) return LabVisitTransitionOutcome::missingIdentity;
    return std::nullopt;
}

// The code is used only for success and the failure only for a failed move, so a leftover failure
// passed with another outcome has no effect on the text.
std::optional<LabTransitionToast> labTransitionToast(LabVisitTransitionOutcome outcome, const std::optional<LabFailure>& failure,
                                                     const QString& code) {
    using design::NuvraSnackBarType;
    switch (outcome) {
    case LabVisitTransitionOutcome::succeeded:
        return LabTransitionToast{NuvraSnackBarType::success,
                                  labText("msg_collection_stage_updated") + QStringLiteral(": ") + taskStatusLabel(code)};
    case LabVisitTransitionOutcome::missingIdentity:
    case LabVisitTransitionOutcome::missingExecutionContext:
        return LabTransitionToast{NuvraSnackBarType::error, labText("msg_session_context_required")};
    case LabVisitTransitionOutcome::failed:
        return LabTransitionToast{NuvraSnackBarType::error,
                                  failure ? failure->text() : labText("msg_collection_stage_update_failed")};
    case LabVisitTransitionOutcome::alreadyRunning:
    case LabVisitTransitionOutcome::noActiveTask:
    case LabVisitTransitionOutcome::staleIgnored:
    case LabVisitTransitionOutcome::disposed: return std::nullopt;
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn when a new outcome is left out.
    return std::nullopt;
}

LabCollectionVisitDetailController::LabCollectionVisitDetailController(CollectionVisitRequestDTO visit,
                                                                       std::shared_ptr<ICollectionVisitRepository> repository,
                                                                       QObject* parent)
    : QObject(parent), repository_(std::move(repository)), visit_(std::move(visit)) {}

// Returns a copy, so the result stays valid after the visit is replaced.
std::optional<SampleCollectionTaskDTO> LabCollectionVisitDetailController::activeTask() const {
    if (visit_.collectionTasks.empty()) return std::nullopt;
    return visit_.collectionTasks.front();
}

QString LabCollectionVisitDetailController::taskStatus() const {
    if (visit_.collectionTasks.empty()) return QStringLiteral("UNASSIGNED");
    return visit_.collectionTasks.front().status;
}

void LabCollectionVisitDetailController::record(LabVisitTransitionOutcome outcome) {
    lastOutcome_ = outcome;
    emit changed();
}

QCoro::Task<LabVisitTransitionOutcome> LabCollectionVisitDetailController::transitionTask(std::optional<QString> facilityId,
                                                                                          QString newStatus,
                                                                                          std::optional<QString> tenantId,
                                                                                          std::optional<QString> userId) {
    const auto stop =
        labTransitionPrecheck({disposed_, transitioning_, !visit_.collectionTasks.empty(), tenantId, facilityId, userId});
    if (stop) {
        // Disposed and already running leave everything as it was.
        if (*stop != LabVisitTransitionOutcome::disposed && *stop != LabVisitTransitionOutcome::alreadyRunning) record(*stop);
        co_return *stop;
    }
    // Set before the first suspension, so a second call made while this one waits ends in the
    // precheck as already running.
    transitioning_ = true;
    lastOutcome_.reset();
    lastFailure_.reset();
    emit changed();
    // Both are taken before waiting, to tell later whether visit_ is still the one the request was
    // made for.
    const int generation = visitGeneration_;
    const QString visitId = visit_.uuid;
    LabTaskTransitionInput input;
    input.visitId = visitId;
    input.taskUuid = visit_.collectionTasks.front().uuid;
    input.newStatus = newStatus;
    // The precheck has ruled out missing ids, which is what allows these dereferences.
    input.userId = userId->trimmed();
    const LabVisitScope scope{tenantId->trimmed(), facilityId->trimmed()};
    // The screen may end the controller while the request runs.
    QPointer<LabCollectionVisitDetailController> self(this);
    // The local copy keeps the repository alive through the call even if the controller and its
    // member are gone.
    std::shared_ptr<ICollectionVisitRepository> repository = repository_;
    std::optional<CollectionVisitRequestDTO> answer;
    std::exception_ptr error;
    try {
        auto call = repository->transitionTask(scope, std::move(input));
        answer = co_await std::move(call);
    } catch (...) {
        // Only stored here, so that the check for a vanished or disposed controller comes before
        // any member is touched.
        error = std::current_exception();
    }
    if (!self || self->disposed_) co_return LabVisitTransitionOutcome::disposed;
    // Cleared before record emits, so listeners already see the controller as idle.
    transitioning_ = false;
    if (error) {
        lastFailure_ = LabErrorText::describe(error, QStringLiteral("msg_collection_stage_update_failed"));
        record(LabVisitTransitionOutcome::failed);
        co_return LabVisitTransitionOutcome::failed;
    }
    // The uuid alone is not enough: replacing visit v1 with a fresh copy of v1 raises the
    // generation from 0 to 1, and the captured 0 no longer matches.
    if (visit_.uuid == visitId && visitGeneration_ == generation) {
        visit_ = std::move(*answer);
        record(LabVisitTransitionOutcome::succeeded);
        co_return LabVisitTransitionOutcome::succeeded;
    }
    record(LabVisitTransitionOutcome::staleIgnored);
    co_return LabVisitTransitionOutcome::staleIgnored;
}

// Does not cancel a running request or clear transitioning_; the raised generation makes its
// successful answer stale, and the flag falls when that answer arrives. The last failure is kept.
void LabCollectionVisitDetailController::replaceVisit(CollectionVisitRequestDTO visit) {
    if (disposed_) return;
    ++visitGeneration_;
    visit_ = std::move(visit);
    lastOutcome_.reset();
    emit changed();
}

void LabCollectionVisitDetailController::clearOutcome() {
    if (disposed_) return;
    lastOutcome_.reset();
    emit changed();
}

// A request in flight is not cancelled. When it resumes it finds the flag and returns disposed
// without changing the visit.
void LabCollectionVisitDetailController::dispose() {
    disposed_ = true;
    // Released listeners hear nothing more.
    disconnect(this, &LabCollectionVisitDetailController::changed, nullptr, nullptr);
}

}  // namespace nuvra::lab
