/*
 * Drives the catalog dialogs and the registry page's catalog tab against a scripted test backend,
 * then checks both the widgets, found by object name, and the requests that were sent. The fixture
 * scripts the catalog reply, and each test adds or replaces the replies it needs before the call
 * that consumes them. Coroutines are either run to completion with runTask, or started with
 * fireAndForget and watched with waitUntil when the state in between matters. The onRegistered
 * callback feeds the counters that the tests read.
 */
#include "modules/enterprise_admin/security/presentation/applications/catalog_dialogs.h"

#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_test_support.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "platform/common/async.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

using applications_test::envelope;
using applications_test::kBase;

// The three families differ in composition_type: absent, PLATFORM_CORE, and the same word in lower
// case. The spelling matters to the tab test, which expects "core" to be hidden and "lower" to be
// shown. The definition core.x carries only "code", so it also covers entries without a
// definition_code.
Json families() {
    return Json::array(
        {{{"family_code", "laboratory"},
          {"name_en", "Laboratory Suite"},
          {"definitions",
           Json::array(
               {{{"definition_code", "lab.eng"}, {"specialization", "engineering"}, {"capabilities", {{"can_register", true}}}},
                {{"definition_code", "lab.env"}, {"availability_status", "PLANNED"}},
                {{"definition_code", "app.a"}, {"capabilities", {{"can_register", true}}}}})}},
         {{"family_code", "core"}, {"composition_type", "PLATFORM_CORE"}, {"definitions", Json::array({{{"code", "core.x"}}})}},
         {{"family_code", "lower"}, {"composition_type", "platform_core"}}});
}

class CatalogTest : public enterprise_test::SecurityServiceTest {
protected:
    CatalogTest() {
        const QUrl base = backend.baseUrl();
        backend.on("GET", kBase + "catalog/").reply(200, envelope(families()));
    }
    // The widgets hold a raw pointer to the service, so they are destroyed before the backend
    // stops and before the base fixture releases the service. Events still queued are then
    // processed while the fixture exists.
    ~CatalogTest() override {
        dialog.reset();
        page.reset();
        backend.stop();
        QCoreApplication::processEvents();
    }

    // Returns with the catalog load finished, so a test starts from a filled dialog. A second call
    // destroys the previous dialog when the pointer is reassigned, so a reference from an earlier
    // call must not be used after it.
    PlatformCatalogModal& openCatalog(QString organization = QStringLiteral("org-1")) {
        CatalogDialogParams params;
        params.organizationId = organization;
        params.security = service.get();
        params.runtimeOrganizationId = [] { return QString(); };
        params.onRegistered = [this] {
            ++registered;
            // Records whether the dialog was still on screen at the moment of the callback, which
            // cannot be told afterwards because a successful registration closes it.
            openWhenRegistered = dialog && dialog->isVisible();
        };
        dialog = std::make_unique<PlatformCatalogModal>(params);
        dialog->show();
        runTask(dialog->loadCatalog());
        return *dialog;
    }
    size_t sent(const char* method, const QString& path) const { return backend.requestsTo(method, path).size(); }
    // Collects the family cards in the order findChildren walks the widget tree, so the tests can
    // compare order as well as content. The prefix "catalogFamily:" is 14 characters long, so
    // "catalogFamily:core" yields "core".
    QStringList shownFamilies() const {
        QStringList out;
        for (QWidget* card : dialog->findChildren<QWidget*>()) {
            if (card->objectName().startsWith(QLatin1String("catalogFamily:"))) out << card->objectName().mid(14);
        }
        return out;
    }

    std::unique_ptr<PlatformCatalogModal> dialog;
    std::unique_ptr<ApplicationsRegistryPage> page;
    int registered = 0;
    bool openWhenRegistered = false;
};

