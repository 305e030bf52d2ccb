// The role permission matrix: its pure rules, then the page against a
// scripted loopback back end (selection, editing, review, save, stale
// answers) with screenshots in Arabic and English.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_matrix_page.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"

#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_model.h"
#include "modules/enterprise_admin/security/presentation/permissions/permission_matrix_rules.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_review_dialog.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace nuvra::permissions {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// Serves both as the address of the role list and as the prefix of "<id>/permissions/", so it must
// keep its trailing slash.
const QString kRoles = QStringLiteral("/api/v1/organizations/security-roles/");
const QString kCatalog = QStringLiteral("/api/v1/organizations/security-catalog/");

// Six actions in three resources of two applications, with the edge cases built in: one audit
// level in lower case and one in upper case, an action whose two names are equal, an application
// without a version, and optional fields left out. The tests below depend on this order, for
// example on lab.results being the first resource.
Json catalogJson() {
    return Json::parse(R"([
      {"application": {"code": "laboratory", "name_ar": "المختبر", "name_en": "Laboratory", "version": "2.0.0"},
       "resources": [
         {"key": "lab.results", "name_ar": "النتائج", "name_en": "Results", "actions": [
           {"permission_code": "lab.result.view", "name_ar": "عرض النتائج", "name_en": "View results"},
           {"permission_code": "lab.result.approve", "name_ar": "اعتماد النتائج", "name_en": "Approve results",
            "audit_level": "security_critical"},
           {"permission_code": "lab.result.delete", "name_ar": "حذف", "name_en": "حذف", "is_administrative": true}]},
         {"key": "lab.samples", "name_ar": "العينات", "name_en": "Samples", "actions": [
           {"permission_code": "lab.sample.view", "name_ar": "عرض العينات", "name_en": "View samples"}]}]},
      {"application": {"code": "security", "name_ar": "الأمن", "name_en": "Security"},
       "resources": [
         {"key": "security.roles", "name_ar": "الأدوار", "name_en": "Roles", "actions": [
           {"permission_code": "security.view", "name_ar": "عرض الأمن", "name_en": "View security"},
           {"permission_code": "security.manage", "name_ar": "إدارة الأمن", "name_en": "Manage security",
            "audit_level": "SECURITY_CRITICAL", "is_administrative": true}]}]}])");
}

// Goes through fromJson, so the rule tests see the same records that parsing an answer gives. Keep
// the result in a local: what filterCatalog returns points into it.
std::vector<SecurityCatalogEntryDTO> catalog() {
    std::vector<SecurityCatalogEntryDTO> out;
    for (const Json& entry : catalogJson()) out.push_back(SecurityCatalogEntryDTO::fromJson(entry));
    return out;
}

// The order of the arguments becomes the order of the set.
GrantSet setOf(std::initializer_list<const char*> codes) {
    GrantSet set;
    for (const char* code : codes) set.add(QString::fromLatin1(code));
    return set;
}

// Flattens the tree in catalog order, so one comparison checks both which actions are shown and
// their sequence.
QStringList shownCodes(const std::vector<FilteredApplication>& shown) {
    QStringList codes;
    for (const FilteredApplication& app : shown) {
        for (const FilteredResource& resource : app.resources) {
            for (const SecurityCatalogActionDTO* action : resource.actions) codes << action->permissionCode;
        }
    }
    return codes;
}

EnterpriseRoleDTO role(const char* id, const char* code, bool system) {
    EnterpriseRoleDTO r;
    r.id = QString::fromLatin1(id);
    r.code = QString::fromLatin1(code);
    r.isSystemRole = system;
    return r;
}

// Each refused role fails for a different reason: r2 by its system flag, r3 by its code although
// the flag is false, and "missing" because no role has that id.
TEST(PermissionMatrixRules, EditableOnlyForAListedCustomRoleOtherThanThePlatformAdministrator) {
    const std::vector<EnterpriseRoleDTO> roles = {role("r1", "LAB", false), role("r2", "ORG_ADMIN", true),
                                                  role("r3", "PLATFORM_ADMIN", false)};
    EXPECT_TRUE(isEditableRole(roles, QStringLiteral("r1")));
    EXPECT_FALSE(isEditableRole(roles, QStringLiteral("r2")));
    EXPECT_FALSE(isEditableRole(roles, QStringLiteral("r3")));
    EXPECT_FALSE(isEditableRole(roles, QStringLiteral("missing")));
}

