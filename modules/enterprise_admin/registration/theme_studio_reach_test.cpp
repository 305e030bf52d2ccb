// The theme studio reached as each demo account would, through the frame's
// sidebar, against the stand-in back end as its own process: the
// administrators open the studio from the studios group and the library from
// its hub in Arabic and English; the laboratory technician is denied the
// library by the studio's screen.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/registration/theme_studio_reach_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/tabs/colour_swatch.h"
#include "modules/enterprise_admin/theme/presentation/tabs/edit_tone_dialog.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_palette_tab.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_header.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_entry.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_toolbar.h"
#include "modules/enterprise_admin/theme/presentation/theme_studio_page.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::visibleButton;
using testing::waitUntil;

using enterprise_reach::shownPage;
using theme_reach::kStudioEntry;
using theme_reach::openHub;

class ThemeStudioReach : public enterprise_reach::StandInProcessTest {
protected:
    // Files the pictures under the theme studio's area, so a test passes just a widget and a name
    // such as "ar_hub".
    static void shoot(QWidget* widget, const QString& name) { theme_reach::shoot(widget, name); }
};

// Carries one frame per administrator and language through hub, library grid, list, narrow list
// and narrow grid. Each step starts from the view the step before it left, so the order of the
// toggles and the resize matters.
TEST_F(ThemeStudioReach, AdministratorsOpenTheStudioAndItsLibraryInBothLanguages) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        ThemeStudioPage* hub = openHub(frame);
        ASSERT_NE(hub, nullptr);
        const QString title = hub->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text();
        EXPECT_EQ(title, language == u"ar" ? QStringLiteral("استوديو المظهر") : QStringLiteral("Theme Studio"));
        // The wording is left open here. The check rejects the raw translation key showing in
        // place of a text.
        EXPECT_NE(hub->findChild<QLabel*>(QStringLiteral("theme_studio_headline"))->text(),
                  QStringLiteral("themeStudioHeadline"));
        // Only the cards of built pages show.
        ASSERT_EQ(hub->shownCards().size(), 7u);
        shoot(&frame, language + QStringLiteral("_hub"));

        // The card's object name is a fixed prefix followed by the page id, the same scheme
        // openFromHub uses. The click is written out here because the hub is already open and its
        // title and cards have just been checked.
        auto* card = hub->findChild<design::NuvraCard*>(QStringLiteral("theme_studio_card.enterprise.studios.theme.library"));
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        ThemeLibraryPage* library = nullptr;
        // The lambda sets the pointer as it polls, so it may be used only after this wait has
        // succeeded.
        ASSERT_TRUE(
            waitUntil([&] { return (library = shownPage<ThemeLibraryPage>(frame)) != nullptr; }, std::chrono::seconds(10)));
        // The page can be showing while its content is still on the way. The result, the warning
        // and the note below are read only once the content is done.
        ASSERT_TRUE(waitUntil([&] { return library->content() == ThemeLibraryPage::Content::done; }, std::chrono::seconds(10)));
        ASSERT_EQ(library->shownResult()->themes.size(), 7u);
        // These numbers belong together: seven themes shown and three families missing make the
        // ten in the warning's "(7/10". The closing bracket is left out of the match, so more text
        // may follow the count.
        EXPECT_EQ(library->shownResult()->missingFamilies,
                  (QStringList{QStringLiteral("rose-modern"), QStringLiteral("olive-earth"), QStringLiteral("graphite")}));
        EXPECT_TRUE(library->warningText()->isVisible());
        EXPECT_TRUE(library->warningText()->text().contains(QStringLiteral("(7/10")));
        EXPECT_FALSE(library->applyNote()->isVisible());
        EXPECT_EQ(library->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("مكتبة السمات") : QStringLiteral("Theme Library"));
        // The entry views are awaited separately from the content, and having seven of them is
        // also what makes index 0 below valid.
        ASSERT_TRUE(waitUntil([&] { return library->entryViews().size() == 7; }));
        shoot(&frame, language + QStringLiteral("_library_grid"));
        library->entryViews()[0]->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_dark"))->click();
        shoot(library->findChild<QWidget*>(QStringLiteral("theme_library_warning")), language + QStringLiteral("_strip"));

        // The same button switches both ways: this click leads from grid to list, and the later
        // one leads back. Waiting for the seven entries as well keeps a half-filled list out of
        // the picture.
        library->toolbar()->viewToggle()->click();
        ASSERT_TRUE(waitUntil([&] { return library->isListView() && library->entryViews().size() == 7; }));
        shoot(&frame, language + QStringLiteral("_library_list"));
        frame.resize(720, 900);
        // The compact layout is awaited rather than assumed to follow the resize at once.
        ASSERT_TRUE(waitUntil([&] { return library->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_library_list_narrow"));
        library->toolbar()->viewToggle()->click();
        waitUntil([&] { return !library->isListView(); });
        shoot(&frame, language + QStringLiteral("_library_grid_narrow"));
    });
}

