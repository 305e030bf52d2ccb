#pragma once

#include "platform/sync/sync_item.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace nuvra {

class Clock;
class ConnectivityMonitor;
class PlatformIdentityRuntime;
class PreferenceStore;

// Whose queue is current: the signed-in user in one tenant. No user means
// nobody is signed in (the tenant is then empty too).
struct SyncOwner {
    QString userId;
    QString tenantId;

    bool isSomeone() const { return !userId.isEmpty(); }
    bool operator==(const SyncOwner&) const = default;
};

// Process-wide queue of deferred writes and recorded conflicts, one queue per
// user and tenant: only the current owner's items are visible. Items marked
// persistLocally are saved in the preference store under their owner's key;
// the others live until the owner changes. The queue is replayed in order
// when the connection returns: a write the server refuses becomes a
// conflict, a write that cannot reach it stays for the next attempt.
class SyncManager final : public QObject {
    Q_OBJECT
public:
    // Sends one queued write; fails as the API client fails.
    using Sender = std::function<QCoro::Task<>(const SyncItem&)>;

    static constexpr const char* kQueueKey = "nuvra_platform_sync_queue_v2";

    // The preference key of an owner's saved queue (ids percent-encoded, so
    // no id can reach into another owner's key).
    static QString queueKey(const SyncOwner& owner);

    static SyncManager& instance();
    // Tests only: the next instance() is a new, uninitialised manager.
    static void resetForTesting();

    // The store to load from and save to; set before init(). Without one, the
    // application's settings store is used.
    void setPreferenceStore(std::shared_ptr<PreferenceStore> store);
    // Time source for fields missing from the saved queue.
    void setClock(Clock* clock);

    // Follows the runtime's signed-in user and tenant from now on.
    void followIdentity(PlatformIdentityRuntime& runtime);
    // Makes `owner`'s queue the current one, loaded from the store once
    // initialised; the previous owner's items are no longer visible.
    void switchOwner(SyncOwner owner);
    const SyncOwner& owner() const { return owner_; }

    // Loads the current owner's saved queue once; a damaged queue is ignored.
    QCoro::Task<> init();
    bool isInitialized() const { return initialized_; }

    // Records a write; saves the queue once initialised.
    void enqueue(const SyncItem& item);

    // How queued writes are sent; by default through the application's API client.
    void setSender(Sender sender);
    // Replays the queue whenever `monitor` turns online or a saved queue is
    // loaded while it is, and while it is offline tries again every
    // `retryInterval` (the first send is the probe).
    void followConnectivity(ConnectivityMonitor& monitor, std::chrono::milliseconds retryInterval = std::chrono::seconds(15));
    // Sends the pending items in their order, up to the first that cannot
    // reach the server. Only one replay runs at a time.
    QCoro::Task<> replay();

    const QList<SyncItem>& pendingItems() const { return pending_; }
    const QList<SyncConflict>& conflicts() const { return conflicts_; }
    int pendingCount() const { return pendingCount_; }
    int conflictCount() const { return conflictCount_; }

signals:
    void pendingCountChanged(int count);
    void conflictCountChanged(int count);
    // A queued write reached the server and was accepted.
    void itemSent(const SyncItem& item);

private:
    SyncManager();
    PreferenceStore& store();
    void load();
    void refreshCounts();
    void save();
    void settle(const SyncItem& item, std::optional<SyncConflict> conflict);
    // Writes saved by an earlier run go once the connection is known to be up.
    void replaySoonWhenOnline();

    std::shared_ptr<PreferenceStore> store_;
    Clock* clock_ = nullptr;
    SyncOwner owner_;
    QList<SyncItem> pending_;
    QList<SyncConflict> conflicts_;
    Sender sender_;
    ConnectivityMonitor* monitor_ = nullptr;
    QTimer retryTimer_;
    bool replaying_ = false;
    bool initialized_ = false;
    int pendingCount_ = 0;
    int conflictCount_ = 0;
};

}  // namespace nuvra
