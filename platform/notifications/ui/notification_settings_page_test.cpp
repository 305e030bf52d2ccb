/*
 * Runs the notification settings page against a scripted backend and checks what it shows, what it
 * sends and when its switches lock. The fixture holds one settings document: GET returns it as it
 * stands at that moment, POST changes it and returns it whole, so a test edits the document, loads
 * or saves, and compares the widgets with it. Answers arrive asynchronously, so a test waits with
 * settle() or until saving() is empty before it checks a result, and checks right after a click to
 * see the state in between. Tests that need a held or late answer set the route again before they
 * make the page.
 */
#include "platform/notifications/ui/notification_settings_page.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/ui/notification_channel_card.h"
#include "platform/notifications/ui/notification_chip.h"
#include "platform/notifications/ui/notification_page_header.h"
#include "platform/notifications/ui/notification_switch_row.h"
#include "platform/notifications/ui/notification_ui_test_support.h"
#include "testing/backend/test_backend.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace nuvra {
namespace {

using testing::waitUntil;

// One path serves both calls: GET loads the settings and POST saves one choice, so routes and
// request counts are told apart by the method.
const QString kSettings = QString::fromLatin1(NotificationEndpoints::kAppSettings);

// Builds one entry of the "channels" array. Without a reason the key is left out altogether rather
// than set to null, which is the form the "no reason" row of the availability test sends.
Json channel(const char* code, bool enabled, bool available = true, const char* reason = nullptr) {
    Json entry{{"channel", code}, {"enabled", enabled}, {"available", available}};
    if (reason != nullptr) entry["reason"] = reason;
    return entry;
}

// Builds one entry of the "events" array. The delivery flags are what the server stores; for a
// mandatory event they may be false while the page still shows the switch on.
Json event(const char* code, const char* labelKey, bool important, bool mandatory, bool inApp, bool push) {
    return Json{{"code", code},
                {"label_key", labelKey},
                {"important", important},
                {"is_mandatory", mandatory},
                {"delivery", {{"IN_APP", inApp}, {"PUSH", push}}}};
}

class SettingsPage : public notifications_test::ScreenTest, protected notifications_test::SignedInLoopback {
protected:
    // The base SetUp runs first because it clears process-wide state, including the application
    // resolver; with no resolver the page asks for application "*", which the expected request
    // bodies rely on.
    void SetUp() override {
        ScreenTest::SetUp();
        // The channels are out of display order on purpose of the checks below: PUSH stands before
        // IN_APP, and EMAIL and SMS must not get a card. The events cover a mandatory one whose
        // delivery is false, an important one that is on in-app, and a plain one with a label key.
        state = Json{{"application", "*"},
                     {"channels", Json::array({channel("EMAIL", true), channel("PUSH", false, false, "NO_DEVICE"),
                                               channel("IN_APP", true), channel("SMS", true)})},
                     {"events", Json::array({event("security.alert", "", true, true, false, false),
                                             event("nuvra.task.assigned", "", true, false, true, false),
                                             event("finance.invoice", "categoryFinance", false, false, false, false)})}};
        // The handler captures the fixture and reads failLoad and state on each request, so a test
        // can change either between two loads without setting the route again.
        backend.on("GET", kSettings).handle([this](const testing::RecordedRequest&) {
            if (failLoad) return testing::ScriptedResponse::json(500, Json{{"message", "down"}});
            return testing::ScriptedResponse::json(200, notifications_test::envelope(state));
        });
        backend.on("POST", kSettings).handle([this](const testing::RecordedRequest& request) { return saveAnswer(request); });
    }

    // Applies a save the way the server would: a channel turned on also turns on its important events.
    testing::ScriptedResponse saveAnswer(const testing::RecordedRequest& request) {
        // A refused save returns before the document is touched, so a later load would still
        // report the old choice.
        if (failSave) return testing::ScriptedResponse::json(500, Json{{"message", "no"}});
        const Json body = request.json();
        const std::string code = body["channel"];
        const bool enabled = body["enabled"];
        // With "event_type" in the body just that event's delivery on the named channel changes;
        // without it the save is for the channel as a whole.
        if (body.contains("event_type")) {
            for (Json& e : state["events"]) {
                if (e["code"] == body["event_type"]) e["delivery"][code] = enabled;
            }
        } else {
            for (Json& c : state["channels"]) {
                if (c["channel"] == code) c["enabled"] = enabled;
            }
            // Turning a channel off leaves the events' delivery as it was. Turning PUSH on in the
            // default document sets it for security.alert and nuvra.task.assigned, while
            // finance.invoice stays false.
            if (enabled) {
                for (Json& e : state["events"]) {
                    if (e["important"].get<bool>()) e["delivery"][code] = true;
                }
            }
        }
        return testing::ScriptedResponse::json(200, notifications_test::envelope(state));
    }

