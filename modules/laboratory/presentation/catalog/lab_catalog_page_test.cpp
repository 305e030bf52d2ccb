// The catalog page against the scripted test back end, through the API
// repository: scopes and search, capabilities, delete, import, rename,
// retire, the builder and overlapping loads.
#include "modules/laboratory/presentation/catalog/lab_catalog_page.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_test_support.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_text.h"
#include "modules/laboratory/presentation/catalog/lab_import_template_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_definitions_tab.h"
#include "modules/laboratory/presentation/catalog/lab_test_rename_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_card_delegate.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/localization/localization_extension.h"

#include <QCoro/QCoroSignal>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::lab::catalog {
namespace {

using nuvra::testing::RecordedRequest;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;
using test::envelope;
using test::errorBody;

// Both paths end in a slash, and the tests append ids and actions such as "v-fac/rename/"
// directly. kList is built from kBase at start-up, so kBase has to stay declared first.
const QString kBase = QStringLiteral("/api/v1/laboratory/catalog/");
const QString kList = kBase + QStringLiteral("definitions/");
// Each right opens its own group of actions, as the capability test spells out: create gives the
// builder and import, update gives rename, retire gives delete, deprecate and reactivate.
const QStringList kAllRights = {"laboratory.test_definition.create", "laboratory.test_definition.update",
                                "laboratory.test_definition.retire"};

// One row as the back end lists it. The uuid arrives in the DTO as `id` and goes into request
// paths, while `code` arrives as `testDefinitionId`, which listed() searches by. The scope sits
// inside `configuration`, so an empty object makes a row without a scope.
Json entry(const char* id, const char* code, Json configuration, bool active = true, const char* nameEn = "") {
    return Json{{"uuid", id},
                {"test_definition_id", code},
                {"name_en", nameEn},
                {"configuration", std::move(configuration)},
                {"is_active", active}};
}

// Six rows, of which the tabs count five: CBC_01 has no scope and falls to the facility tab beside
// FAC_2, ORG_1 is alone in its tab, and GLOBAL and the lower-case "platform" share the global tab.
// REGIONAL belongs to no tab. Changing a row here changes the counts 2, 1 and 2 and the list size
// of 6 expected below.
Json demoList() {
    return Json::array({
        entry("v-cbc", "CBC_01", Json::object(), true, "Blood count"),
        entry("v-fac", "FAC_2", Json{{"scope", "FACILITY"}, {"version_status", "PUBLISHED"}}, true, "Slump"),
        entry("v-org", "ORG_1", Json{{"scope", "ORGANIZATION"}}, true, "Marshall"),
        entry("v-glb", "GLB_1", Json{{"scope", "GLOBAL"}}, true, "Sieve"),
        entry("v-plt", "PLT_1", Json{{"scope", "platform"}}, true, "pH"),
        entry("v-reg", "REG_1", Json{{"scope", "REGIONAL"}}, true, "Regional cbc"),
    });
}

// Finds a visible dialog of type D among all widgets of the application, whoever its parent is.
// The visibility check matters because a closed dialog can stay in that list until it is
// destroyed. With two of one type open, either may be returned.
template <typename D>
D* openDialogOf() {
    settle();
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<D*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Repeats the search until a dialog shows, for handlers that must hear from the back end before
// they ask. A timeout leaves null in `found`, so callers assert on the result before using it.
template <typename D>
D* waitForDialog() {
    D* found = nullptr;
    waitUntil([&] { return (found = openDialogOf<D>()) != nullptr; });
    return found;
}

// Holds one scripted back end per test and the window, shell and page that open() builds on it. A
// test may call open() several times; the window is then replaced, but the recorded requests keep
// adding up, so tests compare counts from before and after a step.
class CatalogPageTest : public ::testing::Test {
protected:
    // The custom definition store outlives a single test, so it is emptied first. The list reply
    // has to be in place before open(), because a new page loads without being asked; a test that
    // needs another answer scripts the same path again.
    void SetUp() override {
        LabCustomDefinitionStore::resetForTesting();
        backend.start();
        backend.on("GET", kList).reply(200, envelope(demoList()));
    }

    // The order matters. Dialogs are rejected while the page still lives, so that handlers waiting
    // on them can finish. The window goes before the shell state because it was attached to that
    // state by plain pointer.
    void TearDown() override {
        rejectOpenDialogs();
        backend.stop();
        settle();
        window.reset();
        state.reset();
        settle();
    }

    // The page in a window, inside a laboratory shell with `rights` unless
    // `shell` is false; waits for the first load.
    LabCatalogPage& open(const QStringList& rights, bool shell = true, QString tenant = QStringLiteral("ten-1"),
                         std::optional<QString> facility = std::nullopt, bool wait = true) {
        // On a second call this destroys the previous window together with its page and toast
        // host, so references taken from them, such as a tab's actions, end here. The old shell
        // state is still alive at this point.
        window = std::make_unique<QWidget>();
        if (shell) {
            LabShellStateOptions options;
            // The shell's tenant is fixed even when the page gets another one. Its facility
            // "fac-shell" differs from the "fac-9" that tests hand to the page, so a request
            // header tells which of the two was used.
            options.tenantId = QStringLiteral("ten-1");
            options.facilityId = QStringLiteral("fac-shell");
            options.capabilities = rights;
            state = std::make_unique<LabShellState>(options);
            // Attached to the window before the page is created inside it, so the page finds its
            // enclosing shell from the start. Without this call the page has neither a shell
            // facility nor capabilities.
            LabShellScope::attach(window.get(), state.get());
        }
        toasts = new design::NuvraToastHost(window.get());
        auto* layout = new QVBoxLayout(window.get());
        // The page runs on the real API repository with a client for the scripted back end, so the
        // tests check the actual paths, headers and bodies. The window owns the page; `page` only
        // points to it.
        page = new LabCatalogPage(std::move(tenant), std::move(facility),
                                  std::make_shared<ApiLabCatalogRepository>(test::clientFor(backend)), window.get());
        layout->addWidget(page);
        window->resize(1100, 800);
        window->show();
        // Without the wait the first load is still under way on return, which the overlapping-load
        // test needs. The check is an EXPECT because a fatal ASSERT cannot be used in a function
        // that returns a value.
        if (wait) {
            EXPECT_TRUE(waitUntil([&] { return !page->isLoading(); }));
        }
        settle();
        return *page;
    }

    int listRequests() const { return countOf("GET", kList); }
    // Each comparison adds 1 for a match and 0 otherwise. The path must match in full, so a call
    // to "definitions/v-fac/rename/" does not count as a list request.
    int countOf(const QString& method, const QString& path) const {
        int n = 0;
        for (const RecordedRequest& r : backend.requests()) n += r.method == method && r.path == path;
        return n;
    }
    // Scans to the end and keeps the latest match, or null when there was none. Callers check for
    // null or have waited for the request beforehand.
    const RecordedRequest* last(const QString& method, const QString& path) const {
        const RecordedRequest* found = nullptr;
        for (const RecordedRequest& r : backend.requests()) {
            if (r.method == method && r.path == path) found = &r;
        }
        return found;
    }
    // An empty text means that no toast is showing, which lets tests wait for a toast or assert
    // that none came.
    QString toastText() const { return toasts && toasts->current() ? toasts->current()->message() : QString(); }
    std::optional<design::NuvraSnackBarType> toastType() const {
        if (!toasts || !toasts->current()) return std::nullopt;
        return toasts->current()->type();
    }
    QStringList tabTexts() const {
        QStringList texts;
        for (int i = 0; i < page->tabs()->count(); ++i) texts << page->tabs()->tabText(i);
        return texts;
    }
    // Looks in the whole loaded list, whatever the scope or the search. A missing code marks the
    // test as failed but still returns an empty DTO, so the test runs on.
    LabTestVersionDTO listed(const char* code) const {
        for (const auto& v : page->definitions()) {
            if (v.testDefinitionId == QLatin1String(code)) return v;
        }
        ADD_FAILURE() << "not listed: " << code;
        return {};
    }
    // Both conditions are needed: before the reload starts the page is not loading either, and
    // once the request has gone out its answer may still be on the way. `before` must be read
    // ahead of the action that triggers the reload.
    bool reloaded(int before) {
        return waitUntil([&] { return listRequests() > before && !page->isLoading(); });
    }

    // Declared first and so destroyed last. Members go in reverse order, which would take `state`
    // before `window`; TearDown therefore resets those two itself.
    nuvra::testing::TestBackend backend;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<LabShellState> state;
    // This and `page` are owned by the window and replaced by each open().
    design::NuvraToastHost* toasts = nullptr;
    LabCatalogPage* page = nullptr;
};

// Builds a tab caption as the page shows it, the localized label followed by the count, so 2 gives
// "label (2)".
QString counted(const char* key, int n) { return lab(key) + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'); }

TEST_F(CatalogPageTest, ScopesSplitTheListAndTheSearchChangesTheCounts) {
    open(kAllRights);
    EXPECT_EQ(tabTexts(), (QStringList{counted("tab_facility_tests", 2), counted("tab_organization_tests", 1),
                                       counted("tab_global_tests", 2)}));
    EXPECT_EQ(page->tab(LabCatalogPage::globalTab)->model()->rowCount(), 2);
    const RecordedRequest* load = last("GET", kList);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->header("X-Tenant-Id"), "ten-1");
    EXPECT_FALSE(load->queryValue("search").has_value());

    // Typing searches at once, with no request.
    const int before = listRequests();
    // Of the two rows containing "cbc", CBC_01 stays in the facility tab and the regional one is
    // in no tab, hence the counts 1, 0 and 0. The request count taken before typing shows that the
    // filter works on the list already loaded.
    QTest::keyClicks(page->searchBox()->lineEdit(), "cbc");
    EXPECT_EQ(page->query(), "cbc");
    EXPECT_EQ(tabTexts(), (QStringList{counted("tab_facility_tests", 1), counted("tab_organization_tests", 0),
                                       counted("tab_global_tests", 0)}));
    EXPECT_EQ(page->tab(LabCatalogPage::organizationTab)->view(), LabTestDefinitionsTab::View::empty);
    EXPECT_EQ(listRequests(), before);
}

TEST_F(CatalogPageTest, CapabilitiesDecideTheActionsAtEveryRender) {
    struct Case {
        const char* name;
        QStringList rights;
        bool builder, rename, retire, import;
    };
    const Case cases[] = {
        {"all", kAllRights, true, true, true, true},
        {"none", {"laboratory.test_definition.view"}, false, false, false, false},
        {"create", {"laboratory.test_definition.create"}, true, false, false, true},
        {"update", {"laboratory.test_definition.update"}, false, true, false, false},
        {"retire", {"laboratory.test_definition.retire"}, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.rights);
        const LabTestDefinitionsTabActions& facility = page->tab(LabCatalogPage::facilityTab)->delegate()->actions();
        // Opening a test is offered even without any of the three rights.
        EXPECT_TRUE(bool(facility.onEdit));
        EXPECT_EQ(bool(facility.onRename), c.rename);
        EXPECT_EQ(bool(facility.onDelete), c.retire);
        EXPECT_EQ(bool(facility.onDeprecate), c.retire);
        EXPECT_EQ(bool(facility.onReactivate), c.retire);
        EXPECT_FALSE(bool(facility.onImport));
        // Organization and global tests offer nothing but import from here, and that only with the
        // create right; the facility tab is the reverse and has no import.
        for (auto tab : {LabCatalogPage::organizationTab, LabCatalogPage::globalTab}) {
            const LabTestDefinitionsTabActions& shared = page->tab(tab)->delegate()->actions();
            EXPECT_EQ(bool(shared.onImport), c.import);
            EXPECT_FALSE(shared.onEdit || shared.onRename || shared.onDelete || shared.onDeprecate || shared.onReactivate);
        }
        // isVisibleTo asks whether the button is hidden within the page, regardless of whether the
        // window itself is on screen.
        EXPECT_EQ(page->builderButton()->isVisibleTo(page), c.builder);
    }
}

TEST_F(CatalogPageTest, DeleteAsksByTheCheckAndSendsTheSameDeleteEitherWay) {
    struct Case {
        const char* name;
        Json answer;
        const char* title;
        const char* confirm;
    };
    // The third case leaves out `can_delete`: a missing answer is treated like a refusal. The
    // check only changes the title and the confirm button, and confirming sends the same DELETE in
    // all three cases.
    const Case cases[] = {
        {"allowed", Json{{"can_delete", true}, {"reason", "SAFE_TO_DELETE"}}, "dialog_title_confirm_delete_test",
         "btn_delete_test"},
        {"refused", Json{{"can_delete", false}, {"reason", "USED"}}, "dialog_title_cannot_delete", "btn_archive_test"},
        {"absent", Json{{"reason", "UNKNOWN"}}, "dialog_title_cannot_delete", "btn_archive_test"},
    };
    backend.on("DELETE", kList + "v-fac/").reply(200, envelope(Json{{"action", "DELETED"}, {"message", "Definition deleted."}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("GET", kList + "v-fac/can-delete/").reply(200, envelope(c.answer));
        open(kAllRights, true, QStringLiteral("ten-1"), QStringLiteral("fac-9"));
        // Earlier cases have left their requests in the record. In the second case this is already
        // 1, so the wait below is for a second DELETE.
        const int deletes = countOf("DELETE", kList + "v-fac/");
        const int loads = listRequests();
        page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onDelete(listed("FAC_2"));
        auto* dialog = waitForDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleLabel()->text(), lab(c.title));
        EXPECT_EQ(dialog->confirmButton()->params().label, lab(c.confirm));
        const RecordedRequest* check = last("GET", kList + "v-fac/can-delete/");
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->header("X-Facility-Id"), "fac-9");
        dialog->confirmButton()->click();
        ASSERT_TRUE(backend.waitForRequestsTo("DELETE", kList + "v-fac/", deletes + 1));
        // The page's own facility wins over the shell's "fac-shell".
        EXPECT_EQ(last("DELETE", kList + "v-fac/")->header("X-Facility-Id"), "fac-9");
        EXPECT_TRUE(reloaded(loads));
        // A delete reloads the list without a success toast.
        EXPECT_TRUE(toastText().isEmpty());
    }
}

TEST_F(CatalogPageTest, AFailedDeleteCheckShowsItsErrorAndAsksNothing) {
    backend.on("GET", kList + "v-fac/can-delete/").reply(500, errorBody("SERVER_ERROR", "Catalog is down"));
    open(kAllRights);
    page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onDelete(listed("FAC_2"));
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_TRUE(toastText().contains("Catalog is down")) << toastText().toStdString();
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
    // openDialogOf lets pending work run before it looks, so a dialog opened just after the error
    // would still be found.
    EXPECT_EQ(openDialogOf<design::NuvraConfirmationDialog>(), nullptr);
    EXPECT_EQ(countOf("DELETE", kList + "v-fac/"), 0);
}

TEST_F(CatalogPageTest, ImportToTheOrganizationSendsNoFacilityAndEndsOnItsTab) {
    backend.on("POST", kBase + "import-template/").reply(200, envelope(Json{{"definition_uuid", "d-new"}}));
    open(kAllRights, true, QStringLiteral("ten-1"), QStringLiteral("fac-9"));
    const int loads = listRequests();
    page->tab(LabCatalogPage::globalTab)->delegate()->actions().onImport(listed("GLB_1"));
    auto* dialog = waitForDialog<LabImportTemplateDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->templateLabel()->text(), "GLB_1 — Sieve");
    EXPECT_EQ(dialog->target(), "FACILITY");
    EXPECT_EQ(dialog->importButton()->params().label, lab("btn_import_to_facility"));
    // The dialog starts on the facility; the second segment is the organization, and the import
    // button's label follows the choice.
    dialog->targets()->segment(1)->click();
    EXPECT_EQ(dialog->importButton()->params().label, lab("btn_import_to_organization"));
    dialog->importButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kBase + "import-template/", 1));
    const RecordedRequest* sent = last("POST", kBase + "import-template/");
    EXPECT_EQ(sent->json(), (Json{{"template_uuid", "v-glb"}, {"target_scope", "ORGANIZATION"}}));
    // The page has the facility "fac-9", yet an organization import names it neither in the body
    // nor in the header.
    EXPECT_FALSE(sent->hasHeader("X-Facility-Id"));
    EXPECT_TRUE(reloaded(loads));
    EXPECT_EQ(toastText(), lab("msg_template_imported_success"));
    EXPECT_EQ(page->tabs()->currentIndex(), LabCatalogPage::organizationTab);
}

