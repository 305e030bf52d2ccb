// The matrix and the preview against a scripted loopback back end: loading,
// editing through the rule control, review, save, conflict and the
// preview's automatic first selection, filters and states.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_delegate.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace nuvra::ui_access {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using test_support::clickRule;
using test_support::screenIndex;

// The loopback back end matches requests on these paths, so they have to equal the ones the
// service asks for.
const QString kRoles = QStringLiteral("/api/v1/organizations/security-roles/");
const QString kCatalog = QStringLiteral("/api/v1/organizations/security-catalog/");
const QString kRules = QStringLiteral("/api/v1/organizations/ui-access-rules/");
const QString kPutR1 = QStringLiteral("/api/v1/organizations/ui-access-rules/roles/r1/");
const QString kMemberships = QStringLiteral("/api/v1/organizations/memberships/");
const QString kPreview = QStringLiteral("/api/v1/organizations/ui-access-rules/preview/");

// Four screens in two applications. LAB_AUDIT supports no rules, so it is listed but must never be
// sent, and it has no English name, like EDU_TEACHER.
Json catalogBody() {
    return Json::parse(R"({"data": [
      {"application": {"code": "laboratory", "name_ar": "المختبر", "name_en": "Laboratory"},
       "screens": [
         {"screen_code": "LAB_RESULTS", "name_ar": "النتائج", "name_en": "Results", "route_path": "/lab/results",
          "visibility_permission": "lab.results.view", "actions": {"approve": "lab.results.approve"}},
         {"screen_code": "LAB_SAMPLES", "name_ar": "العينات", "name_en": "Samples", "route_path": "/lab/samples"},
         {"screen_code": "LAB_AUDIT", "name_ar": "التدقيق", "route_path": "/lab/audit", "ui_rules_supported": false}]},
      {"application": {"code": "education", "name_ar": "التعليم", "name_en": "Education"},
       "screens": [{"screen_code": "EDU_TEACHER", "name_ar": "المعلم", "route_path": "/education/teacher"}]}]})");
}

Json rolesBody(Json results) {
    // Taken before the move: the braces are evaluated left to right, so by the time "count" is
    // built `results` has already been emptied.
    const auto count = qint64(results.size());
    return Json{{"success", true}, {"data", {{"results", std::move(results)}, {"count", count}}}};
}

Json twoRoles() {
    return rolesBody(Json::array({Json{{"id", "r1"}, {"name", "Technician"}, {"role_code", "LAB_TECHNICIAN"}},
                                  Json{{"id", "r2"}, {"name", "Teacher"}, {"role_code", "TEACHER"}}}));
}

Json rulesBody() {
    // For r1 this gives LAB_SAMPLES = DENY and "/education/teacher" = ALLOW, the second keyed by
    // its screen reference because its code is empty. For r2 it gives LAB_RESULTS = ALLOW. The
    // roles are interleaved, so a page that does not filter by role shows the wrong rules.
    return Json{
        {"results",
         Json::array(
             {Json{{"security_role_id", "r1"}, {"screen_code", "LAB_SAMPLES"}, {"rule_type", "DENY"}},
              Json{{"security_role_id", "r2"}, {"screen_code", "LAB_RESULTS"}, {"rule_type", "ALLOW"}},
              Json{{"security_role_id", "r1"}, {"screen", "/education/teacher"}, {"screen_code", ""}, {"rule_type", "ALLOW"}}})}};
}

// Walks the two-level model, applications at the top and screens below them, and lists the screen
// codes in display order across all applications.
QStringList shownScreens(const QStandardItemModel& model) {
    QStringList codes;
    for (int a = 0; a < model.rowCount(); ++a) {
        const QModelIndex app = model.index(a, 0);
        for (int s = 0; s < model.rowCount(app); ++s) codes << model.index(s, 0, app).data(screenCodeRole).toString();
    }
    return codes;
}

int countOf(const testing::TestBackend& backend, const QString& path) {
    // The path must match exactly, so a PUT to ".../ui-access-rules/roles/r1/" is not counted as a
    // read of the rules list.
    return int(std::count_if(backend.requests().begin(), backend.requests().end(),
                             [&](const auto& request) { return request.path == path; }));
}

