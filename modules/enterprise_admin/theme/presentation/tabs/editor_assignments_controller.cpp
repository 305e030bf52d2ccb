/*
 * Holds the editable policy binding and moves it to and from the service for the selected scope.
 * Setters change the state and emit changed(), on which a view redraws; loads and saves are
 * coroutines that emit it again when they finish. A write carries the revision last read, and a
 * refusal stores the server's policy and revision beside the untouched edits. From there the user
 * either reloads, which replaces the edits, or overwrites, which repeats the save with the newer
 * revision. After a service call the coroutines check that the controller still exists before
 * touching it.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_assignments_controller.h"

#include "modules/enterprise_admin/theme/models/appearance_policy_conflict.h"
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QPointer>

namespace nuvra {

namespace {

// Reduces an unset source, blank text and a placeholder to one result, the empty string, so
// callers need a single isEmpty() test.
QString usableId(const std::function<QString()>& source) {
    const QString id = source ? source().trimmed() : QString();
    return isMissingOrPlaceholderId(id) ? QString() : id;
}

}  // namespace

EditorAssignmentsController::EditorAssignmentsController(Sources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {}

QString EditorAssignmentsController::organizationId() const { return usableId(sources_.organizationId); }

QString EditorAssignmentsController::facilityId() const { return usableId(sources_.facilityId); }

// Platform has no id and gives an empty string, the same as a missing one, so callers test for
// platform separately.
QString EditorAssignmentsController::idOf(PolicyScope scope) const {
    if (scope == PolicyScope::organization) return organizationId();
    if (scope == PolicyScope::facility) return facilityId();
    return {};
}

bool EditorAssignmentsController::isScopeAvailable(PolicyScope scope) const {
    return scope == PolicyScope::platform || !idOf(scope).isEmpty();
}

// The pinned version is set before the read, so it survives when the stored policy follows the
// active version or names none.
void EditorAssignmentsController::open(const QString& themeCode, const QString& themeVersion) {
    themeCode_ = themeCode;
    state_.pinnedVersion = themeVersion;
    emit changed();
    fireAndForget(loadPolicyForCurrentScope(), QStringLiteral("theme assignments load"));
}

// Returning early on an unchanged code spares the listeners a redraw each time the tab is
// rendered.
void EditorAssignmentsController::setThemeCode(const QString& themeCode) {
    if (themeCode == themeCode_) return;
    themeCode_ = themeCode;
    emit changed();
}

void EditorAssignmentsController::setScope(PolicyScope scope) {
    state_.scope = scope;
    emit changed();
    fireAndForget(loadPolicyForCurrentScope(), QStringLiteral("theme assignments load"));
}

void EditorAssignmentsController::setActiveMode(bool active) {
    state_.activeMode = active;
    emit changed();
}

void EditorAssignmentsController::setPinnedVersion(const QString& version) {
    state_.pinnedVersion = version;
    emit changed();
}

void EditorAssignmentsController::setAllowUserThemeOverride(bool allowed) {
    state_.allowUserThemeOverride = allowed;
    emit changed();
}

void EditorAssignmentsController::setAllowUserBrightnessOverride(bool allowed) {
    state_.allowUserBrightnessOverride = allowed;
    emit changed();
}

// A field absent from the reading leaves the current value alone. A fixed version such as "1.2.0"
// switches to pinned mode and fills the number; an active one leaves the earlier number in place
// for a later switch back.
void EditorAssignmentsController::takeReading(const PolicyReading& reading) {
    if (reading.version) {
        state_.activeMode = isActiveVersionText(*reading.version);
        if (!state_.activeMode) state_.pinnedVersion = *reading.version;
    }
    if (reading.allowUserThemeOverride) state_.allowUserThemeOverride = *reading.allowUserThemeOverride;
    if (reading.allowUserBrightnessOverride) state_.allowUserBrightnessOverride = *reading.allowUserBrightnessOverride;
}

void EditorAssignmentsController::clearConflict() {
    state_.conflict = false;
    state_.conflictRevision.reset();
    state_.serverPolicy.reset();
}

QCoro::Task<> EditorAssignmentsController::loadPolicyForCurrentScope() {
    const PolicyScope scope = state_.scope;
    const QString id = idOf(scope);
    // The platform tier is not stored; a scope outside the context is never read.
    if (scope == PolicyScope::platform || id.isEmpty() || !sources_.service) co_return;
    // Numbers the reads so that a late answer can be recognised. If read 1 is still running when
    // read 2 starts, read 1 finds the counter at 2 and leaves without touching `loading`, which
    // then belongs to read 2.
    const quint64 generation = ++loadGeneration_;
    state_.loading = true;
    emit changed();
    // The controller can be destroyed while the read is suspended, so members are reached through
    // this pointer afterwards. The local shared pointer keeps the service alive for the call.
    QPointer<EditorAssignmentsController> self(this);
    std::shared_ptr<AppearancePolicyService> service = sources_.service;
    std::optional<PolicyReading> reading;
    try {
        auto fetching = scope == PolicyScope::organization ? service->getOrgPolicy(id) : service->getFacilityPolicy(id);
        const Json policy = co_await std::move(fetching);
        reading = readPolicy(policy);
    } catch (const std::exception&) {
        // A failed read is silent: loading ends and the state on screen stays as it was.
        reading.reset();
    }
    // Only the newest read, for the scope and id still selected, is applied.
    if (!self || generation != self->loadGeneration_) co_return;
    // Cleared before the scope test, because switching to platform starts no new read; the flag
    // would otherwise stay set when the old answer is dropped.
    self->state_.loading = false;
    if (reading && self->state_.scope == scope && self->idOf(scope) == id) {
        // A policy without a revision counts as revision 1, the same as the initial state.
        self->state_.expectedRevision = reading->revision.value_or(1);
        self->clearConflict();
        self->takeReading(*reading);
    }
    emit self->changed();
}

QCoro::Task<> EditorAssignmentsController::savePolicy() {
    const PolicyScope scope = state_.scope;
    const QString id = idOf(scope);
    // The `saving` test keeps a second press from sending another write with the same revision.
    // Platform returns without a message; a missing id below gets one.
    if (scope == PolicyScope::platform || state_.saving || !sources_.service) co_return;
    if (id.isEmpty()) {
        emit toastRequested(int(design::NuvraSnackBarType::info), scope == PolicyScope::organization
                                                                      ? QStringLiteral("No organization in the current context.")
                                                                      : QStringLiteral("No facility in the current context."));
        co_return;
    }
    state_.saving = true;
    emit changed();
    QPointer<EditorAssignmentsController> self(this);
    std::shared_ptr<AppearancePolicyService> service = sources_.service;
    // Revision and body are fixed before the wait. Changes made while the write is under way stay
    // in the state but are not part of it.
    const qint64 expected = state_.expectedRevision;
    const Json body = policyWriteBody(themeCode_, state_.activeMode, state_.pinnedVersion, state_.allowUserThemeOverride,
                                      state_.allowUserBrightnessOverride);
    std::optional<Json> stored;
    std::optional<AppearancePolicyConflictException> conflict;
    QString failure;
    try {
        auto writing = scope == PolicyScope::organization ? service->patchOrgPolicy(expected, id, body)
                                                          : service->patchFacilityPolicy(expected, id, body);
        stored = co_await std::move(writing);
    } catch (const AppearancePolicyConflictException& refused) {
        // Handlers are tried in order, so a conflict has to be caught ahead of the general handler
        // to keep its revision and policy.
        conflict = refused;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return;
    PolicyAssignmentState& state = self->state_;
    // Reset ahead of the three outcomes, so success, conflict and failure all allow another save.
    state.saving = false;
    if (stored) {
        self->clearConflict();
        const Json* revision = stored->is_object() && stored->contains("revision") ? &(*stored)["revision"] : nullptr;
        // Uses the revision in the answer when it is an integer; otherwise it counts on by one, so
        // a write expecting 4 leaves 5 for the next.
        state.expectedRevision = revision && revision->is_number_integer() ? revision->get<qint64>() : expected + 1;
        emit self->changed();
        emit self->toastRequested(int(design::NuvraSnackBarType::success),
                                  QStringLiteral("Appearance Policy saved successfully for ") + self->themeCode_ +
                                      QStringLiteral(" (Scope: ") + policyScopeValue(scope) + QStringLiteral(", Rev: ") +
                                      QString::number(state.expectedRevision) + QStringLiteral(")"));
        co_return;
    }
    if (conflict) {
        // Neither the edits nor expectedRevision change here, so a plain save would send the old
        // revision again. Overwriting or reloading moves it forward.
        state.conflict = true;
        state.conflictRevision = conflict->currentRevision();
        state.serverPolicy = conflict->policy();
        emit self->changed();
        emit self->toastRequested(int(design::NuvraSnackBarType::warning),
                                  QStringLiteral("Concurrency Conflict (409): Policy was modified elsewhere. Your edits have "
                                                 "been preserved."));
        co_return;
    }
    emit self->changed();
    emit self->toastRequested(int(design::NuvraSnackBarType::error), QStringLiteral("Failed to save policy: ") + failure);
}

QCoro::Task<> EditorAssignmentsController::reloadServerPolicyDiscardEdits() {
    if (!state_.serverPolicy) {
        auto loading = loadPolicyForCurrentScope();
        co_await std::move(loading);
        co_return;
    }
    // The revision comes from the conflict, not from the policy body, since takeReading() does not
    // look at the reading's revision.
    if (state_.conflictRevision) state_.expectedRevision = *state_.conflictRevision;
    try {
        takeReading(readPolicy(*state_.serverPolicy));
    } catch (const std::exception&) {
        // A revision that is no integer does not stop the rest of the policy being taken.
        Json withoutRevision = *state_.serverPolicy;
        withoutRevision.erase("revision");
        takeReading(readPolicy(withoutRevision));
    }
    // Has to come last, because it empties the stored policy and revision that the steps above
    // read.
    clearConflict();
    emit changed();
    emit toastRequested(int(design::NuvraSnackBarType::info), QStringLiteral("Reloaded server policy. Local edits discarded."));
}

QCoro::Task<> EditorAssignmentsController::overwriteServer() {
    if (!state_.conflictRevision) co_return;
    // With 3 expected and 5 reported by the conflict, the edits are written again expecting 5. The
    // conflict stays up until that write succeeds, and a further refusal replaces it with newer
    // values.
    state_.expectedRevision = *state_.conflictRevision;
    auto saving = savePolicy();
    co_await std::move(saving);
}

}  // namespace nuvra
