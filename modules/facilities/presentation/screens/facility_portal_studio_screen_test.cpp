/*
 * Runs the real screen against a scripted back end and compares what the user sees, what the state
 * holds and which requests were sent. Routes are scripted before open(), because constructing the
 * screen starts the load. open() returns when the profile load has ended, but the services may
 * still be on their way, so tests that need them wait for them. Edits and clicks go through the
 * widgets for the most part, and results are awaited by condition. Where a test must show that
 * nothing was sent, it calls settle() first and then looks at the recorded requests.
 */
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"

#include "modules/facilities/presentation/screens/portal_studio_test_support.h"
#include "modules/facilities/presentation/views/portal_localization_tab.h"
#include "modules/facilities/presentation/views/portal_preview_dialog.h"
#include "modules/facilities/presentation/views/portal_services_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace nuvra::facilities {
namespace {

using namespace testsupport;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

// The p1 in both paths is the portalUuid that profile() returns; the two must change together or
// the requests miss their routes.
const QString kDraft = QStringLiteral("/api/v1/public-portals/p1/draft/");
const QString kPreview = QStringLiteral("/api/v1/public-portals/p1/preview/");

// The hash tells which reply the state last took in: h1 is the first load, h2 and h3 are later
// ones. By default there are no titles, so a test that saves must pass one in or type one. The
// blocks carry no order, which lets a test see that the draft adds it.
Json profile(const char* hash, const char* status = "DRAFT", Json meta = Json::object()) {
    return Json{{"portalUuid", "p1"},
                {"facilityUuid", "f1"},
                {"slug", "lab"},
                {"defaultLocale", "ar"},
                {"themeCode", "ocean"},
                {"status", status},
                {"contentHash", hash},
                {"localizedMeta", std::move(meta)},
                {"blocks", Json::array({Json{{"id", "b1"}, {"type", "Hero"}}, Json{{"id", "b2"}, {"type", "About"}}})}};
}

// The two entries differ on purpose in what they leave out: u1 says nothing about visibility,
// while u2 has no service name and is hidden.
Json placements() {
    return Json{{"placements", Json::array({Json{{"uuid", "u1"}, {"facilityServiceUuid", "s1"}, {"serviceName", "Blood count"}},
                                            Json{{"uuid", "u2"}, {"facilityServiceUuid", "s2"}, {"isVisible", false}}})}};
}

class PortalStudioScreen : public ScriptedPortalBackEnd {
protected:
    // Also used for loads that fail: the wait ends on success or on an error. It is an EXPECT, so
    // on a timeout the test is marked as failed but still gets its screen.
    std::unique_ptr<FacilityPortalStudioScreen> open(std::optional<QString> name = QStringLiteral("Central Laboratory")) {
        // The selector is a bare widget that the screen takes over, so the fixture does not delete
        // it.
        auto screen = std::make_unique<FacilityPortalStudioScreen>(QStringLiteral("f1"), name, new QWidget);
        // The window owns its toast host.
        new design::NuvraToastHost(screen.get());
        // 1200 lies above the limit of 768, so tests start with the one-row top bar.
        screen->resize(1200, 800);
        screen->show();
        EXPECT_TRUE(waitUntil([&] { return !screen->state().isLoading() || screen->state().loadError(); }));
        return screen;
    }

