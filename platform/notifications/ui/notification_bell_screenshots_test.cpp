// The bell in a top bar and its quick panel on the stand-in's demo inbox, in
// Arabic and English, saved as artifacts.

#include "platform/notifications/ui/notification_bell_button.h"

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/notifications/ui/notification_panel_tile.h"
#include "platform/notifications/ui/notification_realtime_service.h"
#include "platform/notifications/ui/notification_screenshot_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {
namespace {

using testing::waitUntil;

// Takes the pictures in one fixed look and builds a window for any back end address, so the same
// layout serves both the working and the failing case.
class BellScreenshots : public notifications_test::StandInScreenshotTest {
protected:
    void SetUp() override {
        StandInScreenshotTest::SetUp();
        design::setControlThemeSource([](const QWidget*) {
            design::ControlTheme theme = design::ControlTheme::builtInLight();
            // Without animations a picture does not depend on the moment it is taken.
            theme.reduceAnimations = true;
            return theme;
        });
        // Follows the change of source, so widgets that watch the theme read the new one.
        design::notifyControlThemeChanged();
    }

    // A window whose top bar holds the bell, polling `base`.
    std::unique_ptr<QWidget> windowWithBell(const QUrl& base, NotificationBellButton** bell) {
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 720);
        new design::NuvraToastHost(window.get(), &clock);
        auto* column = design::flushColumn(window.get());
        NotificationBellButtonParams params;
        params.center = std::make_shared<NotificationCenterService>(
            NotificationCenterService::Options{notifications_test::clientOn(base, session), std::nullopt});
        // The same clock times the polls and the toast host above.
        params.clock = &clock;
        *bell = new NotificationBellButton(std::move(params));
        design::NuvraUniversalTopBarParams bar;
        bar.breadcrumbs = {design::NuvraBreadcrumbItem{notificationTitle(), QStringLiteral("hub_outlined"), {}, true}};
        bar.actions = {*bell};
        column->addWidget(new design::NuvraUniversalTopBar(std::move(bar)));
        auto* canvas = new QLabel;
        canvas->setAutoFillBackground(true);
        // The stretch of 1 gives the canvas the height the top bar leaves over.
        column->addWidget(canvas, 1);
        // The first show starts the polling, so the caller gets a window whose first count is
        // already being fetched.
        window->show();
        return window;
    }

    // Reads the title in the current language, so useInterface has to come before the window is
    // built.
    static QString notificationTitle() { return NotificationPanel::titleText(0); }

    static void save(QWidget* screen, const QString& name) {
        // Lets pending layout and paint events finish before the picture is taken.
        QCoreApplication::processEvents();
        const QImage image = testing::saveScreenshot(screen, notifications_test::kScreenshotArea, name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
};

TEST_F(BellScreenshots, BellAndPanelInArabicAndEnglish) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useInterface(language);
        NotificationBellButton* bell = nullptr;
        auto window = windowWithBell(origin, &bell);
        // displayedCount starts at 0 and cannot tell a missing answer from an empty inbox, whereas
        // the last report has no value until a count arrives.
        ASSERT_TRUE(waitUntil([&] { return bell->lastReportedCount().has_value(); }));
        ASSERT_GT(bell->displayedCount(), 0);
        ASSERT_TRUE(bell->badge()->isVisible());
        // The badge stands at the icon's end side.
        const bool rtl = language == "ar";
        // Comparing with !rtl checks both directions: the badge has to be right of the middle in
        // English and not right of it in Arabic.
        EXPECT_EQ(bell->badge()->geometry().center().x() > bell->width() / 2, !rtl);
        save(window.get(), QStringLiteral("bell_") + language);

        bell->open();
        NotificationPanelOverlay* overlay = nullptr;
        // The overlay can exist while its panel is still loading, so both are waited for. The
        // pointer found here is used below.
        ASSERT_TRUE(waitUntil([&] {
            overlay = window->findChild<NotificationPanelOverlay*>();
            return overlay && !overlay->panel()->isLoading();
        }));
        NotificationPanel* panel = overlay->panel();
        ASSERT_FALSE(panel->tiles().empty());
        EXPECT_LE(panel->tiles().size(), 8u);
        // The panel's summary and the bell's badge come from separate requests and have to agree.
        EXPECT_EQ(panel->summary().unreadCount, bell->displayedCount());
        EXPECT_EQ(panel->geometry().left() == NotificationPanelOverlay::kMargin, rtl);
        // The stand-in sends the texts of the interface's language.
        const QString title = panel->tiles().front()->item().title;
        // The range 0600 to 06FF is the Unicode block for Arabic. One such character is enough, as
        // a title may also hold digits or Latin words, and the English title may hold none.
        EXPECT_EQ(std::any_of(title.begin(), title.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; }),
                  rtl)
            << title.toStdString();
        save(window.get(), QStringLiteral("panel_") + language);
        overlay->dismiss();
        // The flag falls only when runOpen resumes after the panel has closed, so it is waited for
        // and not checked at once.
        ASSERT_TRUE(waitUntil([&] { return !bell->isPanelOpen(); }));

        NotificationBellButton* offline = nullptr;
        // Nothing listens on a closed port, so the panel's requests fail and its error state can
        // be pictured.
        auto failing = windowWithBell(testing::TestBackend::closedPortUrl(), &offline);
        // Opened without waiting for a count, since none will arrive.
        offline->open();
        ASSERT_TRUE(waitUntil([&] {
            overlay = failing->findChild<NotificationPanelOverlay*>();
            return overlay && overlay->panel()->hasError();
        }));
        save(failing.get(), QStringLiteral("panel_failed_") + language);
        overlay->dismiss();
        // Lets events queued by the dismissal run before both windows are destroyed at the end of
        // the pass.
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace nuvra
