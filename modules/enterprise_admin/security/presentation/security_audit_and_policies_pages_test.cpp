// The security audit log and policies pages on a loopback back end, with
// screenshots in Arabic and English.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/management/presentation/organization_pages_test_support.h"
#include "modules/enterprise_admin/security/presentation/security_audit_logs_page.h"
#include "modules/enterprise_admin/security/presentation/security_policies_page.h"
#include "modules/enterprise_admin/security/repositories/security_invitations_operations.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;
using orgpages_test::OrganizationPagesTest;

const QString kAuditPath = QStringLiteral("/api/v1/identity/audit_logs/");
const QString kPoliciesPath = QStringLiteral("/api/v1/identity/policies/");

// Builds one log row as the back end sends it. The details travel as a JSON string inside the row,
// hence dump(), and without a decision argument the key is left out altogether, which lets a test
// see what the page derives by itself.
Json auditEntry(const char* action, const char* decision = nullptr) {
    Json details{{"resource_key", "organization"}};
    if (decision) details["decision"] = decision;
    return Json{{"created_at", "2026-12-01T10:00:00.123Z"},
                {"user_uuid", "Dana"},
                {"action_type", action},
                {"ip_address", "10.0.0.7"},
                {"details_json", details.dump()}};
}

// Starting from Json::array() keeps the value a list for one row or none.
Json results(std::initializer_list<Json> rows) {
    Json list = Json::array();
    for (const Json& row : rows) list.push_back(row);
    return Json{{"results", list}};
}

// The comparison is exact: lower-case "success" and the empty string get the error colour just
// like "DENIED".
TEST(AuditBadge, SuccessIsPrimaryAndAnyOtherDecisionTheErrorColour) {
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    for (const char* decision : {"SUCCESS", "DENIED", "success", "FAILED", ""}) {
        SCOPED_TRACE(decision);
        const AuditBadgeColours colours = auditBadgeColours(QString::fromLatin1(decision), theme);
        const QColor base = QLatin1String(decision) == QLatin1String("SUCCESS") ? theme.primary : theme.error;
        EXPECT_EQ(colours.text, base);
        // rgb() leaves the alpha out, so the hue is compared here and the fill's transparency on
        // its own in the next check.
        EXPECT_EQ(colours.fill.rgb(), base.rgb());
        EXPECT_EQ(colours.fill.alpha(), 38);
    }
    EXPECT_TRUE(auditPageIsCompact(767));
    EXPECT_FALSE(auditPageIsCompact(768));
}

// Adds nothing to the shared fixture; it gives the audit log tests a suite name of their own.
class AuditLogsPageTest : public OrganizationPagesTest {};

// Two reads overlap: the constructor starts the first and fetchLogs() the second while the first
// is still held. Only the second answer, with two rows, may end up in the slot and in the table.
TEST_F(AuditLogsPageTest, ARefreshDuringALoadShowsTheNewerAnswer) {
    // The route is scripted and held before the page is placed, because the page's constructor
    // already sends the request.
    auto& route = rig.backend.on("GET", kAuditPath);
    route.replySequence({ScriptedResponse::json(200, results({auditEntry("OLDER")})),
                         ScriptedResponse::json(200, results({auditEntry("NEWER"), auditEntry("AUTHORIZATION_DENIED")}))});
    route.hold();
    auto* page = place(new SecurityAuditLogsPage);
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    page->fetchLogs();
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 2; }));
    // Starting the second read must leave the slot waiting, with no answer shown in between.
    EXPECT_EQ(page->logs().phase(), LoadSlot<std::vector<SecurityAuditLogDTO>>::Phase::waiting);
    route.release();
    ASSERT_TRUE(waitUntil([&] { return page->logs().value().has_value(); }));
    // Leaves time for the older answer to arrive late; if it could still overwrite the slot, the
    // size check below would find one row instead of two.
    settle(60);
    ASSERT_EQ(page->logs().value()->size(), 2u);
    EXPECT_EQ(page->logs().value()->front().actionType, QStringLiteral("NEWER"));
    // This row was sent without a decision, so DENIED has to come from its action type
    // AUTHORIZATION_DENIED.
    EXPECT_EQ(page->logs().value()->back().decision, QStringLiteral("DENIED"));
    auto* table = page->findChild<design::NuvraMaterialDataTable*>(QStringLiteral("auditLogsTable"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->params().tableId, SecurityAuditLogsPage::kTableId);
    EXPECT_EQ(table->view()->model()->rowCount(), 2);
}

