/*
 * Opens the theme library page on a fake theme repository and a local test back end, then drives
 * it through its toolbar, buttons and public methods. The fixture gives both services the same
 * repository, and tests fill it before the page is built because loading starts in the
 * constructor. Loads are asynchronous, so tests wait for the expected codes or content before they
 * check labels. During a reload the content stays done, which is why waiting for done alone suits
 * just the first load or a retry. The last test needs no page and checks the wording of outcomes.
 */
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_card.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_entry.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_texts.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_toolbar.h"
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

const QString kOrgPolicy = QStringLiteral("/api/v1/organizations/organizations/org-1/appearance-policy/");

class ThemeLibraryPageTest : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        studio = std::make_shared<ThemeStudioService>(repository);
        policies = std::make_shared<AppearancePolicyService>(
            std::make_shared<AppearancePolicyRepository>(testing::clientOn(backend.baseUrl())), repository);
    }

    // Returns once the first load has ended, in success or failure, so callers still have to check
    // which. The default width of 1100 lies above the 768 limit and gives the wide form. EXPECT is
    // used because ASSERT cannot return from a function with a result.
    std::unique_ptr<ThemeLibraryPage> open(int width = 1100) {
        auto page = std::make_unique<ThemeLibraryPage>(studio, policies);
        page->resize(width, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return page->content() != ThemeLibraryPage::Content::loading; }));
        return page;
    }

    // Fit for the first load or a retry after a failure; during a reload from the toolbar it is
    // already true with the old result.
    static bool settled(ThemeLibraryPage& page) {
        return waitUntil([&] { return page.content() == ThemeLibraryPage::Content::done && page.shownResult().has_value(); });
    }

    // Reads the stored result, not the widgets, and returns an empty list both before a result and
    // for a result without themes. Waits for an empty library therefore test shownResult as well.
    static QStringList shownCodes(ThemeLibraryPage& page) {
        QStringList codes;
        if (page.shownResult())
            for (const auto& t : page.shownResult()->themes) codes << t.code;
        return codes;
    }

    // Names are the codes in upper case, so ocean-teal appears as OCEAN-TEAL in dialogs and
    // toasts, and a name sort orders themes as their codes would. Tests rely on ocean-teal being
    // at index 1.
    void seedThree() {
        repository->packages = {packageOf(QStringLiteral("nuvra")), packageOf(QStringLiteral("ocean-teal")),
                                packageOf(QStringLiteral("graphite"))};
        for (auto& p : repository->packages) p.metadata.name = themestudiotest::englishText(p.metadata.code.toUpper());
    }

    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    std::shared_ptr<ThemeStudioService> studio;
    std::shared_ptr<AppearancePolicyService> policies;
};

// The repository is empty, so each of the ten built-in families is missing: the strip reads 0/10
// and lists all the codes, while the load still ends in done with an empty result.
TEST_F(ThemeLibraryPageTest, AllFamiliesMissingNameEveryCodeAndShowNoThemes) {
    auto page = open();
    ASSERT_TRUE(settled(*page));
    EXPECT_TRUE(page->warningText()->isVisible());
    EXPECT_EQ(page->warningText()->text(),
              QStringLiteral("تنبيه: المكتبة غير مكتملة (0/10 عائلات معتمدة). العائلات غير المتاحة: ") +
                  builtInThemeFamilies().join(QStringLiteral(", ")));
    EXPECT_TRUE(page->emptyText()->isVisible());
    EXPECT_EQ(page->emptyText()->text(), QStringLiteral("No themes found."));
}