UIAccessMatrixReviewDialog* openReview(UIAccessMatrixPage& page) {
    page.reviewButton()->click();
    UIAccessMatrixReviewDialog* dialog = nullptr;
    // The dialog is polled for because the review runs as a coroutine, and it is found as a child
    // of the page. The pointer stays null when no dialog turns up in time, so callers check it.
    waitUntil([&] { return (dialog = page.findChild<UIAccessMatrixReviewDialog*>()) && dialog->isVisible(); });
    return dialog;
}

// Scripts the three reads the page makes on opening. A test changes one of them by registering the
// same route again, and from then on the newer reply is served.
class ScriptedMatrix : public enterprise_test::SecurityServiceTest {
protected:
    ScriptedMatrix() {
        const QUrl base = backend.baseUrl();
        backend.on("GET", kRoles).reply(200, twoRoles());
        backend.on("GET", kCatalog).reply(200, catalogBody());
        backend.on("GET", kRules).reply(200, rulesBody());
    }

    std::unique_ptr<UIAccessMatrixPage> makePage(int width = 1200) {
        auto page = std::make_unique<UIAccessMatrixPage>(service.get());
        page->resize(width, 800);
        page->show();
        // Catalog and rules finish independently, so both are awaited. EXPECT is used because an
        // ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(waitUntil([&] {
            return page->catalogState() == UIAccessMatrixPage::CatalogState::ready &&
                   page->rulesState() == UIAccessMatrixPage::RulesState::loaded;
        }));
        return page;
    }
};

TEST_F(ScriptedMatrix, LoadsTheFirstRoleEditsReviewsAndSavesEveryScreen) {
    auto page = makePage();
    EXPECT_EQ(page->selectedRoleId(), QStringLiteral("r1"));
    EXPECT_EQ(page->expectedVersion(), 1);  // no signed-in context here
    EXPECT_EQ(page->model()->rowCount(), 2);
    // The count covers all the application's screens, including LAB_AUDIT, which takes no rule.
    EXPECT_EQ(page->model()->index(0, 0).data(codeLineRole).toString(), QStringLiteral("laboratory • 3 شاشات"));
    EXPECT_TRUE(page->tree()->isExpanded(page->model()->index(0, 0)));
    EXPECT_EQ(screenIndex(*page->model(), QStringLiteral("EDU_TEACHER")).data(ruleRole).toString(), kAllow);  // by route path
    // Nothing has been edited yet, so there is nothing to save.
    EXPECT_FALSE(page->saveButton()->params().isEnabled());

    ASSERT_TRUE(clickRule(*page, QStringLiteral("LAB_RESULTS"), kDeny));
    EXPECT_EQ(page->unsaved(), 1);
    EXPECT_EQ(*page->currentRules().find(QStringLiteral("LAB_RESULTS")), kDeny);
    EXPECT_TRUE(page->saveButton()->params().isEnabled());
    // The part that takes no rule ignores clicks.
    EXPECT_FALSE(clickRule(*page, QStringLiteral("NOPE"), kDeny));
    ASSERT_TRUE(clickRule(*page, QStringLiteral("LAB_AUDIT"), kDeny));
    // The row exists and the click is delivered, but no entry is created, because the catalog
    // marks this screen as not supporting rules.
    EXPECT_FALSE(page->currentRules().contains(QStringLiteral("LAB_AUDIT")));

    backend.on("PUT", kPutR1).reply(200, Json{{"version", 7}});
    UIAccessMatrixReviewDialog* dialog = openReview(*page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->findChild<QWidget*>(QStringLiteral("reviewChange_LAB_RESULTS")), nullptr);
    ASSERT_TRUE(dialog->confirmButton()->params().isEnabled());
    dialog->confirmButton()->click();
    // Waiting for isSaving() alone could end before the save has begun. unsaved() is 1 until the
    // saved copy has caught up with the edits, so both conditions together mark a finished save.
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && page->unsaved() == 0; }));
    // The comparison is on text, so the order of keys and screens counts. LAB_SAMPLES was not
    // edited but is sent, since the request replaces the role's whole rule set. EDU_TEACHER goes
    // out under its code although its rule arrived under the route path, and LAB_AUDIT is left
    // out.
    EXPECT_EQ(backend.lastRequest().json().dump(),
              R"({"expected_version":1,"rules":[{"screen_code":"LAB_RESULTS","rule_type":"DENY"},)"
              R"({"screen_code":"LAB_SAMPLES","rule_type":"DENY"},{"screen_code":"EDU_TEACHER","rule_type":"ALLOW"}]})");
    EXPECT_EQ(page->expectedVersion(), 7);

    // An answer without an integer version keeps the one the page has.
    ASSERT_TRUE(clickRule(*page, QStringLiteral("LAB_SAMPLES"), kInherit));
    // The version is the string "8" here, not a number, so the page has to stay at 7.
    backend.on("PUT", kPutR1).reply(200, Json{{"version", "8"}});
    runTask(page->saveChanges());
    EXPECT_EQ(page->expectedVersion(), 7);
    // The second save carries the version that the first one was answered with.
    EXPECT_EQ(backend.lastRequest().json()["expected_version"], 7);
}