// Walks one route through its outcomes in turn: filled list, empty list, failure, then a retry
// that succeeds. Each page is built after the route's reply is changed, since building it triggers
// the read.
TEST_F(AuditLogsPageTest, TheLogItsEmptyStateAndItsFailureInBothLanguages) {
    auto& route = rig.backend.on("GET", kAuditPath);
    // The rows cover a missing decision, one derived from the action, and a lower-case one given
    // in the details.
    route.reply(200, results({auditEntry("ORGANIZATION_UPDATED"), auditEntry("AUTHORIZATION_DENIED"),
                              auditEntry("SECURITY_POLICIES_UPDATED", "denied")}));
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        auto* page = place(new SecurityAuditLogsPage);
        ASSERT_TRUE(waitUntil([&] { return page->logs().value().has_value(); }));
        shoot(QStringLiteral("audit_log_") + language);
        // Removes the page before the next language builds its own in the same window.
        delete page;
    }
    // A successful answer without a results list counts as an empty log, not as a failure.
    route.reply(200, Json{{"detail", "no results list"}});
    auto* empty = place(new SecurityAuditLogsPage);
    ASSERT_TRUE(waitUntil([&] { return empty->findChild<QLabel*>(QStringLiteral("auditLogsEmpty")) != nullptr; }));
    EXPECT_EQ(empty->findChild<QLabel*>(QStringLiteral("auditLogsEmpty"))->text(), eaTr(QStringLiteral("eaNoDataFound")));
    delete empty;
    route.reply(500, Json{{"detail", "down"}});
    auto* failed = place(new SecurityAuditLogsPage);
    ASSERT_TRUE(waitUntil([&] { return failed->findChild<QAbstractButton*>(QStringLiteral("auditLogsRetry")) != nullptr; }));
    EXPECT_TRUE(failed->findChild<QLabel*>(QStringLiteral("auditLogsFailureTitle")));
    shoot(QStringLiteral("audit_log_failure_en"));
    // The reply is swapped before the click, so the retry on the same page gets a good answer.
    route.reply(200, results({auditEntry("ORGANIZATION_UPDATED")}));
    failed->findChild<QAbstractButton*>(QStringLiteral("auditLogsRetry"))->click();
    ASSERT_TRUE(waitUntil([&] { return failed->logs().value().has_value(); }));
    // 700 is below the 768 breakpoint, so the resize must bring the small margin, read back from
    // the page's outerMargin property.
    failed->resize(700, 500);
    EXPECT_EQ(failed->property("outerMargin").toInt(), int(design::controlThemeFor(failed).spacing.sm));
}

// Changing the language has to rebuild the labels from the entries already held. The hit count of
// 1 at the end proves that no second request went out.
TEST_F(AuditLogsPageTest, ALanguageChangeRetranslatesTheListWithoutReadingAgain) {
    auto& route = rig.backend.on("GET", kAuditPath);
    route.reply(200, results({auditEntry("ORGANIZATION_UPDATED"), auditEntry("AUTHORIZATION_DENIED")}));
    useLanguage(QStringLiteral("en"));
    window->setLayoutDirection(Qt::LeftToRight);
    auto* page = place(new SecurityAuditLogsPage);
    ASSERT_TRUE(waitUntil([&] { return page->logs().value().has_value(); }));
    settle(40);
    // The expected text is passed as a function, so it can be looked up again after the language
    // has changed.
    expectLabelFollowsToTurkish(page, [] { return eaTr(QStringLiteral("secAuditLogs")); });
    // render() hides the old list and deletes it later, so for a moment two tables can carry this
    // name; the shown one is wanted.
    auto* table = shownChild<design::NuvraMaterialDataTable>(page, QStringLiteral("auditLogsTable"));
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->params().columns.isEmpty());
    EXPECT_EQ(table->params().columns.front().labelText, eaTr(QStringLiteral("lblTimestamp")));
    EXPECT_EQ(table->view()->model()->rowCount(), 2);
    EXPECT_EQ(route.hits(), 1);
}

// Adds nothing to the shared fixture; it gives the policies tests a suite name of their own.
class PoliciesPageTest : public OrganizationPagesTest {};

// The page has no control for the timeout minutes, so the 45 that was read must travel back
// untouched with the switches. A refused save must report the refusal and leave the user's unsaved
// choice in place, ready for another try.
TEST_F(PoliciesPageTest, ALoadedTimeoutIsSentBackAndA403ShowsTheArabicTextKeepingTheSwitches) {
    rig.backend.on("GET", kPoliciesPath)
        .reply(200, Json{{"data",
                          {{"enforce_2fa", false},
                           {"enforce_ip_whitelist", true},
                           {"auto_logout_inactive", true},
                           {"session_timeout_minutes", 45}}}});
    auto& save = rig.backend.on("POST", kPoliciesPath);
    save.reply(403, Json{{"detail", "Only a platform administrator may change the platform's policies."}});
    auto* page = place(new SecurityPoliciesPage);
    ASSERT_TRUE(waitUntil([&] { return page->isLoaded(); }));
    EXPECT_FALSE(page->policy().enforce2fa);
    page->findChild<design::NuvraSwitch*>(QStringLiteral("policiesEnforce2fa"))->click();
    // The click changes the page's policy at once, before anything is sent.
    EXPECT_TRUE(page->policy().enforce2fa);
    page->save();
    page->save();  // while the first runs: ignored
    // save() sets the saving state before it returns, so this wait cannot pass before the request
    // has started.
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    ASSERT_EQ(save.hits(), 1);
    const Json sent = rig.backend.requestsTo("POST", kPoliciesPath).front().json();
    // Compares the whole body, so a lost or additional field fails as well as a wrong value.
    EXPECT_EQ(sent, (Json{{"enforce_2fa", true},
                          {"enforce_ip_whitelist", true},
                          {"auto_logout_inactive", true},
                          {"session_timeout_minutes", 45}}));
    // The toast shows the operation's own refusal text, not the English detail from the 403
    // answer.
    EXPECT_EQ(toast(), SecurityInvitationsOperations::kPolicyWriteRefused);
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
    EXPECT_TRUE(page->policy().enforce2fa);
    EXPECT_TRUE(page->findChild<design::NuvraSwitch*>(QStringLiteral("policiesEnforce2fa"))->isChecked());
    shoot(QStringLiteral("policies_refused_en"));

    // The same page saves again without a reload, which shows that the refusal ended the saving
    // state.
    save.reply(200, Json{{"data", sent}});
    page->save();
    // Waiting for both matters: the request is counted before the page has handled its answer and
    // shown the toast.
    ASSERT_TRUE(waitUntil([&] { return save.hits() == 2 && !page->isSaving(); }));
    EXPECT_EQ(toast(), eaTr(QStringLiteral("msgSaveSuccess")));
}

