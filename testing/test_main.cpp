#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

namespace {

// ctest runs a large executable as several shares of its tests. The share is
// chosen before the first test runs; a test that starts this executable again
// for a child test of its own must not pass the share on, or the child's
// filter would find its test outside the share and run nothing.
class ShareNotInherited : public ::testing::Environment {
public:
    void SetUp() override {
        qunsetenv("GTEST_TOTAL_SHARDS");
        qunsetenv("GTEST_SHARD_INDEX");
    }
};

}  // namespace

// Shared entry of every test executable: a headless application object and
// test-mode standard paths, so no test touches real settings or files.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("nuvra-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("nuvra_tests"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ShareNotInherited);
    return RUN_ALL_TESTS();
}