TEST_F(ScriptedMatrix, AConflictWarnsAndReloadsAnotherFailureKeepsTheEdits) {
    auto page = makePage();
    ASSERT_TRUE(clickRule(*page, QStringLiteral("LAB_RESULTS"), kAllow));
    // The text mentions 409 on purpose. Only the status or the body's "code" marks a conflict, so
    // this 500 must be treated as an ordinary failure that keeps the edit.
    backend.on("PUT", kPutR1).reply(500, Json{{"detail", "role 409 is broken"}});
    runTask(page->saveChanges());
    EXPECT_EQ(page->unsaved(), 1);
    EXPECT_EQ(page->rulesState(), UIAccessMatrixPage::RulesState::loaded);

    // Remembered before the conflict, so that the later comparison proves a fresh read of the
    // rules took place.
    const int reads = countOf(backend, kRules);
    backend.on("PUT", kPutR1).reply(409, Json{{"code", "UI_ACCESS_VERSION_CONFLICT"}});
    runTask(page->saveChanges());
    // The state is already `loaded` before the save, so it alone proves nothing. The edit count
    // falling to 0 shows that the reloaded rules have replaced the working copy.
    ASSERT_TRUE(waitUntil([&] { return page->rulesState() == UIAccessMatrixPage::RulesState::loaded && page->unsaved() == 0; }));
    EXPECT_GT(countOf(backend, kRules), reads);
    // The back end's rules for r1 hold no entry for LAB_RESULTS, so after the reload the rejected
    // edit is gone.
    EXPECT_FALSE(page->currentRules().contains(QStringLiteral("LAB_RESULTS")));
}