TEST_F(CatalogPageTest, ImportToTheFacilityNamesTheCurrentFacilityAndFailuresSayError) {
    backend.on("POST", kBase + "import-template/").reply(400, errorBody("INVALID_SCOPE", "facility_id is required."));
    open(kAllRights);
    page->tabs()->setCurrentIndex(LabCatalogPage::organizationTab);
    page->tab(LabCatalogPage::organizationTab)->delegate()->actions().onImport(listed("ORG_1"));
    auto* dialog = waitForDialog<LabImportTemplateDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->importButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kBase + "import-template/", 1));
    const RecordedRequest* sent = last("POST", kBase + "import-template/");
    // Inside the shell the current facility is the shell's.
    EXPECT_EQ(sent->json().value("facility_id", ""), "fac-shell");
    EXPECT_EQ(sent->header("X-Facility-Id"), "fac-shell");
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    // The expected text is built from the same exception and errorText(), so the test follows the
    // shared wording. It also fixes that a 400 with this code surfaces as a
    // LabValidationException.
    EXPECT_EQ(toastText(), "Error: " + errorText(std::make_exception_ptr(LabValidationException(
                                           QStringLiteral("facility_id is required."), QStringLiteral("INVALID_SCOPE")))));
    EXPECT_EQ(page->tabs()->currentIndex(), LabCatalogPage::organizationTab);
}

