/*
 * Merges the system's reachability and the results of API calls into one status. Both go through
 * setStatus(), so the latest report wins whichever source it came from, and statusChanged fires
 * just for real changes.
 */
#include "platform/connectivity/connectivity_monitor.h"

#include <QNetworkInformation>

namespace nuvra {

QString toString(ConnectivityStatus status) {
    return status == ConnectivityStatus::online ? QStringLiteral("ConnectivityStatus.online")
                                                : QStringLiteral("ConnectivityStatus.offline");
}

ConnectivityMonitor& ConnectivityMonitor::instance() {
    // Never deleted, so it stays valid while static objects are destroyed.
    static ConnectivityMonitor* monitor = new ConnectivityMonitor();
    return *monitor;
}

bool ConnectivityMonitor::followSystemNetwork() {
    // A second connect would run the handler twice per change. The flag is set after the failure
    // exits, so a failed call can be repeated.
    if (followingSystem_) return true;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return false;
    QNetworkInformation* information = QNetworkInformation::instance();
    if (information == nullptr) return false;
    followingSystem_ = true;
    // Only a disconnected device is offline: a local or site network may
    // still reach the API origin, which its answers then tell.
    const auto follow = [this](QNetworkInformation::Reachability reachability) {
        if (reachability == QNetworkInformation::Reachability::Unknown) return;
        setStatus(reachability == QNetworkInformation::Reachability::Disconnected ? ConnectivityStatus::offline
                                                                                  : ConnectivityStatus::online);
    };
    connect(information, &QNetworkInformation::reachabilityChanged, this, follow);
    // The signal tells later changes; the present state has to be applied once by hand.
    follow(information->reachability());
    return true;
}

void ConnectivityMonitor::noteServerReached() { setStatus(ConnectivityStatus::online); }

void ConnectivityMonitor::noteServerUnreachable() { setStatus(ConnectivityStatus::offline); }

void ConnectivityMonitor::setStatus(ConnectivityStatus status) {
    if (status == status_) return;
    // Stored before the signal, so a slot that calls status() reads the new value.
    status_ = status;
    emit statusChanged(status_);
}

}  // namespace nuvra
