/*
 * Drives the overview and appearance tabs of the portal studio screen against scripted back-end
 * replies, and compares what the tabs show with what the screen's state holds. The tests build a
 * profile and hand it to open(), which waits until the portal has reached the state; they then
 * work the real widgets. Choices and templates are expected to change that state alone, so two of
 * the tests also look for draft PUT requests and expect none. The profile's publishing date, theme
 * and block are the starting values that later expectations refer back to.
 */
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"
#include "modules/facilities/presentation/screens/portal_studio_test_support.h"
#include "modules/facilities/presentation/views/portal_appearance_tab.h"
#include "modules/facilities/presentation/views/portal_overview_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace nuvra::facilities {
namespace {

using namespace testsupport;
using nuvra::testing::waitUntil;

// One argument decides two things: with a date the profile is PUBLISHED and carries
// firstPublishedAt; with nullopt it is DRAFT and the key is left out, not set to null.
Json overviewProfile(std::optional<const char*> firstPublishedAt, const char* theme = "royal-violet") {
    Json profile{
        {"portalUuid", "p1"},
        {"facilityUuid", "f1"},
        {"slug", "central-lab"},
        {"defaultLocale", "ar"},
        {"visibility", "PUBLIC"},
        {"themeCode", theme},
        {"status", firstPublishedAt ? "PUBLISHED" : "DRAFT"},
        {"contentHash", "h1"},
        {"localizedMeta", Json{{"ar", Json{{"title", "مختبر"}}}}},
        {"blocks",
         Json::array({Json{{"id", "mine"}, {"type", "About"}, {"localizedContent", Json{{"ar", Json{{"title", "قصتنا"}}}}}}})}};
    if (firstPublishedAt) profile["firstPublishedAt"] = *firstPublishedAt;
    return profile;
}

class PortalOverviewAppearance : public ScriptedPortalBackEnd {
protected:
    std::unique_ptr<FacilityPortalStudioScreen> open(Json profile) {
        // Both replies are registered before the screen exists, so an answer is ready however
        // early the screen asks for it.
        backend.on("GET", kPortalOfFacility).reply(200, envelope(std::move(profile)));
        backend.on("GET", kPortalServices).reply(200, envelope(Json{{"placements", Json::array()}}));
        auto screen =
            std::make_unique<FacilityPortalStudioScreen>(QStringLiteral("f1"), QStringLiteral("Central Laboratory"), nullptr);
        new design::NuvraToastHost(screen.get());
        screen->appearanceTab()->setClock(clock);
        screen->resize(1200, 900);
        screen->show();
        // The state is empty until the profile reply has been handled. Tests read blocks and
        // themes straight after open(), so returning earlier would let them see an unloaded
        // screen.
        EXPECT_TRUE(waitUntil([&] { return screen->state().portal().has_value(); }));
        return screen;
    }

    // Runs the template's confirmation and answers it: true, false or none
    // (dismissed).
    static void apply(FacilityPortalStudioScreen& screen, int number, std::optional<bool> answer) {
        // Templates are numbered from 1 here while the buttons are indexed from 0: number 3 clicks
        // button 2. The wait for the dialog comes after the click, so this relies on click()
        // returning while the dialog is still open.
        screen.appearanceTab()->applyButtons().at(std::size_t(number - 1))->click();
        design::NuvraConfirmationDialog* dialog = nullptr;
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(waitUntil([&] {
            dialog = screen.findChild<design::NuvraConfirmationDialog*>();
            return dialog && dialog->isVisible();
        }));
        // Rejecting the dialog and pressing its cancel button are separate paths, and callers
        // expect the same result from both.
        if (!answer) {
            dialog->reject();
        } else if (*answer) {
            dialog->confirmButton()->click();
        } else {
            dialog->cancelButton()->click();
        }
        settle();
    }

    // A block without a type adds an empty string, so the list keeps one entry per block and its
    // positions match the state.
    static std::vector<std::string> kinds(const FacilityPortalStudioScreen& screen) {
        std::vector<std::string> types;
        for (const Json& block : screen.state().blocks()) types.push_back(block.value("type", ""));
        return types;
    }

    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC)};
};

