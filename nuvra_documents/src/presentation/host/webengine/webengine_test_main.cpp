#include "nuvra_documents/src/presentation/host/studio_web_library.h"
#include "nuvra_documents/src/presentation/host/web_engine_sandbox.h"
#include "nuvra_documents/src/presentation/web/webengine_studio_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Entry of the tests that run real web views (under Xvfb).
int main(int argc, char** argv) {
    // As the host program does: before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    // The client's own rule: as root, without the sandbox.
    nuvra::documents::applyWebEngineSandboxRule();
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