// The strip's two numbers are the themes shown, and the themes shown plus the families missing.
// With rose-modern and olive-earth missing, the filters take it from 8/10 through 3/5 to 0/2,
// while the list of missing names stays the same.
TEST_F(ThemeLibraryPageTest, FilteringAwayTheShownThemesKeepsTheMissingFamilies) {
    // Eight complete families, three of them of the enterprise category.
    seedThree();
    for (auto& p : repository->packages) p.metadata.category = theme::ThemeCategory::enterprise;
    for (const char* code : {"nuvra-classic", "healthcare-pro", "finance-amber", "sunset-orange", "ruby-red"})
        repository->packages.push_back(packageOf(QString::fromLatin1(code)));
    auto page = open();
    ASSERT_TRUE(settled(*page));
    const QString prefix = QStringLiteral("تنبيه: المكتبة غير مكتملة (");
    const QString missing = QStringLiteral(" عائلات معتمدة). العائلات غير المتاحة: rose-modern, olive-earth");
    EXPECT_EQ(page->warningText()->text(), prefix + QStringLiteral("8/10") + missing);

    page->toolbar()->categoryMenu()->findChild<QAction*>(QStringLiteral("category.enterprise"))->trigger();
    ASSERT_TRUE(waitUntil([&] { return shownCodes(*page).size() == 3; }));
    EXPECT_EQ(page->warningText()->text(), prefix + QStringLiteral("3/5") + missing);

    QTest::keyClicks(page->toolbar()->searchBox()->lineEdit(), QStringLiteral("zzz"));
    ASSERT_TRUE(waitUntil([&] { return page->shownResult() && page->shownResult()->themes.empty(); }));
    EXPECT_EQ(page->warningText()->text(), prefix + QStringLiteral("0/2") + missing);
    EXPECT_TRUE(page->warningText()->isVisible());
    EXPECT_EQ(page->filter().query, QStringLiteral("zzz"));
    // The toolbar and the typed text stay through the reloads.
    EXPECT_TRUE(page->toolbar()->isVisible());
    EXPECT_EQ(page->toolbar()->searchBox()->lineEdit()->text(), QStringLiteral("zzz"));
    EXPECT_TRUE(page->emptyText()->isVisible());
}

// The category and status toggles are each used twice to show that the second press restores the
// full list. Just the package at index 1, ocean-teal, is put in the enterprise category.
TEST_F(ThemeLibraryPageTest, CategoryTogglesStatusDraftAndSortByName) {
    seedThree();
    repository->packages[1].metadata.category = theme::ThemeCategory::enterprise;
    auto page = open();
    ASSERT_TRUE(settled(*page));
    QMenu* categories = page->toolbar()->categoryMenu();
    QAction* enterprise = categories->findChild<QAction*>(QStringLiteral("category.enterprise"));
    ASSERT_NE(enterprise, nullptr);
    ASSERT_EQ(categories->actions().size(), 6);
    enterprise->trigger();
    ASSERT_TRUE(waitUntil([&] { return shownCodes(*page) == QStringList{QStringLiteral("ocean-teal")}; }));
    EXPECT_TRUE(enterprise->isChecked());
    enterprise->trigger();
    ASSERT_TRUE(waitUntil([&] { return shownCodes(*page).size() == 3; }));
    EXPECT_FALSE(enterprise->isChecked());
    EXPECT_TRUE(page->filter().categories.isEmpty());

    QAction* draft = page->toolbar()->statusMenu()->findChild<QAction*>(QStringLiteral("status.draft"));
    ASSERT_NE(draft, nullptr);
    draft->trigger();
    ASSERT_TRUE(waitUntil([&] { return page->shownResult() && page->shownResult()->themes.empty(); }));
    // Ten families less the three seeded ones leaves seven: a published family hidden by the draft
    // filter is not reported as missing.
    EXPECT_EQ(page->shownResult()->missingFamilies.size(), 7);
    draft->trigger();
    ASSERT_TRUE(waitUntil([&] { return shownCodes(*page).size() == 3; }));

    QComboBox* sort = page->toolbar()->sortChoice();
    ASSERT_EQ(sort->count(), 6);
    EXPECT_EQ(sort->currentText(), QStringLiteral("updatedAt"));
    // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the signal is
    // sent by hand.
    sort->setCurrentIndex(0);
    emit sort->activated(0);
    // The field changes as soon as apply runs, but the codes change when the load returns, hence
    // two waits.
    ASSERT_TRUE(waitUntil([&] { return page->sort().field == ThemeSortField::name; }));
    ASSERT_TRUE(waitUntil([&] {
        return shownCodes(*page) ==
               QStringList{QStringLiteral("ocean-teal"), QStringLiteral("nuvra"), QStringLiteral("graphite")};
    }));
    EXPECT_EQ(page->sort().direction, ThemeSortDirection::descending);
}