    // Sends real key events, so the field's own editing signals run as they do for a user.
    // Selecting everything first makes the new text replace the old; an empty text sends no keys
    // and leaves the field as it was.
    static QString typed(FacilityPortalStudioScreen& screen, const char* language, const QString& text) {
        QLineEdit* edit = screen.localizationTab()->titleField(QLatin1String(language))->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        return edit->text();
    }
};

TEST_F(PortalStudioScreen, SavesTheDraftAndKeepsTheEditorsThenSavesServicesApart) {
    // The title has a space on each side, so the request checked below also shows that the draft
    // trims it.
    backend.on("GET", kPortalOfFacility).reply(200, envelope(profile("h1", "DRAFT", Json{{"ar", Json{{"title", " مختبر "}}}})));
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    // The reply to the save has no titles, another status and another slug. Badge and path must
    // follow it, while the title editors must keep their text.
    Json stored = profile("h2", "PUBLISHED");
    stored["slug"] = "new-lab";
    backend.on("PUT", kDraft).reply(200, envelope(stored));
    backend.on("PUT", kPortalServices).reply(200, envelope(placements()));
    auto screen = open();
    ASSERT_TRUE(waitUntil([&] { return screen->state().services().size() == 2; }));
    EXPECT_EQ(screen->shownView(), FacilityPortalStudioScreen::View::editor);
    EXPECT_EQ(screen->titleLabel()->text(), "استوديو البوابة: Central Laboratory");
    EXPECT_EQ(screen->badgeLabel()->text(), "غير مفعّلة، احفظ لتفعيلها");
    EXPECT_EQ(screen->pathLabel()->text(), "/f/lab");
    EXPECT_EQ(screen->tabs()->count(), 5);
    EXPECT_EQ(screen->tabs()->tabText(3), "محرر اللغات");
    EXPECT_TRUE(screen->tabs()->usesScrollButtons());

    // Switches and typing send nothing.
    screen->servicesTab()->switches()[1]->click();
    // The spaces around the slug must be gone in the draft, which is expected to send "new-lab".
    screen->state().slug()->setText(QStringLiteral("  new-lab "));
    typed(*screen, "en", QStringLiteral("Central Laboratory"));
    settle();
    // The two requests are the loads of the profile and of the services.
    EXPECT_EQ(backend.requestCount(), 2);

    screen->saveButton()->click();
    // The hash h2 comes only from the reply to the PUT, so reaching it means the save was applied
    // to the state.
    ASSERT_TRUE(waitUntil([&] { return screen->state().portal()->contentHash == "h2"; }));
    const Json sent = backend.requestsTo("PUT", kDraft).back().json();
    EXPECT_EQ(sent["expectedContentHash"], "h1");
    EXPECT_EQ(sent["slug"], "new-lab");
    EXPECT_EQ(sent["localizedMeta"]["ar"]["title"], "مختبر");
    EXPECT_EQ(sent["localizedMeta"]["en"]["title"], "Central Laboratory");
    // Only ar and en have a title here, yet four entries are expected: languages without a title
    // are sent as well.
    EXPECT_EQ(sent["localizedMeta"].size(), 4u);
    // The order is the block's position counted from zero, so the second block gets 1.
    EXPECT_EQ(sent["blocks"][1]["order"], 1);
    EXPECT_EQ(sent["themeCode"], "ocean");
    EXPECT_EQ(shownToast(screen.get()), "تم الحفظ وظهرت التغييرات على البوابة");
    EXPECT_EQ(screen->badgeLabel()->text(), "مباشر على البوابة");
    EXPECT_EQ(screen->pathLabel()->text(), "/f/new-lab");
    EXPECT_EQ(screen->localizationTab()->titleField(QStringLiteral("en"))->lineEdit()->text(), "Central Laboratory");
    EXPECT_TRUE(backend.requestsTo("PUT", kPortalServices).empty()) << "the draft save never sends placements";

    // Saving again without an edit shows which hash the next draft is based on. It also needs the
    // default title to have survived a reply without titles, as the save would be refused
    // otherwise.
    screen->saveButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", kDraft, 2));
    EXPECT_EQ(backend.requestsTo("PUT", kDraft).back().json()["expectedContentHash"], "h2") << "the last saved hash";

    screen->servicesTab()->saveButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", kPortalServices, 1));
    const Json services = backend.requestsTo("PUT", kPortalServices).back().json();
    ASSERT_EQ(services["placements"].size(), 2u);
    EXPECT_EQ(services["placements"][1]["isVisible"], true);
    EXPECT_TRUE(waitUntil([&] { return shownToast(screen.get()) == "تم حفظ ترتيب الخدمات بنجاح"; }));
    EXPECT_EQ(backend.requestsTo("PUT", kDraft).size(), 2u) << "the services save never sends the profile";
}

// Covers two ways a save can stop: in the screen, before a request is made, and at the server,
// after one. In both cases the user's input must stay.
TEST_F(PortalStudioScreen, ASaveWithoutTheDefaultTitleIsRefusedAndAFailedSaveKeepsEverything) {
    backend.on("GET", kPortalOfFacility).reply(200, envelope(profile("h1")));
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    backend.on("PUT", kDraft).reply(400, Json{{"code", "VALIDATION_ERROR"}, {"message", "The address is taken."}});
    auto screen = open(std::nullopt);
    EXPECT_EQ(screen->titleLabel()->text(), "استوديو بوابة المنشأة");
    // The profile has no title of its own, and three spaces must count as none.
    typed(*screen, "ar", QStringLiteral("   "));
    screen->saveButton()->click();
    settle();
    EXPECT_EQ(shownToast(screen.get()), "عنوان المنشأة باللغة الافتراضية (ar) مطلوب");
    EXPECT_TRUE(backend.requestsTo("PUT", kDraft).empty());

    typed(*screen, "ar", QStringLiteral("Lab"));
    // Moves the editing language away from the default, so the checks below can tell that a failed
    // save does not reset it. The save still goes out, because the title required is the Arabic
    // one.
    screen->state().setEditingLocale(QStringLiteral("tr"));
    screen->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return shownToast(screen.get()).startsWith(QStringLiteral("فشل الحفظ: ")); }));
    EXPECT_TRUE(shownToast(screen.get()).contains(QStringLiteral("The address is taken.")))
        << shownToast(screen.get()).toStdString();
    // A 400 is not a conflict, so there is no reload: the flag is cleared, the button works again
    // and the hash is still h1.
    EXPECT_FALSE(screen->state().isSaving());
    EXPECT_TRUE(screen->saveButton()->params().isEnabled());
    EXPECT_EQ(screen->state().title(QStringLiteral("ar"))->text(), "Lab");
    EXPECT_EQ(screen->state().editingLocale(), "tr");
    EXPECT_EQ(screen->state().blocks().size(), 2u);
    EXPECT_EQ(screen->state().portal()->contentHash, "h1");
}

