#pragma once

#include <QObject>
#include <QString>

namespace nuvra {

enum class ConnectivityStatus { online, offline };

// "ConnectivityStatus." + the member's name.
QString toString(ConnectivityStatus status);

// Process-wide connectivity state. It starts online and follows what was
// last learnt: the system's network state (where Qt has a backend for it)
// and what calls to the API origin found. A refused or failed connection
// marks offline; any answer of the server marks online again.
class ConnectivityMonitor final : public QObject {
    Q_OBJECT
public:
    static ConnectivityMonitor& instance();

    ConnectivityStatus status() const { return status_; }

    // Follows the system's network reachability from now on; false when Qt
    // has no backend for it here (the server's answers still count).
    bool followSystemNetwork();

    // A call reached the API origin (whatever it answered).
    void noteServerReached();
    // A call could not connect to the API origin.
    void noteServerUnreachable();
    // Tests only: online again, as at the start.
    void resetForTesting() { setStatus(ConnectivityStatus::online); }

signals:
    void statusChanged(ConnectivityStatus status);

private:
    ConnectivityMonitor() = default;
    void setStatus(ConnectivityStatus status);

    ConnectivityStatus status_ = ConnectivityStatus::online;
    bool followingSystem_ = false;
};

}  // namespace nuvra