TEST_F(ScriptedMatrix, AFailedRulesReadShowsRetryAndKeepsSaveDisabled) {
    // Replaces the fixture's reply before the page exists, so the very first read fails.
    // makePage() is not used because it waits for loaded rules.
    backend.on("GET", kRules).reply(503, Json::object());
    auto page = std::make_unique<UIAccessMatrixPage>(service.get());
    page->resize(1200, 800);
    page->show();
    ASSERT_TRUE(waitUntil([&] {
        return page->rulesState() == UIAccessMatrixPage::RulesState::failed &&
               page->catalogState() == UIAccessMatrixPage::CatalogState::ready;
    }));
    auto* banner = page->findChild<QWidget*>(QStringLiteral("uiMatrixRulesError"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    page->setRule(QStringLiteral("LAB_RESULTS"), kDeny);
    EXPECT_EQ(page->unsaved(), 1);
    // The edit is counted, yet saving stays off. The saved rules never arrived, so a save would
    // send INHERIT for screens such as LAB_SAMPLES and wipe out their DENY.
    EXPECT_FALSE(page->saveButton()->params().isEnabled());

    backend.on("GET", kRules).reply(200, rulesBody());
    // The good reply is registered first, because the click starts a new read at once.
    page->findChild<design::NuvraButton*>(QStringLiteral("uiMatrixRetryRules"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->rulesState() == UIAccessMatrixPage::RulesState::loaded; }));
    // The same banner widget is hidden again, not removed, so the pointer found earlier is still
    // valid.
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(*page->savedRules().find(QStringLiteral("LAB_SAMPLES")), kDeny);
}

TEST_F(ScriptedMatrix, OnlyTheNewestRulesOfTheSelectedRoleApply) {
    auto page = makePage();
    // The delay is set after the page has loaded, so it affects only the reads that follow. It
    // keeps all three selections in flight together.
    backend.on("GET", kRules).reply(200, rulesBody()).delay(400);
    page->selectRole(QStringLiteral("r2"));
    page->selectRole(QStringLiteral("r1"));
    page->selectRole(QStringLiteral("r2"));
    ASSERT_TRUE(waitUntil([&] { return page->rulesState() == UIAccessMatrixPage::RulesState::loaded; }));
    // Each read gets the same body, so the role it is filtered for makes the difference. r2 has
    // one rule; an answer applied for r1 would leave two, LAB_SAMPLES and "/education/teacher".
    EXPECT_EQ(page->savedRules().size(), 1u);
    EXPECT_EQ(*page->savedRules().find(QStringLiteral("LAB_RESULTS")), kAllow);
}

TEST_F(ScriptedMatrix, FilterChipsSearchAndClear) {
    auto page = makePage();
    // Gives the filters one unsaved entry. LAB_RESULTS moves from INHERIT to ALLOW, next to the
    // loaded DENY on LAB_SAMPLES and ALLOW on EDU_TEACHER.
    page->setRule(QStringLiteral("LAB_RESULTS"), kAllow);
    struct Case {
        const char* chip;
        QStringList screens;
    };
    // LAB_AUDIT is the only screen left without a rule, so it alone shows under INHERIT. ALL comes
    // last so that the search below starts from the full list.
    for (const Case& c : std::vector<Case>{{"ALLOW", {"LAB_RESULTS", "EDU_TEACHER"}},
                                           {"DENY", {"LAB_SAMPLES"}},
                                           {"INHERIT", {"LAB_AUDIT"}},
                                           {"UNSAVED", {"LAB_RESULTS"}},
                                           {"UNSAVED", {"LAB_RESULTS"}},  // chosen again: stays
                                           {"ALL", {"LAB_RESULTS", "LAB_SAMPLES", "LAB_AUDIT", "EDU_TEACHER"}}}) {
        auto* chip = page->chipRow()->findChild<design::NuvraChip*>(QStringLiteral("uiMatrixFilter_") + QLatin1String(c.chip));
        ASSERT_NE(chip, nullptr) << c.chip;
        chip->click();
        EXPECT_EQ(page->statusFilter(), QLatin1String(c.chip));
        EXPECT_TRUE(chip->isSelected());
        EXPECT_EQ(shownScreens(*page->model()), c.screens) << c.chip;
    }
    // Typed in capitals to show that case is ignored. The application's code "education" matches,
    // which keeps its only screen.
    QTest::keyClicks(page->searchBox()->lineEdit(), QStringLiteral("EDUCATION"));
    EXPECT_EQ(shownScreens(*page->model()), QStringList{QStringLiteral("EDU_TEACHER")});
    ASSERT_TRUE(page->searchBox()->clearButton()->isVisible());
    page->searchBox()->clearButton()->click();
    EXPECT_TRUE(page->searchBox()->lineEdit()->text().isEmpty());
    // Clearing brings back all four screens, because the status filter is still ALL.
    EXPECT_EQ(shownScreens(*page->model()).size(), 4);
}

TEST_F(ScriptedMatrix, TheWholePageScrollsAsOneColumnBelow768) {
    // 767 is the widest width that still scrolls as one column; 768 is the first that does not.
    auto page = makePage(767);
    EXPECT_TRUE(page->scrollsAsOneColumn());
    EXPECT_EQ(page->tree()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With its own scroll bar off, the tree has to be tall enough to show its rows, and the outer
    // area does the scrolling.
    EXPECT_GT(page->tree()->height(), 300);
    page->resize(768, 800);
    // Lets pending layout work run before the mode is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->scrollsAsOneColumn());
    EXPECT_EQ(page->tree()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(ScriptedMatrix, WithoutRolesSaveIsEnabledButSendsNothing) {
    backend.on("GET", kRoles).reply(200, rolesBody(Json::array()));
    auto page = std::make_unique<UIAccessMatrixPage>(service.get());
    page->show();
    // Only the catalog is awaited. makePage() would also wait for loaded rules, and here there is
    // no role to load them for.
    ASSERT_TRUE(waitUntil([&] { return page->catalogState() == UIAccessMatrixPage::CatalogState::ready; }));
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("uiMatrixRoleSelector"))->isVisible());
    page->setRule(QStringLiteral("LAB_RESULTS"), kDeny);
    EXPECT_TRUE(page->saveButton()->params().isEnabled());
    // Comparing the total number of requests catches a request to any path, not just a PUT to a
    // role.
    const std::size_t before = backend.requests().size();
    runTask(page->saveChanges());
    EXPECT_EQ(backend.requests().size(), before);
}

TEST_F(ScriptedMatrix, ACatalogFailureShowsItsText) {
    backend.on("GET", kCatalog).reply(500, Json::object());
    auto page = std::make_unique<UIAccessMatrixPage>(service.get());
    page->show();
    ASSERT_TRUE(waitUntil([&] { return page->catalogState() == UIAccessMatrixPage::CatalogState::failed; }));
    auto* message = page->findChild<QLabel*>(QStringLiteral("uiMatrixCatalogError"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    // Only the fixed start is compared, since the rest comes from the error itself.
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("خطأ في تحميل الكتالوج: ")));
}

TEST(UIAccessReviewDialog, WithoutChangesConfirmIsDisabled) {
    bool confirmed = false;
    // The dialog needs no page: it takes a change list and a callback to run on confirmation.
    UIAccessMatrixReviewDialog empty({}, [&] { confirmed = true; });
    EXPECT_FALSE(empty.confirmButton()->params().isEnabled());
    EXPECT_NE(empty.findChild<QLabel*>(QStringLiteral("uiAccessReviewEmpty")), nullptr);
    // One change is enough to enable the button, and clicking it must run the callback.
    UIAccessMatrixReviewDialog one({{QStringLiteral("A"), kInherit, kDeny}}, [&] { confirmed = true; });
    ASSERT_TRUE(one.confirmButton()->params().isEnabled());
    one.confirmButton()->click();
    EXPECT_TRUE(confirmed);
}

// The preview.

Json member(const char* id, const char* name, const char* role) {
    return Json{
        {"id", std::string("m-") + id}, {"person_id", id},   {"person_name", name}, {"person_email", std::string(id) + "@x.io"},
        {"facility_id", "F1"},          {"role_code", role}, {"status", "ACTIVE"}};
}

Json previewBody() {
    // The screens differ on purpose. LAB_SAMPLES has its decision in lower case; LAB_AUDIT has no
    // "screen_code" and no Arabic name, so it must be identified by its key in "screens" and
    // titled in English. The summary gives only three counters, leaving the fourth to its default.
    return Json::parse(R"({"summary": {"total_screens": 3, "allowed_count": 1, "denied_by_security": 1},
      "screens": {
        "LAB_RESULTS": {"screen_code": "LAB_RESULTS", "name_ar": "النتائج", "name_en": "Results", "route_path": "/lab/results",
                        "decision": "DENY", "reason": "DENY_ROLE_RULE", "required_capabilities": ["lab.results.view"]},
        "LAB_SAMPLES": {"screen_code": "LAB_SAMPLES", "name_ar": "العينات", "name_en": "Samples", "route_path": "/lab/samples",
                        "decision": "allow", "reason": "ALLOWED_PERMISSIONS"},
        "LAB_AUDIT": {"name_en": "Audit", "route_path": "/lab/audit", "decision": "DENY", "reason": "deny_security",
                      "missing_permissions": ["lab.audit.view"], "required_capabilities": ["lab.audit.view"]}}})");
}

// Scripts the facility list, the members and the preview, which is all the page needs to select
// the first facility and person by itself.
class ScriptedPreview : public enterprise_test::SecurityServiceTest {
protected:
    ScriptedPreview() {
        const QUrl base = backend.baseUrl();
        // The loader is static and shared by every selector in the process, so the destructor
        // resets it to keep these facilities out of other tests.
        design::NuvraFacilityDirectory::setLoader([]() -> QCoro::Task<std::optional<design::NuvraFacilityItems>> {
            co_return design::NuvraFacilityItems{{QStringLiteral("F1"), QStringLiteral("Laboratory")},
                                                 {QStringLiteral("F2"), QStringLiteral("Empty unit")}};
        });
        backend.on("GET", kMemberships)
            .reply(200, Json{{"results", Json::array({member("p1", "Lab Tech", "LAB_TECHNICIAN"), member("p2", "", "STAFF")})},
                             {"count", 2}});
        backend.on("GET", kPreview).reply(200, Json{{"data", previewBody()}});
    }
    ~ScriptedPreview() override { design::NuvraFacilityDirectory::resetForTesting(); }

    std::unique_ptr<UserUIAccessPreviewPage> makePage() {
        auto page = std::make_unique<UserUIAccessPreviewPage>(service.get());
        page->resize(1100, 900);
        page->show();
        // previewLoading() is also false before the first read starts, so a present preview is
        // required as well.
        EXPECT_TRUE(waitUntil([&] { return page->previewData().has_value() && !page->previewLoading(); }));
        return page;
    }
};

TEST_F(ScriptedPreview, OpensOnTheFirstFacilityAndMemberWithoutAClick) {
    auto page = makePage();
    ASSERT_TRUE(page->selectedFacility());
    EXPECT_EQ(page->selectedFacility()->id, QStringLiteral("F1"));
    ASSERT_TRUE(page->selectedMember());
    EXPECT_EQ(page->selectedMember()->personId, QStringLiteral("p1"));
    const auto& requests = backend.requests();
    // The first members request is the one made on opening; the last request overall is the
    // preview, which is checked further down.
    auto list = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == kMemberships; });
    ASSERT_NE(list, requests.end());
    EXPECT_EQ(list->queryValue(QStringLiteral("facility")), QStringLiteral("F1"));
    EXPECT_EQ(list->queryValue(QStringLiteral("page_size")), QStringLiteral("100"));
    EXPECT_EQ(list->queryValue(QStringLiteral("page")), QStringLiteral("1"));
    // With nothing typed the parameter is left out altogether instead of being sent empty.
    EXPECT_FALSE(list->queryValue(QStringLiteral("search")).has_value());
    EXPECT_EQ(backend.lastRequest().queryValue(QStringLiteral("person_id")), QStringLiteral("p1"));
    EXPECT_EQ(backend.lastRequest().queryValue(QStringLiteral("facility_id")), QStringLiteral("F1"));

    const auto& options = page->personList()->shownOptions();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].label, QStringLiteral("Lab Tech (LAB_TECHNICIAN)"));
    // p2 has no name, so the label is built from the e-mail and the role.
    EXPECT_EQ(options[1].label, QStringLiteral("p2@x.io (STAFF)"));
    // The order is that of the answer's "screens" object, not alphabetical: LAB_AUDIT stays last.
    EXPECT_EQ(page->shownScreenKeys(), (QStringList{"LAB_RESULTS", "LAB_SAMPLES", "LAB_AUDIT"}));
    // Total, allowed and denied by security come from the summary; the fourth counter is missing
    // there and shows 0.
    const QStringList counters{"3", "1", "1", "0"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page->stats()->cards()[i]->value(), counters[i]);

    UserUIAccessScreenCard* audit = page->screenCard(QStringLiteral("LAB_AUDIT"));
    ASSERT_NE(audit, nullptr);
    // The reason is shown as received, in lower case.
    EXPECT_EQ(audit->reasonShown(), QStringLiteral("deny_security"));
    EXPECT_EQ(audit->titleText(), QStringLiteral("Audit"));
    EXPECT_FALSE(audit->showsAllowed());
    EXPECT_EQ(audit->missingShown(), QStringList{QStringLiteral("lab.audit.view")});
    // The decision "allow" is recognised despite its lower case.
    EXPECT_TRUE(page->screenCard(QStringLiteral("LAB_SAMPLES"))->showsAllowed());

    // The same view from an answer without "data".
    backend.on("GET", kPreview).reply(200, previewBody());
    runTask(page->fetchPreview());
    EXPECT_EQ(page->shownScreenKeys(), (QStringList{"LAB_RESULTS", "LAB_SAMPLES", "LAB_AUDIT"}));
    EXPECT_EQ(page->screenCard(QStringLiteral("LAB_AUDIT")), audit);  // reused by key
}

