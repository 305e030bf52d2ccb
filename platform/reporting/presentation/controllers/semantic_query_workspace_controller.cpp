/*
 * Holds one immutable state snapshot and replaces it whole: each change builds a new state from
 * the current one, hands it to publish() and so signals the listeners. Server calls raise a busy
 * flag, take a ticket from their own counter, suspend, and on resumption apply the answer if the
 * ticket still matches. Edits funnel through updateBinding(), which also moves the validation and
 * preview counters on, so an answer about the previous query is dropped. Loads and saves keep
 * running across an edit. The catalog, once loaded, tells which members belong to an entity when
 * entities are removed or the root changes.
 */
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"

#include "platform/common/error_kinds.h"
#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/services/simple_query_compatibility_analyzer.h"

#include <QPointer>

namespace nuvra::reporting {

namespace {

using Belongs = std::function<bool(const QString& memberCode)>;

// A root group keeps its nested groups whole and the conditions `keep`
// accepts; a root condition survives only when accepted.
std::optional<SemanticFilterNode> filterKeeping(const std::optional<SemanticFilterNode>& tree, const Belongs& keep) {
    if (!tree) return std::nullopt;
    if (const SemanticFilterCondition* condition = tree->condition()) {
        // With a lone condition at the root there is no group to shrink, so the answer is the
        // whole tree or nothing.
        return keep(condition->memberCode) ? tree : std::nullopt;
    }
    SemanticFilterGroup group{.groupOperator = tree->group()->groupOperator, .children = {}};
    for (const SemanticFilterNode& child : tree->group()->children) {
        const SemanticFilterCondition* condition = child.condition();
        // A null condition means the child is a nested group, which is added without looking
        // inside. Removing "sample" therefore leaves an OR group on "sample.code" in place while a
        // direct "sample.code" condition goes.
        if (!condition || keep(condition->memberCode)) group.children.push_back(child);
    }
    // A group with no children left is reported as no filter at all, which makes keepingMembers()
    // ask for the tree to be cleared.
    if (group.children.empty()) return std::nullopt;
    return SemanticFilterNode(std::move(group));
}

// Applies one predicate to every part of the binding that names members, so that members,
// grouping, sort and filter are cut by the same rule. The entity selection and root are left for
// the caller to fill in.
SemanticQueryBindingChanges keepingMembers(const SemanticQueryBindingV2& binding, const Belongs& keep) {
    SemanticQueryBindingChanges changes;
    QList<SemanticQueryMember> members;
    for (const SemanticQueryMember& member : binding.members)
        if (keep(member.memberCode)) members.append(member);
    QStringList grouping;
    for (const QString& code : binding.grouping)
        if (keep(code)) grouping.append(code);
    QList<SemanticQuerySort> sort;
    for (const SemanticQuerySort& entry : binding.sort)
        if (keep(entry.member)) sort.append(entry);
    changes.members = members;
    changes.grouping = grouping;
    changes.sort = sort;
    changes.filterTree = filterKeeping(binding.filterTree, keep);
    // An absent filterTree in the changes means "leave as it is", as in the edits that do not
    // mention it. Dropping the last condition needs this explicit flag, or the old tree would
    // stay.
    changes.clearFilterTree = !changes.filterTree.has_value();
    return changes;
}

// The match is case-sensitive and finds the needle anywhere in the text, so "got 409" contains
// "409".
bool textContainsAny(const QString& text, std::initializer_list<const char*> needles) {
    for (const char* needle : needles)
        if (text.contains(QLatin1String(needle))) return true;
    return false;
}

}  // namespace

SemanticQueryWorkspaceController::SemanticQueryWorkspaceController(QString applicationCode, SemanticQueryBindingV2 initialBinding,
                                                                   std::optional<QString> savedQueryId, QString semanticModelCode,
                                                                   SemanticQueryWorkspaceService service,
                                                                   SavedRevisionStart revision, QObject* parent)
    : QObject(parent),
      service_(std::move(service)),
      applicationCode_(std::move(applicationCode)),
      semanticModelCode_(std::move(semanticModelCode)) {
    auto initial = std::make_shared<SemanticQueryWorkspaceState>();
    // Copied here because the next line moves the same argument away; both bindings start out
    // equal.
    initial->workingBinding = initialBinding;
    initial->baseBinding = std::move(initialBinding);
    initial->savedQueryUuid = std::move(savedQueryId);
    // The revision wins when both numbers are given; the version number stands in when there is
    // none. With no revision and version number 4, the first save sends 4.
    initial->savedRevision = revision.initialSavedRevision ? revision.initialSavedRevision : revision.initialSavedVersionNumber;
    state_ = std::move(initial);
}

// Compares pointers, not contents, so a new state object with equal values still signals. The
// state is stored before the signal so that a slot reading state() sees the new one.
void SemanticQueryWorkspaceController::publish(SemanticQueryWorkspaceStatePtr next) {
    if (disposed_ || next == state_) return;
    state_ = std::move(next);
    emit stateChanged();
}

// Shared path of initialize() and validate(). The parameters are taken by value because the
// coroutine frame must own them across the suspension; references to the caller's temporaries
// would dangle once the caller has its task.
template <class Reply>
QCoro::Task<> SemanticQueryWorkspaceController::runGuarded(
    const GuardedCall call, const std::function<QCoro::Task<Reply>(const SemanticQueryWorkspaceService&)> start,
    const std::function<SemanticQueryWorkspaceChanges(Reply)> landed) {
    // A second call while the first runs ends at once, with no request and no new ticket, so it
    // cannot invalidate the one under way.
    if ((*state_).*call.busy) co_return;
    const int ticket = ++(this->*call.sequence);
    // The earlier error is cleared as the call starts. setTo with nullopt writes an empty value,
    // whereas a change left out keeps what the state has.
    SemanticQueryWorkspaceChanges raised{.errorCode = setTo<QString>(std::nullopt)};
    raised.*call.busyChange = true;
    publish(state_->copyWith(raised));
    // The controller may be destroyed while the call is suspended. The QPointer then turns null,
    // and the local copy of the service lets the request finish without touching the controller's
    // member.
    QPointer<SemanticQueryWorkspaceController> self(this);
    const SemanticQueryWorkspaceService service = service_;
    try {
        // Made inside the try so that an exception thrown while the request is being built is
        // recorded like one from the server.
        auto pending = start(service);
        Reply reply = co_await std::move(pending);
        // The null test must come first, since current() reads members. A stale ticket returns
        // without lowering the busy flag, so whoever advances the counter has to lower it, as
        // updateBinding() does.
        if (!self || !current(ticket, this->*call.sequence)) co_return;
        SemanticQueryWorkspaceChanges answered = landed(std::move(reply));
        answered.*call.busyChange = false;
        // Built on the state as it is now, not the one from before the wait, so results published
        // meanwhile by other calls are kept.
        publish(state_->copyWith(answered));
    } catch (...) {
        // The failure ends here as a code in the state and is not rethrown, so awaiting the task
        // does not raise it. An exception from `landed` takes this path too.
        if (!self || !current(ticket, this->*call.sequence)) co_return;
        SemanticQueryWorkspaceChanges failed{.errorCode = setTo<QString>(call.failureCode)};
        failed.*call.busyChange = false;
        publish(state_->copyWith(failed));
    }
}

QCoro::Task<> SemanticQueryWorkspaceController::initialize() {
    return runGuarded<StatisticalSemanticCatalog>(
        {&SemanticQueryWorkspaceState::loading, &SemanticQueryWorkspaceChanges::loading,
         &SemanticQueryWorkspaceController::loadSequence_, QStringLiteral("CATALOG_LOAD_FAILED")},
        [this](const SemanticQueryWorkspaceService& service) {
            return service.loadCatalog(applicationCode_, semanticModelCode_);
        },
        [this](StatisticalSemanticCatalog catalog) {
            // Analysed when the catalog lands, against the binding of that moment, so edits made
            // during the load are taken into account. It has to run before the catalog is moved
            // into the changes below.
            const SimpleQueryCompatibilityResult analysis =
                SimpleQueryCompatibilityAnalyzer::analyze(state_->workingBinding, catalog);
            return SemanticQueryWorkspaceChanges{
                .catalog = setTo<StatisticalSemanticCatalog>(std::move(catalog)),
                .errorCode = setTo<QString>(std::nullopt),
                .incompatibilityCode = setTo<QString>(analysis.isCompatible ? std::nullopt : analysis.code)};
        });
}

QCoro::Task<> SemanticQueryWorkspaceController::validate() {
    return runGuarded<StatisticalQueryValidation>(
        {&SemanticQueryWorkspaceState::validating, &SemanticQueryWorkspaceChanges::validating,
         &SemanticQueryWorkspaceController::validationSequence_, QStringLiteral("QUERY_VALIDATION_FAILED")},
        [this](const SemanticQueryWorkspaceService& service) { return service.validateQuery(state_->workingBinding); },
        [this](StatisticalQueryValidation reply) {
            // Read before the reply is moved into the result. A reply without a fingerprint keeps
            // the one already known instead of erasing it.
            const std::optional<QString> fingerprint =
                reply.queryFingerprint ? reply.queryFingerprint : state_->serverFingerprint;
            return SemanticQueryWorkspaceChanges{.validationResult = setTo<StatisticalQueryValidation>(std::move(reply)),
                                                 .serverFingerprint = setTo<QString>(fingerprint),
                                                 .errorCode = setTo<QString>(std::nullopt)};
        });
}

// Previews the binding passed in, which need not be the working one. It does not use runGuarded()
// because a failure here records the server's own code and a message, not one fixed code.
QCoro::Task<> SemanticQueryWorkspaceController::preview(SemanticQueryBindingV2 binding) {
    if (state_->previewing) co_return;
    const int ticket = ++previewSequence_;
    publish(state_->copyWith({.previewing = true, .errorCode = setTo<QString>(std::nullopt)}));
    QPointer<SemanticQueryWorkspaceController> self(this);
    const SemanticQueryWorkspaceService service = service_;
    std::optional<QString> code;
    std::optional<QString> message;
    try {
        auto call = service.previewQuery(std::move(binding));
        StatisticalReportPreview reply = co_await std::move(call);
        if (!self || !current(ticket, previewSequence_)) co_return;
        publish(state_->copyWith({.previewing = false,
                                  .previewResult = setTo<StatisticalReportPreview>(std::move(reply)),
                                  .errorCode = setTo<QString>(std::nullopt)}));
    } catch (const NuvraApiException& error) {
        // An API error keeps its code and detail, so a 422 with UNKNOWN_MEMBER and "No x" shows
        // exactly those. Other standard exceptions fall to the next handler and get a general code
        // with their text.
        code = error.error().code;
        message = error.error().detail;
    } catch (const std::exception& error) {
        code = QStringLiteral("QUERY_PREVIEW_FAILED");
        message = errorText(error);
    }
    // Checked again because the failure path arrives here straight from the suspension, and
    // because a slot run by the publish above may have destroyed the controller or edited the
    // query.
    if (!self || !current(ticket, previewSequence_)) co_return;
    if (code) publish(state_->copyWith({.previewing = false, .errorCode = setTo(code), .errorMessage = setTo(message)}));
    if (state_->previewing) publish(state_->copyWith({.previewing = false}));
}

QCoro::Task<SavedQueryDraftResult> SemanticQueryWorkspaceController::saveQuery(QString code, LabelMap names) {
    // Thrown inside a coroutine, so the caller meets it when awaiting the task and not at the call
    // itself. Unlike the other calls, a second save is refused aloud because its caller expects a
    // result.
    if (state_->saving) throw StateError(QStringLiteral("OPERATION_IN_PROGRESS"));
    const int ticket = ++saveSequence_;
    publish(state_->copyWith({.saving = true, .errorCode = setTo<QString>(std::nullopt)}));
    QPointer<SemanticQueryWorkspaceController> self(this);
    const SemanticQueryWorkspaceService service = service_;
    // Holding this snapshot keeps it alive when an edit replaces state_, and makes the binding,
    // revision and id of the request come from one moment.
    const SemanticQueryWorkspaceStatePtr at = state_;
    std::exception_ptr failure;
    std::optional<SavedQueryDraftResult> saved;
    try {
        auto call =
            service.saveQuery(at->workingBinding, std::move(code), at->savedRevision, std::move(names), at->savedQueryUuid);
        saved = co_await std::move(call);
    } catch (...) {
        // Kept for later so that the state can be published first; the caller handling the error
        // then already finds the code recorded and `saving` lowered.
        failure = std::current_exception();
    }
    const bool live = self && current(ticket, saveSequence_);
    if (failure) {
        if (live) publish(state_->copyWith({.saving = false, .errorCode = setTo<QString>(saveErrorCode(failure))}));
        // Rethrown even when the controller is gone or disposed: the state is no longer updated,
        // but the caller still learns how its save ended. The result below is returned on the same
        // terms.
        std::rethrow_exception(failure);
    }
    if (live) {
        publish(state_->copyWith({.saving = false,
                                  .baseBinding = state_->workingBinding,
                                  .savedQueryUuid = setTo<QString>(saved->queryUuid),
                                  .savedRevision = setTo<qint64>(saved->revision),
                                  .serverFingerprint = setTo<QString>(saved->queryFingerprint),
                                  .errorCode = setTo<QString>(std::nullopt)}));
    }
    co_return *saved;
}

// Sorts by the structured API error first and falls back to searching the text. A conflict is
// tested before a refusal, so status 403 with code QUERY_CHANGED gives QUERY_CHANGED.
QString SemanticQueryWorkspaceController::saveErrorCode(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        const ApiError& e = api.error();
        if (e.code == QLatin1String("QUERY_CHANGED") || e.statusCode == 409) return QStringLiteral("QUERY_CHANGED");
        if (e.code == QLatin1String("PERMISSION_DENIED") || e.statusCode == 403) return QStringLiteral("PERMISSION_DENIED");
        if (!e.code.isEmpty()) return e.code;
    } catch (...) {
    }
    // Reached by API errors with an empty code, whose try block falls through, and by every other
    // exception type. "got 403" becomes PERMISSION_DENIED, while "disk full" matches nothing and
    // becomes QUERY_SAVE_FAILED.
    const QString text = errorText(error);
    if (textContainsAny(text, {"QUERY_CHANGED", "409", "CONFLICT"})) return QStringLiteral("QUERY_CHANGED");
    if (textContainsAny(text, {"PERMISSION_DENIED", "403"})) return QStringLiteral("PERMISSION_DENIED");
    return QStringLiteral("QUERY_SAVE_FAILED");
}