TEST_F(PortalOverviewAppearance, TheOverviewShowsTheAddressChoicesAndLiveStatus) {
    struct Case {
        std::optional<const char*> firstPublishedAt;
        const char* status;
    };
    const Case cases[] = {{std::nullopt, "لم تُفعَّل بعد: احفظ لتظهر البوابة للجمهور."},
                          {"2026-01-02T08:00:00Z", "مباشرة: كل حفظ يظهر على البوابة فوراً."}};
    for (const Case& c : cases) {
        auto screen = open(overviewProfile(c.firstPublishedAt));
        PortalOverviewTab* tab = screen->overviewTab();
        EXPECT_EQ(tab->statusLine()->text(), QString::fromUtf8(c.status));
        // The activation line exists in both cases and is only hidden for a draft. isVisibleTo
        // asks about the line relative to the tab, whatever the state of the windows around it.
        EXPECT_EQ(tab->activationLine()->isVisibleTo(tab), c.firstPublishedAt.has_value());
        if (c.firstPublishedAt) {
            EXPECT_EQ(tab->activationLine()->text(), QStringLiteral("تاريخ التفعيل: ") + QString::fromUtf8(*c.firstPublishedAt));
        }
        EXPECT_EQ(tab->addressCaption()->text(), "الرابط العام للبوابة: https://portal.nuvra.local/f/central-lab");
        // Drops this round's replies so that the next open() is answered with its own profile.
        backend.clearRoutes();
    }
    // The variable belongs to the whole process. It is set before the screen is built, stays while
    // the slug is typed, and is removed once the caption has its text, so that later tests do not
    // inherit the host.
    qputenv("NUVRA_PORTAL_HOST", "portal.example.org");
    auto screen = open(overviewProfile(std::nullopt));
    PortalOverviewTab* tab = screen->overviewTab();
    QLineEdit* slug = tab->slugField()->lineEdit();
    // Selecting the old slug makes the typed text replace it; without this the new characters
    // would be added to "central-lab".
    slug->selectAll();
    QTest::keyClicks(slug, QStringLiteral("new-lab"));
    qunsetenv("NUVRA_PORTAL_HOST");
    EXPECT_EQ(tab->addressCaption()->text(), "الرابط العام للبوابة: https://portal.example.org/f/new-lab")
        << tab->addressCaption()->text().toStdString();
    EXPECT_EQ(tab->languageBox()->currentData().toString(), "ar");
    EXPECT_EQ(tab->visibilityBox()->currentData().toString(), "PUBLIC");
    tab->languageBox()->setCurrentIndex(2);
    // QComboBox sends activated for a user's choice and not for setCurrentIndex, so the signal is
    // emitted by hand to stand in for the click. Index 2 is expected to give "ku", and index 1 of
    // the other box "UNLISTED".
    emit tab->languageBox()->activated(2);
    tab->visibilityBox()->setCurrentIndex(1);
    emit tab->visibilityBox()->activated(1);
    settle();
    EXPECT_EQ(screen->state().defaultLocale(), "ku");
    EXPECT_EQ(screen->state().visibility(), "UNLISTED");
    EXPECT_TRUE(backend.requestsTo("PUT", QStringLiteral("/api/v1/public-portals/p1/draft/")).empty())
        << "choices send nothing before the save";
}

