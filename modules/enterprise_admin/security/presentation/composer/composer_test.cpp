/*
 * Checks the composer at two levels: the plain functions that build, seed and edit a composition,
 * and the page widget that drives them. The page tests run against a local test back end and a
 * manual clock, so a server reply and the length of publishing are both under the test's control.
 * A page test registers its route first, then opens the page and waits for screensLoading() to
 * turn false, because the page asks for its screens by itself. The language engine and the catalog
 * store are shared by the whole process, so the fixture resets them before and after each page
 * test.
 */
#include "modules/enterprise_admin/security/presentation/composer/application_composer_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/clock.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace composer;
using testing::runTask;
using testing::waitUntil;

// The manifest of the initial composition over the built-in screens, as the
// preview shows it.
const char* const kInitialManifest = R"({
  "code": "laboratory.engineering",
  "base_engine": "laboratory",
  "version": "1.0.0",
  "category": "ENGINEERING",
  "icon": "construction",
  "name": {
    "ar": "مختبر الهندسة الإنشائية",
    "en": "Civil & Materials Laboratory"
  },
  "default_configuration": {
    "specialization": "engineering"
  },
  "workspaces": [
    {
      "workspace_key": "employee",
      "name_ar": "بيئة عمل الفنيين",
      "name_en": "Testing Workbench",
      "audience": "EMPLOYEE",
      "is_default": true,
      "screen_codes": []
    },
    {
      "workspace_key": "customer",
      "name_ar": "بوابة العملاء والمشاريع",
      "name_en": "Customer Portal",
      "audience": "CUSTOMER",
      "is_default": false,
      "screen_codes": []
    }
  ],
  "screens": [
    {
      "code": "laboratory.requests",
      "route": "/laboratory/requests",
      "name": {
        "ar": "سجل الطلبات",
        "en": "Test Requests"
      },
      "group_key": "requests",
      "parent_screen": null,
      "navigation_type": "SIDEBAR_ITEM",
      "supported_audiences": [
        "EMPLOYEE"
      ]
    },
    {
      "code": "laboratory.samples",
      "route": "/laboratory/samples",
      "name": {
        "ar": "استلام العينات",
        "en": "Sample Reception"
      },
      "group_key": "testing",
      "parent_screen": null,
      "navigation_type": "SIDEBAR_ITEM",
      "supported_audiences": [
        "EMPLOYEE"
      ]
    },
    {
      "code": "laboratory.results",
      "route": "/laboratory/results",
      "name": {
        "ar": "إدخال ومراجعة النتائج",
        "en": "Results Entry"
      },
      "group_key": "testing",
      "parent_screen": null,
      "navigation_type": "SIDEBAR_ITEM",
      "supported_audiences": [
        "EMPLOYEE"
      ]
    },
    {
      "code": "laboratory.reports",
      "route": "/laboratory/reports",
      "name": {
        "ar": "تقارير ومؤشرات",
        "en": "Reports & KPIs"
      },
      "group_key": "reports",
      "parent_screen": null,
      "navigation_type": "SIDEBAR_ITEM",
      "supported_audiences": [
        "EMPLOYEE"
      ]
    }
  ]
})";

// Gives a screen a parentScreen in every case, even when it has no parentCode. A manifest that
// took its parent from parentScreen would therefore show "uuid-of-parent" and fail the test below.
ScreenRegistryDTO screen(const char* code, QStringList audiences, std::optional<QString> parentCode = std::nullopt) {
    ScreenRegistryDTO s;
    s.code = QLatin1String(code);
    s.supportedAudiences = std::move(audiences);
    s.parentCode = std::move(parentCode);
    s.parentScreen = QStringLiteral("uuid-of-parent");
    return s;
}

// The entry must already hold "screen_codes": it is const, so the lookup can't create the key. The
// order is kept, since the tests compare whole lists.
QStringList codes(const Json& workspace) {
    QStringList out;
    for (const Json& c : workspace["screen_codes"]) out << QString::fromStdString(c.get<std::string>());
    return out;
}

TEST(ComposerManifest, TheInitialCompositionGivesTheFixtureBytes) {
    // Compares text and not parsed JSON, so key order, the two-space indent, "[]" for empty lists
    // and unescaped Arabic all count. A default composition has no server screens, hence the four
    // built-in ones in the expected text.
    EXPECT_EQ(manifestText(Composition{}).toStdString(), std::string(kInitialManifest));
}

