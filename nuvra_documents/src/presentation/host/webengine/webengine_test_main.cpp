#include "nuvra_documents/src/presentation/host/studio_web_library.h"
#include "nuvra_documents/src/presentation/web/webengine_studio_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

#include <unistd.h>

// Entry of the tests that run real web views (under Xvfb).
int main(int argc, char** argv) {
    // As the host program does: before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    // Chromium's sandbox refuses to start as root; only tests and CI run so.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("webengine tests: running as root, so the web engine's sandbox is turned off\n", stderr);
    }
    // Xvfb has no GPU.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // These tests start the views that a test run otherwise keeps off.
    qunsetenv("NUVRA_TEST_RUN");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Linked in here, so that the tests can reach the web engine's own objects.
    nuvra::documents::setStudioWebViewMaker(&nuvra::documents::makeWebEngineStudioView);
    QCoreApplication::setOrganizationName(QStringLiteral("nuvra-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("nuvra_webengine_tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