TEST_F(CatalogPageTest, RenameNeedsOneNameAndSendsBothTrimmed) {
    backend.on("POST", kList + "v-fac/rename/").reply(200, envelope(Json{{"name_en", "Slump test"}}));
    open(kAllRights);
    const int loads = listRequests();
    page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onRename(listed("FAC_2"));
    auto* dialog = waitForDialog<LabTestRenameDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->englishField()->text(), "Slump");
    dialog->englishField()->lineEdit()->clear();
    // Spaces alone count as no name. With the English field cleared both names are empty, so the
    // dialog stays open with its error and sends nothing.
    QTest::keyClicks(dialog->arabicField()->lineEdit(), "   ");
    dialog->renameButton()->click();
    settle();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->errorLabel()->isVisible());
    EXPECT_EQ(dialog->errorLabel()->text(), lab("msg_rename_test_name_required"));
    QTest::keyClicks(dialog->englishField()->lineEdit(), "  Slump test ");
    dialog->renameButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kList + "v-fac/rename/", 1));
    // One name is enough. The Arabic spaces are trimmed to an empty string, which is still sent,
    // and the English name loses its outer spaces.
    EXPECT_EQ(last("POST", kList + "v-fac/rename/")->json(), (Json{{"name_ar", ""}, {"name_en", "Slump test"}}));
    EXPECT_TRUE(reloaded(loads));
    EXPECT_EQ(toastText(), lab("msg_rename_test_success"));
}