    // Makes a shown page whose first load is over, so callers can use its cards at once. The
    // service gets no default tenant, so a tenant seen on a request comes from the page's own
    // options.
    std::unique_ptr<NotificationSettingsPage> makePage(std::optional<QString> tenant = std::nullopt) {
        NotificationSettingsPageOptions options;
        options.service = std::make_shared<NotificationCenterService>(
            NotificationCenterService::Options{notifications_test::clientOn(backend.baseUrl(), session), std::nullopt});
        options.tenantId = std::move(tenant);
        return notifications_test::showSettled(std::make_unique<NotificationSettingsPage>(std::move(options)), {720, 900});
    }

    // Null when the channel has no card, so a test can assert on the row instead of crashing on
    // the missing card.
    static NotificationSwitchRow* eventRow(NotificationSettingsPage& page, const char* channelCode, const char* code) {
        NotificationChannelCard* card = page.channelCard(QLatin1String(channelCode));
        return card == nullptr ? nullptr : card->eventRow(QLatin1String(code));
    }

    // Counts requests as received, not as answered: a save whose answer is still held already
    // counts.
    size_t saves() const { return backend.requestsTo("POST", kSettings).size(); }

    Json state;
    // Both flags are read when a request arrives, so setting one affects the next call and not an
    // answer already given.
    bool failLoad = false;
    bool failSave = false;
};

TEST_F(SettingsPage, OnlyInAppAndPushAreShownInThatOrder) {
    auto page = makePage();
    NotificationChannelCard* inApp = page->channelCard("IN_APP");
    NotificationChannelCard* push = page->channelCard("PUSH");
    ASSERT_TRUE(inApp && push);
    EXPECT_EQ(page->channelCard("EMAIL"), nullptr);
    EXPECT_EQ(page->channelCard("SMS"), nullptr);
    EXPECT_LT(inApp->geometry().top(), push->geometry().top());
    EXPECT_EQ(inApp->channelRow()->titleLabel()->text(), "In-app");
    EXPECT_EQ(inApp->channelRow()->subtitleLabel()->text(), "Shown in the in-app notification inbox.");
    EXPECT_EQ(push->channelRow()->titleLabel()->text(), "Push");
    EXPECT_EQ(page->header()->titleLabel()->text(), "Notification Settings");

    // Dropping IN_APP from the document and loading again must remove its card, not just leave the
    // old one standing.
    state["channels"] = Json::array({channel("PUSH", true)});
    page->load();
    settle(*page);
    EXPECT_EQ(page->channelCard("IN_APP"), nullptr);
    EXPECT_NE(page->channelCard("PUSH"), nullptr);
}

TEST_F(SettingsPage, ChannelSwitchesFollowAvailabilityAndState) {
    struct Row {
        const char* name;
        bool available;
        bool enabled;
        const char* reason;
        QString subtitle;
        bool operable;
    };
    // The switch is operable when the channel is available or on. So "unavailable on" can still be
    // turned off, while "unavailable off" cannot be turned on. A reason the page does not know,
    // such as "LATER", reads the same as no reason at all.
    const std::vector<Row> rows = {
        {"available off", true, false, nullptr, "Delivered to your device even when the app is closed (FCM).", true},
        {"available on", true, true, nullptr, "Delivered to your device even when the app is closed (FCM).", true},
        {"unavailable off", false, false, "NO_DEVICE", "No registered device", false},
        {"unavailable on", false, true, "NO_PROVIDER", "Not set up for your organization", true},
        {"unknown reason", false, true, "LATER", "Not available yet", true},
        {"no reason", false, false, nullptr, "Not available yet", false},
        {"no contact", false, false, "NO_VERIFIED_CONTACT", "No verified contact on your account", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        state["channels"] = Json::array({channel("PUSH", r.enabled, r.available, r.reason)});
        // A new page per row, made after the document is replaced, so nothing shown for the
        // previous row can carry over into this one.
        auto page = makePage();
        NotificationChannelCard* push = page->channelCard("PUSH");
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->channelRow()->subtitleLabel()->text(), r.subtitle);
        EXPECT_EQ(push->channelRow()->toggle()->isChecked(), r.enabled);
        EXPECT_EQ(push->channelRow()->toggle()->isEnabled(), r.operable);
        EXPECT_EQ(push->offNote()->isVisible(), !r.enabled);
        EXPECT_EQ(push->eventsHeading()->isVisible(), r.enabled);
        // An enabled channel lists all three events of the document; one that is off lists none
        // and shows the note instead.
        EXPECT_EQ(push->eventRows().size(), r.enabled ? 3u : 0u);
        if (r.enabled) {
            // Events of an unavailable channel that is on stay operable.
            EXPECT_TRUE(push->eventRow("nuvra.task.assigned")->toggle()->isEnabled());
        }
    }
}

TEST_F(SettingsPage, MandatoryEventsShowOnWithALockAndCannotChange) {
    auto page = makePage();
    NotificationSwitchRow* mandatory = eventRow(*page, "IN_APP", "security.alert");
    ASSERT_NE(mandatory, nullptr);
    // The document has IN_APP delivery false for this event, so the switch is on because the event
    // is mandatory, not because of the stored flag.
    EXPECT_TRUE(mandatory->toggle()->isChecked());
    EXPECT_FALSE(mandatory->toggle()->isEnabled());
    EXPECT_TRUE(mandatory->icon()->isVisible());
    EXPECT_EQ(mandatory->icon()->iconName(), "lock");
    QTest::mouseClick(mandatory->toggle(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(saves(), 0u);

    NotificationSwitchRow* other = eventRow(*page, "IN_APP", "finance.invoice");
    EXPECT_FALSE(other->icon()->isVisible());
    EXPECT_TRUE(other->toggle()->isEnabled());
}

TEST_F(SettingsPage, EventLabelsComeFromTheStringsElseFromTheCode) {
    auto page = makePage();
    EXPECT_EQ(eventRow(*page, "IN_APP", "security.alert")->titleLabel()->text(), "Security alert");
    // This event has an empty label key, and its leading "nuvra" must not reach the label.
    // finance.invoice has the key "categoryFinance", which gives "Finance" and not a text made
    // from the code.
    EXPECT_EQ(eventRow(*page, "IN_APP", "nuvra.task.assigned")->titleLabel()->text(), "Task assigned");
    NotificationSwitchRow* finance = eventRow(*page, "IN_APP", "finance.invoice");
    EXPECT_EQ(finance->titleLabel()->text(), "Finance");
    EXPECT_FALSE(finance->chip()->isVisible());
    NotificationSwitchRow* task = eventRow(*page, "IN_APP", "nuvra.task.assigned");
    EXPECT_TRUE(task->chip()->isVisible());
    EXPECT_EQ(task->chip()->text(), "Important");
}

TEST_F(SettingsPage, ASwitchShowsTheAnswerNotTheClick) {
    // Holding the answer keeps the save running for as long as the test needs to look at the page;
    // release() further down lets it through. The route is set again here, so the handler has to
    // be given again too.
    testing::Route& posting = backend.on("POST", kSettings).hold().handle([this](const testing::RecordedRequest& request) {
        return saveAnswer(request);
    });
    auto page = makePage();
    NotificationSwitchRow* task = eventRow(*page, "IN_APP", "nuvra.task.assigned");
    ASSERT_TRUE(task->toggle()->isChecked());
    QTest::mouseClick(task->toggle(), Qt::LeftButton);
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kSettings, 1));
    // Still on, and locked while its save runs; a second click sends nothing.
    EXPECT_TRUE(task->toggle()->isChecked());
    EXPECT_FALSE(task->toggle()->isEnabled());
    // The key is the channel and the event joined by "::", with "*" in place of the event for a
    // whole channel.
    EXPECT_TRUE(page->saving().contains("IN_APP::nuvra.task.assigned"));
    QTest::mouseClick(task->toggle(), Qt::LeftButton);
    // Calling save() directly goes around the locked switch, so this checks that save() itself
    // turns away a key that is already running.
    page->save(QStringLiteral("IN_APP"), false, QStringLiteral("nuvra.task.assigned"));
    QCoreApplication::processEvents();
    EXPECT_EQ(saves(), 1u);
    const Json body = backend.requestsTo("POST", kSettings).front().json();
    // "enabled" is false because the switch was on: the click asks for the opposite of what is
    // shown.
    EXPECT_EQ(body,
              (Json{{"application", "*"}, {"channel", "IN_APP"}, {"enabled", false}, {"event_type", "nuvra.task.assigned"}}));

    // Another key stays free: the channel's own switch, and other events.
    NotificationSwitchRow* inApp = page->channelCard("IN_APP")->channelRow();
    EXPECT_TRUE(inApp->toggle()->isEnabled());
    EXPECT_TRUE(eventRow(*page, "IN_APP", "finance.invoice")->toggle()->isEnabled());

    posting.release();
    ASSERT_TRUE(waitUntil([&] { return page->saving().isEmpty(); }));
    // The row pointer was taken before the save, so this also relies on the page updating its rows
    // in place when an answer arrives.
    EXPECT_FALSE(task->toggle()->isChecked());
    EXPECT_TRUE(task->toggle()->isEnabled());
}

TEST_F(SettingsPage, TurningAChannelOnRedrawsFromTheServersAnswer) {
    state["channels"] = Json::array({channel("IN_APP", true), channel("PUSH", false)});
    auto page = makePage();
    NotificationChannelCard* push = page->channelCard("PUSH");
    EXPECT_TRUE(push->eventRows().empty());
    // The next checks run without waiting, so the page must mark the key as saving and lock the
    // switch within the click itself.
    QTest::mouseClick(push->channelRow()->toggle(), Qt::LeftButton);
    // While the channel's own save runs, the events under the other channel stay operable.
    EXPECT_TRUE(page->saving().contains("PUSH::*"));
    EXPECT_FALSE(push->channelRow()->toggle()->isEnabled());
    EXPECT_TRUE(eventRow(*page, "IN_APP", "finance.invoice")->toggle()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return page->saving().isEmpty(); }));
    EXPECT_TRUE(push->channelRow()->toggle()->isChecked());
    ASSERT_EQ(push->eventRows().size(), 3u);
    // Nobody clicked this event. It is on because the answer says so, which shows that the page
    // takes over the whole returned document and not just the channel it asked about.
    EXPECT_TRUE(push->eventRow("nuvra.task.assigned")->toggle()->isChecked());
    EXPECT_FALSE(push->eventRow("finance.invoice")->toggle()->isChecked());
    const Json body = backend.requestsTo("POST", kSettings).front().json();
    EXPECT_FALSE(body.contains("event_type"));
    EXPECT_EQ(body["enabled"], true);
}

