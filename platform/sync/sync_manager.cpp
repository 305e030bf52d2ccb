/*
 * Holds writes that wait for the server, sends them one after another and keeps them per user and
 * tenant in the preference store. enqueue and settle change the in-memory lists, then announce the
 * counts and save; init and switchOwner fill the lists from the store. A replay is started by a
 * connection coming back, by a repeating timer while offline, or by a queue loaded while online,
 * and replaying_ keeps a second one from overlapping it. Because replay suspends during a send, it
 * checks the manager's existence and the owner again when it resumes.
 */
#include "platform/sync/sync_manager.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/connectivity/connectivity_monitor.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/sync/sync_item_sender.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcSync, "nuvra.sync")

std::unique_ptr<SyncManager>& holder() {
    // Never destroyed: the manager must not outlive the application object.
    static auto* manager = new std::unique_ptr<SyncManager>;
    return *manager;
}

// A failure that says nothing about the write itself: it may go again later.
bool leavesWriteQueued(const ApiError& error) { return error.statusCode == 0 || error.statusCode >= 500; }

// The client is a local of the coroutine, so it lives in the frame until the awaited send has
// finished.
QCoro::Task<> sendThroughApiClient(SyncItem item) {
    PlatformApiClient client;
    auto sending = sendSyncItem(client, std::move(item));
    co_await std::move(sending);
}

}  // namespace

SyncManager::SyncManager() {
    retryTimer_.setSingleShot(false);
    // The timer repeats by itself; a tick during a running replay does nothing, because replay
    // returns at once while replaying_ is set.
    connect(&retryTimer_, &QTimer::timeout, this, [this] {
        if (!pending_.isEmpty()) fireAndForget(replay(), QStringLiteral("sync replay"));
    });
}

void SyncManager::setSender(Sender sender) { sender_ = std::move(sender); }

void SyncManager::followConnectivity(ConnectivityMonitor& monitor, std::chrono::milliseconds retryInterval) {
    retryTimer_.setInterval(retryInterval);
    const auto follow = [this](ConnectivityStatus status) {
        if (status == ConnectivityStatus::online) {
            retryTimer_.stop();
            if (!pending_.isEmpty()) fireAndForget(replay(), QStringLiteral("sync replay"));
        } else {
            retryTimer_.start();
        }
    };
    connect(&monitor, &ConnectivityMonitor::statusChanged, this, follow);
    monitor_ = &monitor;
    // Connecting to the signal does not report the present status, so a monitor that is already
    // offline has to start the timer here.
    if (monitor.status() == ConnectivityStatus::offline) retryTimer_.start();
}

void SyncManager::replaySoonWhenOnline() {
    // Without a monitor nothing is sent from here; the queue then waits for an explicit replay().
    if (monitor_ == nullptr || monitor_->status() != ConnectivityStatus::online || pending_.isEmpty()) return;
    // After the caller is done: a queue just loaded goes once its owner is in place.
    QTimer::singleShot(0, this, [this] {
        if (!pending_.isEmpty()) fireAndForget(replay(), QStringLiteral("sync replay"));
    });
}

QCoro::Task<> SyncManager::replay() {
    if (replaying_) co_return;
    replaying_ = true;
    // Remembered so that the loop ends when the user or tenant changes during a send.
    const SyncOwner owner = owner_;
    // Turns null if the manager is destroyed during the await; no member may be touched after
    // that.
    QPointer<SyncManager> self(this);
    while (self && owner_ == owner && !pending_.isEmpty()) {
        // A copy, because the list may be changed or cleared during the send and a reference into
        // it would dangle.
        const SyncItem item = pending_.first();
        std::optional<SyncConflict> conflict;
        try {
            auto sending = sender_ ? sender_(item) : sendThroughApiClient(item);
            co_await std::move(sending);
        } catch (const NuvraApiException& error) {
            if (!self) co_return;
            // Status 0 or 503 ends this run with the write still at the front, so later writes do
            // not overtake it; a 409 goes on to become a conflict.
            if (leavesWriteQueued(error.error())) {
                // The count is raised on the queued entry, not on the copy, and only if that entry
                // still heads the same owner's queue.
                if (owner_ == owner && !pending_.isEmpty() && pending_.first().id == item.id) ++pending_.first().retryCount;
                save();
                break;
            }
            conflict = SyncConflict{item, error.error().code, error.error().detail,
                                    error.error().details.value_or(Json::object()), QDateTime::currentDateTime()};
        }
        if (!self) co_return;
        // The owner changed while the write was on its way: the queue shown now is another's.
        if (owner_ != owner) break;
        settle(item, std::move(conflict));
    }
    if (self) replaying_ = false;
}

// Takes a finished write out of pending_ and, if it was refused, records it in conflicts_.
// itemSent comes last, after the counts and save(), so a listener finds the item already gone.
void SyncManager::settle(const SyncItem& item, std::optional<SyncConflict> conflict) {
    pending_.removeIf([&](const SyncItem& queued) { return queued.id == item.id; });
    if (conflict) conflicts_.append(std::move(*conflict));
    refreshCounts();
    save();
    if (!conflict) emit itemSent(item);
}

SyncManager& SyncManager::instance() {
    auto& manager = holder();
    if (!manager) manager.reset(new SyncManager());
    return *manager;
}

void SyncManager::resetForTesting() { holder().reset(); }