TEST_F(CatalogPageTest, ADismissedRenameSendsNothing) {
    open(kAllRights);
    page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onRename(listed("FAC_2"));
    auto* dialog = waitForDialog<LabTestRenameDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->cancelButton()->click();
    settle();
    EXPECT_EQ(openDialogOf<LabTestRenameDialog>(), nullptr);
    EXPECT_EQ(countOf("POST", kList + "v-fac/rename/"), 0);
}

TEST_F(CatalogPageTest, DeprecateAndReactivateToastThenReload) {
    backend.on("POST", kList + "v-fac/deprecate/").reply(200, envelope(Json{{"is_active", false}}));
    backend.on("POST", kList + "v-cbc/reactivate/").reply(409, errorBody("NOT_ALLOWED", "Cannot reactivate"));
    open(kAllRights);
    int loads = listRequests();
    page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onDeprecate(listed("FAC_2"));
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kList + "v-fac/deprecate/", 1));
    EXPECT_EQ(last("POST", kList + "v-fac/deprecate/")->header("X-Facility-Id"), "fac-shell");
    EXPECT_TRUE(reloaded(loads));
    EXPECT_EQ(toastText(), nuvra::tr("deprecatedSuccess", {}, "platform"));
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::warning);

    loads = listRequests();
    page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onReactivate(listed("CBC_01"));
    // Waits for the type rather than for any text, because the warning toast of the deprecation
    // may still be showing.
    ASSERT_TRUE(waitUntil([&] { return toastType() == design::NuvraSnackBarType::error; }));
    EXPECT_TRUE(toastText().contains("Cannot reactivate"));
    settle();
    // A refused change does not reload the list.
    EXPECT_EQ(listRequests(), loads);
}

