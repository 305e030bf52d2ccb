// The theme studio's assignment and import-export pages reached as each
// administrator would, from the hub in the frame, against the stand-in back
// end as its own process; what each page wrote is read back through it.

#include "modules/enterprise_admin/registration/theme_studio_reach_support.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/theme_assignment_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_import_export_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_tile.h"
#include "modules/enterprise_admin/theme/presentation/theme_preview_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_versions_page.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Every step here waits on the stand-in, which other test programs share the machine with.
template <typename Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // False means the time ran out. The predicate is called again and again, so it must read the
    // page's state afresh each time and not rely on values taken earlier.
    return testing::waitUntil(pred, limit);
}
using theme_reach::openFromHub;
using theme_reach::shoot;

class ThemeStudioPagesReach : public enterprise_reach::StandInProcessTest {};

// The part is the object name of a label inside the card. The label must exist, as it is
// dereferenced without a check.
QString cardText(const QWidget* card, const char* part) { return card->findChild<QLabel*>(QString::fromLatin1(part))->text(); }

// The page is expected to be empty at the start and exactly one assignment is expected after
// adding. Deleting it at the end is therefore both a check and what lets the next administrator
// begin from an empty list.
TEST_F(ThemeStudioPagesReach, AdministratorsRecordAndDeleteAnAssignment) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        auto* page = openFromHub<ThemeAssignmentPage>(frame, QStringLiteral("enterprise.studios.theme.assignment"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("إسناد السمات") : QStringLiteral("Theme Assignment"));
        // Adding needs a theme to assign, so the wait covers the offered themes too; front() below
        // must not be called on an empty list.
        ASSERT_TRUE(waitFor([&] { return page->isSettled() && !page->offeredThemes().empty(); }, std::chrono::seconds(10)));
        EXPECT_TRUE(page->emptyText()->isVisible());
        shoot(&frame, language + QStringLiteral("_assignment_empty"));

        // Nothing is chosen on the page before adding, so the first theme offered is the one
        // expected in the record, along with the default enterprise as its target.
        const QString offered = page->offeredThemes().front().id;
        enterprise_reach::visibleButton(&frame, QStringLiteral("theme_assignment_add"))->click();
        ASSERT_TRUE(waitFor([&] { return page->isSettled() && page->shownAssignments().size() == 1; }));
        // Read from the service behind the page, to compare the stored record with what the card
        // shows. It is bound by reference, so it is used only before the delete below.
        const auto& recorded = EnterpriseAdminFacade::instance().themeStudio()->assignments();
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].themeId, offered);
        EXPECT_EQ(recorded[0].targetId, QStringLiteral("default-enterprise"));
        EXPECT_EQ(recorded[0].targetType, QStringLiteral("enterprise"));
        const QWidget* card = page->assignmentCard(recorded[0].id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(cardText(card, "theme_list_card_subtitle"),
                  QStringLiteral("Platform > Enterprise > Default > Default Enterprise"));
        EXPECT_EQ(cardText(card, "theme_list_card_title"), recorded[0].themeName);
        // The title comparison above would also pass with two empty strings; this shows that the
        // record really carries a name.
        EXPECT_FALSE(recorded[0].themeName.isEmpty());
        shoot(&frame, language + QStringLiteral("_assignment"));
        frame.resize(720, 900);
        // The page changes to its compact layout some time after the resize, so the picture has to
        // wait for it.
        ASSERT_TRUE(waitFor([&] { return page->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_assignment_compact"));

        card->findChild<QAbstractButton*>(QStringLiteral("theme_assignment_delete"))->click();
        ASSERT_TRUE(waitFor([&] { return page->isSettled() && page->emptyText()->isVisible(); }));
        EXPECT_TRUE(page->shownAssignments().empty());
    });
}

// The package count tells the outcomes apart. With 5 packages at the start, the three refused
// payloads leave 5, the empty object makes 6, and importing an exported theme under its own id
// keeps 6.
TEST_F(ThemeStudioPagesReach, AdministratorsImportRefusedPayloadsAndAPublishedExportAsADraft) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        auto* page = openFromHub<ThemeImportExportPage>(frame, QStringLiteral("enterprise.studios.theme.import_export"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("الاستيراد والتصدير") : QStringLiteral("Import and Export"));
        // Each administrator takes a published family of its own: both share one stand-in.
        const QString id = language == u"ar" ? QStringLiteral("theme-ocean-teal") : QStringLiteral("theme-desert-sand");
        // The export button for this id exists only once the list has been drawn, so finding it is
        // part of the wait.
        ASSERT_TRUE(waitFor([&] { return page->isSettled() && page->exportButton(id); }, std::chrono::seconds(10)));
        const size_t listed = page->packages().size();

        // Each refusal says what is wrong and where.
        const std::pair<QString, QString> refusals[] = {
            {QStringLiteral("{\n  \"metadata\": }"), QStringLiteral("not valid JSON at line 2, column 15")},
            {QStringLiteral("[]"), QStringLiteral("must be an object, not a list")},
            {QStringLiteral("42"), QStringLiteral("must be an object, not a number")}};
        for (const auto& [refused, said] : refusals) {
            SCOPED_TRACE(refused.toStdString());
            page->payload()->setPlainText(refused);
            page->importButton()->click();
            ASSERT_TRUE(waitFor([&] { return page->statusLine()->text().startsWith(QStringLiteral("Import failed: ")); }));
            EXPECT_TRUE(page->statusLine()->text().contains(said)) << page->statusLine()->text().toStdString();
            // Every refusal starts with the same words. Without clearing the line, the next wait
            // would be met at once by the previous message.
            page->statusLine()->clear();
        }
        EXPECT_TRUE(waitFor([&] { return page->isSettled(); }));
        EXPECT_EQ(page->packages().size(), listed) << "nothing refused was stored";

        // An object without metadata is an empty draft theme, stored as a package of its own.
        page->payload()->setPlainText(QStringLiteral("{}"));
        page->importButton()->click();
        ASSERT_TRUE(waitFor([&] { return page->statusLine()->text().startsWith(QStringLiteral("Imported ")); }))
            << page->statusLine()->text().toStdString();
        // The status line may be ahead of the list, so the new package is waited for separately.
        ASSERT_TRUE(waitFor([&] { return page->isSettled() && page->packages().size() == listed + 1; }));
        // Becomes true if any one package is a draft and its code and version, written as
        // "Imported <code> v<version>", give exactly the status line. The code is not known
        // beforehand, so the whole list is searched.
        bool emptyDraftListed = false;
        for (const theme::ThemePackage& package : page->packages())
            emptyDraftListed =
                emptyDraftListed || (page->statusLine()->text() == QStringLiteral("Imported ") + package.metadata.code +
                                                                       QStringLiteral(" v") + package.metadata.version &&
                                     package.metadata.status == theme::ThemeStatus::draft);
        EXPECT_TRUE(emptyDraftListed) << "the status names the draft stored";

        static_cast<QAbstractButton*>(page->exportButton(id))->click();
        ASSERT_TRUE(waitFor([&] { return page->statusLine()->text() == QStringLiteral("Exported theme ") + id; }));
        // The theme has to leave as published, or finding a draft after the import would prove
        // nothing.
        EXPECT_TRUE(page->payload()->toPlainText().contains(QStringLiteral("\"status\": \"published\"")));
        shoot(&frame, language + QStringLiteral("_import_export"));

        // The box still holds the export, so this imports it unchanged. The status line last read
        // "Exported theme", so the wait below cannot be met by an older import.
        page->importButton()->click();
        ASSERT_TRUE(waitFor([&] { return page->statusLine()->text().startsWith(QStringLiteral("Imported ")); }));
        // Kept as a copy, because the export that follows writes its own text to the status line.
        const QString said = page->statusLine()->text();
        ASSERT_TRUE(waitFor([&] { return page->isSettled(); }));
        // Still one more than at the start: importing an id that is already there replaces its
        // package and adds none.
        EXPECT_EQ(page->packages().size(), listed + 1) << "the same id was stored again";
        // Read back through the page: the stored package is a draft now, of the version the status named.
        page->payload()->clear();
        // Exports into the box just emptied, so the text read below comes from the stored package
        // and not from the payload that was imported.
        static_cast<QAbstractButton*>(page->exportButton(id))->click();
        ASSERT_TRUE(waitFor([&] { return page->payload()->toPlainText().contains(QStringLiteral("\"status\": \"draft\"")); }));
        EXPECT_TRUE(page->payload()->toPlainText().contains(QStringLiteral("\"id\": \"") + id + QLatin1Char('"')));
        const Json readBack = Json::parse(page->payload()->toPlainText().toStdString());
        // A missing code or version falls back to an empty string, so it shows up here as a
        // mismatch with the status line and does not throw.
        EXPECT_EQ(said, QStringLiteral("Imported ") + QString::fromStdString(readBack["metadata"].value("code", "")) +
                            QStringLiteral(" v") + QString::fromStdString(readBack["metadata"].value("version", "")));

        frame.resize(720, 900);
        ASSERT_TRUE(waitFor([&] { return page->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_import_export_compact"));
    });
}

TEST_F(ThemeStudioPagesReach, AdministratorsRestoreADraftFromAVersionOfTheHistory) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        // A history entry of this session, as the editor's publish would leave one.
        const QString id = language == u"ar" ? QStringLiteral("theme-ocean-teal") : QStringLiteral("theme-desert-sand");
        // Run to its end before the page opens, so the page finds exactly one entry in this
        // theme's history. Restoring through the page then makes two. The exact counts hold
        // because each administrator works on a different theme.
        testing::runTask(EnterpriseAdminFacade::instance().themeStudio()->restoreDraft(id, QStringLiteral("1.0.0")));

        auto* page = openFromHub<ThemeVersionsPage>(frame, QStringLiteral("enterprise.studios.theme.versions"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("إصدارات السمات") : QStringLiteral("Theme Versions"));
        ASSERT_TRUE(waitFor([&] { return page->content() == ThemeVersionsPage::Content::done; }, std::chrono::seconds(10)));
        // The page selects a package by itself once loaded. Its id is remembered because the page
        // is expected to return to it after the restore.
        const QString first = page->selected()->metadata.id;
        page->select(id);
        // The history is loaded for each selection, so the wait asks for it to be settled as well
        // as for its size.
        ASSERT_TRUE(waitFor([&] { return page->isHistorySettled() && page->history().size() == 1; }));
        QWidget* card = page->versionCard(QStringLiteral("1.0.0"));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->findChild<QLabel*>(QStringLiteral("theme_version_active_chip")), nullptr);
        shoot(&frame, language + QStringLiteral("_versions"));

        // The button on the card only asks for confirmation; the restore goes ahead from the
        // dialog's confirm button.
        card->findChild<QAbstractButton*>(QStringLiteral("theme_version_restore"))->click();
        design::NuvraConfirmationDialog* dialog = nullptr;
        ASSERT_TRUE(waitFor(
            [&] { return (dialog = frame.window()->findChild<design::NuvraConfirmationDialog*>()) && dialog->isVisible(); }));
        shoot(dialog, language + QStringLiteral("_versions_restore_dialog"));
        dialog->confirmButton()->click();
        // Exactly one change must have ended, and a package must be selected again before its id
        // is read. The selection is back on the first package, so the theme has to be selected
        // once more to read its history.
        ASSERT_TRUE(waitFor([&] { return page->endedChanges() == 1 && page->selected(); }));
        EXPECT_EQ(page->selected()->metadata.id, first);
        // Read back: the history shows the restore, the stored package is a draft.
        page->select(id);
        ASSERT_TRUE(waitFor([&] { return page->isHistorySettled() && page->history().size() == 2; }));
        EXPECT_EQ(page->selected()->metadata.status, theme::ThemeStatus::draft);
        frame.resize(720, 900);
        ASSERT_TRUE(waitFor([&] { return page->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_versions_compact"));
    });
}

// Two brightnesses, two directions and three devices give twelve pictures for each language, and
// the compact layout adds one more.
TEST_F(ThemeStudioPagesReach, AdministratorsPreviewEachDeviceLightAndDarkInBothDirections) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        auto* page = openFromHub<ThemePreviewPage>(frame, QStringLiteral("enterprise.studios.theme.preview"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("معاينة السمات") : QStringLiteral("Theme Preview"));
        ASSERT_TRUE(waitFor([&] { return page->area() == ThemePreviewPage::Area::preview; }, std::chrono::seconds(10)));
        // Taken before any toggle is pressed, as the measure for the frame's direction throughout
        // the loops.
        const Qt::LayoutDirection running = frame.layoutDirection();
        const char* devices[] = {"desktop", "tablet", "mobile"};
        for (const bool dark : {false, true}) {
            // The toggle is pressed only when the page is not yet in the wanted mode, so the mode
            // it opens in does not matter.
            if ((page->brightness() == theme::Brightness::dark) != dark) page->modeToggle()->click();
            for (const bool rightToLeft : {false, true}) {
                // The direction carries over between the brightness passes. The light pass ends
                // right to left, so the dark pass first presses the toggle to return to left to
                // right, then again for its second half.
                if (page->isRightToLeft() != rightToLeft) page->directionToggle()->click();
                for (int device = 0; device < 3; ++device) {
                    // The segments are addressed by position, so the order of the names in devices
                    // must match the selector's, or the pictures would be filed under the wrong
                    // device.
                    page->deviceSelector()->segment(device)->click();
                    shoot(&frame, language + QStringLiteral("_preview_%1_%2_%3")
                                                 .arg(QString::fromLatin1(devices[device]),
                                                      dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                                      rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")));
                }
                // Only the preview's scope turns round. The frame has to keep the direction of the
                // running language, whatever the toggle says.
                EXPECT_EQ(page->scope()->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
                EXPECT_EQ(frame.layoutDirection(), running) << "the frame's direction is the preview's own";
            }
        }
        // All twelve combinations are shown from a single compilation of the theme: changing mode,
        // direction or device must not compile it again.
        EXPECT_EQ(page->compilations(), 1);
        frame.resize(720, 900);
        ASSERT_TRUE(waitFor([&] { return page->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_preview_compact"));
    });
}

// Waits for the frame to show a page of type Page after `press`.
template <typename Page>
Page* opensPage(EnterpriseAdminShell& frame, const std::function<void()>& press) {
    // The press is a closure, so whatever the caller did to build it, such as navigating and
    // waiting, is over before this line. Null is returned when no such page shows in time.
    press();
    Page* page = nullptr;
    testing::waitUntil([&] { return (page = enterprise_reach::shownPage<Page>(frame)) != nullptr; }, std::chrono::seconds(10));
    return page;
}

TEST_F(ThemeStudioPagesReach, TheMarketplaceAndTheLibraryOpenPreviewAssignAndImport) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        auto* market = openFromHub<ThemeMarketplacePage>(frame, QStringLiteral("enterprise.studios.theme.marketplace"));
        ASSERT_NE(market, nullptr);
        EXPECT_EQ(market->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("سوق السمات") : QStringLiteral("Theme Marketplace"));
        ASSERT_TRUE(waitFor([&] { return market->isSettled() && market->content() == ThemeMarketplacePage::Content::done; },
                            std::chrono::seconds(10)));
        market->tabs()->setCurrentIndex(1);
        ASSERT_TRUE(waitFor([&] { return market->isSettled() && !market->tiles().empty(); }));
        shoot(&frame, language + QStringLiteral("_marketplace"));
        // The stand-in's studio copy of ocean-teal is on the "Imported" tab.
        market->tabs()->setCurrentIndex(3);
        ASSERT_TRUE(waitFor([&] { return market->isSettled() && !market->tiles().empty(); }));
        EXPECT_EQ(market->shownItems().front().code, QStringLiteral("ocean-teal_copy"));
        frame.resize(720, 900);
        ASSERT_TRUE(waitFor([&] { return market->isCompact() && !market->tiles().empty(); }));
        shoot(&frame, language + QStringLiteral("_marketplace_compact"));
        // Brings the wide layout back before the steps below, which find their buttons by
        // visibility.
        frame.resize(1440, 900);

        // Works in two stages. Calling it goes to the marketplace and waits for tiles on the tab
        // at index 1; the closure it returns does the click, later, inside opensPage. Each click
        // leads away from the marketplace, so every use has to navigate there anew.
        const auto fromMarket = [&](const QString& control) {
            frame.state().navigateTo(QStringLiteral("enterprise.studios.theme.marketplace"));
            QPointer<ThemeMarketplacePage> shown;
            waitFor([&] {
                shown = enterprise_reach::shownPage<ThemeMarketplacePage>(frame);
                // Changing the tab belongs in the poll because the page may only appear, or
                // settle, some polls in. The page is then asked again whether it is settled, so
                // the tab just left does not end the wait.
                if (shown && shown->isSettled() && shown->tabs()->currentIndex() != 1) shown->tabs()->setCurrentIndex(1);
                return shown && shown->isSettled() && !shown->tiles().empty();
            });
            return [shown, control] {
                // If the page or its tiles are missing, the closure does nothing. opensPage then
                // runs out of time and returns null, and the expectation reports it; that is also
                // why the wait above needs no check of its own.
                if (!shown || shown->tiles().empty()) return;
                // Action buttons are looked for inside the first tile, since other tiles may have
                // buttons of the same name. A control such as "theme_marketplace_import" lies
                // outside the tiles, so the whole page is searched for it.
                QWidget* root = control.startsWith(QStringLiteral("theme_marketplace_action."))
                                    ? static_cast<QWidget*>(shown->tiles().front())
                                    : shown;
                if (auto* button = enterprise_reach::visibleButton(root, control)) button->click();
            };
        };
        // Expectations and not assertions, so one page that fails to open does not keep the others
        // from being tried.
        EXPECT_NE(opensPage<ThemePreviewPage>(frame, fromMarket(QStringLiteral("theme_marketplace_action.preview"))), nullptr);
        EXPECT_NE(opensPage<ThemeAssignmentPage>(frame, fromMarket(QStringLiteral("theme_marketplace_action.assign"))), nullptr);
        EXPECT_NE(opensPage<ThemeImportExportPage>(frame, fromMarket(QStringLiteral("theme_marketplace_import"))), nullptr);

        // The same two stages for the library, with no tab to choose: it is ready once its content
        // is done and at least one entry is drawn. The QPointer held by the closure turns null if
        // the page is destroyed before the click.
        const auto fromLibrary = [&](const QString& control) {
            frame.state().navigateTo(QStringLiteral("enterprise.studios.theme.library"));
            QPointer<ThemeLibraryPage> library;
            waitFor([&] {
                library = enterprise_reach::shownPage<ThemeLibraryPage>(frame);
                return library && library->content() == ThemeLibraryPage::Content::done && !library->entryViews().empty();
            });
            return [library, control] {
                if (!library) return;
                if (auto* button = enterprise_reach::visibleButton(library, control)) button->click();
            };
        };
        EXPECT_NE(opensPage<ThemePreviewPage>(frame, fromLibrary(QStringLiteral("theme_action.preview"))), nullptr);
        EXPECT_NE(opensPage<ThemeAssignmentPage>(frame, fromLibrary(QStringLiteral("theme_action.assign"))), nullptr);
        // The button's name ends in the route it opens, so this one leads from the library back to
        // the marketplace.
        EXPECT_NE(opensPage<ThemeMarketplacePage>(
                      frame, fromLibrary(QStringLiteral("theme_library_open.enterprise.studios.theme.marketplace"))),
                  nullptr);
    });
}

}  // namespace
}  // namespace nuvra
