#include "platform/connectivity/connectivity_monitor.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(ConnectivityMonitorTest, IsOneInstanceThatStaysOnline) {
    auto& monitor = ConnectivityMonitor::instance();
    EXPECT_EQ(&monitor, &ConnectivityMonitor::instance());
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);
    EXPECT_EQ(toString(monitor.status()), QStringLiteral("ConnectivityStatus.online"));
    EXPECT_EQ(toString(ConnectivityStatus::offline), QStringLiteral("ConnectivityStatus.offline"));
}

}  // namespace
}  // namespace nuvra