TEST_F(CatalogPageTest, OnlyTheNewestLoadApplies) {
    backend.on("GET", kList)
        .replySequence(
            {ScriptedResponse::json(200, envelope(Json::array({entry("v-old", "OLD", Json::object())}))).withDelay(600),
             ScriptedResponse::json(200, envelope(Json::array({entry("v-new", "NEW", Json::object())})))});
    open(kAllRights, true, QStringLiteral("ten-1"), std::nullopt, false);
    // The replies are handed out in order of arrival, so the first request must have reached the
    // back end before the refresh; otherwise the refresh could get the slow answer.
    ASSERT_TRUE(backend.waitForRequests(1));
    page->refreshButton()->click();
    // The newest load alone ends the loading state, although the first answer, delayed by 600 ms,
    // is still outstanding. The wait of 1000 ms further down gives it time to arrive.
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    ASSERT_EQ(page->definitions().size(), 1u);
    EXPECT_EQ(page->definitions()[0].testDefinitionId, "NEW");
    // The older answer arrives later and changes nothing.
    QTest::qWait(1000);
    ASSERT_EQ(page->definitions().size(), 1u);
    EXPECT_EQ(page->definitions()[0].testDefinitionId, "NEW");
    EXPECT_EQ(listRequests(), 2);
}

