/*
 * Drives the theme editor page through its own buttons, fields and dialogs against a fake
 * repository, then checks the widgets, the draft and the repository's call log. The fixture
 * supplies three packages, a window that parents the pages, and a toast host. Since loading,
 * saving and dialogs finish asynchronously, the helpers poll with waitUntil instead of reading a
 * result straight after a click. Tests that loop reuse one repository and window, so each pass
 * deletes its page and hides its toast before the next one starts. The last test checks the
 * wording functions without a page.
 */
#include "modules/enterprise_admin/theme/presentation/theme_editor_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_general_tab.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_header.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_texts.h"
#include "modules/enterprise_admin/theme/presentation/theme_publish_blocked_dialog.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// What the page shows of a failure the fake repository raises.
QString failureText(const char* message) { return errorText(GenericError(QString::fromUtf8(message))); }

// GoogleTest builds a new fixture for each test, so changes to the repository or the window never
// leak from one test into another, only between passes of a loop within the same test.
class ThemeEditorPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* code : {"night-indigo", "ocean-teal", "graphite"}) {
            // The order matters: tests choose packages by position, so index 0 is night-indigo and
            // index 2 is graphite. Each English name is the code in capitals, for example
            // "GRAPHITE", which makes the selected package easy to recognise in the name field.
            theme::ThemePackage package =
                packageOf(QString::fromLatin1(code), QStringLiteral("1.2.0"), theme::ThemeStatus::draft);
            package.metadata.name = themestudiotest::englishText(QString::fromLatin1(code).toUpper());
            repository->packages.push_back(package);
        }
        window.resize(1100, 800);
        // The window owns the host, so it needs no delete. It exists before any page opens, and
        // shownToast reads messages from it.
        host = new design::NuvraToastHost(&window);
    }

    // Opens a page at the given width and returns once its first load has ended, whether in
    // editing, empty or failed; callers check which. The window owns the page, but looping tests
    // delete it themselves. Each page gets its own service over the shared repository, so a later
    // page loads what an earlier one saved.
    ThemeEditorPage* open(int width = 1100) {
        auto* page = new ThemeEditorPage(std::make_shared<ThemeStudioService>(repository), &window);
        page->resize(width, 800);
        window.resize(width, 800);
        window.show();
        page->show();
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. On a
        // timeout the page is still returned, in the loading state.
        EXPECT_TRUE(waitUntil([&] { return page->content() != ThemeEditorPage::Content::loading; }));
        return page;
    }

    // The general tab sits at position 0. Fetch it again after choosing another package instead of
    // keeping the pointer, because the tabs are built per selected package.
    static EditorGeneralTab* generalTab(ThemeEditorPage& page) { return qobject_cast<EditorGeneralTab*>(page.tabs()->widget(0)); }

    static void typeInto(QLineEdit* field, const QString& text) {
        // Key events carry any script, unlike QTest::keyClicks.
        for (const QChar c : text) {
            // The key code is 0 and the character travels as the event's text, which is what
            // QLineEdit inserts. sendEvent delivers at once and takes no ownership, so an event on
            // the stack is fine.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
    }

    // Waits for a toast of the wanted type and returns its message. A timeout gives an empty
    // string, so the caller's comparison fails and prints the text it expected.
    QString shownToast(design::NuvraSnackBarType type) {
        // The null check comes first because the host may have no current toast while the action
        // is still running.
        if (!waitUntil([&] { return host->current() && host->current()->type() == type; })) return {};
        return host->current()->message();
    }

    template <typename Dialog>
    Dialog* openDialog() {
        Dialog* found = nullptr;
        // The lambda stores each lookup in found, so the pointer outlives the polling. findChild
        // searches the whole tree below the window and returns null when there is no such dialog,
        // which is why callers assert on the result.
        waitUntil([&] { return (found = window.findChild<Dialog*>()) && found->isVisible(); });
        return found;
    }

    // Must stay void for ASSERT_NE to compile. A failed assertion leaves only this helper; the
    // calling test goes on.
    void confirm(bool yes) {
        auto* dialog = openDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(dialog, nullptr);
        (yes ? dialog->confirmButton() : dialog->cancelButton())->click();
    }

    // Shared with every service that open() creates, so a test can change packages, arm a failure
    // or read the call log while a page is in use.
    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    QWidget window;
    design::NuvraToastHost* host = nullptr;
};