TEST(PermissionMatrixRules, GrantSetsKeepInsertionOrderAndCountTheSymmetricDifference) {
    GrantSet granted = setOf({"c", "a"});
    const GrantSet saved = setOf({"a", "b"});
    granted.add(QStringLiteral("d"));
    granted.add(QStringLiteral("c"));  // already there: stays in place
    EXPECT_EQ(granted.codes(), (QStringList{"c", "a", "d"}));
    EXPECT_EQ(granted.missingFrom(saved), (QStringList{"c", "d"}));
    EXPECT_EQ(saved.missingFrom(granted), (QStringList{"b"}));
    // Here granted is [c, a, d] and saved is [a, b]: c and d are additions, b is a removal, and a
    // cancels out.
    EXPECT_EQ(unsavedCount(granted, saved), 3);
    // The first toggle adds x and the second takes it away, so the count returns to 3.
    granted.toggle(QStringLiteral("x"));
    granted.toggle(QStringLiteral("x"));
    EXPECT_EQ(unsavedCount(granted, saved), 3);
    EXPECT_EQ(unsavedCount(saved, saved), 0);
}

TEST(PermissionMatrixRules, FilterAndSearchOverApplicationResourceAndAction) {
    const auto entries = catalog();
    // The two sets share lab.result.view and differ in security.view (granted, not saved) and
    // lab.sample.view (saved, not granted), which are the two codes "UNSAVED" has to list.
    const GrantSet granted = setOf({"lab.result.view", "security.view"});
    const GrantSet saved = setOf({"lab.result.view", "lab.sample.view"});
    struct Case {
        const char* filter;
        const char* search;
        QStringList codes;
    };
    // The filter and the search must both pass. "GRANTED" with "samples" is empty because
    // lab.sample.view matches the search but is in the saved set only. "CRITICAL" with "security"
    // finds both actions of that application by the search, and the filter then leaves
    // security.manage.
    const Case cases[] = {
        {"ALL",
         "",
         {"lab.result.view", "lab.result.approve", "lab.result.delete", "lab.sample.view", "security.view", "security.manage"}},
        {"GRANTED", "", {"lab.result.view", "security.view"}},
        {"UNGRANTED", "", {"lab.result.approve", "lab.result.delete", "lab.sample.view", "security.manage"}},
        {"CRITICAL", "", {"lab.result.approve", "security.manage"}},
        {"UNSAVED", "", {"lab.sample.view", "security.view"}},
        {"ALL",
         "  LABORATORY ",
         {"lab.result.view", "lab.result.approve", "lab.result.delete", "lab.sample.view"}},     // application
        {"ALL", "samples", {"lab.sample.view"}},                                                 // resource name
        {"ALL", "lab.results", {"lab.result.view", "lab.result.approve", "lab.result.delete"}},  // resource key
        {"ALL", "approve", {"lab.result.approve"}},                                              // action
        {"ALL", "اعتماد", {"lab.result.approve"}},
        {"CRITICAL", "security", {"security.manage"}},
        {"GRANTED", "samples", {}},
        {"ALL", "nothing-matches", {}},
    };
    for (const Case& c : cases) {
        // Names the failing pair, since the cases share one assertion.
        SCOPED_TRACE(std::string(c.filter) + " / " + c.search);
        // The search is decoded as UTF-8 because one case is Arabic; the filter names are plain
        // ASCII.
        EXPECT_EQ(shownCodes(filterCatalog(entries, granted, saved, QString::fromLatin1(c.filter), QString::fromUtf8(c.search))),
                  c.codes);
    }
    // An application with no remaining resource is left out.
    EXPECT_EQ(filterCatalog(entries, granted, saved, QStringLiteral("CRITICAL"), QStringLiteral("security")).size(), 1u);
}