TEST_F(ThemeLibraryPageTest, OnlyTheLatestLoadIsDrawn) {
    seedThree();
    auto page = open();
    ASSERT_TRUE(settled(*page));
    // Two loads: the first answers after the second and is dropped.
    repository->findAllDelays = {150, 0};
    // Opening the page was generation 1. These calls start 2 and 3 with no wait between them, so 2
    // is out of date when it answers.
    page->apply(page->filter().copyWith(QStringLiteral("NUV")), std::nullopt);
    page->apply(page->filter().copyWith(QStringLiteral("graph")), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return shownCodes(*page) == QStringList{QStringLiteral("graphite")}; }));
    // A condition that never holds turns waitUntil into a fixed pause. 250 ms exceeds the first
    // load's 150 ms delay, so its late answer has come by the check below.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(250));
    EXPECT_TRUE(repository->findAllDelays.empty());
    EXPECT_EQ(shownCodes(*page), QStringList{QStringLiteral("graphite")});
}

// The text joins the prefix set in load with the message of the thrown error. The toolbar sits in
// the result pane and so is hidden with it. After the retry an empty library is enough for
// settled.
TEST_F(ThemeLibraryPageTest, ALoadFailureShowsItsTextAndRetries) {
    repository->failNext(QStringLiteral("findAll"), QStringLiteral("offline"));
    auto page = open();
    ASSERT_EQ(page->content(), ThemeLibraryPage::Content::failed);
    EXPECT_EQ(page->errorText()->text(), QStringLiteral("Failed to load theme library: Exception: offline"));
    EXPECT_FALSE(page->toolbar()->isVisible());
    page->findChild<design::NuvraButton*>(QStringLiteral("theme_library_retry"))->click();
    ASSERT_TRUE(settled(*page));
}