// Every edit ends here. Advancing the two counters makes running validations and previews stale;
// their flags are lowered here because stale answers return without doing so.
void SemanticQueryWorkspaceController::updateBinding(const SemanticQueryBindingV2& binding) {
    if (disposed_) return;
    ++validationSequence_;
    ++previewSequence_;
    auto edited = std::const_pointer_cast<SemanticQueryWorkspaceState>(state_->withUpdatedBinding(binding));
    edited->validating = false;
    edited->previewing = false;
    publish(std::move(edited));
}

// The returned predicate owns its lookup table and so stays usable after the state is replaced. A
// code missing from the catalog, or any code before the catalog has loaded, yields false:
// setRootEntity() drops such members, while removal, which negates the predicate, keeps them.
std::function<bool(const QString& memberCode)> SemanticQueryWorkspaceController::memberOfEntity(const QString& entityCode) const {
    // Member code to entity code over the catalog's members.
    QHash<QString, QString> entities;
    if (state_->catalog) {
        for (const auto* list : {&state_->catalog->fields, &state_->catalog->dimensions, &state_->catalog->measures})
            for (const StatisticalSemanticMember& member : *list) entities.insert(member.code, member.entityCode);
    }
    return [entities = std::move(entities), entityCode](const QString& code) {
        const auto found = entities.constFind(code);
        return found != entities.constEnd() && *found == entityCode;
    };
}

