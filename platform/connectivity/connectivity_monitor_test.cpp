/*
 * Drives the process-wide monitor through its public calls and records the signals it sends. The
 * tests share that one object, so each resets it first.
 */
#include "platform/connectivity/connectivity_monitor.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvra {
namespace {

TEST(ConnectivityMonitorTest, IsOneInstanceThatStartsOnline) {
    auto& monitor = ConnectivityMonitor::instance();
    monitor.resetForTesting();
    EXPECT_EQ(&monitor, &ConnectivityMonitor::instance());
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);
    EXPECT_EQ(toString(monitor.status()), QStringLiteral("ConnectivityStatus.online"));
    EXPECT_EQ(toString(ConnectivityStatus::offline), QStringLiteral("ConnectivityStatus.offline"));
}

TEST(ConnectivityMonitorTest, FollowsWhatTheCallsFoundAndTellsOnlyChanges) {
    auto& monitor = ConnectivityMonitor::instance();
    monitor.resetForTesting();
    std::vector<ConnectivityStatus> told;
    const auto connection = QObject::connect(&monitor, &ConnectivityMonitor::statusChanged,
                                             [&](ConnectivityStatus status) { told.push_back(status); });
    monitor.noteServerReached();
    monitor.noteServerUnreachable();
    monitor.noteServerUnreachable();
    EXPECT_EQ(monitor.status(), ConnectivityStatus::offline);
    monitor.noteServerReached();
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);
    // Four calls give two signals: online while online and the second offline change nothing.
    EXPECT_EQ(told, (std::vector<ConnectivityStatus>{ConnectivityStatus::offline, ConnectivityStatus::online}));
    // The monitor outlives the test and the lambda refers to the local vector, so a connection
    // left behind would write to a dead object.
    QObject::disconnect(connection);
}

}  // namespace
}  // namespace nuvra