void SyncManager::setPreferenceStore(std::shared_ptr<PreferenceStore> store) { store_ = std::move(store); }

void SyncManager::setClock(Clock* clock) { clock_ = clock; }

PreferenceStore& SyncManager::store() {
    if (!store_) store_ = std::make_shared<SettingsPreferenceStore>();
    return *store_;
}

QString SyncManager::queueKey(const SyncOwner& owner) {
    // Encoding keeps ':' free as the separator: user a:b with tenant c ends in a%3Ab:c, while user
    // a with tenant b:c ends in a:b%3Ac.
    const auto encoded = [](const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); };
    return QString::fromLatin1(kQueueKey) + u':' + encoded(owner.userId) + u':' + encoded(owner.tenantId);
}

void SyncManager::followIdentity(PlatformIdentityRuntime& runtime) {
    const auto follow = [this, source = &runtime] {
        switchOwner(SyncOwner{source->activeUserId().value_or(QString()), source->tenantId()});
    };
    connect(&runtime, &PlatformIdentityRuntime::sessionCleared, this, [this] { switchOwner({}); });
    connect(&runtime, &PlatformIdentityRuntime::signedInUserChanged, this, follow);
    // The tenant arrives with the context and changes with a context switch.
    connect(&runtime.currentContextNotifier, &NotifierSignal::changed, this, follow);
    // The signals report later changes; this call takes over a session that already exists.
    follow();
}

void SyncManager::switchOwner(SyncOwner owner) {
    // A tenant without a user is reduced to the empty owner, so it equals "nobody" in the
    // comparison below.
    if (!owner.isSomeone()) owner = SyncOwner{};
    // A repeated signal for the same owner must stop here, because going on would clear the items
    // that live in memory only.
    if (owner == owner_) return;
    owner_ = std::move(owner);
    // Cleared before loading, since load() returns early when nothing is saved. owner_ is already
    // the new one, because load() derives its key from it.
    pending_.clear();
    conflicts_.clear();
    if (initialized_) load();
    refreshCounts();
    replaySoonWhenOnline();
}

QCoro::Task<> SyncManager::init() {
    if (initialized_) co_return;
    load();
    // Set before the count signals go out, so that an item enqueued by a listener is saved.
    initialized_ = true;
    refreshCounts();
    replaySoonWhenOnline();
}

void SyncManager::load() {
    // Nobody signed in: nothing of anyone is shown.
    if (!owner_.isSomeone()) return;
    try {
        const std::optional<QString> saved = store().getString(queueKey(owner_));
        if (!saved || saved->isEmpty()) return;
        const std::optional<Json> queue = parseJson(saved->toUtf8());
        if (!queue || !queue->is_object()) return;
        const QDateTime now = clock_ != nullptr ? clock_->now().toLocalTime() : QDateTime::currentDateTime();
        // Read element by element: a damaged element stops the load and keeps
        // what was read before it.
        if (const Json* pending = findMember(*queue, "pending"); pending != nullptr && pending->is_array()) {
            // Cleared only once a list was found: items enqueued before init give way to the saved
            // ones, but stay if nothing usable was saved.
            pending_.clear();
            for (const Json& element : *pending) {
                if (element.is_object()) pending_.append(SyncItem::fromJson(element, now));
            }
        }
        // Read after pending, so an exception there leaves the conflicts unread.
        if (const Json* conflicts = findMember(*queue, "conflicts"); conflicts != nullptr && conflicts->is_array()) {
            conflicts_.clear();
            for (const Json& element : *conflicts) {
                if (element.is_object()) conflicts_.append(SyncConflict::fromJson(element, now));
            }
        }
    } catch (const std::exception& error) {
        qCWarning(lcSync) << "Ignored a damaged saved sync queue:" << error.what();
    }
}

void SyncManager::enqueue(const SyncItem& item) {
    pending_.append(item);
    refreshCounts();
    save();
}

void SyncManager::refreshCounts() {
    // The cached count is updated before the signal, so a listener that asks for it gets the new
    // value. Equal sizes send nothing, even if the items differ.
    if (pendingCount_ != pending_.size()) {
        pendingCount_ = static_cast<int>(pending_.size());
        emit pendingCountChanged(pendingCount_);
    }
    if (conflictCount_ != conflicts_.size()) {
        conflictCount_ = static_cast<int>(conflicts_.size());
        emit conflictCountChanged(conflictCount_);
    }
}

// Rewrites the owner's whole entry, empty lists included, which is how a sent write disappears
// from the store.
void SyncManager::save() {
    // Before init a partly known queue must not overwrite the saved one, and
    // a queue without an owner is never kept.
    if (!initialized_ || !owner_.isSomeone()) return;
    Json pending = Json::array();
    for (const SyncItem& item : pending_) {
        if (item.persistLocally) pending.push_back(item.toJson());
    }
    Json conflicts = Json::array();
    for (const SyncConflict& conflict : conflicts_) {
        if (conflict.item.persistLocally) conflicts.push_back(conflict.toJson());
    }
    Json queue = Json::object();
    queue["pending"] = std::move(pending);
    queue["conflicts"] = std::move(conflicts);
    try {
        if (!store().setString(queueKey(owner_), toQString(queue.dump()))) {
            qCWarning(lcSync) << "Could not save the sync queue; it stays in memory";
        }
    } catch (const std::exception& error) {
        qCWarning(lcSync) << "Could not save the sync queue:" << error.what();
    }
}

}  // namespace nuvra