TEST_F(CatalogPageTest, AFailedLoadShowsTheErrorInEveryTabAndKeepsTheLastList) {
    open(kAllRights);
    ASSERT_EQ(page->definitions().size(), 6u);
    backend.on("GET", kList).reply(500, errorBody("SERVER_ERROR", "down"));
    page->refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->error().has_value() && !page->isLoading(); }));
    // The page shows a general label, not the server's own message "down".
    EXPECT_EQ(*page->error(), lab("lbl_error"));
    for (auto tab : {LabCatalogPage::facilityTab, LabCatalogPage::organizationTab, LabCatalogPage::globalTab}) {
        EXPECT_EQ(page->tab(tab)->view(), LabTestDefinitionsTab::View::error);
    }
    EXPECT_EQ(page->definitions().size(), 6u);
    // Retry from the error view loads again.
    backend.on("GET", kList).reply(200, envelope(demoList()));
    page->tab(LabCatalogPage::facilityTab)->retryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->error() && !page->isLoading(); }));
    EXPECT_EQ(page->tab(LabCatalogPage::facilityTab)->view(), LabTestDefinitionsTab::View::list);
}

TEST_F(CatalogPageTest, AnEmptyOrPlaceholderTenantSendsNothing) {
    // For these tenants the load ends in an error without contacting the back end. The shell still
    // names "ten-1", so the page does not fall back on the shell's tenant either. All requests are
    // counted here, not just those for the list.
    for (const char* tenant : {"tenant-default", "", "tenant-main"}) {
        SCOPED_TRACE(tenant);
        const int before = int(backend.requests().size());
        open(kAllRights, true, QString::fromLatin1(tenant));
        EXPECT_EQ(*page->error(), lab("lbl_error"));
        EXPECT_EQ(page->tab(LabCatalogPage::facilityTab)->view(), LabTestDefinitionsTab::View::error);
        settle();
        EXPECT_EQ(int(backend.requests().size()), before);
    }
}

