#include "platform/connectivity/connectivity_monitor.h"

namespace nuvra {

QString toString(ConnectivityStatus status) {
    return status == ConnectivityStatus::online ? QStringLiteral("ConnectivityStatus.online")
                                                : QStringLiteral("ConnectivityStatus.offline");
}

ConnectivityMonitor& ConnectivityMonitor::instance() {
    static ConnectivityMonitor* monitor = new ConnectivityMonitor();
    return *monitor;
}

}  // namespace nuvra
