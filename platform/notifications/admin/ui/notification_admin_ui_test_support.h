/*
 * Gives the administration screen tests canned JSON answers and a fixture that serves them from a
 * loopback back end. SetUp() scripts the back end before a page exists, because a page starts
 * loading when it is first shown. A test then calls makePage(), drives controls through child(),
 * type() and openedDialog(), and checks writes() for what was sent.
 */
#pragma once

// Shared by the administration screen tests: the page on a scripted loopback
// back end with a demo snapshot, and small helpers to drive its controls.

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/admin/notification_administration_service.h"
#include "platform/notifications/admin/ui/notification_admin_dialog.h"
#include "platform/notifications/admin/ui/notification_administration_page.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/notification_screen_test_support.h"
#include "platform/notifications/notification_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::notifications_admin_test {

// Wraps a payload in the success/data object in which the scripted replies are sent.
inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// One template with a version in each of three states. The versions are out of order (1, 3, 2),
// the language code comes as both AR and ar, and v3 has an empty subject while v2 has none, so
// parsing and display meet uneven input.
inline Json demoTemplates() {
    return Json::parse(R"([{"uuid":"t1","template_code":"lab.result.ready","name":"Lab result ready","category":"MEDICAL",
        "default_locale":"en","versions":[
          {"uuid":"v1","version_number":1,"channel":"EMAIL","language_code":"en","lifecycle_status":"PUBLISHED",
           "subject_template":"Result {{ code }}","body_template":"Dear {{ name }}"},
          {"uuid":"v3","version_number":3,"channel":"IN_APP","language_code":"AR","lifecycle_status":"DRAFT",
           "subject_template":"","body_template":"مرحبا {{ name }}"},
          {"uuid":"v2","version_number":2,"channel":"SMS","language_code":"ar","lifecycle_status":"RETIRED",
           "body_template":"old"}]}])");
}

// The routes leave out different optional keys: r2 has no health_status, and r3 has no precedence,
// is_default, config_json or is_active, which exercises the defaults.
inline Json demoRoutes() {
    return Json::parse(R"([
      {"uuid":"r1","route_code":"in-app-main","channel":"IN_APP","provider_adapter":"INTERNAL","precedence":10,
       "is_default":true,"health_status":"HEALTHY","scope":"TENANT","config_json":{},"is_active":true},
      {"uuid":"r2","route_code":"mail","channel":"EMAIL","provider_adapter":"SMTP","precedence":20,"scope":"TENANT",
       "config_json":{"host":"mail.example","port":25},"is_active":false,"has_secret_reference":true},
      {"uuid":"r3","route_code":"push","channel":"PUSH","provider_adapter":"FIREBASE","health_status":"DEGRADED",
       "scope":"PLATFORM"}])");
}

// d1 has an empty failure_code and d4 a real one. d5 uses a channel, adapter and status that the
// other rows do not, to show how unfamiliar codes are rendered.
inline Json demoDispatches() {
    return Json::parse(R"([
      {"uuid":"d1","dispatch_code":"DSP-1","channel":"EMAIL","provider_adapter":"SMTP","status":"FAILED","failure_code":""},
      {"uuid":"d2","dispatch_code":"DSP-2","channel":"IN_APP","provider_adapter":"INTERNAL","status":"QUEUED"},
      {"uuid":"d3","dispatch_code":"DSP-3","channel":"PUSH","provider_adapter":"FIREBASE","status":"SENT"},
      {"uuid":"d4","dispatch_code":"DSP-4","channel":"SMS","provider_adapter":"TWILIO","status":"DEAD_LETTER",
       "failure_code":"TIMEOUT"},
      {"uuid":"d5","dispatch_code":"DSP-5","channel":"FAX","provider_adapter":"PIGEON","status":"BOUNCED"}])");
}

// The ten counts differ enough to tell most tiles apart; the age of 420 seconds is the figure for
// the pipeline alert text.
inline Json demoSummary() {
    return Json{{"requests", 12},
                {"dispatches", 15},
                {"queued", 1},
                {"processing", 0},
                {"sent", 4},
                {"delivered", 6},
                {"failed", 1},
                {"dead_letter", 1},
                {"digest_pending", 2},
                {"outbox_pending", 5},
                {"oldest_pending_age_seconds", 420}};
}

class AdminScreenTest : public ::testing::Test, protected notifications_test::SignedInLoopback {
protected:
    void SetUp() override {
        notifications_test::setContext("tenant-1", "org-1");
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
        // The wildcard gives requests without a script of their own, such as the writes, a success
        // reply with an empty object.
        backend.onMatch("*", QRegularExpression(QStringLiteral(".*"))).reply(200, envelope(Json::object()));
        answer(demoSummary(), demoTemplates(), demoRoutes(), demoDispatches());
    }
    // Context, language and layout direction are process-wide, so a test that switched to a
    // right-to-left language would otherwise affect the next one.
    void TearDown() override {
        notifications_test::setContext(nullptr, nullptr);
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    static void useLanguage(const QString& language) { notifications_test::speak(language); }

    void answer(Json summary, Json templates, Json routes, Json dispatches) {
        backend.on("GET", QLatin1String(NotificationEndpoints::kOperationsSummary)).reply(200, envelope(std::move(summary)));
        backend.on("GET", QLatin1String(NotificationEndpoints::kTemplates)).reply(200, envelope(std::move(templates)));
        backend.on("GET", QLatin1String(NotificationEndpoints::kProviderRoutes)).reply(200, envelope(std::move(routes)));
        backend.on("GET", QLatin1String(NotificationEndpoints::kDispatches)).reply(200, envelope(std::move(dispatches)));
    }

    std::shared_ptr<NotificationAdministrationService> service() {
        return std::make_shared<NotificationAdministrationService>(notifications_test::clientOn(backend.baseUrl(), session));
    }

    // Showing the page triggers its first load, so the four reads must be scripted before this
    // call.
    std::unique_ptr<NotificationAdministrationPage> makePage() {
        return notifications_test::showSettled(std::make_unique<NotificationAdministrationPage>(service()), {1000, 760});
    }

    static void settle(const NotificationAdministrationPage& page) { notifications_test::settleScreen(page); }

    // The writes that reached the back end (anything but the four reads).
    std::vector<testing::RecordedRequest> writes() const {
        std::vector<testing::RecordedRequest> out;
        for (const auto& request : backend.requests()) {
            if (request.method != u"GET") out.push_back(request);
        }
        return out;
    }

    // Dialogs open asynchronously after a click, hence the polling. If the wait gives up, the
    // result is what the last poll found, which may be null.
    static NotificationAdminDialog* openedDialog(QWidget* page) {
        NotificationAdminDialog* found = nullptr;
        testing::waitUntil([&] {
            found = page->findChild<NotificationAdminDialog*>();
            return found != nullptr && found->isVisible();
        });
        return found;
    }

    static void type(design::NuvraTextField* field, const QString& text) {
        if (QLineEdit* line = field->lineEdit()) {
            // QLineEdit::setText() does not emit textEdited, which real typing does, so the signal
            // is sent by hand for code that listens to it.
            line->setText(text);
            emit line->textEdited(text);
        } else {
            field->textEdit()->setPlainText(text);
        }
    }

    // Searches the whole subtree by object name and gives null when no child has both that name
    // and type T.
    template <typename T = design::NuvraButton>
    static T* child(QWidget* root, const char* name) {
        return root->findChild<T*>(QLatin1String(name));
    }
};

}  // namespace nuvra::notifications_admin_test
