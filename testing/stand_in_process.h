#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

namespace nuvra::testing {

// The stand-in back end run as its own process on a free loopback port with a
// fresh database, its demo accounts under a password of the test's choosing.
// Passwords are hashed with few rounds: the tests measure behaviour, and the
// full count makes a sanitizer build spend a minute seeding the accounts.
class StandInProcess {
public:
    explicit StandInProcess(QString serverPath);
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    // Starts the server and waits for its listening line. Empty on success,
    // otherwise what went wrong with everything the server printed.
    // `extraArguments` go after the test's own (for settings a test needs, such as short lifetimes).
    QString start(const QString& databasePath, const QString& demoPassword,
                  std::chrono::milliseconds limit = std::chrono::seconds(30), const QStringList& extraArguments = {});
    void stop();
    // Stops the server and starts it again on the same port over the same
    // database, as after a restart: nothing is reset, the extra arguments are kept.
    QString restart(std::chrono::milliseconds limit = std::chrono::seconds(30));

    // "http://127.0.0.1:PORT" once started.
    QString origin() const { return origin_; }

    // An access token for the account, signed in with email and password as
    // the sign-in screen does; empty when the stand-in refuses.
    QString signIn(const QString& email, const QString& password) const;

private:
    // `port` "0" takes a free one.
    QString launch(const QString& port, const QStringList& arguments, std::chrono::milliseconds limit);

    QString serverPath_;
    QString databasePath_;
    QStringList extraArguments_;
    QProcess process_;
    QString origin_;
};

}  // namespace nuvra::testing