TEST(PermissionMatrixRules, GrantedCountsAllActionsOfAResourceAndNamesShowBothLanguages) {
    const auto entries = catalog();
    // A reference into entries, which therefore has to stay alive to the end of the test.
    const SecurityCatalogResourceDTO& results = entries[0].resources[0];
    // "other" is no action of this resource and adds nothing, so the result is 2 and not 3.
    EXPECT_EQ(grantedCount(results, setOf({"lab.result.view", "lab.result.delete", "other"})), 2);
    EXPECT_FALSE(allGranted(results, setOf({"lab.result.view"})));
    EXPECT_TRUE(allGranted(results, setOf({"lab.result.view", "lab.result.approve", "lab.result.delete"})));
    EXPECT_EQ(displayName(QStringLiteral("حذف"), QStringLiteral("حذف")), QStringLiteral("حذف"));
    EXPECT_EQ(displayName(QStringLiteral("النتائج"), QString()), QStringLiteral("النتائج"));
    EXPECT_EQ(displayName(QStringLiteral("النتائج"), QStringLiteral("Results")), QStringLiteral("النتائج (Results)"));
    EXPECT_TRUE(isCritical(entries[0].resources[0].actions[1]));  // lower case in the answer
}

// The system role comes first on purpose for the tests that fall back to the first role. The other
// two leave out is_system_role, and r1 is expected to be editable without it.
Json rolesBody() {
    return Json{
        {"success", true},
        {"data",
         {{"results",
           Json::array({Json{{"id", "sys"}, {"code", "ORG_ADMIN"}, {"name", "Organization admin"}, {"is_system_role", true}},
                        Json{{"id", "r1"}, {"code", "LAB_DESK"}, {"name", "Lab desk"}},
                        Json{{"id", "r2"}, {"code", "QA"}, {"name", "Quality"}}})},
          {"count", 3}}}};
}

// Lists the six catalog codes each time and marks the given ones as granted, so the grants arrive
// in catalog order whatever the order of the arguments. With "lab.result.view" alone, one entry is
// true and five are false.
Json matrixBody(std::initializer_list<const char*> granted) {
    Json permissions = Json::array();
    for (const char* code :
         {"lab.result.view", "lab.result.approve", "lab.result.delete", "lab.sample.view", "security.view", "security.manage"}) {
        bool on = false;
        // Wrapping one side in std::string compares the text; two const char* would compare
        // addresses.
        for (const char* g : granted) on = on || std::string(g) == code;
        permissions.push_back(Json{{"permission_code", code}, {"is_granted", on}});
    }
    return Json{{"modules", Json::array({Json{{"permissions", permissions}}})}};
}

// Scripts a back end on which loading succeeds for the three roles and saving for r1. A test that
// needs another answer calls backend.on() again for the same method and path, and that later
// answer then applies until it is replaced.
class MatrixPage : public enterprise_test::SecurityServiceTest {
protected:
    MatrixPage() {
        const QUrl base = backend.baseUrl();
        backend.on("GET", kRoles).reply(200, rolesBody());
        backend.on("GET", kCatalog).reply(200, Json{{"data", catalogJson()}});
        backend.on("GET", kRoles + QStringLiteral("sys/permissions/"))
            .reply(200, matrixBody({"security.view", "security.manage"}));
        backend.on("GET", kRoles + QStringLiteral("r1/permissions/")).reply(200, matrixBody({"lab.result.view"}));
        backend.on("GET", kRoles + QStringLiteral("r2/permissions/")).reply(200, matrixBody({"lab.sample.view"}));
        backend.on("POST", kRoles + QStringLiteral("r1/permissions/")).reply(200, Json{{"status", "SUCCESS"}});
    }
    // The catalog store is a single shared instance, so the language a test picked would otherwise
    // carry over into the next one.
    ~MatrixPage() override { CatalogStore::instance().resetForTesting(); }