// Waits for the editor to show its first package from the stand-in.
ThemeEditorPage* shownEditor(const QWidget& frame) {
    // Looked up again at each poll, because the page may not exist yet when the waiting starts.
    ThemeEditorPage* editor = nullptr;
    const bool shown = waitUntil(
        [&] {
            editor = shownPage<ThemeEditorPage>(frame);
            return editor && editor->content() == ThemeEditorPage::Content::editing;
        },
        std::chrono::seconds(10));
    // The pointer can be set while the editor is still loading, so the outcome of the wait, not
    // the pointer, decides what is returned. Callers get either an editor ready for editing or
    // null.
    return shown ? editor : nullptr;
}

// Opens the editor from the hub, goes through its tabs and dialogs, then reaches it twice more
// from the library. Both dialogs are cancelled, so the journey confirms neither a tone change nor
// a publication.
TEST_F(ThemeStudioReach, AdministratorsOpenTheEditorFromTheHubAndTheLibrary) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        ThemeStudioPage* hub = openHub(frame);
        ASSERT_NE(hub, nullptr);
        auto* card = hub->findChild<design::NuvraCard*>(QStringLiteral("theme_studio_card.enterprise.studios.theme.editor"));
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        ThemeEditorPage* editor = shownEditor(frame);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("محرر السمات") : QStringLiteral("Theme Editor"));
        ASSERT_FALSE(editor->packages().empty());
        // The stand-in's demo draft is among the packages to choose from.
        int nightIndigo = -1;
        // Finds the position rather than the package, since selectPackage takes an index. The
        // package is matched by its code, so its place in the list may change.
        for (int i = 0; i < int(editor->packages().size()); ++i)
            if (editor->packages()[size_t(i)].metadata.code == u"night-indigo") nightIndigo = i;
        // The index is still -1 when no package has the code, and the test stops here instead of
        // selecting it.
        ASSERT_GE(nightIndigo, 0);
        editor->selectPackage(nightIndigo);
        // The status is expected in English in both languages, unlike the title above.
        EXPECT_EQ(editor->header()->statusText()->text(), QStringLiteral("DRAFT"));

        // Tabs are picked by their "tabKey" property, so their order doesn't affect the picture
        // names. Five keys in two variants give names such as "ar_editor_palette_dark"; tabs with
        // other keys are skipped.
        const QStringList shotTabs{"general", "palette", "typography", "layout", "motion"};
        for (const QString& variant : {QStringLiteral("light"), QStringLiteral("dark")}) {
            // Segment 0 is light and segment 1 is dark. The draft has to follow the click at once,
            // as the next line reads it without waiting.
            editor->header()->variantSwitch()->segment(variant == u"dark" ? 1 : 0)->click();
            EXPECT_EQ(editor->draft()->activeVariantCode(), variant);
            for (int i = 0; i < editor->tabs()->count(); ++i) {
                const QString key = editor->tabs()->widget(i)->property("tabKey").toString();
                if (!shotTabs.contains(key)) continue;
                EXPECT_TRUE(editor->tabs()->isTabVisible(i)) << key.toStdString();
                editor->tabs()->setCurrentIndex(i);
                shoot(&frame, language + QStringLiteral("_editor_") + key + QLatin1Char('_') + variant);
            }
        }
        // The loop ends on dark, so this goes back to light before the dialogs are pictured.
        editor->header()->variantSwitch()->segment(0)->click();

        // The edit-tone dialog over the palette, then left unchanged.
        editor->tabs()->setCurrentIndex(1);
        // The palette is expected at index 1. If another tab stood there, the cast would give null
        // and the next line would stop the test.
        auto* palette = qobject_cast<EditorPaletteTab*>(editor->tabs()->widget(1));
        ASSERT_NE(palette, nullptr);
        // Takes the first tile found. Which tone it holds doesn't matter, because the dialog is
        // cancelled.
        auto* tile = palette->findChild<ToneTile*>();
        ASSERT_NE(tile, nullptr);
        tile->click();
        EditToneDialog* tone = nullptr;
        // The dialog is searched for from the top-level window, not within the palette tab. The
        // check for null comes first, so isVisible is not called before a dialog exists.
        ASSERT_TRUE(waitUntil([&] { return (tone = frame.window()->findChild<EditToneDialog*>()) && tone->isVisible(); }));
        shoot(tone, language + QStringLiteral("_editor_tone_dialog"));
        tone->cancelButton()->click();
        // Revision 0 shows that switching variants, changing tabs and cancelling the tone dialog
        // did not count as edits.
        EXPECT_EQ(editor->draft()->revision(), 0);

        editor->action(QStringLiteral("publish"))->click();
        design::NuvraConfirmationDialog* publish = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (publish = frame.window()->findChild<design::NuvraConfirmationDialog*>()) && publish->isVisible(); }));
        EXPECT_EQ(publish->titleLabel()->text(), QStringLiteral("Publish New Theme Version"));
        shoot(publish, language + QStringLiteral("_editor_publish_dialog"));
        publish->cancelButton()->click();

        frame.resize(720, 900);
        ASSERT_TRUE(waitUntil([&] { return editor->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_editor_compact"));
        // Back to the wide layout, so the library steps below don't start from the compact one.
        frame.resize(1440, 900);

        // The library opens the editor through "New Theme" and through "Edit".
        for (const QString& opener :
             {QStringLiteral("theme_library_open.enterprise.studios.theme.editor"), QStringLiteral("theme_action.edit")}) {
            // Each pass ends in the editor, so the library has to be opened anew for the second
            // button.
            frame.state().navigateTo(QStringLiteral("enterprise.studios.theme.library"));
            ThemeLibraryPage* library = nullptr;
            ASSERT_TRUE(waitUntil(
                [&] {
                    library = shownPage<ThemeLibraryPage>(frame);
                    // Entries are awaited too, since "Edit" needs a theme to act on.
                    return library && library->content() == ThemeLibraryPage::Content::done && !library->entryViews().empty();
                },
                std::chrono::seconds(10)));
            QAbstractButton* button = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (button = visibleButton(library, opener)) != nullptr; })) << opener.toStdString();
            button->click();
            // An EXPECT, so that a failure with "New Theme" doesn't keep "Edit" from being tried.
            EXPECT_NE(shownEditor(frame), nullptr) << opener.toStdString();
        }
    });
}

// Checks the refusal twice: the sidebar must not offer the studio, and going to the library's page
// id directly must end in the denial view.
TEST_F(ThemeStudioReach, TheTechnicianIsDeniedTheLibraryByTheStudiosScreen) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        // The entry is expected not to appear, so the limit is a short two seconds.
        EXPECT_FALSE(
            enterprise_reach::sidebarShows(frame, enterprise_reach::kStudiosGroup, kStudioEntry, std::chrono::seconds(2)));
        // Goes round the sidebar on purpose: a missing entry alone would not show that the page
        // itself is refused.
        frame.state().navigateTo(QStringLiteral("enterprise.studios.theme.library"));
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        // Only the start of the key is fixed, which ties the denial to the theme_studio screen and
        // leaves the rest open.
        EXPECT_TRUE(denied->property("enterprisePageKey").toString().startsWith(QStringLiteral("deny:theme_studio:")));
        EXPECT_EQ(shownPage<ThemeLibraryPage>(frame), nullptr);
    });
}

}  // namespace
}  // namespace nuvra
