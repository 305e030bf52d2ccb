#include "host/host_platform.h"
#include "host/host_project.h"
#include "host/host_window.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>

namespace {

constexpr const char* kProgramName = "nuvra_frontend_workspace";

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/nuvra/host/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nuvra::host;

    prepareConsole();
    initializeCom();
    // Copied before QApplication removes its own options from argv.
    std::vector<std::string> arguments = commandLineArgumentsUtf8(argc, argv);

    std::string hint;
    if (!canOpenWindows(hint)) {
        std::fputs(hint.c_str(), stderr);
        releaseCom();
        return 1;
    }

    // The web view shares OpenGL contexts; this must precede the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUVRA_HOST_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral(NUVRA_HOST_COMPANY_NAME));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kProgramName));
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(applicationIcon());

    auto window = std::make_unique<HostWindow>(projectFromDataFolder(QStringLiteral("data"), std::move(arguments)),
                                               createSystemThemeSource(), createTitleBarTheme());
    int exitCode = 0;
    QObject::connect(window.get(), &HostWindow::applicationFailed, &application, [&exitCode](const QString& reason) {
        std::fprintf(stderr, "The application failed to start: %s\n", qUtf8Printable(reason));
        exitCode = 1;
        QCoreApplication::exit(1);
    });

    if (!window->create(QString::fromLatin1(kProgramName), QPoint(10, 10), QSize(1280, 720))) {
        window.reset();
        releaseCom();
        return 1;
    }
    window->setQuitOnClose(true);
    QApplication::exec();
    window.reset();
    releaseCom();
    return exitCode;
}