    // Both states are needed: the role list and the selected role's grants come from separate
    // requests, and the grants cannot be checked after the first alone.
    static bool loaded(const RolePermissionsMatrixPage& page) {
        return page.rolesState() == RolePermissionsMatrixPage::RolesState::loaded &&
               page.matrixState() == RolePermissionsMatrixPage::MatrixState::loaded;
    }
    // Looks the dialog up among the application's top-level widgets. The visibility check leaves
    // out one that is closed but not yet deleted. Returns null when no review is open.
    static RolePermissionsReviewDialog* shownReview() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<RolePermissionsReviewDialog*>(top); d && d->isVisible()) return d;
        }
        return nullptr;
    }
    static void shoot(QWidget* widget, const QString& name) {
        // Lets pending layout and paint events run, so the picture shows the state the test has
        // just set.
        QCoreApplication::processEvents();
        EXPECT_FALSE(
            testing::saveScreenshot(widget, QStringLiteral("enterprise_security"), QStringLiteral("matrix_") + name).isNull());
    }
    // The codes in the body of the latest save of r1, in the order they were sent.
    QStringList lastSaved() const {
        const auto posts = backend.requestsTo(QStringLiteral("POST"), kRoles + QStringLiteral("r1/permissions/"));
        QStringList codes;
        if (posts.empty()) return codes;
        const Json body = posts.back().json();
        for (const Json& code : body["granted_keys"]) codes << QString::fromStdString(code.get<std::string>());
        return codes;
    }

    testing::ScreenshotLook look;
};

// The id is in no listed role, so the page has to settle on the first one, which is the system
// role. That one run covers both the fallback and the read-only state.
TEST_F(MatrixPage, UnknownRoleFallsBackToTheFirstAndSystemRolesAreReadOnly) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // The language and its font are set before the page is built, so its first texts and
        // layout already use them.
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
        RolePermissionsMatrixPage page(QStringLiteral("no-such-role"), service.get());
        page.resize(1200, 820);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
        EXPECT_EQ(page.selectedRoleId(), QStringLiteral("sys"));
        EXPECT_FALSE(page.isEditable());
        EXPECT_TRUE(page.readOnlyNotice()->isVisible());
        // An empty onPressed is how these tests recognise a button that cannot be used.
        EXPECT_FALSE(page.saveButton()->params().onPressed);
        EXPECT_EQ(page.grantedKeys().codes(), (QStringList{"security.view", "security.manage"}));
        // Check boxes are disabled: a click changes nothing.
        const QModelIndex action = page.model()->index(0, 0, page.model()->index(0, 0, page.model()->index(0, 0)));
        // The path is first application, first resource, first action, so lab.result.view. An
        // invalid index has no flags at all, and without this check the next one would pass on an
        // empty tree.
        ASSERT_TRUE(action.isValid());
        EXPECT_FALSE(action.flags().testFlag(Qt::ItemIsEnabled));
        page.searchInput()->setText(QStringLiteral("security"));
        // rowCount() without a parent counts applications. The laboratory goes although one of its
        // actions has the audit level "security_critical", because the search does not look at
        // audit levels.
        EXPECT_EQ(page.model()->rowCount(), 1);
        shoot(&page, QStringLiteral("read_only_") + language);
    }
}

