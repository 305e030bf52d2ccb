#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvra::sandbox {

struct SandboxOptions {
    quint16 port = 8765;
    QString databasePath;  // empty: <app data folder>/sandbox.sqlite
    bool reset = false;
    qint64 maxBodyBytes = 10 * 1024 * 1024;
    QString demoPassword;  // empty: generate one at start
    int passwordHashIterations = 600000;
    std::optional<quint16> gatewayPort;  // a classroom gateway on 127.0.0.1 (0: a free port)
    int eduSlotSeconds = 15;             // slot length of new attendance sessions
    int notifyEverySeconds = 0;          // a new notification per demo user this often (0: never)
    int attachmentUrlSeconds = 15 * 60;  // how long a signed support attachment address opens its file
    bool holdDispatches = false;         // the notification dispatch worker stays stopped
};

// Reads --port/--db/--reset/--max-body-bytes/--password-rounds/--gateway-port/--edu-slot-seconds, falling back to
// NUVRA_SANDBOX_PORT, NUVRA_SANDBOX_DB, NUVRA_SANDBOX_MAX_BODY_BYTES,
// NUVRA_SANDBOX_PASSWORD_ROUNDS and NUVRA_SANDBOX_DEMO_PASSWORD.
// Also --notify-every-seconds, --attachment-url-seconds and --hold-dispatches, which have no variable.
// Throws std::invalid_argument with a readable message for bad values.
SandboxOptions parseSandboxOptions(const QStringList& arguments, const std::function<QString(const char*)>& environment);

// The default database file under the application data folder.
QString defaultSandboxDatabasePath();

}  // namespace nuvra::sandbox