// A save that meets another session's save (409) reloads the server's copy
// under the user's edits; the next save sends them with the server's hash.
TEST_F(PortalStudioScreen, ASaveConflictReloadsTheServersCopyAndKeepsTheEdits) {
    const Json meta{{"ar", Json{{"title", "مختبر"}}}};
    Json theirs = profile("h2", "DRAFT", meta);
    theirs["slug"] = "their-lab";
    // The first reply serves the opening load and the second the reload that follows the 409.
    backend.on("GET", kPortalOfFacility)
        .replySequence(
            {ScriptedResponse::json(200, envelope(profile("h1", "DRAFT", meta))), ScriptedResponse::json(200, envelope(theirs))});
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    // The first PUT is refused as a conflict; the second, sent after the reload, is accepted and
    // returns h3.
    backend.on("PUT", kDraft)
        .replySequence({ScriptedResponse::json(409, Json{{"code", "CONFLICT"}, {"message", "The portal changed meanwhile."}}),
                        ScriptedResponse::json(200, envelope(profile("h3", "DRAFT", meta)))});
    auto screen = open();
    typed(*screen, "ar", QStringLiteral("My lab"));
    screen->saveButton()->click();
    // Only the second GET carries h2, so this wait ends once the server's copy is in the state.
    ASSERT_TRUE(waitUntil([&] { return screen->state().portal()->contentHash == u"h2"; }));
    EXPECT_TRUE(shownToast(screen.get()).contains(QStringLiteral("The portal changed meanwhile.")))
        << shownToast(screen.get()).toStdString();
    // The toast must hold both the server's reason and the note that the edits were kept.
    EXPECT_TRUE(shownToast(screen.get()).contains(QStringLiteral("بقيت تعديلاتك")));
    EXPECT_FALSE(screen->state().isSaving());
    EXPECT_EQ(screen->state().title(QStringLiteral("ar"))->text(), "My lab") << "the edit stays";

    screen->saveButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", kDraft, 2));
    const Json sent = backend.requestsTo("PUT", kDraft).back().json();
    // With h1 the server would see the same outdated base again; the reloaded hash together with
    // the user's title shows that the edits now sit on the server's copy.
    EXPECT_EQ(sent["expectedContentHash"], "h2");
    EXPECT_EQ(sent["localizedMeta"]["ar"]["title"], "My lab");
    ASSERT_TRUE(waitUntil([&] { return screen->state().portal()->contentHash == u"h3"; }));
}