TEST_F(PortalOverviewAppearance, TemplatesReplaceBlocksAndThemeAndUndoGivesThemBack) {
    auto screen = open(overviewProfile(std::nullopt));
    screen->tabs()->setCurrentIndex(1);
    PortalAppearanceTab* tab = screen->appearanceTab();
    EXPECT_FALSE(tab->undoButton()->isVisibleTo(tab));
    // An unsaved edit with spaces at both ends: the undo below must bring back exactly this text,
    // not the title that was loaded.
    screen->state().editableBlocks()[0]["localizedContent"]["ar"]["title"] = " قصتنا المعدلة ";
    // A serialized copy does not change with the state, and it compares every block in one step.
    const std::string before = Json(screen->state().blocks()).dump();

    // false presses the cancel button and nullopt dismisses the dialog; neither may touch the
    // blocks or the theme, or raise a toast.
    for (const std::optional<bool> refusal : {std::optional<bool>(false), std::optional<bool>()}) {
        apply(*screen, 3, refusal);
        EXPECT_EQ(Json(screen->state().blocks()).dump(), before);
        EXPECT_EQ(screen->state().selectedTheme(), "royal-violet");
        EXPECT_EQ(shownToast(screen.get()), "");
    }

    apply(*screen, 3, true);
    EXPECT_EQ(kinds(*screen),
              (std::vector<std::string>{"Hero", "Services", "Announcements", "OpeningHours", "Location", "CallToAction"}));
    EXPECT_EQ(screen->state().selectedTheme(), "emerald-care");
    EXPECT_EQ(shownToast(screen.get()), "طُبّق \"قالب الصيدلية ومستودع الأدوية\". راجع منشئ الكتل واحفظ، أو تراجع قبل الحفظ.");
    EXPECT_TRUE(tab->undoButton()->isVisibleTo(tab));
    EXPECT_TRUE(tab->themeTiles()[1]->isSelectedTheme());
    nuvra::testing::saveScreenshot(screen.get(), QStringLiteral("portal_studio"), QStringLiteral("appearance_templates_en"));
    tab->undoButton()->click();
    settle();
    EXPECT_EQ(Json(screen->state().blocks()).dump(), before);
    EXPECT_EQ(screen->state().selectedTheme(), "royal-violet");
    EXPECT_FALSE(tab->undoButton()->isVisibleTo(tab));

    // Two templates in a row show how far undo reaches. The theme goes from royal-violet to
    // emerald-care with template 1 and back to royal-violet with template 5, so finding
    // emerald-care after the undo proves it returned to the step between and not to the loaded
    // page.
    apply(*screen, 1, true);
    const std::string first = Json(screen->state().blocks()).dump();
    // The manual clock stands still by itself; without this step both templates would be applied
    // at the same instant.
    clock.advance(std::chrono::milliseconds(5));
    apply(*screen, 5, true);
    EXPECT_EQ(screen->state().selectedTheme(), "royal-violet");
    tab->undoButton()->click();
    settle();
    EXPECT_EQ(Json(screen->state().blocks()).dump(), first);
    EXPECT_EQ(screen->state().selectedTheme(), "emerald-care");
    EXPECT_TRUE(backend.requestsTo("PUT", QStringLiteral("/api/v1/public-portals/p1/draft/")).empty())
        << "templates send nothing before the save";
}

TEST_F(PortalOverviewAppearance, ThemeTilesSelectTheStateThemeAndAnUnknownOneSelectsNone) {
    // "ocean" matches none of the six tiles, and the tab must then mark none instead of falling
    // back to one.
    auto screen = open(overviewProfile(std::nullopt, "ocean"));
    PortalAppearanceTab* tab = screen->appearanceTab();
    ASSERT_EQ(tab->themeTiles().size(), 6u);
    for (const PortalThemeTile* tile : tab->themeTiles())
        EXPECT_FALSE(tile->isSelectedTheme()) << tile->theme().code.toStdString();
    tab->themeTiles()[3]->click();
    settle();
    EXPECT_EQ(screen->state().selectedTheme(), "warm-sand");
    // Checks every tile, so a selection that is added without clearing another one fails too.
    for (std::size_t i = 0; i < tab->themeTiles().size(); ++i) EXPECT_EQ(tab->themeTiles()[i]->isSelectedTheme(), i == 3);
}

TEST_F(PortalOverviewAppearance, ScreenshotsInBothDirections) {
    for (const char* language : {"ar", "en"}) {
        // The language is set before the screen is built, so the widgets are created under it.
        useLanguage(QLatin1String(language));
        auto screen = open(overviewProfile("2026-01-02T08:00:00Z"));
        for (const auto& [index, name] : {std::pair{0, "overview"}, std::pair{1, "appearance"}}) {
            screen->tabs()->setCurrentIndex(index);
            settle();
            nuvra::testing::saveScreenshot(screen.get(), QStringLiteral("portal_studio"),
                                           QStringLiteral("%1_%2").arg(QLatin1String(name), QLatin1String(language)));
        }
        // The tab title is expected in Arabic in both rounds, the "en" one included.
        EXPECT_EQ(screen->tabs()->tabText(0), "نظرة عامة");
        EXPECT_NE(screen->overviewTab(), nullptr);
        backend.clearRoutes();
    }
}

}  // namespace
}  // namespace nuvra::facilities