TEST(ComposerManifest, ServerScreensReplaceThePoolAndNameTheirParentByCode) {
    Composition c;
    // Two server screens push out all four built-in ones, so the pool's size is 2 and not 6. The
    // second screen has no audiences, which must come out as an empty array and not as null.
    c.serverScreens = {screen("a", {QStringLiteral("EMPLOYEE")}, QStringLiteral("lab.parent")), screen("b", {})};
    const Json manifest = manifestPayload(c);
    ASSERT_EQ(manifest["screens"].size(), 2u);
    EXPECT_EQ(manifest["screens"][0]["parent_screen"], "lab.parent");
    EXPECT_TRUE(manifest["screens"][1]["parent_screen"].is_null());
    EXPECT_EQ(manifest["screens"][1]["supported_audiences"], Json::array());
    // Facilities are part of the composition but not of the manifest.
    EXPECT_FALSE(manifest.contains("facilities"));
}

TEST(ComposerSeeding, EmptyWorkspacesGetTheScreensOfTheirAudienceOnce) {
    Composition c;
    // Appended after the two initial entries, so the indexes are 0 employee, 1 customer, 2 "ops"
    // and 3 "held". "EXTERNAL_PARTNER" stands for an audience that is neither of the two known to
    // seeding.
    c.workspaces.push_back(workspaceEntry("ops", "x", "Operations Workbench", "EXTERNAL_PARTNER", false));
    c.workspaces.push_back(workspaceEntry("held", "y", "Operations Workbench", "EMPLOYEE", false));
    // One code is enough to make the workspace count as filled, so seeding must leave it alone
    // even though e1 and both match its audience.
    c.workspaces.back()["screen_codes"].push_back("kept");
    seedDefaultWorkspaceScreensIfEmpty(c);
    EXPECT_TRUE(codes(c.workspaces[0]).isEmpty());  // no server screens: nothing
    c.serverScreens = {screen("e1", {QStringLiteral("EMPLOYEE")}),
                       screen("both", {QStringLiteral("EMPLOYEE"), QStringLiteral("CUSTOMER")}),
                       screen("c1", {QStringLiteral("CUSTOMER")})};
    // The same call now has screens to work with. "both" goes to employees and customers alike,
    // and "ops" gets the employee list because its audience isn't "CUSTOMER".
    seedDefaultWorkspaceScreensIfEmpty(c);
    EXPECT_EQ(codes(c.workspaces[0]), (QStringList{"e1", "both"}));
    EXPECT_EQ(codes(c.workspaces[1]), (QStringList{"both", "c1"}));
    EXPECT_EQ(codes(c.workspaces[2]), (QStringList{"e1", "both"}));
    EXPECT_EQ(codes(c.workspaces[3]), QStringList{"kept"});
}

TEST(ComposerSeeding, ClearingRemovesOnlyTheFirstOccurrence) {
    Json w = workspaceEntry("k", "n", "e", "EMPLOYEE", false);
    // Selecting appends without looking for the code first, so the list becomes a, b, a. Clearing
    // "a" once then leaves b, a, and clearing a code that isn't there changes nothing.
    for (const char* code : {"a", "b", "a"}) setScreenSelected(w, QLatin1String(code), true);
    setScreenSelected(w, QStringLiteral("a"), false);
    EXPECT_EQ(codes(w), (QStringList{"b", "a"}));
    setScreenSelected(w, QStringLiteral("zzz"), false);
    EXPECT_EQ(codes(w), (QStringList{"b", "a"}));
}

// Owns what an open page depends on. The page gets bare pointers to the service and the clock, so
// both must outlive it.
class ComposerPageTest : public ::testing::Test {
protected:
    ComposerPageTest() {
        // The expected texts are the Arabic catalog's, whatever an earlier test loaded.
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
        runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
        // The back end is started before its address is read. The factory keeps its own copy of
        // the address, as the local is gone once the constructor returns.
        backend.start();
        const QUrl base = backend.baseUrl();
        service = std::make_unique<SecurityService>([base] { return enterprise_test::clientOn(base); });
    }
    ~ComposerPageTest() override {
        // The page goes first, while the service, the clock and the back end it may still be using
        // exist. Pending events are then run before the language state is reset, so that they
        // don't run in the next test.
        page.reset();
        backend.stop();
        QCoreApplication::processEvents();
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
    }
    // Switches the language as the program does and tells the open page.
    void switchLanguage(const QString& language) {
        runTask(PlatformLocalizationEngine::setLanguage(language));
        // Setting the language alone doesn't reach the page here, so the event is sent by hand.
        // sendEvent() delivers before it returns and takes no ownership, which is why the event
        // can live on the stack and the labels can be checked right after.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &change);
    }
    // Call this once the route is registered, as the fetch begins without a further call. The page
    // is really shown because some tests look for visible widgets only.
    ApplicationComposerPage& open() {
        page = std::make_unique<ApplicationComposerPage>(ApplicationComposerDependencies{service.get(), &clock});
        page->resize(1100, 800);
        page->show();
        return *page;
    }