TEST_F(ScriptedPreview, FiltersSearchAndTheEmptyCard) {
    auto page = makePage();
    auto choose = [&](const char* value) {
        page->chipRow()->findChild<design::NuvraChip*>(QStringLiteral("uiPreviewFilter_") + QLatin1String(value))->click();
    };
    // Both LAB_RESULTS and LAB_AUDIT are denied, but only LAB_RESULTS has a role rule as its
    // reason. The wider DENIED filter below shows both.
    choose("DENIED_ROLE");
    EXPECT_EQ(page->shownScreenKeys(), QStringList{QStringLiteral("LAB_RESULTS")});
    choose("DENIED");
    EXPECT_EQ(page->shownScreenKeys(), (QStringList{"LAB_RESULTS", "LAB_AUDIT"}));
    choose("ALL");
    // Matches the route "/lab/audit" regardless of case.
    QTest::keyClicks(page->searchBox()->lineEdit(), QStringLiteral("LAB/AUD"));
    EXPECT_EQ(page->shownScreenKeys(), QStringList{QStringLiteral("LAB_AUDIT")});
    EXPECT_EQ(page->stats()->cards()[0]->value(), QStringLiteral("3"));  // the search leaves the counters
    // Added to the text already in the box, so the search becomes "LAB/AUD nothing" and matches no
    // screen.
    QTest::keyClicks(page->searchBox()->lineEdit(), QStringLiteral(" nothing"));
    EXPECT_TRUE(page->shownScreenKeys().isEmpty());
    EXPECT_TRUE(page->emptyCard()->isVisible());
}

