// Every event the stand-in's notification settings list reads in the
// reader's own language: none falls back to its English code.

#include "platform/notifications/notification_records.h"
#include "platform/notifications/notification_settings_rules.h"

#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/stand_in_process_fixture.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The base class receives the technician demo account's address and supplies the standIn and token
// members that the test uses.
class NotificationEventLabelsAgainstStandIn : public testing::StandInProcessFixture {
protected:
    NotificationEventLabelsAgainstStandIn() : StandInProcessFixture("Labels", testing::demo_ids::emails::technician) {}
};

TEST_F(NotificationEventLabelsAgainstStandIn, EveryListedEventHasItsOwnLabelInEachLanguage) {
    sandbox::testsupport::HttpClient client(quint16(QUrl(standIn.origin()).port()));
    // This is a plain HTTP client, so the test adds the token and the tenant itself.
    client.setHeader("Authorization", "Bearer " + token.toUtf8());
    client.setHeader("X-Tenant-Id", testing::demo_ids::tenant.toUtf8());
    const auto answer = client.get(QStringLiteral("/api/v1/notifications/preferences/app-settings/?application=my_work"));
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const Json body = answer.json();
    const NotificationAppSettings settings = NotificationAppSettings::fromJson(body["data"]);
    // With an empty list the loop below would not run, and the test would pass without checking a
    // label.
    ASSERT_FALSE(settings.events.empty());
    for (const AppEventSetting& event : settings.events) {
        SCOPED_TRACE(event.code.toStdString());
        EXPECT_FALSE(event.labelKey.isEmpty());
        const QString english = NotificationSettingsRules::eventLabel(QStringLiteral("en"), event);
        // An English label equal to its key counts as missing.
        EXPECT_NE(english, event.labelKey);
        // Each translation is compared with the English text, so a word spelled the same in both
        // languages fails too.
        for (const char* language : {"ar", "ku", "tr"}) {
            EXPECT_NE(NotificationSettingsRules::eventLabel(QString::fromLatin1(language), event), english) << language;
        }
    }
}

}  // namespace
}  // namespace nuvra