    // Members are destroyed in reverse order, so the page declared last would go before the clock
    // and the service in any case.
    testing::TestBackend backend;
    std::unique_ptr<SecurityService> service;
    ManualClock clock;
    std::unique_ptr<ApplicationComposerPage> page;
};

TEST_F(ComposerPageTest, ServerScreensSeedTheWorkspacesByAudience) {
    // s1 names no audiences and is still expected in the employee workspace: a reply without that
    // list counts as "EMPLOYEE". s3 names both and lands in both workspaces.
    backend.on("GET", QStringLiteral("/api/v1/organizations/screens/"))
        .reply(200, Json{{"results", Json::array({{{"code", "s1"}},
                                                  {{"code", "s2"}, {"supported_audiences", {"CUSTOMER"}}},
                                                  {{"code", "s3"}, {"supported_audiences", {"EMPLOYEE", "CUSTOMER"}}}})}});
    ApplicationComposerPage& p = open();
    ASSERT_TRUE(waitUntil([&] { return !p.screensLoading(); }));
    EXPECT_EQ(codes(p.composition().workspaces[0]), (QStringList{"s1", "s3"}));
    EXPECT_EQ(codes(p.composition().workspaces[1]), (QStringList{"s2", "s3"}));
    // Step 2 is the screen pool. Its check boxes are named by workspace index and screen code, so
    // "composerScreen:0:s1" is s1 in the employee workspace.
    p.setCurrentStep(2);
    QCheckBox* box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = p.findChild<QCheckBox*>(QStringLiteral("composerScreen:0:s1"))); }));
    EXPECT_TRUE(box->isChecked());
    // The box was checked by seeding, so one click clears it and takes s1 out of the composition,
    // leaving s3.
    box->click();
    EXPECT_EQ(codes(p.composition().workspaces[0]), QStringList{"s3"});
}

TEST_F(ComposerPageTest, AFailedFetchFallsBackSilentlyAndPublishingWaitsOnTheClock) {
    // A 500 must still end the loading state. The pool then falls back to the four built-in
    // screens, but the workspaces stay empty, because seeding works from server screens only.
    backend.on("GET", QStringLiteral("/api/v1/organizations/screens/")).reply(500, Json::object());
    ApplicationComposerPage& p = open();
    ASSERT_TRUE(waitUntil([&] { return !p.screensLoading(); }));
    EXPECT_TRUE(codes(p.composition().workspaces[0]).isEmpty());
    EXPECT_EQ(screenPool(p.composition()).size(), 4u);

    // On the last step the next button carries the publish label, and pressing it starts the local
    // check instead of moving on.
    p.setCurrentStep(3);
    ASSERT_TRUE(waitUntil([&] { return p.nextButton()->text() == QStringLiteral("حفظ ونشر التكوين"); }));
    p.nextButton()->click();
    EXPECT_TRUE(p.isPublishing());
    EXPECT_FALSE(p.nextButton()->isEnabled());
    p.next();  // a second press while publishing does nothing
    // Publishing lasts 600 ms on the injected clock: at 599 it is still running, and one more
    // millisecond ends it. No real time has to pass.
    clock.advance(std::chrono::milliseconds(599));
    EXPECT_TRUE(p.isPublishing());
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return !p.isPublishing(); }));
    ASSERT_TRUE(p.publishMessage().has_value());
    EXPECT_TRUE(p.publishMessage()->contains(QStringLiteral("laboratory.engineering")));
    EXPECT_TRUE(p.publishMessage()->contains(QStringLiteral("لم يُحفظ أو يُنشر شيء")));
    EXPECT_TRUE(p.nextButton()->isEnabled());
    // A zero here also shows that the ignored second press left no wait of its own behind.
    EXPECT_EQ(clock.pendingCalls(), 0);
    // Nothing but the screens was asked of the back end.
    EXPECT_EQ(backend.requests().size(), 1u);
}

