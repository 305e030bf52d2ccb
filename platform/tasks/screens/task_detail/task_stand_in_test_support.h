#pragma once

// Shared by the task screens' tests against the stand-in back end run as its
// own process: task services that talk to it, and the pages they show.

#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>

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

// The task service of the demo organization on `standIn`, calling as `bearer`.
// The user lookup belongs to the identity module: a plain line whose text is
// the picked id stands in ("user_lookup_stand_in").
inline void registerPlainUserLookup() {
    design::NuvraLookupFieldRegistry::registerBuilder(
        QStringLiteral("identity.user_account"), [](QWidget* parent, const design::NuvraLookupFieldRequest& request) {
            auto* field = new QLineEdit(parent);
            field->setObjectName(QStringLiteral("user_lookup_stand_in"));
            QObject::connect(field, &QLineEdit::textChanged, field, [request](const QString& text) {
                if (request.onChanged) request.onChanged(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
            });
            return field;
        });
}

inline std::shared_ptr<PlatformTaskService> serviceFor(const testing::StandInProcess& standIn, const QString& bearer) {
    return std::make_shared<PlatformTaskService>(tasks_test::standInTaskOptions(standIn.origin(), bearer));
}

}  // namespace nuvra::task_detail_test