TEST_F(CatalogTest, FamiliesAreSearchedWholeAndTheFlatListIsNotAskedFor) {
    PlatformCatalogModal& d = openCatalog();
    EXPECT_FALSE(d.isLoading());
    EXPECT_EQ(d.families().size(), 3u);
    EXPECT_EQ(sent("GET", kBase + "catalog/"), 1u);
    EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());
    EXPECT_EQ(shownFamilies(), (QStringList{"laboratory", "core", "lower"}));  // the core is listed here
    // The query is trimmed and compared without regard to case: "  ENGINEER " becomes a match for
    // "engineering", the specialization of lab.eng. One matching definition is enough to keep its
    // family, and lab.env stays visible although it does not match itself.
    d.setSearchQuery(QStringLiteral("  ENGINEER "));
    EXPECT_EQ(shownFamilies(), QStringList{"laboratory"});
    EXPECT_NE(d.findChild<QWidget*>(QStringLiteral("catalogDefinition:lab.env")), nullptr);  // the whole family
    d.setSearchQuery(QStringLiteral("nothing"));
    EXPECT_TRUE(shownFamilies().isEmpty());
    EXPECT_NE(d.findChild<QLabel*>(QStringLiteral("catalogNoMatch")), nullptr);
    // Every unregistered definition has a button here, whatever its capability.
    d.setSearchQuery(QString());
    EXPECT_NE(d.findChild<QWidget*>(QStringLiteral("catalogRegister:lab.env")), nullptr);
    EXPECT_NE(d.findChild<QWidget*>(QStringLiteral("catalogRegister:core.x")), nullptr);
}

TEST_F(CatalogTest, WithoutFamiliesTheLegacyListShowsAndIgnoresTheSearch) {
    // Both requests go to the same path, so the replies are scripted as a sequence. The first
    // holds no families, which makes the dialog ask again, and the second supplies the entry "old"
    // for the legacy list.
    backend.on("GET", kBase + "catalog/")
        .replySequence({testing::ScriptedResponse::json(200, envelope(Json::array())),
                        testing::ScriptedResponse::json(200, envelope(Json::array({{{"code", "old"}}})))});
    PlatformCatalogModal& d = openCatalog();
    EXPECT_EQ(sent("GET", kBase + "catalog/"), 2u);
    ASSERT_EQ(d.legacyApps().size(), 1u);
    // "zzz" does not occur in "old", so the row would disappear if the search were applied to this
    // list.
    d.setSearchQuery(QStringLiteral("zzz"));
    EXPECT_NE(d.findChild<QWidget*>(QStringLiteral("catalogLegacy:old")), nullptr);
}

TEST_F(CatalogTest, OneRegistrationAtATimeThenReloadBeforeClosing) {
    // The 200 ms delay keeps the first request in flight while the second registration is
    // attempted.
    backend.on("POST", kBase + "register-from-catalog/").delay(200).reply(201, envelope({{"id", "n"}, {"code", "lab.eng"}}));
    PlatformCatalogModal& d = openCatalog();
    // The coroutine runs up to its first suspension before fireAndForget returns, so
    // registeringCode can be checked on the next line without waiting.
    fireAndForget(d.registerDefinition(QStringLiteral("lab.eng"), QStringLiteral("هندسة")));
    ASSERT_EQ(d.registeringCode(), QStringLiteral("lab.eng"));
    fireAndForget(d.registerDefinition(QStringLiteral("app.a"), QStringLiteral("أ")));  // ignored while one runs
    ASSERT_TRUE(waitUntil([&] { return registered == 1; }));
    EXPECT_TRUE(openWhenRegistered);  // the page reloads before the dialog closes
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(sent("POST", kBase + "register-from-catalog/"), 1u);
    // The body holds the code alone; the Arabic name passed alongside it is not sent.
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"code":"lab.eng"})");
}

TEST_F(CatalogTest, RefusalsKeepTheDialogOpenAndANoOrganizationSendsNothing) {
    // An organization made of blanks counts as none: registerDefinition ends without a request and
    // leaves no registering code behind.
    PlatformCatalogModal& d = openCatalog(QStringLiteral("   "));
    runTask(d.registerDefinition(QStringLiteral("lab.eng"), QString()));
    EXPECT_EQ(sent("POST", kBase + "register-from-catalog/"), 0u);
    EXPECT_FALSE(d.registeringCode().has_value());

    PlatformCatalogModal& open = openCatalog();
    // Covers two kinds of refusal: a 200 whose envelope holds an empty array where the successful
    // replies hold an object, and a 409 with a detail text. Each must clear the registering code,
    // since a code left set in the first round would make the second call be ignored.
    for (const auto& response : {testing::ScriptedResponse::json(200, envelope(Json::array())),
                                 testing::ScriptedResponse::json(409, Json{{"detail", "Already registered."}})}) {
        backend.on("POST", kBase + "register-from-catalog/").reply(response);
        runTask(open.registerDefinition(QStringLiteral("lab.eng"), QString()));
        EXPECT_TRUE(open.isVisible());
        EXPECT_FALSE(open.registeringCode().has_value());
    }
    EXPECT_EQ(registered, 0);
}