TEST_F(ThemeLibraryPageTest, OneCardsSunAndMoonChangeOnlyItsMiniature) {
    seedThree();
    auto page = open();
    ASSERT_TRUE(settled(*page));
    // The grid builds its cards itself, so their number is waited for and not assumed right after
    // the result is stored.
    ASSERT_TRUE(waitUntil([&] { return page->entryViews().size() == 3; }));
    const auto views = page->entryViews();
    ThemeLibraryEntryView* first = views[0];
    ThemeLibraryEntryView* second = views[1];
    first->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_dark"))->click();
    EXPECT_EQ(first->previewVariant(), QStringLiteral("dark"));
    EXPECT_EQ(first->preview()->variant(), QStringLiteral("dark"));
    EXPECT_EQ(second->previewVariant(), QStringLiteral("light"));
    EXPECT_EQ(first->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_dark"))->params().color, QColor(0x90CAF9));
    first->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_light"))->click();
    EXPECT_EQ(first->preview()->variant(), QStringLiteral("light"));
    EXPECT_EQ(first->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_light"))->params().color, QColor(0xFFC107));

    // The list view redraws without fetching again.
    const int calls = int(repository->calls.size());
    page->toolbar()->viewToggle()->click();
    EXPECT_TRUE(page->isListView());
    // Three and not six, because entryViews skips the grid now behind the list.
    ASSERT_EQ(page->entryViews().size(), 3u);
    EXPECT_TRUE(page->entryViews()[0]->objectName().startsWith(QStringLiteral("theme_row.")));
    EXPECT_EQ(page->toolbar()->viewToggle()->iconParams().tooltip, QStringLiteral("Grid view"));
    EXPECT_EQ(int(repository->calls.size()), calls);
}

// On an Arabic screen a card's and a row's buttons read in Arabic, from the catalogue.
TEST_F(ThemeLibraryPageTest, TheEntriesButtonsReadInArabic) {
    testing::useUiLanguage(QStringLiteral("ar"));
    seedThree();
    auto page = open();
    ASSERT_TRUE(settled(*page));
    ASSERT_TRUE(waitUntil([&] { return page->entryViews().size() == 3; }));
    const QHash<QString, QString> actionKeys{{QStringLiteral("edit"), QStringLiteral("themeLibraryEdit")},
                                             {QStringLiteral("preview"), QStringLiteral("themeLibraryPreview")},
                                             {QStringLiteral("assign"), QStringLiteral("themeLibraryAssign")}};
    for (const bool listView : {false, true}) {
        if (listView) page->toolbar()->viewToggle()->click();
        ASSERT_EQ(page->isListView(), listView);
        ThemeLibraryEntryView* entry = page->entryViews().front();
        QStringList shown{entry->applyButton()->params().label,
                          entry->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_light"))->params().tooltip,
                          entry->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_dark"))->params().tooltip};
        QStringList expected{eaTr(QStringLiteral("themeLibraryApply")), eaTr(QStringLiteral("themeVariantLight")),
                             eaTr(QStringLiteral("themeVariantDark"))};
        // The studio pages built in this binary decide which actions a card offers.
        for (design::NuvraIconButton* action : entry->findChildren<design::NuvraIconButton*>()) {
            // The part after the first dot of the object name is the action, such as edit, and
            // leads to its catalogue key.
            const QString name = action->objectName().section(u'.', 1);
            ASSERT_TRUE(actionKeys.contains(name)) << name.toStdString();
            shown << action->iconParams().tooltip;
            expected << eaTr(actionKeys.value(name));
        }
        EXPECT_EQ(shown, expected) << shown.join(u'|').toStdString();
        // The comparison above takes its expected side from the catalogue and would hold if both
        // sides came back in English, so the script is tested separately.
        for (const QString& text : shown) EXPECT_TRUE(testing::hasArabicLetter(text)) << text.toStdString();
    }
    testing::useUiLanguage(QStringLiteral("en"));
}

// Checks both sides of the limit: 767 is compact and 768 is not, and the toolbar must follow the
// page.
TEST_F(ThemeLibraryPageTest, CompactBelowSevenSixtyEight) {
    seedThree();
    auto page = open(767);
    ASSERT_TRUE(settled(*page));
    EXPECT_TRUE(page->isCompact());
    EXPECT_TRUE(page->toolbar()->isCompact());
    page->resize(768, 800);
    ASSERT_TRUE(waitUntil([&] { return !page->isCompact(); }));
    EXPECT_FALSE(page->toolbar()->isCompact());
}

TEST_F(ThemeLibraryPageTest, WithoutAnOrganizationApplyIsOffAndNothingIsSent) {
    seedThree();
    auto page = open();
    ASSERT_TRUE(settled(*page));
    ASSERT_TRUE(waitUntil([&] { return page->entryViews().size() == 3; }));
    EXPECT_TRUE(page->applyOrganizationId().isEmpty());
    EXPECT_TRUE(page->applyNote()->isVisible());
    EXPECT_FALSE(page->entryViews()[0]->applyButton()->isEnabled());
    // The button is disabled, so the action is sent straight to handleAction to show that
    // applyThemePersistently itself stops before the dialog and the first request.
    page->handleAction(page->shownResult()->themes[0], QStringLiteral("apply"));
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(
        backend.requestsTo("GET", QStringLiteral("/api/v1/organizations/organizations/default/appearance-policy/")).empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Runs the path twice: a cancelled question, which must leave the policy unread, and a confirmed
// one, which reads revision 3, saves against it and ends in a success toast.
TEST_F(ThemeLibraryPageTest, ApplyConfirmsSavesAndToastsTheOutcome) {
    signInAs("u1", "ten-1");
    seedThree();
    repository->activeVersions.insert(QStringLiteral("ocean-teal"), QStringLiteral("1.0.0"));
    backend.on("GET", kOrgPolicy).reply(200, Json{{"success", true}, {"data", {{"revision", 3}}}});
    backend.on("PATCH", kOrgPolicy).reply(200, Json{{"success", true}, {"data", {{"revision", 4}}}});
    QWidget window;
    window.resize(1100, 800);
    // The page is a child of this window, so the toast host and the dialogs are found under the
    // same top-level widget. The window also owns the page, which is why the test does not delete
    // it.
    design::NuvraToastHost host(&window);
    auto* page = new ThemeLibraryPage(studio, policies, &window);
    page->resize(1100, 800);
    window.show();
    ASSERT_TRUE(settled(*page));
    ASSERT_TRUE(waitUntil([&] { return page->entryViews().size() == 3; }));
    EXPECT_FALSE(page->applyNote()->isVisible());
    ThemeLibraryEntryView* ocean = nullptr;
    for (auto* view : page->entryViews())
        if (view->entry().code == QLatin1String("ocean-teal")) ocean = view;
    ASSERT_NE(ocean, nullptr);
    ASSERT_TRUE(ocean->applyButton()->isEnabled());

    // Cancelled: nothing is read or written.
    ocean->applyButton()->click();
    design::NuvraConfirmationDialog* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = window.findChild<design::NuvraConfirmationDialog*>()) && dialog->isVisible(); }));
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("تطبيق المظهر: OCEAN-TEAL"));
    dialog->cancelButton()->click();
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(backend.requestsTo("GET", kOrgPolicy).empty());

    ocean->applyButton()->click();
    // The cancelled dialog may still be among the window's children, so the visible one is picked.
    ASSERT_TRUE(waitUntil([&] {
        for (auto* d : window.findChildren<design::NuvraConfirmationDialog*>())
            if (d->isVisible()) dialog = d;
        return dialog && dialog->isVisible();
    }));
    dialog->confirmButton()->click();
    // An info toast comes first while the save runs, so the wait looks for the success type before
    // the message is read.
    ASSERT_TRUE(waitUntil([&] { return host.current() && host.current()->type() == design::NuvraSnackBarType::success; }));
    EXPECT_EQ(host.current()->message(), QStringLiteral("تم تطبيق وحفظ المظهر بنجاح: OCEAN-TEAL"));
    ASSERT_EQ(backend.requestsTo("PATCH", kOrgPolicy).size(), 1u);
    // The revision read by GET is sent back as the expected one: 3, not the 4 from the PATCH
    // reply.
    EXPECT_EQ(backend.requestsTo("PATCH", kOrgPolicy)[0].json()["expected_revision"], 3);
}

