/*
 * Starts the sandbox server as a console process. Options come from the arguments and the
 * environment, then the server is built on its database path, endpoints are registered, and the
 * optional gateway and timers are set up before it listens. What was started, and how to sign in,
 * is printed before the event loop takes over. An exception on the way there is reported on stderr
 * and gives exit code 1.
 */
#include "sandbox/demo_seed.h"
#include "sandbox/education/classroom_gateway.h"
#include "sandbox/education/demo_students_workbook.h"
#include "sandbox/education/education_family.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/laboratory/laboratory_report_template_demo.h"
#include "sandbox/notifications/dispatch_worker.h"
#include "sandbox/notifications/notification_ticker.h"
#include "sandbox/sandbox_options.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/stand_in/stand_in_endpoints.h"
#include "sandbox/tasks/task_notices.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>

using namespace nuvra::sandbox;

int main(int argc, char** argv) {
    // A server without windows: generated reports are drawn with QPdfWriter,
    // which needs a GUI application, on the offscreen platform wherever the
    // stand-in is started.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it; a
    // value inherited from the environment is replaced.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("nuvra"));
    QCoreApplication::setApplicationName(QStringLiteral("nuvra_sandbox_server"));
    try {
        const SandboxOptions options =
            parseSandboxOptions(app.arguments(), [](const char* name) { return qEnvironmentVariable(name); });
        SandboxServer::Settings settings = SandboxServer::settingsFrom(options);
        // SQLite creates a missing database file but not its folder, so the folder is made before
        // the server gets the path. An existing folder is fine.
        QDir().mkpath(QFileInfo(settings.databasePath).absolutePath());
        SandboxServer server(settings);
        registerStandInEndpoints(server);
        // The demo students' first codes stay unseen: the department head issues
        // a code to hand out from the student's details.
        education::registerEducation(server, {options.eduSlotSeconds});
        // Declared after server, like the timers below, so all of them are destroyed before the
        // server they were given. Null means no gateway port was asked for, which the printout
        // below tests again.
        std::unique_ptr<education::ClassroomGateway> gateway;
        if (options.gatewayPort) {
            gateway = std::make_unique<education::ClassroomGateway>(server);
            gateway->start(*options.gatewayPort);
        }
        std::unique_ptr<QTimer> notificationTicker;
        // Zero or a negative number of seconds leaves the ticker null, so nothing is started or
        // printed for it.
        if (options.notifyEverySeconds > 0) {
            notificationTicker = notifications::startNotificationTicker(server, options.notifyEverySeconds);
        }
        const auto reminderSweep = tasks::startReminderSweep(server, std::chrono::seconds(1));
        std::unique_ptr<QTimer> dispatchWorker;
        if (!options.holdDispatches) dispatchWorker = notifications::startDispatchWorker(server, std::chrono::seconds(1));
        // Listening comes after the registrations, so the first request already finds every route.
        // The printed port is the one returned here, not the one asked for.
        const quint16 port = server.listen(options.port);

        std::printf("nuvra_sandbox_server listening on http://127.0.0.1:%u\n", unsigned(port));
        std::printf("database: %s\n", qPrintable(settings.databasePath));
        for (const QString& path : laboratory::writeDemoReportTemplates(QFileInfo(settings.databasePath).absolutePath()))
            std::printf("demo report template: %s\n", qPrintable(path));
        const QString students = education::writeDemoStudentsWorkbook(QFileInfo(settings.databasePath).absolutePath());
        if (!students.isEmpty()) std::printf("demo students workbook: %s\n", qPrintable(students));
        std::printf("demo accounts:\n");
        // Pointers let one loop walk the three lists without copying them; the three functions
        // must return references to the same container type for this to compile.
        for (const auto* accounts :
             {&demoAccounts(), &enterprise::enterpriseDemoAccounts(), &education::educationDemoAccounts()}) {
            for (const DemoAccount& a : *accounts) {
                std::printf("  %-36s %-16s %s\n", qPrintable(a.email), qPrintable(a.roleCode), qPrintable(a.scope));
            }
        }
        // Only a generated password is printed, as it could not be known otherwise; one set
        // through the environment is named by its variable and stays out of the output.
        if (server.passwordGenerated()) {
            std::printf("demo password (generated for this run; set NUVRA_SANDBOX_DEMO_PASSWORD to fix it): %s\n",
                        qPrintable(server.demoPassword()));
        } else {
            std::printf("demo password: the value of NUVRA_SANDBOX_DEMO_PASSWORD\n");
        }
        if (notificationTicker) {
            std::printf("a new notification for every demo user each %d seconds\n", options.notifyEverySeconds);
        }
        if (!dispatchWorker) std::printf("notification dispatches are held: they stay queued\n");
        if (gateway) std::printf("classroom gateway (svc): %s\n", qPrintable(gateway->serviceText()));
        // Output to a pipe or file is buffered, so without the flush these lines could stay unseen
        // while the event loop runs.
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nuvra_sandbox_server: %s\n", e.what());
        return 1;
    }
}