TEST_F(MatrixPage, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    sandbox::testsupport::SignedInStandIn::useLanguage(QStringLiteral("ar"));
    RolePermissionsMatrixPage page(QStringLiteral("r1"), service.get());
    page.resize(1200, 820);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Leaves the laboratory only, so a page that lost its search on a language change would show a
    // different row count.
    page.searchInput()->setText(QStringLiteral("lab"));
    const int rowsShown = page.model()->rowCount();
    // Both pointers are fetched once and used after each change, so the page has to keep these
    // widgets and replace just their texts.
    auto* title = page.findChild<QLabel*>(QStringLiteral("matrixTitle"));
    auto* allChip = page.findChild<QAbstractButton*>(QStringLiteral("matrixFilter:ALL"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(allChip, nullptr);
    // Starts from Arabic and never repeats the current language, so the title has to differ at
    // each step.
    for (const char* language : {"en", "tr", "ar"}) {
        SCOPED_TRACE(language);
        const QString titleBefore = title->text();
        sandbox::testsupport::SignedInStandIn::useLanguage(QString::fromLatin1(language));
        QEvent change(QEvent::LanguageChange);  // what the program sends every window
        // sendEvent returns after the page has handled the event, so the texts can be checked at
        // once.
        QCoreApplication::sendEvent(&page, &change);
        EXPECT_NE(title->text(), titleBefore);
        // The check before shows that the title changed; this one shows that it changed to the
        // text of the current language.
        EXPECT_EQ(title->text(), eaTr(QStringLiteral("secPermissionsMatrix")));
        EXPECT_EQ(page.saveButton()->params().label, eaTr(QStringLiteral("btnSavePolicies")));
        EXPECT_EQ(page.reviewButton()->params().label, eaTr(QStringLiteral("secBtnReviewChanges")));
        EXPECT_EQ(page.searchInput()->placeholderText(), eaTr(QStringLiteral("secSearchPlaceholder")));
        EXPECT_EQ(allChip->text(), eaTr(QStringLiteral("secFilterAll")));
        // The role, the search and what it found stay.
        EXPECT_EQ(page.selectedRoleId(), QStringLiteral("r1"));
        EXPECT_EQ(page.searchInput()->text(), QStringLiteral("lab"));
        EXPECT_EQ(page.model()->rowCount(), rowsShown);
    }
}

TEST_F(MatrixPage, EditSelectAllReviewAndSaveTheWholeSetInOrder) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
        RolePermissionsMatrixPage page(QStringLiteral("r1"), service.get());
        // Declared after the page, its parent, so it is destroyed first and leaves the page's
        // children; in the other order the page would delete an object on the stack.
        design::NuvraToastHost toasts(&page);
        page.resize(1200, 820);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
        ASSERT_TRUE(page.isEditable());
        EXPECT_FALSE(page.readOnlyNotice()->isVisible());
        EXPECT_EQ(page.unsavedCount(), 0);
        EXPECT_FALSE(page.reviewButton()->params().onPressed);

        // Select-all acts on all the resource's actions, also those the filter hides.
        page.setStatusFilter(QStringLiteral("CRITICAL"));
        page.setResourcePermissions(QStringLiteral("lab.results"), true);
        // lab.result.view was already granted and keeps its place; the two missing codes are
        // appended after it.
        EXPECT_EQ(page.grantedKeys().codes(), (QStringList{"lab.result.view", "lab.result.approve", "lab.result.delete"}));
        page.setStatusFilter(QStringLiteral("ALL"));
        page.togglePermission(QStringLiteral("security.view"));
        // Approve, delete and security.view are new; lab.result.view is in the saved set and does
        // not count.
        EXPECT_EQ(page.unsavedCount(), 3);
        ASSERT_TRUE(page.saveButton()->params().onPressed);
        page.toggleResourceExpanded(QStringLiteral("lab.samples"));
        EXPECT_TRUE(page.collapsedResources().contains(QStringLiteral("lab.samples")));
        shoot(&page, QStringLiteral("editable_") + language);

        page.showReviewChangesDialog();
        RolePermissionsReviewDialog* review = nullptr;
        // The predicate also stores the dialog, so review is set as soon as the wait succeeds.
        ASSERT_TRUE(waitUntil([&] { return (review = shownReview()) != nullptr; }));
        auto* additions = review->findChild<QWidget*>(QStringLiteral("reviewAdditions"));
        ASSERT_NE(additions, nullptr);
        // With no removals the section is not created at all, rather than shown empty.
        EXPECT_EQ(review->findChild<QWidget*>(QStringLiteral("reviewRemovals")), nullptr);
        bool endsWithThree = false;
        // Checks just the count at the end of the heading, which reads the same in both languages.
        for (const QLabel* l : additions->findChildren<QLabel*>()) endsWithThree |= l->text().endsWith(QStringLiteral("(3)"));
        EXPECT_TRUE(endsWithThree);
        shoot(review, QStringLiteral("review_") + language);
        review->confirmButton()->click();
        EXPECT_EQ(shownReview(), nullptr);  // closed before the save
        // isSaving() is also false before a save begins, so the unsaved count has to reach 0 as
        // well.
        ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && page.unsavedCount() == 0; }));
        // The save sends the complete set in grant order, with the untouched lab.result.view, and
        // not merely the three additions.
        EXPECT_EQ(lastSaved(), (QStringList{"lab.result.view", "lab.result.approve", "lab.result.delete", "security.view"}));
        ASSERT_NE(toasts.current(), nullptr);
        EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::success);

        // A failed save keeps the edits.
        backend.on("POST", kRoles + QStringLiteral("r1/permissions/")).reply(400, Json{{"detail", "Unknown permission code"}});
        // Takes away a code that has just been saved, which makes exactly one unsaved change for
        // the failing save to keep.
        page.togglePermission(QStringLiteral("lab.result.view"));
        runTask(page.save());
        EXPECT_EQ(page.unsavedCount(), 1);
        EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
        // The next language pass saves again and needs the successful answer back.
        backend.on("POST", kRoles + QStringLiteral("r1/permissions/")).reply(200, Json{{"status", "SUCCESS"}});
        // Reloading expands every resource again and refills both sets.
        runTask(page.loadRoles());
        // lab.samples was collapsed above, so an empty set shows that the reload cleared it.
        EXPECT_TRUE(page.collapsedResources().isEmpty());
        // The answer grants one code where four had been saved, so 0 means that both sets were
        // refilled from the same answer.
        EXPECT_EQ(page.unsavedCount(), 0);
    }
}