TEST_F(PortalStudioScreen, AServicesFailureSparesTheOtherTabsAndTheRetryReplacesThePanel) {
    backend.on("GET", kPortalOfFacility).reply(200, envelope(profile("h1", "DRAFT", Json{{"ar", Json{{"title", "مختبر"}}}})));
    // The route is kept by reference so that its reply can be changed in the middle of the test.
    nuvra::testing::Route& services = backend.on("GET", kPortalServices);
    services.reply(500, Json{{"code", "SERVER_ERROR"}});
    backend.on("PUT", kDraft).reply(200, envelope(profile("h2", "PUBLISHED")));
    auto screen = open();
    ASSERT_TRUE(waitUntil([&] { return screen->state().servicesError().has_value(); }));
    EXPECT_EQ(screen->servicesTab()->shownBody(), screen->servicesTab()->errorPanel());
    // Without loaded placements there is nothing to send, so the button stays off until the retry
    // has filled the list.
    EXPECT_FALSE(screen->servicesTab()->saveButton()->params().isEnabled());
    EXPECT_EQ(screen->shownView(), FacilityPortalStudioScreen::View::editor);
    // The draft is saved while the services are still in error, which shows that the profile does
    // not depend on them.
    screen->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->state().portal()->isPublished(); }));

    services.reply(200, envelope(placements()));
    // The button is looked up by object name inside the error panel, so a retry button elsewhere
    // on the screen cannot be picked by mistake.
    screen->servicesTab()->errorPanel()->findChild<design::NuvraButton*>(QStringLiteral("portalSectionRetry"))->click();
    ASSERT_TRUE(waitUntil([&] { return screen->state().services().size() == 2; }));
    EXPECT_NE(screen->servicesTab()->shownBody(), screen->servicesTab()->errorPanel());
    EXPECT_TRUE(screen->servicesTab()->saveButton()->params().isEnabled());
}

TEST_F(PortalStudioScreen, ALoadFailureShowsItsTextAndTheRetryLoadsAgain) {
    nuvra::testing::Route& route = backend.on("GET", kPortalOfFacility);
    route.reply(404, Json{{"code", "NOT_FOUND"}, {"message", "This facility has no portal."}});
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    auto screen = open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownView() == FacilityPortalStudioScreen::View::loadError; }));
    EXPECT_TRUE(screen->errorLabel()->text().contains(QStringLiteral("This facility has no portal.")));
    // The services request needs the uuid from the profile, so a failed profile load must not lead
    // to one.
    EXPECT_TRUE(backend.requestsTo("GET", kPortalServices).empty());
    route.reply(200, envelope(profile("h1")));
    screen->findChild<design::NuvraButton*>(QStringLiteral("portalStudioRetry"))->click();
    ASSERT_TRUE(waitUntil([&] { return screen->shownView() == FacilityPortalStudioScreen::View::editor; }));
    // The retry has to run the whole chain, so the services are asked for now that the profile has
    // arrived.
    EXPECT_TRUE(backend.waitForRequestsTo("GET", kPortalServices, 1));
}

