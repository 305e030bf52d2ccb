/*
 * Fills a screen contract for My Work and hands it to the application SDK; the builder in it makes
 * a new page at each call.
 */
#include "platform/tasks/my_work_page/task_platform_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "platform/tasks/my_work_page/my_work_page.h"

namespace nuvra {

void TaskPlatformOnboarding::registerScreen() {
    ScreenContract screen;
    screen.code = QStringLiteral("platform.my_work");
    screen.appCode = QStringLiteral("platform");
    screen.titleKey = QStringLiteral("myWorkTitle");
    screen.titleAr = QStringLiteral("أعمالي");
    screen.titleEn = QStringLiteral("My Work");
    screen.route = QStringLiteral("/my-work");
    screen.builder = [](QWidget* parent) -> QWidget* {
        // The page is made without the parent, so the caller has to place or own it.
        Q_UNUSED(parent);
        return new MyWorkPage(MyWorkConfig{QStringLiteral("my_work"), {}});
    };
    NuvraApplicationSDK::registerScreen(screen);
}

}  // namespace nuvra