TEST_F(MatrixPage, ReviewListsRemovalsOnlyOrNothingAndConfirmStillSaves) {
    RolePermissionsMatrixPage page(QStringLiteral("r1"), service.get());
    page.show();
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Removes r1's only grant: the granted set is empty and the saved one holds one code, so the
    // review has a removal and no addition.
    page.togglePermission(QStringLiteral("lab.result.view"));
    page.showReviewChangesDialog();
    RolePermissionsReviewDialog* review = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (review = shownReview()) != nullptr; }));
    EXPECT_EQ(review->findChild<QWidget*>(QStringLiteral("reviewAdditions")), nullptr);
    EXPECT_NE(review->findChild<QWidget*>(QStringLiteral("reviewRemovals")), nullptr);
    review->cancelButton()->click();
    EXPECT_EQ(page.unsavedCount(), 1);  // cancel saves nothing
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("POST"), kRoles + QStringLiteral("r1/permissions/")).empty());

    bool saved = false;
    // Opened directly, with no changes to list and a callback that just sets a flag. The task
    // stays in a local until the button is clicked; running it to its end earlier would wait on a
    // dialog that nobody has answered.
    auto none = RolePermissionsReviewDialog::show({}, &page, [&] { saved = true; }, {});
    ASSERT_TRUE(waitUntil([&] { return (review = shownReview()) != nullptr; }));
    EXPECT_NE(review->findChild<QLabel*>(QStringLiteral("reviewNoChanges")), nullptr);
    review->confirmButton()->click();
    runTask(std::move(none));
    EXPECT_TRUE(saved);
    // Nothing granted: the save sends an empty list.
    runTask(page.save());
    // An empty list could also mean that nothing was posted, so the body's granted_keys is
    // compared with an empty array as well.
    EXPECT_TRUE(lastSaved().isEmpty());
    EXPECT_EQ(
        backend.requestsTo(QStringLiteral("POST"), kRoles + QStringLiteral("r1/permissions/")).back().json()["granted_keys"],
        Json::array());
}