TEST_F(ThemeEditorPageTest, OpensOnTheFirstPackageAndAnotherChoiceStartsClean) {
    ThemeEditorPage* page = open();
    ASSERT_EQ(page->content(), ThemeEditorPage::Content::editing);
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_EQ(generalTab(*page)->nameField(QStringLiteral("en"))->text(), QStringLiteral("NIGHT-INDIGO"));
    EXPECT_EQ(page->header()->statusText()->text(), QStringLiteral("DRAFT"));
    EXPECT_EQ(page->header()->selector()->comboBox()->count(), 3);

    // Segment 0 is light and segment 1 is dark. Leaving the default here is what lets the later
    // check show that the variant is reset with the new draft.
    page->header()->variantSwitch()->segment(1)->click();
    EXPECT_EQ(page->draft()->activeVariantCode(), QStringLiteral("dark"));
    typeInto(generalTab(*page)->nameField(QStringLiteral("en"))->lineEdit(), QStringLiteral("!"));
    // One typed character makes the draft dirty, and that shows in two places: the star on the
    // button label and the badge in the header.
    EXPECT_EQ(page->action(QStringLiteral("save"))->params().label, QStringLiteral("Save Draft *"));
    EXPECT_FALSE(page->header()->dirtyBadge()->isHidden());

    // Emitting the selector's signal stands in for a choice from the list, without opening a
    // popup.
    emit page->header()->selector()->indexChosen(2);
    EXPECT_EQ(page->selectedIndex(), 2);
    EXPECT_EQ(generalTab(*page)->nameField(QStringLiteral("en"))->text(), QStringLiteral("GRAPHITE"));
    // Both the dark variant and the unsaved "!" belonged to the previous draft, so neither carries
    // over to the new one.
    EXPECT_EQ(page->draft()->activeVariantCode(), QStringLiteral("light"));
    EXPECT_EQ(page->header()->variantSwitch()->params().selected, 0);
    EXPECT_TRUE(page->header()->dirtyBadge()->isHidden());
    EXPECT_EQ(page->action(QStringLiteral("save"))->params().label, QStringLiteral("Save Draft"));
}

TEST_F(ThemeEditorPageTest, SavingClearsTheMarkAndAFailedSaveKeepsIt) {
    // The successful pass runs first, and its saved Arabic name stays in the repository for the
    // failing pass. The second pass types again, so its draft is dirty too.
    for (const bool fails : {false, true}) {
        ThemeEditorPage* page = open();
        typeInto(generalTab(*page)->nameField(QStringLiteral("ar"))->lineEdit(), QStringLiteral("ليل"));
        // Armed after open(), so the failure hits the save triggered by the click below.
        if (fails) repository->failNext(QStringLiteral("save"), QStringLiteral("disk full"));
        page->action(QStringLiteral("save"))->click();
        if (fails) {
            EXPECT_EQ(shownToast(design::NuvraSnackBarType::error),
                      QStringLiteral("Failed to save draft: ") + failureText("disk full"));
            EXPECT_TRUE(page->draft()->isDirty());
            EXPECT_EQ(page->action(QStringLiteral("save"))->params().label, QStringLiteral("Save Draft *"));
        } else {
            EXPECT_EQ(shownToast(design::NuvraSnackBarType::success), QStringLiteral("Draft saved successfully."));
            EXPECT_FALSE(page->draft()->isDirty());
            EXPECT_TRUE(page->header()->dirtyBadge()->isHidden());
            EXPECT_EQ(page->action(QStringLiteral("save"))->params().label, QStringLiteral("Save Draft"));
            const auto saved = std::find_if(repository->packages.begin(), repository->packages.end(),
                                            [](const auto& p) { return p.metadata.code == u"night-indigo"; });
            // The Arabic field started from the English fallback.
            EXPECT_EQ(*saved->metadata.name.texts().find(QStringLiteral("ar")), QStringLiteral("NIGHT-INDIGOليل"));
        }
        delete page;
        // A toast left over from this pass could satisfy shownToast in the next one before the new
        // action has finished.
        design::NuvraSnackBar::hide(&window);
    }
}