TEST_F(PortalStudioScreen, ThePreviewOpensInTheEditingLanguageAndTheChosenTheme) {
    backend.on("GET", kPortalOfFacility).reply(200, envelope(profile("h1")));
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    backend.on("GET", kPreview).reply(200, envelope(Json{{"identity", Json{{"officialName", "Central Laboratory"}}}}));
    auto screen = open();
    // Changes the editing language through its chip, so the query below has to say en although the
    // profile's default is ar.
    screen->localizationTab()->chip(QStringLiteral("en"))->click();
    screen->previewButton()->click();
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kPreview, 1));
    // The whole query is compared as text, so the order of the parameters counts too. The theme is
    // the one from the profile, as no other was chosen.
    EXPECT_EQ(backend.requestsTo("GET", kPreview).back().rawQuery, "lang=en&theme=ocean&color_mode=light");
    auto* dialog = screen->findChild<PortalPreviewDialog*>();
    ASSERT_NE(dialog, nullptr);
    // The dialog must be on screen while its content may still be loading; the wait for
    // isLoading() comes after this check.
    EXPECT_TRUE(dialog->isVisible()) << "opened, not awaited";
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
    EXPECT_EQ(dialog->titleLabel()->text(), "Central Laboratory");
    dialog->close();
}

TEST_F(PortalStudioScreen, BelowSevenHundredSixtyEightTheTopBarIsOneColumn) {
    backend.on("GET", kPortalOfFacility).reply(200, envelope(profile("h1")));
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    auto screen = open();
    // 767 and 768 sit on either side of the limit, and 1200 checks that the bar returns to one row
    // at a wide size.
    for (const auto& [width, compact] : {std::pair{767, true}, std::pair{768, false}, std::pair{1200, false}}) {
        screen->resize(width, 800);
        // Gives the resize time to be handled before the direction is read.
        settle();
        EXPECT_EQ(screen->isCompact(), compact) << width;
    }
    screen->resize(600, 800);
    settle();
    nuvra::testing::saveScreenshot(screen.get(), QStringLiteral("portal_studio"), QStringLiteral("compact_en"));
}

TEST_F(PortalStudioScreen, ScreenshotsOfEveryViewAndTab) {
    // One route serves both views: for each language it is set to 404 for the error page and then
    // to 200 for the editor.
    nuvra::testing::Route& route = backend.on("GET", kPortalOfFacility);
    backend.on("GET", kPortalServices).reply(200, envelope(placements()));
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        // The language is set before the screens are created, so they are built under it.
        useLanguage(language);
        route.reply(404, Json{{"code", "NOT_FOUND"}, {"message", "This facility has no portal."}});
        auto failed = open();
        ASSERT_TRUE(waitUntil([&] { return failed->shownView() == FacilityPortalStudioScreen::View::loadError; }));
        nuvra::testing::saveScreenshot(failed.get(), QStringLiteral("portal_studio"), QStringLiteral("load_error_") + language);
        // The failed screen is destroyed before the route changes, so only one screen is alive at
        // a time.
        failed.reset();
        route.reply(200, envelope(profile("h1", "PUBLISHED", Json{{"ar", Json{{"title", "مختبر"}}}})));
        auto screen = open();
        ASSERT_TRUE(waitUntil([&] { return screen->state().services().size() == 2; }));
        // Tabs are counted from zero but the files from one, so the first picture for Arabic is
        // named tab1_ar.
        for (int tab = 0; tab < screen->tabs()->count(); ++tab) {
            screen->tabs()->setCurrentIndex(tab);
            settle();
            nuvra::testing::saveScreenshot(screen.get(), QStringLiteral("portal_studio"),
                                           QStringLiteral("tab%1_").arg(tab + 1) + language);
        }
    }
}

}  // namespace
}  // namespace nuvra::facilities