TEST_F(ScriptedPreview, ThePersonListIsLockedWhileAPreviewLoads) {
    auto page = makePage();
    // The reply is held back until release(), which keeps the page in its loading state for as
    // long as the checks need it.
    auto& held = backend.on("GET", kPreview).reply(200, previewBody()).hold();
    page->changePerson(QStringLiteral("p2"));
    // Waits until the request has reached the back end, so that the checks do not run before
    // loading has started.
    ASSERT_TRUE(waitUntil([&] { return held.heldCount() == 1; }));
    EXPECT_TRUE(page->previewLoading());
    EXPECT_FALSE(page->personList()->viewParams().enabled);
    EXPECT_FALSE(page->facilitySelector()->params().enabled);
    page->changePerson(QStringLiteral("p1"));  // ignored while loading
    EXPECT_EQ(page->selectedMember()->personId, QStringLiteral("p2"));
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !page->previewLoading(); }));
    EXPECT_TRUE(page->personList()->viewParams().enabled);
}

TEST_F(ScriptedPreview, AnotherFacilityClearsAtOnceAndAFailureShowsItsText) {
    auto page = makePage();
    // The name differs but the id is the same. Facilities are compared by id, so the preview
    // stays.
    page->changeFacility(design::NuvraFacilityItem{QStringLiteral("F1"), {}});
    EXPECT_TRUE(page->previewData().has_value());  // the same facility: nothing
    backend.on("GET", kMemberships).reply(200, Json{{"results", Json::array()}, {"count", 0}});
    page->changeFacility(design::NuvraFacilityItem{QStringLiteral("F2"), QStringLiteral("Empty unit")});
    // Checked without waiting: the old person and preview must go as soon as the facility changes,
    // not when the new members arrive.
    EXPECT_FALSE(page->previewData().has_value());
    EXPECT_FALSE(page->selectedMember().has_value());
    ASSERT_TRUE(waitUntil([&] { return !page->membersLoading(); }));
    // With no member in this facility there is nobody to run a preview for.
    EXPECT_FALSE(page->runButton()->params().isEnabled());
    EXPECT_EQ(page->personList()->viewParams().hint, eaTr(QStringLiteral("eaUIPreviewNoMembers")));

    backend.on("GET", kMemberships).reply(200, Json{{"results", Json::array({member("p1", "Lab Tech", "LAB_TECHNICIAN")})}});
    backend.on("GET", kPreview).reply(404, Json{{"detail", "The person is not a member of this facility."}});
    page->changeFacility(design::NuvraFacilityItem{QStringLiteral("F1"), QStringLiteral("Laboratory")});
    // Returning to F1 selects its first member without a click, and the preview this starts is the
    // request that fails.
    ASSERT_TRUE(waitUntil([&] { return page->errorMessage().has_value(); }));
    EXPECT_TRUE(page->errorLabel()->isVisible());
    EXPECT_FALSE(page->errorLabel()->text().isEmpty());
}

