/*
 * Checks the studio state without any widgets: loading, draft building, the default title, service
 * placements, and applying and undoing templates. Most tests load the same sample profile, change
 * the state through its setters or text controllers, and then compare the editors or the built
 * draft. The second group takes its blocks and themes from the real template list, so its expected
 * counts and theme codes follow that list.
 */
#include "modules/facilities/presentation/views/portal_studio_state.h"

#include "modules/facilities/presentation/views/portal_templates.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

// Visibility, language and theme differ from the state's initial "PUBLIC", "ar" and "nuvra-blue",
// so a field that loading forgot would show. "xx" is no portal language, and the first block's
// order 7 and schema version 3 are there to be overwritten in the draft.
PortalProfileDTO loadedProfile() {
    return PortalProfileDTO::fromJson(Json{
        {"portalUuid", "p1"},
        {"slug", "central-lab"},
        {"visibility", "UNLISTED"},
        {"defaultLocale", "en"},
        {"themeCode", "royal-violet"},
        {"status", "PUBLISHED"},
        {"contentHash", "h1"},
        {"localizedMeta", Json{{"en", Json{{"title", "Lab"}, {"description", "Tests"}}}, {"xx", Json{{"title", "dropped"}}}}},
        {"blocks",
         Json::array({Json{{"id", "b1"}, {"order", 7}, {"schemaVersion", 3}}, Json{{"id", "b2"}}, Json{{"id", "b3"}}})}});
}

TEST(PortalStudioState, LoadingFillsTheEditorsAndKeepsTheEditingLanguage) {
    PortalStudioState state(QStringLiteral("f1"));
    EXPECT_TRUE(state.isLoading());
    // "ku" differs from both the initial "ar" and the profile's "en", so the check further down
    // proves that loading left it alone.
    state.setEditingLocale(QStringLiteral("ku"));
    // Created after setEditingLocale(), whose own changed() would otherwise be counted too.
    QSignalSpy changed(&state, &PortalStudioState::changed);
    state.applyLoadedPortal(loadedProfile());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(state.isLoading());
    EXPECT_EQ(state.slug()->text(), "central-lab");
    EXPECT_EQ(state.selectedTheme(), "royal-violet");
    EXPECT_EQ(state.visibility(), "UNLISTED");
    EXPECT_EQ(state.defaultLocale(), "en");
    EXPECT_EQ(state.editingLocale(), "ku");
    EXPECT_EQ(state.title(QStringLiteral("en"))->text(), "Lab");
    EXPECT_EQ(state.description(QStringLiteral("en"))->text(), "Tests");
    // Portal languages without loaded texts have an empty controller, while the unknown "xx" below
    // has none at all.
    for (const char* empty : {"ar", "ku", "tr"}) EXPECT_TRUE(state.title(QLatin1String(empty))->text().isEmpty()) << empty;
    EXPECT_EQ(state.title(QStringLiteral("xx")), nullptr);
    EXPECT_EQ(state.blocks().size(), 3u);
}

TEST(PortalStudioState, TheDraftCarriesTrimmedTextsInFourLanguagesAndRenumberedBlocks) {
    PortalStudioState state(QStringLiteral("f1"));
    state.applyLoadedPortal(loadedProfile());
    // Typing goes straight to the controller; the spaces and the line break must be gone from the
    // draft but still be in the editor.
    state.slug()->setText(QStringLiteral("  new-lab \n"));
    state.title(QStringLiteral("ar"))->setText(QStringLiteral("  مختبر  "));
    state.description(QStringLiteral("tr"))->setText(QStringLiteral("\tLab "));
    const PortalProfileDTO draft = state.buildCurrentDraft();
    EXPECT_EQ(draft.slug, "new-lab");
    // All four languages are expected even when both texts are empty, as for "ku", and the
    // profile's "xx" entry is gone.
    const Json expectedMeta{{"ar", Json{{"title", "مختبر"}, {"description", ""}}},
                            {"en", Json{{"title", "Lab"}, {"description", "Tests"}}},
                            {"ku", Json{{"title", ""}, {"description", ""}}},
                            {"tr", Json{{"title", ""}, {"description", "Lab"}}}};
    EXPECT_EQ(draft.localizedMeta, expectedMeta);
    ASSERT_EQ(draft.blocks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The stored 7 becomes 0, and the second and third blocks, which had no order, get 1 and
        // 2.
        EXPECT_EQ(draft.blocks[i]["order"], i);
        EXPECT_EQ(draft.blocks[i]["schemaVersion"], 1);
    }
    EXPECT_EQ(draft.blocks[1]["id"], "b2");
    EXPECT_EQ(state.blocks()[0]["order"], 7) << "the editors' blocks stay as they are";
    const Json body = draft.toJson();
    EXPECT_EQ(body["expectedContentHash"], "h1");
    EXPECT_EQ(body["themeCode"], "royal-violet");
    EXPECT_EQ(body["visibility"], "UNLISTED");
    EXPECT_EQ(body["defaultLocale"], "en");

    // A save takes over the stored hash; the editors keep what they show.
    PortalProfileDTO saved = draft;
    saved.contentHash = QStringLiteral("h2");
    // Differs from the typed slug on purpose: if saving refilled the editors, the slug check below
    // would find this text.
    saved.slug = QStringLiteral("stored-slug");
    state.applySavedPortal(saved);
    EXPECT_EQ(state.slug()->text(), "  new-lab \n");
    // The next draft is built over the saved profile, so it carries the new hash "h2" instead of
    // the loaded "h1".
    EXPECT_EQ(state.buildCurrentDraft().toJson()["expectedContentHash"], "h2");
}