TEST(ThemeLibraryTexts, EachOutcomeHasItsToast) {
    using design::NuvraSnackBarType;
    namespace texts = theme_library_texts;
    const QString name = QStringLiteral("Ocean");
    struct Row {
        ThemeApplyResult result;
        NuvraSnackBarType type;
        QString text;
    };
    // Each outcome is paired with its severity: a saved policy that a personal choice still covers
    // is info, one that could not be rendered is a warning, and an unsaved one is an error. The
    // reason text, such as boom, must appear in the toast.
    const std::vector<Row> rows{
        {ThemeApplyResult::savedAndApplied(), NuvraSnackBarType::success, QStringLiteral("تم تطبيق وحفظ المظهر بنجاح: Ocean")},
        {ThemeApplyResult::savedPolicyUserOverrideActive(), NuvraSnackBarType::info,
         QStringLiteral("تم حفظ ثيم المؤسسة: Ocean. تفضيلك الشخصي ما زال ظاهراً على حسابك.")},
        {ThemeApplyResult::savedPolicyRenderingFailed(QStringLiteral("boom")), NuvraSnackBarType::warning,
         QStringLiteral("تم حفظ السياسة ولكن تعذر تحديث العرض: boom")},
        {ThemeApplyResult::saveFailed(QStringLiteral("no")), NuvraSnackBarType::error, QStringLiteral("فشل حفظ المظهر: no")},
    };
    for (const Row& row : rows) {
        const auto toast = texts::applyOutcomeToast(row.result, name);
        EXPECT_EQ(toast.type, row.type);
        EXPECT_EQ(toast.text, row.text);
    }
    EXPECT_EQ(texts::applyConfirmationMessage(name, QStringLiteral("ocean-teal"), QStringLiteral("org-1")),
              QStringLiteral("سيتم حفظ المظهر \"Ocean\" (ocean-teal) بشكل دائم على مستوى المنظمة (org-1). هل ترغب بالمتابعة؟"));
    EXPECT_EQ(texts::applyingToast(name), QStringLiteral("جارٍ حفظ وتطبيق المظهر: Ocean..."));
}

}  // namespace
}  // namespace nuvra
