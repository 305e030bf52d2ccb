#pragma once

// Shared by the task screens' tests against the stand-in back end: the
// stand-in run as its own process over a fresh database under a fresh demo
// password, and task services that talk to it.

#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/build_file.h"
#include "testing/run_task.h"
#include "testing/stand_in_process.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace nuvra::task_detail_test {

using tasks_test::tr;
using testing::runTask;
using testing::waitUntil;

// The bundled faces of the source tree, which the screenshots are drawn in.
inline void registerSourceFonts() {
    theme::registerBundledFonts(
        QDir(qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath())).filePath(QStringLiteral("assets/fonts")));
}

// Full pages the routing service pushes land in `pushed`.
inline void catchPushedPages(std::unique_ptr<QWidget>& pushed) {
    PlatformRoutingService::resetForTesting();
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget*, QWidget* page) -> QCoro::Task<> {
        pushed.reset(page);
        co_return;
    });
}

// The source faces for `language` and its reading direction; an empty
// language puts back the application's defaults.
inline void useSourceFontsFor(const QString& language) {
    const bool arabic = language == QLatin1String("ar");
    QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    QApplication::setFont(language.isEmpty() ? QFont()
                                             : QFont(arabic ? QStringLiteral("Noto Sans Arabic") : QStringLiteral("Roboto"), 10));
}

// The page the routing service pushes into `pushed` for the task's route,
// its service made by `makeService`; none when nothing was pushed.
inline TaskDetailPage* pushRoutedTaskPage(const std::unique_ptr<QWidget>& pushed, const QString& taskId,
                                          std::function<std::shared_ptr<PlatformTaskService>()> makeService) {
    TaskDetailPage::registerRoutedPage(std::move(makeService));
    QWidget origin;
    runTask(PlatformRoutingService::navigateTo(&origin, QStringLiteral("/my-work/tasks/") + taskId));
    return qobject_cast<TaskDetailPage*>(pushed.get());
}

// The page shows its task with nothing loading, its reminders included.
inline bool taskPageSettled(const TaskDetailPage* page) {
    return page->task().has_value() && !page->isBusy() && !page->isLoading() && !page->overview()->reminders()->isLoading();
}

class TaskStandIn {
public:
    // Starts it with a demo password made of `prefix`: empty when it runs, else what failed.
    QString start(const char* prefix) {
        if (!data_.isValid()) return QStringLiteral("no temporary folder for the stand-in");
        password = QStringLiteral("%1-%2-A1").arg(QLatin1String(prefix)).arg(QRandomGenerator::global()->generate(), 0, 16);
        return process_.start(data_.filePath(QStringLiteral("sandbox.sqlite")), password);
    }
    void stop() { process_.stop(); }
    QString origin() const { return process_.origin(); }
    // A bearer token of the demo account `email`; empty when refused.
    QString signIn(const QString& email) const { return process_.signIn(email, password); }

    // The task service of the demo organization, calling as `bearer`.
    std::shared_ptr<PlatformTaskService> serviceFor(const QString& bearer) const {
        return std::make_shared<PlatformTaskService>(PlatformTaskService::Options{
            tasks_test::clientOn(QUrl(origin()), bearer, QString::fromLatin1(kOrganization), QString::fromLatin1(kTenant)),
            [] { return false; }});
    }

    QString password;

private:
    QTemporaryDir data_;
    testing::StandInProcess process_{testing::buildFile(NUVRA_SANDBOX_SERVER)};
};

}  // namespace nuvra::task_detail_test