// Changes the selection alone; members and filters of an entity switched off stay in the query,
// unlike in removeEntityAndAssociatedMembers(). The root and the last remaining entity cannot be
// switched off, and duplicates in the selection are collapsed first so that the size counts
// distinct entities.
void SemanticQueryWorkspaceController::toggleEntity(const QString& entityCode) {
    if (disposed_) return;
    // Refers into the current state, which updateBinding() replaces, so it must not be read after
    // that call. The other edits follow the same pattern.
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    QStringList selected;
    for (const QString& code : binding.selectedEntities)
        if (!selected.contains(code)) selected.append(code);
    if (selected.contains(entityCode)) {
        if (selected.size() == 1 || entityCode == binding.rootEntity) return;
        selected.removeAll(entityCode);
    } else {
        selected.append(entityCode);
    }
    updateBinding(binding.copyWith({.selectedEntities = selected}));
}

void SemanticQueryWorkspaceController::removeEntityAndAssociatedMembers(const QString& entityCode) {
    if (disposed_) return;
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    if (entityCode == binding.rootEntity) return;
    SemanticQueryBindingChanges changes = keepingMembers(binding, std::not_fn(memberOfEntity(entityCode)));
    QStringList selected = binding.selectedEntities;
    selected.removeOne(entityCode);
    changes.selectedEntities = selected;
    updateBinding(binding.copyWith(changes));
}

