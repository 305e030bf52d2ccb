/*
 * Runs the studio's saves and save-like actions against the workspace controller and turns their
 * outcomes into toasts. User actions pass through runStudioAction, which turns an escaping
 * exception into the action's failure key. Both manual saves share saveThroughDialog, and a
 * conflict on a plain save goes on to keepEditsAndReload. The timer calls autosave directly; a
 * failed autosave suspends later ones until a manual save or a conflict reload succeeds. A
 * coroutine can outlive the coordinator, so after an await it tests a QPointer before it touches
 * members.
 */
#include "platform/reporting/document_studio/presentation/document_studio_save_coordinator.h"

#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "platform/common/async.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/repositories/reporting_exceptions.h"

#include <exception>

namespace nuvra::reporting {

namespace {

// The same text under every studio language, in their order.
LabelMap everyLanguage(const QString& text) {
    LabelMap map;
    // An empty text gives an empty map, not four empty labels; "Stock" gives "Stock" under ar, en,
    // ku and tr.
    if (text.isEmpty()) return map;
    for (const char* language : {"ar", "en", "ku", "tr"}) map.insert(QString::fromLatin1(language), text);
    return map;
}

// Clears the flag however the scope ends.
struct FlagScope {
    // `flag` refers to a member of the owner. If the owner is destroyed while a coroutine is
    // suspended, the scope still ends later, and without this check it would write to freed
    // memory.
    QPointer<DocumentStudioSaveCoordinator> owner;
    bool& flag;
    explicit FlagScope(DocumentStudioSaveCoordinator* o, bool& f) : owner(o), flag(f) { flag = true; }
    ~FlagScope() {
        if (owner) flag = false;
    }
};

// The message of a failed save that has one of its own: a conflict, a
// connection lost on the way (no answer at all), or a document larger than
// the server stores (refused here before it is sent, or by the server);
// empty for the others.
QString ownMessageOf(const std::exception_ptr& failure) {
    // Rethrowing lets the catch clauses sort the failure by type. An API error with another
    // status, say 500, matches its clause but neither test, and falls through to the empty result.
    try {
        std::rethrow_exception(failure);
    } catch (const ReportChangedException&) {
        return QStringLiteral("report_changed_conflict");
    } catch (const NuvraApiException& error) {
        if (error.error().statusCode == 0) return QStringLiteral("save_connection_lost");
        if (error.error().statusCode == 413) return QStringLiteral("save_too_large");
    } catch (const documents::DocumentStudioValidationException& invalid) {
        if (invalid.code() == QLatin1String("PAYLOAD_TOO_LARGE")) return QStringLiteral("save_too_large");
    } catch (...) {
    }
    return {};
}

}  // namespace

DocumentStudioSaveCoordinator::DocumentStudioSaveCoordinator(documents::DocumentStudioController& studioController,
                                                             DocumentDataBindingController& bindingController,
                                                             DocumentStudioWorkspaceController& workspace,
                                                             AskSaveDetails askSaveDetails, ShowMessage showMessage, Clock& clock,
                                                             QObject* parent)
    : QObject(parent),
      studio_(&studioController),
      binding_(&bindingController),
      workspace_(&workspace),
      askSaveDetails_(std::move(askSaveDetails)),
      showMessage_(std::move(showMessage)),
      clock_(clock) {}

// The pending callback captures `this`, so it must not stay scheduled after destruction.
DocumentStudioSaveCoordinator::~DocumentStudioSaveCoordinator() { cancelAutosave(); }

QString DocumentStudioSaveCoordinator::newCode() const {
    // Taken from the injected clock as milliseconds since the epoch, so it does not depend on the
    // time zone: 1700000000000 gives "DOC-1700000000000".
    return QStringLiteral("DOC-") + QString::number(clock_.now().toMSecsSinceEpoch());
}

void DocumentStudioSaveCoordinator::startAutosave() {
    // Cancelling first keeps a second call from leaving two chains of ticks running.
    cancelAutosave();
    scheduleTick();
}

void DocumentStudioSaveCoordinator::scheduleTick() {
    timer_ = clock_.callAfter(kAutosaveInterval, this, [this] {
        // The next tick is booked before the save starts, so a slow or failed autosave does not
        // break the chain; a tick that comes during a save is turned away by the flags.
        scheduleTick();
        fireAndForget(autosave(), QStringLiteral("autosave"));
    });
}

void DocumentStudioSaveCoordinator::cancelAutosave() {
    if (timer_) clock_.cancelCall(*timer_);
    timer_.reset();
}

QCoro::Task<> DocumentStudioSaveCoordinator::autosave() {
    if (!workspace_ || !studio_ || !binding_) co_return;
    const DocumentStudioWorkspaceState& state = workspace_->state();
    // A report without a uuid is left out because its first save needs a name from the dialog. The
    // state must also be dirty, writable, idle and in the design editor, with no binding repair
    // due.
    const bool allowed = !autosaveInProgress_ && !autosaveSuspended_ && !saveInFlight_ && studio_->state().isDirty &&
                         !studio_->state().isReadOnly && state.reportUuid && !state.reportUuid->isEmpty() && !state.isBusy &&
                         !state.isModeTransitioning && state.authoringMode == DocumentStudioAuthoringMode::design &&
                         state.view == DocumentStudioWorkspaceView::editor && !binding_->isRepairRequired();
    if (!allowed) co_return;
    // Set before the first await, so a tick that fires while this save is suspended sees it and
    // returns.
    FlagScope inProgress(this, autosaveInProgress_);
    QPointer<DocumentStudioSaveCoordinator> self(this);
    QString failure;
    try {
        // Named before the await (GCC 12 destroys a coroutine call's temporaries twice).
        const DocumentStudioWorkspaceSave defaults;
        QCoro::Task<> saving = workspace_->save(defaults);
        co_await std::move(saving);
    } catch (const ReportChangedException&) {
        failure = QStringLiteral("report_changed_conflict");
    } catch (...) {
        // A document too large to store fails every time: the person is told why.
        const QString own = ownMessageOf(std::current_exception());
        // A lost connection has a key of its own too, but here it is reported as the general
        // autosave_failed.
        failure = own == QLatin1String("save_too_large") ? own : QStringLiteral("autosave_failed");
    }
    // Both the flag and the toast callback below are members, so this test has to come first.
    if (!self) co_return;
    if (failure.isEmpty()) {
        showMessage_(QStringLiteral("autosaved"), StudioToast::info);
        co_return;
    }
    // The timer keeps ticking, but `allowed` stays false, so the same error is not shown again
    // every minute.
    autosaveSuspended_ = true;
    showMessage_(failure, StudioToast::error);
}

QCoro::Task<> DocumentStudioSaveCoordinator::runStudioAction(Action action, QString failureKey, bool markBusy) {
    // No await stands between this test and the start of the action, so two quick calls cannot
    // both get past it.
    if (!workspace_ || workspace_->state().isBusy || saveInFlight_) co_return;
    QPointer<DocumentStudioSaveCoordinator> self(this);
    if (markBusy) workspace_->setBusy(true);
    bool failed = false;
    try {
        co_await action();
    } catch (...) {
        failed = true;
    }
    // Neither the toast nor the busy flag can be reached through a coordinator that is gone; the
    // workspace is tested separately because it may have gone on its own.
    if (!self) co_return;
    if (failed) showMessage_(failureKey, StudioToast::error);
    if (markBusy && workspace_) workspace_->setBusy(false);
}

QCoro::Task<> DocumentStudioSaveCoordinator::saveThroughDialog(bool asCopy) {
    // Held through the dialog, the save and any conflict handling, since keepEditsAndReload is
    // awaited inside this scope.
    FlagScope inFlight(this, saveInFlight_);
    QPointer<DocumentStudioSaveCoordinator> self(this);
    DocumentStudioWorkspaceSave save;
    save.asCopy = asCopy;
    // This reference into the workspace state is read only before the first await, after which the
    // state may have changed.
    const std::optional<QString>& uuid = workspace_->state().reportUuid;
    if (asCopy || !uuid || uuid->isEmpty()) {
        const auto entered =
            co_await askSaveDetails_(asCopy ? QStringLiteral("save_copy_dialog_title") : QStringLiteral("save_dialog_title"));
        // A cancelled dialog ends quietly: no toast, and a suspended autosave stays suspended.
        if (!self || !workspace_ || !entered) co_return;
        save.code = newCode();
        save.name = everyLanguage(entered->first);
        save.description = everyLanguage(entered->second);
    }
    // The failure is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the conflict path below has to await.
    std::exception_ptr failure;
    try {
        co_await workspace_->save(save);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        // Only a plain save offers to keep the edits as a copy; a conflict while saving a copy
        // falls to the next branch and ends in its toast.
        if (ownMessageOf(failure) == QLatin1String("report_changed_conflict") && !asCopy) {
            showMessage_(QStringLiteral("report_changed_conflict"), StudioToast::error);
            co_await keepEditsAndReload();
            co_return;
        }
        if (const QString key = ownMessageOf(failure); !key.isEmpty()) {
            showMessage_(key, StudioToast::error);
            co_return;
        }
        // Failures without a message of their own go up to runStudioAction, which shows
        // snapshot_validation_failed.
        std::rethrow_exception(failure);
    }
    autosaveSuspended_ = false;
    showMessage_(QStringLiteral("report_saved"), StudioToast::success);
}

QCoro::Task<> DocumentStudioSaveCoordinator::keepEditsAndReload() {
    QPointer<DocumentStudioSaveCoordinator> self(this);
    const auto entered = co_await askSaveDetails_(QStringLiteral("conflict_copy_dialog_title"));
    // Cancelling here reloads nothing, so the edits stay in the studio and the conflict remains.
    if (!self || !workspace_ || !entered) co_return;
    DocumentStudioWorkspaceSave copy;
    copy.asCopy = true;
    copy.code = newCode();
    copy.name = everyLanguage(entered->first);
    copy.description = everyLanguage(entered->second);
    std::exception_ptr failure;
    try {
        co_await workspace_->keepEditsAsCopyAndReload(copy);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        const QString key = ownMessageOf(failure);
        // Passes through saveThroughDialog to runStudioAction, so this failure also ends in a
        // single toast.
        if (key.isEmpty()) std::rethrow_exception(failure);
        showMessage_(key, StudioToast::error);
        co_return;
    }
    // The conflict is settled, so an autosave that it had suspended may run again.
    autosaveSuspended_ = false;
    showMessage_(QStringLiteral("conflict_reloaded"), StudioToast::success);
}

QCoro::Task<> DocumentStudioSaveCoordinator::saveCanonicalSnapshot() {
    // markBusy is false for both saves; saveInFlight_ keeps other actions and autosave out
    // instead.
    return runStudioAction([this] { return saveThroughDialog(false); }, QStringLiteral("snapshot_validation_failed"), false);
}

QCoro::Task<> DocumentStudioSaveCoordinator::saveCopy() {
    return runStudioAction([this] { return saveThroughDialog(true); }, QStringLiteral("snapshot_validation_failed"), false);
}

QCoro::Task<> DocumentStudioSaveCoordinator::toggleReadOnly() {
    return runStudioAction(
        [this]() -> QCoro::Task<> {
            // Fixed before the await, so the toast names the mode that was asked for even if the
            // state changes meanwhile.
            const bool wanted = !studio_->state().isReadOnly;
            QPointer<DocumentStudioSaveCoordinator> self(this);
            co_await workspace_->setReadOnly(wanted);
            if (self)
                showMessage_(wanted ? QStringLiteral("read_only_enabled") : QStringLiteral("read_only_disabled"),
                             StudioToast::info);
        },
        QStringLiteral("toggle_read_only_failed"));
}

QCoro::Task<> DocumentStudioSaveCoordinator::restoreLastSnapshot() {
    // The lambda is itself a coroutine and reads `this` from its closure after suspending;
    // runStudioAction keeps that closure alive in its `action` parameter until the await is over.
    return runStudioAction(
        [this]() -> QCoro::Task<> {
            // With nothing saved yet the action ends without a toast.
            if (!workspace_->state().lastSavedSnapshot) co_return;
            QPointer<DocumentStudioSaveCoordinator> self(this);
            const bool accepted = co_await workspace_->restoreLastSnapshot();
            if (!self) co_return;
            // A refused restore returns false and gets its toast here, while one that throws gets
            // the same key from runStudioAction, so one toast appears either way.
            if (accepted)
                showMessage_(QStringLiteral("snapshot_restored"), StudioToast::success);
            else
                showMessage_(QStringLiteral("snapshot_restore_failed"), StudioToast::error);
        },
        QStringLiteral("snapshot_restore_failed"));
}

}  // namespace nuvra::reporting