TEST(PortalStudioState, TheDefaultTitleIsTrimmedAndOnlyOfTheFourLanguages) {
    struct Case {
        const char* defaultLocale;
        const char* arTitle;
        const char* expected;
    };
    // The title is typed for "ar" only. "fr" has no controller and "en" has an empty one, so both
    // give an empty result instead of borrowing the Arabic title.
    const Case cases[] = {{"ar", "  ", ""}, {"ar", " Lab ", "Lab"}, {"fr", "Lab", ""}, {"en", "Lab", ""}};
    for (const Case& c : cases) {
        PortalStudioState state(QStringLiteral("f1"));
        state.applyLoadedPortal(PortalProfileDTO::fromJson(Json{{"defaultLocale", c.defaultLocale}}));
        state.title(QStringLiteral("ar"))->setText(QString::fromUtf8(c.arTitle));
        EXPECT_EQ(state.defaultTitle(), QString::fromUtf8(c.expected)) << c.defaultLocale << c.arTitle;
    }
}

TEST(PortalStudioState, PlacementsChangeOnlyTheirVisibilityAndAFailedLoadEmptiesThem) {
    PortalStudioState state(QStringLiteral("f1"));
    PortalServicePlacementDTO first;
    first.facilityServiceUuid = QStringLiteral("s1");
    first.displayOrder = 4;
    // Both placements have the same id, so the checks prove that the index, not the id, picks the
    // one to change.
    state.setServices({first, first});
    state.setPlacementVisible(1, false);
    // Index 9 lies past the two placements and must be ignored.
    state.setPlacementVisible(9, false);
    EXPECT_TRUE(state.services()[0].isVisible);
    EXPECT_FALSE(state.services()[1].isVisible);
    EXPECT_EQ(state.services()[1].displayOrder, 4);
    state.failServices();
    EXPECT_TRUE(state.services().empty());
    EXPECT_EQ(state.servicesError(), servicesLoadErrorText());
    // A later successful load must clear the error as well as fill the list.
    state.setServices({first});
    EXPECT_FALSE(state.servicesError());
}

}  // namespace
}  // namespace nuvra::facilities

namespace nuvra::facilities {
namespace {

// Counts from 1, so 1 is the first template; at() throws for a number outside the list.
const PortalTemplate& templateNumber(int n) { return portalTemplates().at(std::size_t(n - 1)); }

TEST(PortalStudioTemplates, UndoRestoresEditedBlocksAndThemeExactly) {
    PortalStudioState state(QStringLiteral("f1"));
    state.applyLoadedPortal(loadedProfile());
    // Edited in place with uneven spaces, so the undo must bring back the exact text and not a
    // tidied one.
    state.editableBlocks()[1]["localizedContent"]["en"]["title"] = " typed  by hand ";
    // Comparing dumps covers the whole array at once, nested members included.
    const std::string before = Json(state.blocks()).dump();
    state.applyTemplate(buildPortalTemplateBlocks(templateNumber(3), 99), templateNumber(3).themeCode);
    // The profile has three blocks, so six show that they were replaced.
    EXPECT_EQ(state.blocks().size(), 6u);
    EXPECT_EQ(state.selectedTheme(), "emerald-care");
    ASSERT_TRUE(state.templateUndo());
    state.undoTemplate();
    EXPECT_EQ(Json(state.blocks()).dump(), before);
    EXPECT_EQ(state.selectedTheme(), "royal-violet");
    EXPECT_FALSE(state.templateUndo());
}

TEST(PortalStudioTemplates, UndoGoesBackOneApplicationAndASaveDropsIt) {
    PortalStudioState state(QStringLiteral("f1"));
    state.applyLoadedPortal(loadedProfile());
    state.applyTemplate(buildPortalTemplateBlocks(templateNumber(1), 1), templateNumber(1).themeCode);
    // The undo after the second template must return to this, not to the loaded profile.
    const std::string first = Json(state.blocks()).dump();
    state.applyTemplate(buildPortalTemplateBlocks(templateNumber(5), 2), templateNumber(5).themeCode);
    // The fifth template has the same theme as the loaded profile. The "emerald-care" expected
    // after the undo therefore proves a step back to the first template rather than to the
    // profile.
    EXPECT_EQ(state.selectedTheme(), "royal-violet");
    state.undoTemplate();
    EXPECT_EQ(Json(state.blocks()).dump(), first);
    EXPECT_EQ(state.selectedTheme(), "emerald-care");

    state.applyTemplate(buildPortalTemplateBlocks(templateNumber(2), 3), templateNumber(2).themeCode);
    ASSERT_TRUE(state.templateUndo());
    // Any profile would do here, since only the loss of the undo is checked.
    state.applySavedPortal(loadedProfile());
    EXPECT_FALSE(state.templateUndo());
}

TEST(PortalStudioTemplates, EmptyChoicesAreIgnored) {
    PortalStudioState state(QStringLiteral("f1"));
    state.setVisibility(QStringLiteral("UNLISTED"));
    // A null QString counts as empty, so the setter returns before writing. The values set before
    // differ from the initial ones, so a reset to the defaults would show too.
    state.setVisibility(QString());
    state.setDefaultLocale(QStringLiteral("ku"));
    state.setDefaultLocale(QString());
    EXPECT_EQ(state.visibility(), "UNLISTED");
    EXPECT_EQ(state.defaultLocale(), "ku");
}

}  // namespace
}  // namespace nuvra::facilities
