/*
 * Checks through a real toast host that both calls reach the window of the given context with the
 * right type and text.
 */
#include "platform/ui/services/platform_notification_service.h"

#include "platform/common/clock.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(PlatformNotificationService, ShowsErrorAndSuccessToastsInTheContextsWindow) {
    ManualClock clock;
    QWidget window;
    window.resize(640, 480);
    auto* child = new QWidget(&window);
    design::NuvraToastHost host(&window, &clock);
    window.show();

    // The context is a child while the host sits on its window, so the toast has to be found from
    // below. The tags must come back as plain characters of the message.
    PlatformNotificationService::showError(child, QStringLiteral("<b>Failed</b>"));
    ASSERT_NE(host.current(), nullptr);
    EXPECT_EQ(host.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(host.current()->message(), "<b>Failed</b>");

    PlatformNotificationService::showSuccess(child, QStringLiteral("Saved"));
    // The success is current at once, though the clock was not advanced.
    ASSERT_NE(host.current(), nullptr);
    EXPECT_EQ(host.current()->type(), design::NuvraSnackBarType::success);
    EXPECT_EQ(host.current()->message(), "Saved");

    // Without a host nothing is shown and nothing fails.
    QWidget orphan;
    PlatformNotificationService::showError(&orphan, QStringLiteral("lost"));
}

}  // namespace
}  // namespace nuvra
