/*
 * Keeps the state of a facility's units registry and refreshes it through coroutines on the API
 * client. Setters change the state, emit changed() and start loads without waiting. A load counts
 * itself as running, waits for its answer, and stores it only if no newer load of its kind has
 * started and the facility is unchanged. Writes share one path: send, then reload the tree and
 * after it the registry page. The service may be destroyed during a wait, so the code checks a
 * QPointer before it touches members again.
 */
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra {

FacilityOrgNodeRegistryUiService::FacilityOrgNodeRegistryUiService(QString facilityId, QObject* parent)
    : FacilityOrgNodeRegistryUiService(FacilityOrgNodeApiClient(PlatformApiClient()), std::move(facilityId), parent) {}

// The first loads start inside the constructor, so a listener connected afterwards misses their
// opening signals and must read the current state once itself. The filter gets no facility here;
// loadNodes puts it into the copy it sends.
FacilityOrgNodeRegistryUiService::FacilityOrgNodeRegistryUiService(FacilityOrgNodeApiClient client, QString facilityId,
                                                                   QObject* parent)
    : QObject(parent), client_(std::move(client)), facilityId_(std::move(facilityId)) {
    startLoads();
}

void FacilityOrgNodeRegistryUiService::setFacility(const QString& id) {
    if (id == facilityId_) return;
    // All fields change before the signal, so no listener sees the new facility with the old page
    // or selection. The old tree and registry page stay until an answer replaces them.
    facilityId_ = id;
    filter_ = filter_.copyWith({.facilityId = std::optional<QString>(id), .page = 1});
    selectedNode_.reset();
    expandedIds_.clear();
    emit changed();
    startLoads();
}

void FacilityOrgNodeRegistryUiService::startLoads() {
    // Neither load waits for the other, so their answers may come in either order.
    fireAndForget(loadTree(), QStringLiteral("org unit tree load"));
    fireAndForget(loadNodes(), QStringLiteral("org unit registry load"));
}

// Every call needs exactly one endLoad. Loads overlap, hence a count and not a flag: tree and
// registry together go 0, 1, 2, 1, 0. The previous error text is dropped as soon as new work
// starts.
void FacilityOrgNodeRegistryUiService::beginLoad() {
    ++runningLoads_;
    errorMessage_.reset();
    emit changed();
}

void FacilityOrgNodeRegistryUiService::endLoad() {
    --runningLoads_;
    emit changed();
}

QCoro::Task<> FacilityOrgNodeRegistryUiService::loadNodes() {
    // Leaves before the count and the generation change, so a call without a facility emits
    // nothing.
    if (facilityId_.isEmpty()) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> self(this);
    const QString facility = facilityId_;
    // Marks this load as the newest. If loads 4 and 5 overlap, the late answer of 4 finds the
    // counter at 5 and is dropped, whether it is a page or a failure.
    const quint64 generation = ++nodesGeneration_;
    beginLoad();
    // A copy, so filter changes made during the wait do not affect this request.
    FacilityOrgNodeFilterDTO filter = filter_;
    filter.facilityId = facility;
    std::optional<PaginationResponse<FacilityOrgNodeDTO>> page;
    std::optional<QString> failure;
    try {
        auto requesting = client_.getNodesRegistry(std::move(filter));
        page = co_await std::move(requesting);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // Must come before any member is read, the generation counter included. With the object gone
    // there is no count left to lower.
    if (!self) co_return;
    if (generation == nodesGeneration_ && facility == facilityId_) {
        // After a failure the last good page stays, next to the error text.
        if (page) registry_ = std::move(*page);
        if (failure) errorMessage_ = failure;
    }
    // Also runs for a dropped answer, because its beginLoad was counted; skipping it would leave
    // isLoading() true for good.
    endLoad();
}

QCoro::Task<> FacilityOrgNodeRegistryUiService::loadTree() {
    if (facilityId_.isEmpty()) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> self(this);
    const QString facility = facilityId_;
    // Separate from the registry's counter, so a registry load does not make a running tree load
    // stale.
    const quint64 generation = ++treeGeneration_;
    beginLoad();
    std::optional<FacilityOrgNodeTreeResponseDTO> tree;
    std::optional<QString> failure;
    try {
        // Of the filter, only the active condition reaches the tree; search, type and page do not.
        auto requesting = client_.getFacilityTree(facility, filter_.isActive);
        tree = co_await std::move(requesting);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return;
    if (generation == treeGeneration_ && facility == facilityId_) {
        if (tree) {
            treeNodes_ = std::move(tree->nodes);
            for (const FacilityOrgNodeDTO& node : treeNodes_) {
                // Adds to the set, so ids already in it survive a reload. For a without a parent,
                // b under a and c with an empty parent id, only a is added: an empty id still
                // counts as a parent.
                if (!node.parentId) expandedIds_.insert(node.id);
            }
        }
        if (failure) errorMessage_ = failure;
    }
    endLoad();
}

// The selection is a copy and does not follow reloads, which is why updates and moves pass their
// answer to replaceSelected.
void FacilityOrgNodeRegistryUiService::selectNode(std::optional<FacilityOrgNodeDTO> node) {
    selectedNode_ = std::move(node);
    emit changed();
}

void FacilityOrgNodeRegistryUiService::replaceFilter(const FacilityOrgNodeFilterDTO::Changes& changes) {
    filter_ = filter_.copyWith(changes);
    emit changed();
}

void FacilityOrgNodeRegistryUiService::setSearchQuery(const QString& text) {
    const QString trimmed = text.trimmed();
    // A blank search becomes no condition at all. The empty optional clears the earlier search
    // instead of leaving it as it was.
    replaceFilter({.page = 1, .search = trimmed.isEmpty() ? std::optional<QString>() : std::optional<QString>(trimmed)});
    // Each call sends its own request; the generation check lets only the last one count.
    fireAndForget(loadNodes(), QStringLiteral("org unit search"));
}

void FacilityOrgNodeRegistryUiService::setNodeTypeFilter(const std::optional<QString>& nodeType) {
    replaceFilter({.nodeType = nodeType, .page = 1});
    fireAndForget(loadNodes(), QStringLiteral("org unit type filter"));
}

void FacilityOrgNodeRegistryUiService::setActiveFilter(std::optional<bool> active) {
    replaceFilter({.isActive = active, .page = 1});
    fireAndForget(loadNodes(), QStringLiteral("org unit active filter"));
    fireAndForget(loadTree(), QStringLiteral("org unit active filter tree"));
}

void FacilityOrgNodeRegistryUiService::setViewMode(FacilityOrgNodeViewMode mode) {
    if (mode == viewMode_) return;
    viewMode_ = mode;
    emit changed();
    if (mode == FacilityOrgNodeViewMode::tree) {
        fireAndForget(loadTree(), QStringLiteral("org unit tree view"));
    } else {
        fireAndForget(loadNodes(), QStringLiteral("org unit table view"));
    }
}

void FacilityOrgNodeRegistryUiService::setPage(int page) {
    if (page == filter_.page || page < 1) return;
    // Before the first answer the total is 0 and sets no upper bound. With 3 pages known, 4 is
    // refused.
    if (registry_.totalPages >= 1 && page > registry_.totalPages) return;
    replaceFilter({.page = page});
    fireAndForget(loadNodes(), QStringLiteral("org unit page"));
}

// Does not emit; the endLoad that follows in finishWrite notifies.
void FacilityOrgNodeRegistryUiService::replaceSelected(const FacilityOrgNodeDTO& node) {
    if (selectedNode_ && selectedNode_->id == node.id) selectedNode_ = node;
}

// Expects the beginLoad made by write() and ends it on both paths. The error text is set before
// endLoad, so that one signal carries both the failure and the end of loading.
QCoro::Task<bool> FacilityOrgNodeRegistryUiService::finishWrite(std::optional<QString> failure) {
    QPointer<FacilityOrgNodeRegistryUiService> self(this);
    if (failure) {
        errorMessage_ = failure;
        endLoad();
        co_return false;
    }
    // The write went through, so it answers true also when a reload fails:
    // the reload's failure stays in the banner and a retried save cannot
    // write twice.
    endLoad();
    // Unlike startLoads, the registry waits for the tree, and each reload counts itself as
    // running.
    auto tree = loadTree();
    co_await std::move(tree);
    if (!self) co_return true;
    auto nodes = loadNodes();
    co_await std::move(nodes);
    co_return true;
}

// Takes `send` by value on purpose of lifetime: the function lives in this coroutine's frame until
// the write ends, and the inner coroutines read their captured id and body from it. A reference
// would dangle after the first wait.
QCoro::Task<bool> FacilityOrgNodeRegistryUiService::write(std::function<QCoro::Task<>()> send) {
    QPointer<FacilityOrgNodeRegistryUiService> self(this);
    beginLoad();
    std::optional<QString> failure;
    try {
        auto sending = send();
        co_await std::move(sending);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return false;
    auto finishing = finishWrite(std::move(failure));
    const bool done = co_await std::move(finishing);
    co_return done;
}

// The answer is not used: the new unit arrives with the reloads, and the selection stays as it is.
QCoro::Task<bool> FacilityOrgNodeRegistryUiService::createNode(FacilityOrgNodeCreateDTO body) {
    return write([this, body = std::move(body)]() -> QCoro::Task<> {
        auto sending = client_.createNode(body);
        co_await std::move(sending);
    });
}

QCoro::Task<bool> FacilityOrgNodeRegistryUiService::updateNode(QString id, FacilityOrgNodeUpdateDTO body) {
    return write([this, id = std::move(id), body = std::move(body)]() -> QCoro::Task<> {
        QPointer<FacilityOrgNodeRegistryUiService> self(this);
        auto sending = client_.updateNode(id, body);
        const FacilityOrgNodeDTO node = co_await std::move(sending);
        // Runs before the reloads start, so the selection already shows the saved unit when they
        // notify.
        if (self) replaceSelected(node);
    });
}

// No parent means a move to the top level.
QCoro::Task<bool> FacilityOrgNodeRegistryUiService::moveNode(QString id, std::optional<QString> newParentId) {
    return write([this, id = std::move(id), newParentId = std::move(newParentId)]() -> QCoro::Task<> {
        QPointer<FacilityOrgNodeRegistryUiService> self(this);
        auto sending = client_.moveNode(id, FacilityOrgNodeMoveDTO{newParentId});
        const FacilityOrgNodeDTO node = co_await std::move(sending);
        if (self) replaceSelected(node);
    });
}

QCoro::Task<bool> FacilityOrgNodeRegistryUiService::deleteNode(QString id) {
    return write([this, id = std::move(id)]() -> QCoro::Task<> {
        QPointer<FacilityOrgNodeRegistryUiService> self(this);
        auto sending = client_.deleteNode(id);
        co_await std::move(sending);
        // A refused delete throws at the wait above and never gets here, so the selection survives
        // it.
        if (self && selectedNode_ && selectedNode_->id == id) selectedNode_.reset();
    });
}

}  // namespace nuvra