// Without a policy read from the back end there is nothing to edit: the card and its save button
// are absent, and a direct save() call sends no request.
TEST_F(PoliciesPageTest, AFailedReadOffersARetryAndNoSave) {
    auto& read = rig.backend.on("GET", kPoliciesPath);
    read.reply(500, Json{{"detail", "down"}});
    useLanguage(QStringLiteral("ar"));
    window->setLayoutDirection(Qt::RightToLeft);
    auto* page = place(new SecurityPoliciesPage);
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QAbstractButton*>(QStringLiteral("policiesRetry")) != nullptr; }));
    EXPECT_FALSE(page->isLoaded());
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("policiesSave")));
    page->save();
    // Gives a wrongly sent request time to reach the back end before its absence is checked.
    settle(50);
    EXPECT_TRUE(rig.backend.requestsTo("POST", kPoliciesPath).empty());
    shoot(QStringLiteral("policies_failure_ar"));
    // Only one field is answered; the others are expected to take the values of serviceDefault().
    read.reply(200, Json{{"data", {{"enforce_2fa", true}}}});
    page->findChild<QAbstractButton*>(QStringLiteral("policiesRetry"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->isLoaded(); }));
    EXPECT_EQ(page->policy(), SecurityPolicyDTO::serviceDefault());
    shoot(QStringLiteral("policies_ar"));
    useLanguage(QStringLiteral("en"));
    window->setLayoutDirection(Qt::LeftToRight);
    shoot(QStringLiteral("policies_en"));
}

// Turns on two-factor without saving it, then changes the language. The rebuilt card must show the
// unsaved choice beside the two values as read, and a later save must send that choice.
TEST_F(PoliciesPageTest, ALanguageChangeRetranslatesTheCardKeepingTheSwitchesAsSet) {
    rig.backend.on("GET", kPoliciesPath)
        .reply(200, Json{{"data",
                          {{"enforce_2fa", false},
                           {"enforce_ip_whitelist", false},
                           {"auto_logout_inactive", true},
                           {"session_timeout_minutes", 30}}}});
    auto& save = rig.backend.on("POST", kPoliciesPath);
    save.reply(200, Json{{"data", Json::object()}});
    useLanguage(QStringLiteral("en"));
    window->setLayoutDirection(Qt::LeftToRight);
    auto* page = place(new SecurityPoliciesPage);
    ASSERT_TRUE(waitUntil([&] { return page->isLoaded(); }));
    page->findChild<design::NuvraSwitch*>(QStringLiteral("policiesEnforce2fa"))->click();
    settle(40);
    expectLabelFollowsToTurkish(page, [] { return eaTr(QStringLiteral("secPolicies")); });
    // The card was built anew, so the switch has to be looked up again, among the shown widgets
    // only.
    auto* twoFactor = shownChild<design::NuvraSwitch>(page, QStringLiteral("policiesEnforce2fa"));
    ASSERT_TRUE(twoFactor);
    EXPECT_TRUE(twoFactor->isChecked());
    EXPECT_EQ(twoFactor->accessibleName(), eaTr(QStringLiteral("polEnforce2FA")));
    EXPECT_FALSE(shownChild<design::NuvraSwitch>(page, QStringLiteral("policiesEnforceIp"))->isChecked());
    EXPECT_TRUE(shownChild<design::NuvraSwitch>(page, QStringLiteral("policiesAutoLogout"))->isChecked());
    shoot(QStringLiteral("policies_retranslated_tr"));

    page->save();
    ASSERT_TRUE(waitUntil([&] { return save.hits() == 1 && !page->isSaving(); }));
    // The fallback is false, so a body without the field fails here too.
    EXPECT_EQ(rig.backend.requestsTo("POST", kPoliciesPath).front().json().value("enforce_2fa", false), true);
}

}  // namespace
}  // namespace nuvra