// Starts over around the new root: the selection shrinks to that one entity, and whatever the
// catalog does not place in it is dropped. Choosing the present root again returns early, which
// spares the query from this cut.
void SemanticQueryWorkspaceController::setRootEntity(const QString& entityCode) {
    if (disposed_) return;
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    if (entityCode == binding.rootEntity) return;
    SemanticQueryBindingChanges changes = keepingMembers(binding, memberOfEntity(entityCode));
    changes.rootEntity = entityCode;
    changes.selectedEntities = QStringList{entityCode};
    updateBinding(binding.copyWith(changes));
}

void SemanticQueryWorkspaceController::toggleMember(const StatisticalSemanticMember& member) {
    // An unselectable member is ignored in both directions, so it can be neither added nor taken
    // out here.
    if (disposed_ || !member.selectable) return;
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    QList<SemanticQueryMember> members = binding.members;
    const auto found =
        std::find_if(members.begin(), members.end(), [&](const SemanticQueryMember& m) { return m.memberCode == member.code; });
    if (found != members.end()) {
        members.erase(found);
    } else {
        // A member without a kind counts as a field. The catalog's aggregation is taken over for
        // measures alone, so "sample.count" of kind MEASURE arrives with COUNT and a dimension
        // arrives with none.
        const QString role = member.kind.isEmpty() ? QStringLiteral("FIELD") : member.kind;
        std::optional<QString> aggregation;
        if (role == QLatin1String("MEASURE") && !member.aggregationSemantics.isEmpty()) aggregation = member.aggregationSemantics;
        members.append(SemanticQueryMember{member.code, role, aggregation});
    }
    updateBinding(binding.copyWith({.members = members}));
}