// The entry s-1 has both a studio_id and a code, which shows that the button name and the request
// body use the studio_id. The registered entry s-2 stays in the list, hence the size of 2, but
// gets no button.
TEST_F(CatalogTest, TheStudioDialogRegistersByStudioId) {
    backend.on("GET", kBase + "studio-catalog/")
        .reply(200,
               envelope(Json::array({{{"studio_id", "s-1"}, {"code", "c"}}, {{"studio_id", "s-2"}, {"is_registered", true}}})));
    backend.on("POST", kBase + "register-from-studio/").reply(201, envelope({{"id", "n"}}));
    CatalogDialogParams params;
    params.organizationId = QStringLiteral("org-1");
    params.security = service.get();
    params.onRegistered = [this] { ++registered; };
    // The dialog lives on the stack, so it is gone before the fixture's destructor stops the
    // backend.
    StudioCatalogModal studio(params);
    studio.show();
    runTask(studio.loadStudioCatalog());
    ASSERT_EQ(studio.studioApps().size(), 2u);
    EXPECT_NE(studio.findChild<QWidget*>(QStringLiteral("catalogRegister:s-1")), nullptr);
    EXPECT_EQ(studio.findChild<QWidget*>(QStringLiteral("catalogRegister:s-2")), nullptr);
    runTask(studio.registerStudioApp(studio.studioApps()[0]));
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"studio_id":"s-1"})");
}

TEST_F(CatalogTest, TheTabTagsDefinitionsAndSeesThePageInstalled) {
    // The page asks for a summary and a list on its own, so both replies must be in place before
    // it is shown.
    backend.on("GET", kBase + "summary/").reply(200, envelope({{"total", 1}}));
    backend.on("GET", kBase).reply(200, envelope({{"results", Json::array({{{"id", "a"}, {"code", "app.a"}}})}, {"count", 1}}));
    ApplicationsRegistryDependencies deps;
    deps.security = service.get();
    deps.organizationId = [] { return QStringLiteral("org-1"); };
    page = std::make_unique<ApplicationsRegistryPage>(deps);
    page->resize(1200, 900);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    page->tabs()->setCurrentIndex(1);
    QWidget* tab = page->catalogTab();
    // Returns null when the definition has no panel, so the first use is asserted before anything
    // is looked up inside it.
    const auto panel = [&](const char* code) {
        return tab->findChild<QWidget*>(QStringLiteral("catalogTabDefinition:") + QLatin1String(code));
    };
    ASSERT_NE(panel("lab.eng"), nullptr);
    EXPECT_NE(panel("lab.eng")->findChild<QWidget*>(QStringLiteral("catalogTabRegister:lab.eng")), nullptr);
    // lab.eng has can_register set and gets a button, while lab.env is PLANNED without that
    // capability and gets the unavailable label instead.
    EXPECT_NE(panel("lab.env")->findChild<QLabel*>(QStringLiteral("catalogTabUnavailable")), nullptr);
    // Not registered by the server, but on the shown page.
    EXPECT_NE(panel("app.a")->findChild<QLabel*>(QStringLiteral("catalogTabInstalled")), nullptr);
    // The core family is recognised by the exact text PLATFORM_CORE; "platform_core" is treated as
    // an ordinary family and stays visible.
    EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("catalogTabFamily:core")), nullptr);
    EXPECT_NE(tab->findChild<QWidget*>(QStringLiteral("catalogTabFamily:lower")), nullptr);

    // The tab sends without an organization check and stays silent on errors.
    backend.on("POST", kBase + "register-from-catalog/").reply(409, Json{{"detail", "no"}});
    // Counts requests to every path, so a reload of the list, the summary or the catalog would be
    // noticed as well as a second POST.
    const size_t before = backend.requests().size();
    runTask(page->registerFromCatalogDirect(QStringLiteral("lab.eng")));
    // The condition never holds, so this is a fixed wait of 100 ms that gives an unwanted reload
    // time to reach the backend.
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(backend.requests().size(), before + 1);  // no reload after a refusal
}

}  // namespace
}  // namespace nuvra