TEST_F(ThemeEditorPageTest, ALightOnlyDraftListsWhatBlocksPublishing) {
    // Replaces the front package because the page opens on index 0, so no selection is needed.
    // With only a light variant, validation for publishing yields exactly one error, on the path
    // "variants".
    repository->packages.front() =
        packageOf(QStringLiteral("night-indigo"), QStringLiteral("1.2.0"), theme::ThemeStatus::draft, {QStringLiteral("light")});
    ThemeEditorPage* page = open();
    page->action(QStringLiteral("publish"))->click();
    auto* dialog = openDialog<ThemePublishBlockedDialog>();
    ASSERT_NE(dialog, nullptr);
    // The expected message comes from the draft's own validation, so the test fixes the "path:
    // message" layout and the number of errors but not the validator's wording.
    const theme::ValidationResult expected = page->draft()->validateForPublishing();
    ASSERT_EQ(expected.errors().size(), 1u);
    EXPECT_EQ(dialog->lines(), QStringList{QStringLiteral("variants: ") + expected.errors().front().message});
    dialog->okButton()->click();
    // Closing may delete the dialog only on a later turn of the event loop, so its disappearance
    // is polled.
    EXPECT_TRUE(waitUntil([&] { return !window.findChild<ThemePublishBlockedDialog*>(); }));
    EXPECT_FALSE(repository->calls.contains(QStringLiteral("publish")));
}

TEST_F(ThemeEditorPageTest, PublishingSavesPublishesAndReloadsInOrderAndStopsAtAFailure) {
    // One scenario: the repository call that fails, with "" for none, then the exact calls
    // expected after confirming and the toast shown at the end.
    struct Row {
        const char* failing;
        QStringList calls;
        QString toast;
    };
    const QString findAll = QStringLiteral("findAll"), save = QStringLiteral("save"), publish = QStringLiteral("publish");
    // A failing step ends the sequence, so a refused save leaves just {save} in the log. In the
    // last row the publish call has gone through and only the reload fails, yet the toast still
    // reads "Failed to publish".
    for (const Row& row :
         {Row{"", {save, publish, findAll}, QStringLiteral("Published version 1.2.0 successfully.")},
          Row{"save", {save}, QStringLiteral("Failed to publish: ") + failureText("refused")},
          Row{"publish", {save, publish}, QStringLiteral("Failed to publish: ") + failureText("refused")},
          Row{"findAll", {save, publish, findAll}, QStringLiteral("Failed to publish: ") + failureText("refused")}}) {
        SCOPED_TRACE(row.failing);
        ThemeEditorPage* page = open();
        // Starting from index 2 makes the outcome visible: success moves the page to index 0,
        // while a failure leaves it at 2.
        emit page->header()->selector()->indexChosen(2);
        typeInto(generalTab(*page)->nameField(QStringLiteral("en"))->lineEdit(), QStringLiteral("2"));
        page->action(QStringLiteral("publish"))->click();
        auto* dialog = openDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("Publish New Theme Version"));
        // Cleared once the dialog is open, so the findAll from loading the page doesn't count
        // towards the expected sequence.
        repository->calls.clear();
        // Arming this before open() would let the page's first load use up the "findAll" failure.
        if (*row.failing) repository->failNext(QString::fromLatin1(row.failing), QStringLiteral("refused"));
        dialog->confirmButton()->click();
        // Tests the first character: "" starts with the terminating zero, so success is true,
        // while "save" starts with 's' and gives false.
        const bool success = !*row.failing;
        EXPECT_EQ(shownToast(success ? design::NuvraSnackBarType::success : design::NuvraSnackBarType::error), row.toast);
        EXPECT_EQ(repository->calls, row.calls);
        if (success) {
            EXPECT_EQ(page->selectedIndex(), 0);
            EXPECT_FALSE(page->draft()->isDirty());
            EXPECT_EQ(page->draft()->package().metadata.id, repository->packages.front().metadata.id);
        } else {
            EXPECT_EQ(page->selectedIndex(), 2);
            // The draft stays dirty even in the "publish" row, where the save before it succeeded,
            // so the unsaved mark clears only when the whole sequence does.
            EXPECT_TRUE(page->draft()->isDirty());
        }
        delete page;
        design::NuvraSnackBar::hide(&window);
    }
}