TEST_F(ScriptedPreview, MissingPermissionsShowInTheDangerColoursRequiredOnesNeutral) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const design::ControlTheme theme = dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight();
        // Installed before the page is built, so that its cards take their colours from this
        // theme. The lambda keeps its own copy of the theme.
        design::setControlThemeSource([theme](const QWidget*) { return theme; });
        testing::ScreenshotLook look;
        auto page = makePage();
        UserUIAccessScreenCard* audit = page->screenCard(QStringLiteral("LAB_AUDIT"));
        ASSERT_NE(audit, nullptr);
        QCoreApplication::processEvents();
        // The middle of a chip's top padding is its fill; its text is drawn in its ink.
        const auto fillOf = [](QLabel* chip) {
            // The grabbed image is in device pixels, so both coordinates are scaled. At a ratio of
            // 2 a chip 100 wide is sampled at x = 100, y = 4.
            const QImage shot = chip->grab().toImage();
            return shot.pixelColor(int(chip->width() / 2 * shot.devicePixelRatio()), int(2 * shot.devicePixelRatio()));
        };
        // LAB_AUDIT lists the same permission as missing and as required, so the two chips share
        // their text and only the colours tell them apart.
        auto* missing = audit->findChild<QLabel*>(QStringLiteral("ui_access_missing_permission"));
        auto* required = audit->findChild<QLabel*>(QStringLiteral("ui_access_required_permission"));
        ASSERT_NE(missing, nullptr);
        ASSERT_NE(required, nullptr);
        EXPECT_EQ(missing->text(), QStringLiteral("lab.audit.view"));
        EXPECT_EQ(fillOf(missing).rgb(), theme.errorContainer->rgb());
        EXPECT_EQ(missing->palette().color(QPalette::WindowText).rgb(), theme.onErrorContainer->rgb());
        EXPECT_EQ(fillOf(required).rgb(), theme.surface.rgb());
        EXPECT_EQ(required->palette().color(QPalette::WindowText).rgb(), theme.textPrimary.rgb());
        // QFontInfo describes the font that was actually matched, not the one asked for, so this
        // fails if no fixed-pitch font was found.
        for (QLabel* chip : {missing, required}) EXPECT_TRUE(QFontInfo(chip->font()).fixedPitch());
        testing::saveScreenshot(
            audit, QStringLiteral("enterprise"),
            QStringLiteral("ui_access_preview_card_") + (dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
    // The theme source is global, so it is cleared for the tests that follow.
    design::setControlThemeSource({});
}

TEST_F(ScriptedPreview, TheErrorStateInBothLanguages) {
    backend.on("GET", kPreview).reply(404, Json{{"detail", "The person is not a member of this facility."}});
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    testing::ScreenshotLook look;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // Language, layout direction and font are set before the page is created, so it is built
        // for that language from the start.
        runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        testing::ScreenshotLook::useFontFor(language);
        UserUIAccessPreviewPage page(service.get());
        page.resize(1100, 700);
        page.show();
        // The first facility and member are selected automatically, so the failing preview is
        // requested without any click.
        ASSERT_TRUE(waitUntil([&] { return page.errorMessage().has_value() && !page.previewLoading(); }));
        EXPECT_FALSE(page.previewData().has_value());
        EXPECT_EQ(page.personList()->viewParams().hint, eaTr(QStringLiteral("eaUIPreviewSelectMember")));
        QCoreApplication::processEvents();
        EXPECT_FALSE(
            testing::saveScreenshot(&page, QStringLiteral("enterprise"), QStringLiteral("ui_access_preview_error_") + language)
                .isNull());
    }
    // Direction, language engine and catalog store are shared by the whole process and are put
    // back for later tests.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    PlatformLocalizationEngine::resetForTesting();
    CatalogStore::instance().resetForTesting();
}

}  // namespace
}  // namespace nuvra::ui_access
