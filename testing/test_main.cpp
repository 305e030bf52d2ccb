#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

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
    return RUN_ALL_TESTS();
}