void SemanticQueryWorkspaceController::updateMemberAggregation(const QString& memberCode,
                                                               const std::optional<QString>& aggregationCode) {
    if (disposed_) return;
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    QList<SemanticQueryMember> members = binding.members;
    for (SemanticQueryMember& member : members) {
        if (member.memberCode != memberCode) continue;
        member = member.copyWith(aggregationCode);
        updateBinding(binding.copyWith({.members = members}));
        // The first entry with this code is the one changed. When none matches, the loop runs out
        // and nothing is published, so running validations and previews stay valid.
        return;
    }
}

void SemanticQueryWorkspaceController::updateFilterTree(const std::optional<SemanticFilterNode>& node) {
    if (disposed_) return;
    // No node means "remove the filter" here, which has to be said through the flag because an
    // empty filterTree in the changes leaves the old tree.
    updateBinding(state_->workingBinding.copyWith({.filterTree = node, .clearFilterTree = !node.has_value()}));
}

void SemanticQueryWorkspaceController::updateSort(const QList<SemanticQuerySort>& sort) {
    if (disposed_) return;
    // An empty list is a real value and clears the sorting; it is not taken as "unchanged".
    // Grouping works the same way.
    updateBinding(state_->workingBinding.copyWith({.sort = sort}));
}

void SemanticQueryWorkspaceController::updateGrouping(const QStringList& grouping) {
    if (disposed_) return;
    updateBinding(state_->workingBinding.copyWith({.grouping = grouping}));
}

void SemanticQueryWorkspaceController::updateLimit(int limit) {
    if (disposed_) return;
    updateBinding(state_->workingBinding.copyWith({.limit = limit}));
}

void SemanticQueryWorkspaceController::dispose() {
    // Nothing here sets this back. Running calls see it through current() and drop their answers,
    // edits return early, and the last state stays readable through state().
    disposed_ = true;
    disconnect(this, &SemanticQueryWorkspaceController::stateChanged, nullptr, nullptr);
}

}  // namespace nuvra::reporting