TEST_F(SettingsPage, AFailedSaveToastsAndKeepsTheOldPosition) {
    failSave = true;
    auto page = makePage();
    // Declared after the page, so it is destroyed before the page it was built on. It exists
    // before the click so that the failure has somewhere to show its toast.
    design::NuvraToastHost host(page.get());
    NotificationSwitchRow* finance = eventRow(*page, "IN_APP", "finance.invoice");
    ASSERT_FALSE(finance->toggle()->isChecked());
    QTest::mouseClick(finance->toggle(), Qt::LeftButton);
    // A failed save must free its key as a successful one does; otherwise this wait would time out
    // and the switch would stay locked.
    ASSERT_TRUE(waitUntil([&] { return page->saving().isEmpty(); }));
    ASSERT_NE(host.current(), nullptr);
    EXPECT_EQ(host.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(host.current()->message(), "Unable to save notification preference.");
    EXPECT_FALSE(finance->toggle()->isChecked());
    EXPECT_TRUE(finance->toggle()->isEnabled());
}

TEST_F(SettingsPage, CallsCarryTheApplicationsFirstSegmentAndThePagesTenant) {
    struct Row {
        std::optional<QString> code;
        QString application;
    };
    // The application is the first dot-separated segment, trimmed and in lower case: "
    // Laboratory.Requests.Board " becomes "laboratory". No code and a blank code both become "*".
    for (const Row& r :
         {Row{std::nullopt, "*"}, Row{QStringLiteral("  "), "*"},
          Row{QStringLiteral(" Laboratory.Requests.Board "), "laboratory"}, Row{QStringLiteral("education"), "education"}}) {
        SCOPED_TRACE(r.application.toStdString());
        MyWorkApplicationContext::resolver = [r] { return r.code; };
        auto page = makePage(QStringLiteral("tenant-3"));
        EXPECT_EQ(page->application(), r.application);
        const testing::RecordedRequest load = backend.lastRequest();
        EXPECT_EQ(load.queryValue("application"), r.application);
        EXPECT_EQ(load.header("X-Tenant-Id"), "tenant-3");
        // Fixed for the page's life.
        MyWorkApplicationContext::resolver = [] { return std::optional<QString>(QStringLiteral("other")); };
        page->save(QStringLiteral("IN_APP"), false);
        // Waiting first makes sure that the last recorded request is the POST and not the earlier
        // load.
        ASSERT_TRUE(waitUntil([&] { return page->saving().isEmpty(); }));
        EXPECT_EQ(backend.lastRequest().json()["application"], r.application.toStdString());
    }
}

TEST_F(SettingsPage, AFailedLoadShowsTheErrorStateEvenAfterAnEarlierSuccess) {
    auto page = makePage();
    EXPECT_NE(page->body()->currentWidget(), page->errorState());
    failLoad = true;
    // The first load succeeded, so this failure must replace cards that are already on screen.
    QTest::mouseClick(page->refreshButton(), Qt::LeftButton);
    // During the reload the cards stay.
    EXPECT_TRUE(page->isLoading());
    EXPECT_FALSE(page->refreshButton()->isEnabled());
    EXPECT_NE(page->channelCard("IN_APP"), nullptr);
    settle(*page);
    EXPECT_TRUE(page->hasFailed());
    EXPECT_EQ(page->body()->currentWidget(), page->errorState());
    failLoad = false;
    ASSERT_NE(page->errorState()->actionButton(), nullptr);
    EXPECT_EQ(page->errorState()->actionButton()->params().label, "Try again");
    // The retry runs with failLoad cleared, so a good answer must both reset the failed flag and
    // bring the cards back.
    QTest::mouseClick(page->errorState()->actionButton(), Qt::LeftButton);
    settle(*page);
    EXPECT_FALSE(page->hasFailed());
    EXPECT_NE(page->body()->currentWidget(), page->errorState());
}

TEST_F(SettingsPage, WithoutAServiceThePageMakesItsOwnOnTheGivenTenant) {
    NotificationSettingsPage page({nullptr, QStringLiteral("tenant-5")});
    // The service is created on the first load() and not in the constructor, so it is still null
    // here.
    EXPECT_EQ(page.service(), nullptr);
    page.load();
    ASSERT_NE(page.service(), nullptr);
    EXPECT_EQ(page.service()->defaultTenantId(), "tenant-5");
}

TEST_F(SettingsPage, ALanguageChangeRetranslatesInPlace) {
    auto page = makePage();
    NotificationChannelCard* inApp = page->channelCard("IN_APP");
    useLanguage(QStringLiteral("ar"));
    retranslate(page.get());
    // The same card object must survive the language change; its texts are replaced, the card is
    // not rebuilt. The checks below cover a title, a heading, the reason an unavailable channel
    // gives and an event label.
    EXPECT_EQ(page->channelCard("IN_APP"), inApp);
    EXPECT_EQ(page->header()->titleLabel()->text(), QString::fromUtf8("إعدادات الإشعارات"));
    EXPECT_EQ(inApp->channelRow()->titleLabel()->text(), QString::fromUtf8("داخل التطبيق"));
    EXPECT_EQ(inApp->eventsHeading()->text(), QString::fromUtf8("الأحداث"));
    EXPECT_EQ(page->channelCard("PUSH")->channelRow()->subtitleLabel()->text(), QString::fromUtf8("لا يوجد جهاز مسجّل"));
    EXPECT_EQ(inApp->eventRow("finance.invoice")->titleLabel()->text(), QString::fromUtf8("المالية"));
}

TEST_F(SettingsPage, AnswersAfterThePageWasClosedChangeNothing) {
    backend.on("POST", kSettings).delay(150).handle([this](const testing::RecordedRequest& request) {
        return saveAnswer(request);
    });
    // The envelope is built here once, so unlike the fixture's handler this route keeps returning
    // the document as it is now.
    backend.on("GET", kSettings).delay(150).reply(200, notifications_test::envelope(state));
    // makePage() is not used because it waits for the load to end, and here the load must still be
    // running when the page goes away.
    auto page = std::make_unique<NotificationSettingsPage>(
        NotificationSettingsPageOptions{std::make_shared<NotificationCenterService>(NotificationCenterService::Options{
                                            notifications_test::clientOn(backend.baseUrl(), session), std::nullopt}),
                                        std::nullopt});
    page->show();
    page->save(QStringLiteral("IN_APP"), false);
    // Both calls are still under way. The page's tasks hold a QPointer to it, which turns null
    // here, and their own shared_ptr to the service, which keeps the service alive until they end.
    page.reset();
    // Longer than the 150 ms delay of both routes, so the answers arrive while the test is still
    // watching for task errors. The save is counted although its page is gone.
    QTest::qWait(400);
    EXPECT_TRUE(taskErrors.isEmpty());
    EXPECT_EQ(saves(), 1u);
}

}  // namespace
}  // namespace nuvra
