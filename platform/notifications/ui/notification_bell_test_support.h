/*
 * Lets a test steer HTTP answers by assigning members. SetUp registers handlers that read those
 * members when a request arrives, so a new value takes effect on the next request without
 * registering anything again. The widgets under test go into window, reach the back end through a
 * service from center(), and are then looked up with overlay(), panel() or settledPanel().
 * TearDown takes the window down before it stops the back end.
 */
#pragma once

// Shared by the bell and panel tests: a scripted notification back end, a
// window with its toast host, a manual clock and the panel found on screen.

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/notifications/ui/notification_ui_test_support.h"
#include "testing/backend/test_backend.h"

#include <QWidget>

#include <memory>

namespace nuvra::notifications_test {

// The timestamp is the same in each notice, so a test about dates or their order has to change the
// returned Json.
inline Json notice(const QString& uuid, const QString& title, const QString& body, bool read = false) {
    return Json{{"uuid", uuid.toStdString()},
                {"title", title.toStdString()},
                {"body", body.toStdString()},
                {"is_read", read},
                {"created_at", "2024-03-07T09:05:00Z"}};
}

class BellTest : public ScreenTest, protected SignedInLoopback {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Tests place the panel where it ends, without waiting for its entrance.
        design::setControlThemeSource([](const QWidget*) {
            design::ControlTheme theme = design::ControlTheme::builtInLight();
            theme.reduceAnimations = true;
            return theme;
        });
        // Sent after the new source is set, so a listener that asks for the theme now gets the one
        // with reduced animations.
        design::notifyControlThemeChanged();
        // This endpoint reads count while the summary reads summaryUnread, so a test can make the
        // two disagree, for example 3 here and 2 there. failCount wins over count.
        backend.on("GET", kUnreadCount).handle([this](const testing::RecordedRequest&) {
            if (failCount) return testing::ScriptedResponse::json(503, Json{{"message", "down"}});
            return testing::ScriptedResponse::json(200, envelope(Json{{"unread_count", count}}));
        });
        backend.on("GET", kSummary).handle([this](const testing::RecordedRequest&) {
            if (failSummary) return testing::ScriptedResponse::json(500, Json{{"message", "down"}});
            return testing::ScriptedResponse::json(200, envelope(Json{{"unread_count", summaryUnread}, {"results", summary}}));
        });
        // Answers page 1 with the whole newest array whatever page or filter was asked; three
        // notices give a total of 3.
        backend.on("GET", kInbox).handle([this](const testing::RecordedRequest&) {
            if (failInbox) return testing::ScriptedResponse::json(500, Json{{"message", "down"}});
            return testing::ScriptedResponse::json(
                200, envelope(Json{{"results", newest}, {"pagination", {{"page", 1}, {"total", newest.size()}}}}));
        });
        backend.onMatch("POST", QRegularExpression(".*/read/$")).reply(200, envelope(Json::object()));
        backend.on("POST", kMarkAllRead).reply(200, envelope(Json{{"updated", 1}}));
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("test_window"));
        window->resize(1000, 760);
        toasts = new design::NuvraToastHost(window.get(), &clock);
    }

    void TearDown() override {
        // The widgets go while the back end still runs, so none of them outlives it; events posted
        // meanwhile are handled before the base class tears down.
        window.reset();
        backend.stop();
        QCoreApplication::processEvents();
        ScreenTest::TearDown();
    }

    std::shared_ptr<NotificationCenterService> center() {
        return std::make_shared<NotificationCenterService>(
            NotificationCenterService::Options{clientOn(backend.baseUrl(), session), std::nullopt});
    }

    // The open overlay; a closed one waits for its deferred delete.
    NotificationPanelOverlay* overlay() const {
        for (auto* open : window->findChildren<NotificationPanelOverlay*>()) {
            if (!open->isDismissed()) return open;
        }
        return nullptr;
    }
    NotificationPanel* panel() const { return overlay() ? overlay()->panel() : nullptr; }

    // Waits for the open panel's first answer.
    NotificationPanel* settledPanel() const {
        // EXPECT_TRUE records a timeout but does not end the test, so the returned pointer can
        // still be null.
        EXPECT_TRUE(testing::waitUntil([this] { return panel() != nullptr && !panel()->isLoading(); }));
        QCoreApplication::processEvents();
        return panel();
    }

    int calls(const QString& method, const QString& path) const { return int(backend.requestsTo(method, path).size()); }

    const QString kUnreadCount = QString::fromLatin1(NotificationEndpoints::kUnreadCount);
    const QString kSummary = QString::fromLatin1(NotificationEndpoints::kSummary);
    const QString kInbox = QString::fromLatin1(NotificationEndpoints::kInbox);
    const QString kMarkAllRead = QString::fromLatin1(NotificationEndpoints::kMarkAllRead);

    // Declared before window and therefore destroyed after it; the toast host inside that window
    // is given this clock's address.
    ManualClock clock;
    std::unique_ptr<QWidget> window;
    design::NuvraToastHost* toasts = nullptr;

    int count = 0;
    bool failCount = false;
    int summaryUnread = 0;
    Json summary = Json::array();
    bool failSummary = false;
    Json newest = Json::array();
    bool failInbox = false;
};

}  // namespace nuvra::notifications_test