TEST_F(MatrixPage, AStaleMatrixAnswerIsDroppedAndSaveWaitsForTheLoad) {
    RolePermissionsMatrixPage page(QStringLiteral("r1"), service.get());
    page.show();
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Leaves an unsaved edit on r1, which must not survive the two role changes below.
    page.togglePermission(QStringLiteral("security.manage"));
    // The delay makes r2's answer arrive after r1 has been selected again.
    backend.on("GET", kRoles + QStringLiteral("r2/permissions/")).delay(400).reply(200, matrixBody({"lab.sample.view"}));
    page.selectRole(QStringLiteral("r2"));
    // Checked without waiting: selecting a role switches to loading and empties the sets at once,
    // so the grants of one role cannot be saved under another.
    EXPECT_EQ(page.matrixState(), RolePermissionsMatrixPage::MatrixState::loading);
    EXPECT_TRUE(page.grantedKeys().codes().isEmpty());  // the sets belong to the role being read
    EXPECT_FALSE(page.saveButton()->params().onPressed);
    page.selectRole(QStringLiteral("r1"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // The predicate is never true, so this simply waits 600 ms, longer than the 400 ms delay, and
    // r2's answer has had time to come in.
    waitUntil([] { return false; }, std::chrono::milliseconds(600));
    EXPECT_EQ(page.selectedRoleId(), QStringLiteral("r1"));
    // Had the late answer been applied, this would be lab.sample.view; had the edit been kept,
    // security.manage would follow.
    EXPECT_EQ(page.grantedKeys().codes(), (QStringList{"lab.result.view"}));  // r2's late answer dropped
}

TEST_F(MatrixPage, ANewRoleIdFromOutsideRetargetsOnlyWhenNewAndNotEmpty) {
    RolePermissionsMatrixPage page(QStringLiteral("r1"), service.get());
    page.show();
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Counts again on each call, so comparing two results shows whether a step caused a read.
    const auto reads = [&] { return backend.requestsTo(QStringLiteral("GET"), kRoles).size(); };
    const size_t before = reads();
    // An empty id and the id already selected are both ignored, so neither may cause a read.
    page.setRoleId(QString());
    page.setRoleId(QStringLiteral("r1"));
    EXPECT_EQ(reads(), before);
    page.setRoleId(QStringLiteral("r2"));
    // loaded() alone may still hold for the role shown before, so the selected id is checked too.
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page.selectedRoleId() == QStringLiteral("r2"); }));
    EXPECT_EQ(reads(), before + 1);
    EXPECT_EQ(page.grantedKeys().codes(), (QStringList{"lab.sample.view"}));
    // The user picked r1 on the page; the frame then asks for r1: nothing to do.
    page.selectRole(QStringLiteral("r1"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page.selectedRoleId() == QStringLiteral("r1"); }));
    // Counted after the pick, so reads the pick itself caused are not blamed on setRoleId.
    const size_t picked = reads();
    page.setRoleId(QStringLiteral("r1"));
    EXPECT_EQ(reads(), picked);
    EXPECT_EQ(page.selectedRoleId(), QStringLiteral("r1"));
}

TEST_F(MatrixPage, RolesFailureShowsItsCardAndRetryLoads) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
        backend.on("GET", kRoles).reply(500, Json{{"detail", "down"}});
        // Set again on each pass, because the end of the previous one leaves this path answering
        // without "modules".
        backend.on("GET", kRoles + QStringLiteral("sys/permissions/"))
            .reply(200, matrixBody({"security.view", "security.manage"}));
        // No role is asked for, so once the roles load the page takes the first one; that is why
        // the answers for "sys" are the ones scripted here.
        RolePermissionsMatrixPage page({}, service.get());
        page.resize(900, 600);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return page.rolesState() == RolePermissionsMatrixPage::RolesState::failed; }));
        shoot(&page, QStringLiteral("roles_failed_") + language);
        backend.on("GET", kRoles).reply(200, rolesBody());
        // The request succeeds and the JSON is valid, but "modules" is absent. That has to count
        // as a failed load: taken as an empty grant set, it would show the role as having no
        // permissions.
        backend.on("GET", kRoles + QStringLiteral("sys/permissions/")).reply(200, Json{{"no", "modules"}});
        // Retries the role list, which now succeeds and leads on to the matrix; its state is
        // settled when the task ends, so no further wait is needed.
        runTask(page.loadRoles());
        EXPECT_EQ(page.matrixState(), RolePermissionsMatrixPage::MatrixState::failed);
        shoot(&page, QStringLiteral("matrix_failed_") + language);
    }
}

}  // namespace
}  // namespace nuvra::permissions