TEST_F(ThemeEditorPageTest, ActivationConfirmsThenMovesThePointerOrReportsTheFailure) {
    for (const bool fails : {false, true}) {
        ThemeEditorPage* page = open();
        page->action(QStringLiteral("activate"))->click();
        auto* dialog = openDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("Set as Active Version for Family?"));
        EXPECT_EQ(dialog->confirmButton()->params().label, QStringLiteral("Confirm & Activate"));
        repository->calls.clear();
        // The text after the prefix differs from the other tests, which shows that the
        // repository's own message reaches the toast.
        if (fails) repository->failNext(QStringLiteral("activateVersion"), QStringLiteral("404 unknown version"));
        dialog->confirmButton()->click();
        if (fails) {
            EXPECT_EQ(shownToast(design::NuvraSnackBarType::error),
                      QStringLiteral("Failed to activate version: ") + failureText("404 unknown version"));
            // A failed activation stops before the catalogue is reloaded.
            EXPECT_FALSE(repository->calls.contains(QStringLiteral("findAll")));
        } else {
            EXPECT_EQ(shownToast(design::NuvraSnackBarType::success),
                      QStringLiteral("Active pointer updated to night-indigo@1.2.0 on server and runtime."));
            // Only the first and last calls are fixed, so other calls may come between the
            // activation and the reload.
            EXPECT_EQ(repository->calls.first(), QStringLiteral("activateVersion"));
            EXPECT_EQ(repository->calls.last(), QStringLiteral("findAll"));
        }
        delete page;
        design::NuvraSnackBar::hide(&window);
    }
}

TEST_F(ThemeEditorPageTest, CancellingAConfirmationSendsNothing) {
    ThemeEditorPage* page = open();
    for (const char* action : {"publish", "activate"}) {
        repository->calls.clear();
        page->action(QString::fromLatin1(action))->click();
        confirm(false);
        // The first dialog must be gone before the next action, or openDialog could find it again
        // and cancel the wrong one.
        EXPECT_TRUE(waitUntil([&] { return !window.findChild<design::NuvraConfirmationDialog*>(); }));
        EXPECT_TRUE(repository->calls.isEmpty()) << action;
    }
}

TEST_F(ThemeEditorPageTest, TheCatalogueAnswerEndsTheSpinner) {
    repository->packages.clear();
    ThemeEditorPage* empty = open();
    EXPECT_EQ(empty->content(), ThemeEditorPage::Content::empty);
    EXPECT_EQ(empty->emptyText()->text(), QStringLiteral("No themes found."));
    // Without a draft every action does nothing.
    repository->calls.clear();
    for (const char* action : {"save", "publish", "activate"}) empty->action(QString::fromLatin1(action))->click();
    EXPECT_TRUE(repository->calls.isEmpty());
    delete empty;

    repository->packages.push_back(packageOf(QStringLiteral("night-indigo")));
    // Armed before open() this time, because the first load is the call that has to fail.
    repository->failNext(QStringLiteral("findAll"), QStringLiteral("offline"));
    ThemeEditorPage* failed = open();
    EXPECT_EQ(failed->content(), ThemeEditorPage::Content::failed);
    EXPECT_EQ(failed->errorText()->text(), QStringLiteral("Failed to load themes: ") + failureText("offline"));
    // The button is found by its object name, so renaming that breaks this line. failNext covers a
    // single call, so the retry's findAll succeeds and the page reaches editing.
    failed->findChild<QAbstractButton*>(QStringLiteral("theme_editor_retry"))->click();
    EXPECT_TRUE(waitUntil([&] { return failed->content() == ThemeEditorPage::Content::editing; }));
}

TEST_F(ThemeEditorPageTest, TheHeaderIsCompactBelow768) {
    // The two widths sit on either side of the limit: 767 is the widest compact page and 768 the
    // narrowest full one.
    for (const auto& [width, compactBinding] : {std::pair{767, true}, std::pair{768, false}}) {
        // A plain copy: Clang 14 refuses lambdas that capture structured bindings.
        const bool compact = compactBinding;
        ThemeEditorPage* page = open(width);
        // The layout may settle only after the resize and show events, so the compact state is
        // polled before the header is checked.
        EXPECT_TRUE(waitUntil([&] { return page->isCompact() == compact; })) << width;
        EXPECT_EQ(page->header()->isCompact(), compact);
        EXPECT_EQ(page->header()->familyLabel()->text(),
                  eaTr(compact ? QStringLiteral("themeEditorFamilyShort") : QStringLiteral("themeEditorFamily")));
        delete page;
    }
}

