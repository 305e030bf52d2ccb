#pragma once

#include <QObject>
#include <QString>

namespace nuvra {

enum class ConnectivityStatus { online, offline };

// "ConnectivityStatus." + the member's name.
QString toString(ConnectivityStatus status);

// Process-wide connectivity state. It starts online and nothing changes it:
// queued writes are never replayed, so the client must not go offline on
// their account.
class ConnectivityMonitor final : public QObject {
    Q_OBJECT
public:
    static ConnectivityMonitor& instance();

    ConnectivityStatus status() const { return status_; }

signals:
    void statusChanged(ConnectivityStatus status);

private:
    ConnectivityMonitor() = default;
    ConnectivityStatus status_ = ConnectivityStatus::online;
};

}  // namespace nuvra
