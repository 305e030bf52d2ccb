/*
 * Checks that the keychain store gives up at once when there is no session bus, without starting
 * any process. The parent test runs this same binary again with a stripped environment, and the
 * child test performs the store operations and writes what it saw to a JSON report. The parent
 * then reads the report and looks for processes left behind. A separate test covers how the bus is
 * detected from the environment.
 */
#include "platform/common/secure_store.h"
#include "platform/common/session_bus.h"

#include "testing/run_task.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

using namespace nuvra;
using nuvra::testing::runTask;

namespace {

// Serves two purposes: its presence turns the child test on, and its value is the path of the
// report to write.
constexpr char kChildRole[] = "NUVRA_NO_BUS_CHILD";

// Global because pthread_atfork handlers take no argument.
std::atomic<int> forks{0};
void countFork() { ++forks; }

// Processes whose parent is this one (orphans land here when this process
// is a child subreaper).
QStringList childProcesses() {
    QStringList found;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/") + pid + QStringLiteral("/status"));
        // A process may end between the listing and the open, and some directories in /proc have
        // no status file; both are skipped.
        if (!status.open(QIODevice::ReadOnly)) continue;
        QString name;
        for (const QByteArray& line : status.readAll().split('\n')) {
            // Both labels are five characters long, hence mid(5). `Name:` comes before `PPid:` in
            // a status file, so the name is known when the parent matches.
            if (line.startsWith("Name:")) name = QString::fromUtf8(line.mid(5)).trimmed();
            if (line.startsWith("PPid:") && QString::fromUtf8(line.mid(5)).trimmed() == self) found << name;
        }
    }
    return found;
}

}  // namespace

// The child's side: runs every store operation with no bus around and
// reports what it saw, including whether it started any process at all.
TEST(KeychainWithoutSessionBusChild, ReportsWhatTheStoreDid) {
    if (!qEnvironmentVariableIsSet(kChildRole)) GTEST_SKIP() << "runs only as the child of the test below";
    // Registered before the store exists, so forks made by its construction count too. The handler
    // runs in the forking process, before the fork.
    pthread_atfork(countFork, nullptr, nullptr);
    KeychainSecureStore store(QStringLiteral("nuvra-tests"));
    QJsonObject seen;
    seen["busSeen"] = sessionBusExists();
    seen["available"] = runTask(store.available(), std::chrono::seconds(30));
    seen["written"] = runTask(store.write("refresh_token", "secret"), std::chrono::seconds(30));
    seen["readFailed"] = runTask(store.read("refresh_token"), std::chrono::seconds(30)).isFailed();
    seen["removed"] = runTask(store.remove("refresh_token"), std::chrono::seconds(30));
    rusage children{};
    // Covers children started without running fork handlers, as vfork may do. Only children that
    // have ended and been waited for count here, so a peak memory of 0 means there were none.
    getrusage(RUSAGE_CHILDREN, &children);
    seen["forks"] = forks.load();
    seen["waitedChildRss"] = static_cast<qint64>(children.ru_maxrss);
    QFile out(qEnvironmentVariable(kChildRole));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(seen).toJson());
}

TEST(KeychainWithoutSessionBus, IsUnavailableAtOnceAndStartsNoBusOrKeyring) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString runtimeDir = work.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtimeDir));
    const QString report = work.filePath(QStringLiteral("report.json"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // A fresh, empty directory, so no `bus` socket can be found through it.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("HOME"), work.path());
    // A display, as under Xvfb: with one, an autolaunch would succeed.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    env.insert(QString::fromLatin1(kChildRole), report);

    // Anything the child starts and leaves behind is re-parented to us.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    QProcess child;
    child.setProcessEnvironment(env);
    // The filter selects only the child test; without it the child would run this test again and
    // start further children.
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                {QStringLiteral("--gtest_filter=KeychainWithoutSessionBusChild.*"), QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(child.waitForFinished(60000));
    // Listed once the child itself has been reaped, so a remaining entry is a process that the
    // child started and that outlived it.
    const QStringList leftBehind = childProcesses();
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(leftBehind.isEmpty()) << leftBehind.join(u' ').toStdString();

    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << child.readAllStandardOutput().toStdString();
    const QJsonObject seen = QJsonDocument::fromJson(file.readAll()).object();
    // Each default is the opposite of the expected value, or -1 for the counts, so a key missing
    // from the report fails the check instead of passing unnoticed.
    EXPECT_FALSE(seen["busSeen"].toBool(true));
    EXPECT_FALSE(seen["available"].toBool(true));
    EXPECT_FALSE(seen["written"].toBool(true));
    EXPECT_TRUE(seen["readFailed"].toBool(false));
    EXPECT_FALSE(seen["removed"].toBool(true));
    EXPECT_EQ(seen["forks"].toInt(-1), 0);
    EXPECT_EQ(seen["waitedChildRss"].toInteger(-1), 0);
}

TEST(SessionBusTest, FollowsTheAddressAndTheRuntimeSocket) {
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // qgetenv gives an empty array both for an unset and for an empty variable, so presence is
    // kept separately for the restore at the end.
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());

    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_FALSE(sessionBusExists());
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(sessionBusExists());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // An ordinary file named `bus` is enough: the check looks for the path and does not connect.
    QFile socket(runtime.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    EXPECT_TRUE(sessionBusExists());
    QFile::remove(socket.fileName());
    // The file is gone by now, so only the address can give the answer. It counts as a bus
    // although nothing exists at its path.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    EXPECT_TRUE(sessionBusExists());

    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}