// On an Arabic screen the header's label, selector hint, dirty badge and variant switch read in Arabic.
TEST_F(ThemeEditorPageTest, TheHeaderReadsInArabic) {
    // The language outlives this test's fixture, so it is set back to English at the end. The loop
    // uses only EXPECT, which doesn't return early, so a failed check still reaches that reset.
    testing::useUiLanguage(QStringLiteral("ar"));
    for (const bool compact : {false, true}) {
        ThemeEditorHeader header;
        header.setCompact(compact);
        // The order must match the expected list: family label, selector hint, dirty badge, then
        // the light and dark segments. The header has been given no packages, so the selector
        // shows its hint.
        QStringList shown{header.familyLabel()->text(), header.selector()->shownText(), header.dirtyBadge()->text()};
        for (const design::NuvraSegment& segment : header.variantSwitch()->params().segments) shown << segment.text;
        const QStringList expected{eaTr(compact ? QStringLiteral("themeEditorFamilyShort") : QStringLiteral("themeEditorFamily")),
                                   eaTr(QStringLiteral("themeEditorSelectTheme")), eaTr(QStringLiteral("themeEditorUnsaved")),
                                   eaTr(QStringLiteral("themeVariantLight")), eaTr(QStringLiteral("themeVariantDark"))};
        EXPECT_EQ(shown, expected) << shown.join(u'|').toStdString();
        // Both lists could agree on untranslated text, since the expected side comes from eaTr as
        // well; looking for an Arabic letter catches that.
        for (const QString& text : shown) EXPECT_TRUE(testing::hasArabicLetter(text)) << text.toStdString();
    }
    testing::useUiLanguage(QStringLiteral("en"));
}

TEST_F(ThemeEditorPageTest, OnlyBuiltTabsAreShownAtTheirPlaces) {
    ThemeEditorPage* page = open();
    ASSERT_EQ(page->tabs()->count(), ThemeEditorPage::kTabCount);
    const QStringList labels{"General", "Palette",       "Typography",  "Components", "Motion",
                             "Layout",  "Accessibility", "Assignments", "Variants",   "Preview"};
    for (int i = 0; i < ThemeEditorPage::kTabCount; ++i) {
        EXPECT_EQ(page->tabs()->tabText(i), labels.at(i));
        // A position without a real EditorTab holds some other widget, for which the cast gives
        // null, and must be hidden. Keeping the position filled keeps the later indices, such as
        // kPreviewTab, correct.
        EXPECT_EQ(page->tabs()->isTabVisible(i), qobject_cast<EditorTab*>(page->tabs()->widget(i)) != nullptr) << i;
    }
    // The loop would also pass if no tab were built, so the first two are required outright.
    EXPECT_TRUE(page->tabs()->isTabVisible(0));
    EXPECT_TRUE(page->tabs()->isTabVisible(1));
    // Previewing needs the preview tab.
    EXPECT_EQ(page->action(QStringLiteral("preview"))->isVisible(), page->tabs()->isTabVisible(ThemeEditorPage::kPreviewTab));
}

TEST(ThemeEditorTexts, ConfirmationsAndBlockers) {
    EXPECT_EQ(theme_editor_texts::publishConfirmation(QStringLiteral("2.0.0")),
              QStringLiteral("Publishing will compile and lock version \"2.0.0\" as an immutable package.\n\n"
                             "Both Light and Dark variants have been verified.\n\n"
                             "Note: This does NOT automatically update the active pointer for organizations. You can "
                             "activate it when ready."));
    EXPECT_EQ(theme_editor_texts::activationConfirmation(QStringLiteral("2.0.0"), QStringLiteral("ocean-teal")),
              QStringLiteral("Activating version \"2.0.0\" will update the active published pointer for family "
                             "\"ocean-teal\".\n\nAll organizations, facilities, and users configured to follow the "
                             "active version will immediately receive this update."));
    theme::ValidationResult result;
    // Three cases in one result: the warning is left out, the error with a path becomes "variants:
    // needs both", and the error without one is just "no path".
    result.diagnostics = {{theme::ValidationSeverity::warning, "W", "ignored", "status"},
                          {theme::ValidationSeverity::error, "A", "needs both", "variants"},
                          {theme::ValidationSeverity::error, "B", "no path", ""}};
    EXPECT_EQ(theme_editor_texts::publishBlockers(result),
              (QStringList{QStringLiteral("variants: needs both"), QStringLiteral("no path")}));
    EXPECT_EQ(theme_editor_texts::statusName(theme::ThemeStatus::deprecated), QStringLiteral("DEPRECATED"));
}

}  // namespace
}  // namespace nuvra