TEST_F(CatalogPageTest, WithoutFacilityAndShellRequestsNameNoFacility) {
    backend.on("GET", kList + "v-fac/can-delete/").reply(200, envelope(Json{{"can_delete", true}}));
    open({}, false);
    EXPECT_FALSE(page->currentFacilityId().has_value());
    EXPECT_FALSE(page->builderButton()->isVisibleTo(page));
    // Calls the handler directly because without a shell there are no capabilities, and so no
    // delete action on the tab. A confirmation that opens afterwards is rejected in TearDown.
    fireAndForget(page->handleDeleteDefinition(listed("FAC_2")), QStringLiteral("test delete"));
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kList + "v-fac/can-delete/", 1));
    EXPECT_FALSE(last("GET", kList + "v-fac/can-delete/")->hasHeader("X-Facility-Id"));
}

TEST_F(CatalogPageTest, TheBuilderOpensInTheShellOrThroughTheInjectedRoute) {
    open(kAllRights);
    page->builderButton()->click();
    settle();
    EXPECT_EQ(state->activePageId(), "lab.dynamic_builder");
    ASSERT_TRUE(state->history().current() && state->history().current()->args);
    // A new test passes only `isNew`; editing passes the whole DTO under "definition", which the
    // type check below confirms.
    EXPECT_EQ(*state->history().current()->args, (QVariantMap{{"isNew", true}}));
    page->tab(LabCatalogPage::facilityTab)->delegate()->actions().onEdit(listed("FAC_2"));
    settle();
    const QVariant definition = state->history().current()->args->value("definition");
    ASSERT_EQ(definition.metaType(), QMetaType::fromType<LabTestVersionDTO>());
    EXPECT_EQ(definition.value<LabTestVersionDTO>().id, "v-fac");

    // Without a shell the route is pushed, and its end reloads the list.
    open({}, false);
    std::vector<std::optional<LabTestVersionDTO>> pushed;
    bool closed = false;
    QPushButton closeRoute;
    // The coroutine uses these locals by reference, so the test must not end before it has
    // finished; the wait for `closed` ensures that. Clicking the button stands for closing the
    // route.
    page->setOpenBuilderRoute([&](std::optional<LabTestVersionDTO> version) -> QCoro::Task<> {
        pushed.push_back(std::move(version));
        co_await qCoro(&closeRoute, &QPushButton::clicked);
        closed = true;
    });
    const int loads = listRequests();
    fireAndForget(page->openDynamicBuilder(listed("CBC_01")), QStringLiteral("test builder"));
    // Checked without any waiting: the route is called before openDynamicBuilder first suspends.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0]->id, "v-cbc");
    settle();
    EXPECT_EQ(listRequests(), loads);
    closeRoute.click();
    ASSERT_TRUE(waitUntil([&] { return closed; }));
    EXPECT_TRUE(reloaded(loads));
}

TEST_F(CatalogPageTest, NarrowWindowsHideTheTitleAndShortenTheBuilderButton) {
    open(kAllRights);
    struct Case {
        int width;
        bool title, iconOnly, scrolls;
    };
    // There are two separate steps. Somewhere between 1100 and 600 the title disappears and the
    // tab bar stops stretching its tabs; between 600 and 420 the builder button shrinks to its
    // icon.
    for (const Case c : {Case{1100, true, false, false}, Case{600, false, false, true}, Case{420, false, true, true}}) {
        // Shrinking goes in steps, as a dragged window edge does: each step
        // lets the layout take its new minimum.
        for (int step = 0; step < 3; ++step) {
            window->resize(c.width, 700);
            settle();
        }
        // A window does not shrink below its layout's minimum, so this confirms that the width was
        // really reached before the checks that depend on it.
        EXPECT_EQ(window->width(), c.width);
        EXPECT_EQ(page->titleLabel()->isVisible(), c.title) << c.width;
        EXPECT_EQ(page->builderButton()->params().isIconOnly, c.iconOnly) << c.width;
        EXPECT_EQ(page->tabs()->tabBar()->expanding(), !c.scrolls) << c.width;
    }
}

}  // namespace
}  // namespace nuvra::lab::catalog