TEST_F(ComposerPageTest, WorkspacesAreAddedAndRemovedAndTheLastOneStays) {
    backend.on("GET", QStringLiteral("/api/v1/organizations/screens/")).reply(200, Json{{"results", Json::array()}});
    ApplicationComposerPage& p = open();
    ASSERT_TRUE(waitUntil([&] { return !p.screensLoading(); }));
    p.setCurrentStep(1);
    p.addWorkspace(workspaceEntry("ops", "x", "Operations Workbench", "EMPLOYEE", false));
    ASSERT_EQ(p.composition().workspaces.size(), 3u);
    // Each removal shifts the rest down, so removing index 0 twice takes out employee and then
    // customer, and "ops" remains.
    p.removeWorkspace(0);
    p.removeWorkspace(0);
    // Waits for the redraw: with one workspace left no button with index 1 can exist. Only then
    // does the absence of button 0 show that the last workspace offers no removal.
    ASSERT_TRUE(waitUntil([&] { return !p.findChild<QPushButton*>(QStringLiteral("composerRemoveWorkspace:1")); }));
    ASSERT_EQ(p.composition().workspaces.size(), 1u);
    EXPECT_EQ(p.findChild<QPushButton*>(QStringLiteral("composerRemoveWorkspace:0")), nullptr);
    EXPECT_FALSE(p.composition().workspaces[0].value("is_default", true));  // nothing moves the flag
}

// The shown line edit of that name with that text, once the step is drawn again.
QLineEdit* shownEdit(const QWidget& root, const QString& name, const QString& text) {
    // Several edits can carry the same name while a step is being replaced, so name alone isn't
    // enough. Visibility and text pick out the one the user sees.
    for (QLineEdit* edit : root.findChildren<QLineEdit*>(name)) {
        if (edit->isVisible() && edit->text() == text) return edit;
    }
    return nullptr;
}

TEST_F(ComposerPageTest, ALanguageChangeRetranslatesTheStepKeepingWhatWasTyped) {
    backend.on("GET", QStringLiteral("/api/v1/organizations/screens/")).reply(200, Json{{"results", Json::array()}});
    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    ApplicationComposerPage& p = open();
    ASSERT_TRUE(waitUntil([&] { return !p.screensLoading(); }));
    auto* code = p.findChild<QLineEdit*>(QStringLiteral("composerField:code"));
    ASSERT_TRUE(code);
    // Selecting everything makes the typed text replace the initial "laboratory.engineering"
    // instead of adding to it.
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("lab.materials"));
    EXPECT_EQ(p.composition().applicationCode, QStringLiteral("lab.materials"));
    auto* title = p.findChild<QLabel*>(QStringLiteral("composerTitle"));
    ASSERT_TRUE(title);
    const QString english = title->text();
    EXPECT_EQ(english, eaTr(QStringLiteral("composerTitle")));
    EXPECT_EQ(p.nextButton()->text(), eaTr(QStringLiteral("composerNext")));

    switchLanguage(QStringLiteral("tr"));
    // The same label object is read before and after, so the title is retranslated in place.
    // Comparing with the old text as well rules out a catalog that gives the same words in both
    // languages.
    EXPECT_NE(title->text(), english);
    EXPECT_EQ(title->text(), eaTr(QStringLiteral("composerTitle")));
    EXPECT_EQ(p.nextButton()->text(), eaTr(QStringLiteral("composerNext")));
    EXPECT_EQ(p.findChild<QPushButton*>(QStringLiteral("composerStep:0"))->text(), eaTr(QStringLiteral("composerStepIdentity")));
    // The code field is looked up again, because the step's content may be a new widget. Its text
    // must come from the composition, which kept what was typed.
    EXPECT_TRUE(waitUntil(
        [&] { return shownEdit(p, QStringLiteral("composerField:code"), QStringLiteral("lab.materials")) != nullptr; }));
    EXPECT_EQ(p.composition().applicationCode, QStringLiteral("lab.materials"));

    // The local check's note follows the language too.
    p.setCurrentStep(3);
    ASSERT_TRUE(waitUntil([&] { return p.nextButton()->text() == eaTr(QStringLiteral("composerPublish")); }));
    p.nextButton()->click();
    clock.advance(std::chrono::milliseconds(600));
    ASSERT_TRUE(waitUntil([&] { return !p.isPublishing(); }));
    const QString turkishNote =
        eaTr(QStringLiteral("composerPublishChecked"), {{QStringLiteral("code"), QStringLiteral("lab.materials")}});
    EXPECT_EQ(p.publishMessage(), std::optional(turkishNote));
    // No second publish is made. The message keeps only the checked code and is worded when asked
    // for, so it changes language while still naming "lab.materials".
    switchLanguage(QStringLiteral("en"));
    ASSERT_TRUE(p.publishMessage().has_value());
    EXPECT_NE(*p.publishMessage(), turkishNote);
    EXPECT_TRUE(p.publishMessage()->contains(QStringLiteral("lab.materials")));
    // The visible label has to follow too, not just the value that publishMessage() returns.
    EXPECT_TRUE(waitUntil([&] {
        for (QLabel* label : p.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == *p.publishMessage()) return true;
        }
        return false;
    }));
}

}  // namespace
}  // namespace nuvra
