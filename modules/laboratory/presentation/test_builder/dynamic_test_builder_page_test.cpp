// The test builder page on screen: over the seeder's example, over the
// catalog's host with a repository kept in memory, and inside the laboratory
// shell against the stand-in's test catalog.
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/presentation/test_builder/fake_lab_catalog_repository.h"
#include "modules/laboratory/presentation/test_builder/lab_builder_test_support.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_host.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_test_support.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/navigation/leave_guard.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace dynamic_builder;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

using test::kPublish;
using test::kRetire;
using test::kUpdate;

// Puts the draft service on a store held in memory, so drafts do not carry over between tests. It
// has to run before a page is built, because the page's constructor already uses the service to
// switch the owner.
void useMemoryDrafts() {
    DynamicDraftStorageService::resetForTesting();
    DynamicDraftStorageService::instance().setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
}

// Covers a page with default inputs: no definition, no callbacks and both flags false. The tab
// list is compared as a whole, so a change in the order of the tabs fails it as well.
TEST(DynamicTestBuilderPage, WithoutADefinitionItShowsTheBloodCountExampleWithTheLaboratoryTabs) {
    useMemoryDrafts();
    DynamicTestBuilderPage page({});
    const DynamicDefinitionDTO& shown = page.builder()->currentDefinition();
    EXPECT_EQ(shown.id, "test-def-cbc");
    ASSERT_EQ(shown.fields.size(), 6);
    EXPECT_EQ(shown.fields.front().fieldCode, "wbc_count");
    EXPECT_EQ(shown.fields.back().fieldCode, "clinical_notes");
    EXPECT_EQ(page.builder()->tabKeys(),
              (QStringList{"general", "fields", "test_results", "methodology", "formulas", "lifecycle_reminders", "turnaround",
                           "attachments", "validation", "history"}));
    // Without callbacks nothing is stored and nothing is offered to store.
    const QList<BuilderAction> actions = page.builder()->header()->shownActions();
    EXPECT_FALSE(actions.contains(BuilderAction::saveDraft));
    EXPECT_FALSE(actions.contains(BuilderAction::publish));
    EXPECT_TRUE(actions.contains(BuilderAction::validate));
    // The service is a process-wide instance, so the memory store is dropped here for whatever
    // test runs next.
    DynamicDraftStorageService::resetForTesting();
}

// Runs the page through `labTestBuilderInputs` with a fake repository. The repository and the
// host's callbacks write to one shared log, which lets a test check the order of calls across
// both.
class DynamicTestBuilderPageHostTest : public ::testing::Test {
protected:
    void SetUp() override { useMemoryDrafts(); }
    void TearDown() override {
        // The page goes first, while the draft service it was built on is still in place. The
        // leave guard is shared by the process, so a page with unsaved edits could otherwise leave
        // it active for the next test.
        page.reset();
        LeaveGuard::instance().setActive(false);
        DynamicDraftStorageService::resetForTesting();
    }

    // A small catalog version with one parameter. The lifecycle text sits in the configuration as
    // `version_status`, separate from `isActive`, so a test can set the two independently.
    static LabTestVersionDTO version(const char* status, bool active) {
        LabTestVersionDTO v;
        v.id = QStringLiteral("6f1c2a10-0000-4000-8000-000000083001");
        v.testDefinitionId = QStringLiteral("GLU");
        v.nameAr = QStringLiteral("سكر");
        v.nameEn = QStringLiteral("Glucose");
        v.isActive = active;
        LabTestParameterDefinitionDTO glucose;
        glucose.code = QStringLiteral("GLU");
        glucose.nameEn = QStringLiteral("Glucose");
        glucose.unitCode = QStringLiteral("mg/dL");
        v.parameters = {glucose};
        v.configuration = Json{{"version_status", status}};
        return v;
    }

    // Builds and shows a page for the given version and rights. The returned reference belongs to
    // `page`: it dangles once the close callback has run or `open` is called again.
    DynamicDefinitionBuilderPage& open(LabTestVersionDTO v, QStringList rights) {
        LabTestBuilderHost host;
        host.version = std::move(v);
        host.tenantId = QStringLiteral("tenant-7");
        // Hands out the same fake each time, so its log and its `failing` list apply to whichever
        // repository the host asks for.
        host.newRepository = [this] { return repository; };
        host.hasCapability = [rights](const QString& code) { return rights.contains(code); };
        host.reload = [this]() -> QCoro::Task<> {
            log->append(QStringLiteral("reload"));
            co_return;
        };
        host.close = [this] {
            log->append(QStringLiteral("close"));
            // Stands in for leaving the route: the page and its builder are destroyed inside the
            // callback, after the log entry is written.
            page.reset();
        };
        page = std::make_unique<DynamicTestBuilderPage>(labTestBuilderInputs(std::move(host)));
        page->resize(1280, 800);
        page->show();
        QCoreApplication::processEvents();
        return *page->builder();
    }

    // The order of these members matters. `repository` is initialised from `log`, so `log` must
    // come first, and `page` is last so that it is destroyed before the things its callbacks use.
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    std::shared_ptr<testing::FakeLabCatalogRepository> repository = std::make_shared<testing::FakeLabCatalogRepository>(log);
    std::unique_ptr<DynamicTestBuilderPage> page;
};

TEST_F(DynamicTestBuilderPageHostTest, PublishingFromTheHeaderStoresPublishesReloadsAndClosesTheRoute) {
    DynamicDefinitionBuilderPage& builder = open(version("DRAFT", false), {kUpdate, kPublish});
    EXPECT_EQ(builder.currentDefinition().status, DefinitionLifecycleStatus::draft);
    ASSERT_NE(builder.header()->button(BuilderAction::publish), nullptr);
    builder.header()->button(BuilderAction::publish)->click();
    // Waits on the log and not on the builder, since closing destroys the builder and the
    // reference can no longer be read.
    ASSERT_TRUE(waitUntil([&] { return log->contains(QStringLiteral("close")); }));
    // The whole sequence is compared, so an extra or misplaced call fails. Publishing names
    // `server-GLU`, not the id set by `version`, which shows that it works on what the save
    // stored.
    EXPECT_EQ(*log, (QStringList{"save GLU @tenant-7", "publish server-GLU @tenant-7", "reload", "close"}));
    EXPECT_EQ(page, nullptr);
}

// Publishing saves first, so a failing save must stop the chain: no publish, no reload and no
// close, with the typed name still in the builder.
TEST_F(DynamicTestBuilderPageHostTest, AFailedSaveKeepsTheRouteAndTheEdits) {
    repository->failing = {QStringLiteral("save")};
    DynamicDefinitionBuilderPage& builder = open(version("DRAFT", false), {kUpdate, kPublish});
    builder.jumpToTab(QStringLiteral("general"));
    // The cast is unchecked and relies on the `general` tab being a `DynamicGeneralInfoPanel`.
    auto* general = static_cast<DynamicGeneralInfoPanel*>(builder.panel(QStringLiteral("general")));
    QLineEdit* nameEn = general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit();
    nameEn->setFocus();
    // Moves the cursor to the end without selecting, so the typed text is appended: `Glucose`
    // becomes `Glucose test`.
    nameEn->end(false);
    QTest::keyClicks(nameEn, " test");
    builder.header()->button(BuilderAction::publish)->click();
    // Both conditions are needed. The log entry shows that the save was attempted, and the idle
    // builder shows that its failure has been dealt with.
    ASSERT_TRUE(waitUntil([&] { return !log->isEmpty() && !builder.isBusy(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(*log, (QStringList{"save GLU @tenant-7"}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(builder.currentDefinition().nameEn, "Glucose test");
    EXPECT_EQ(builder.currentDefinition().status, DefinitionLifecycleStatus::draft);
    EXPECT_TRUE(builder.hasUnsavedChanges());
}

// Each row pairs a stored status and a set of rights with actions that must be shown and actions
// that must not. An action in neither list is not checked. In the last row the version is archived
// yet flagged active, and reactivation is still offered, so the status text outweighs the flag.
TEST_F(DynamicTestBuilderPageHostTest, TheHeaderOffersWhatTheRightsAllow) {
    const struct {
        const char* status;
        bool active;
        QStringList rights;
        QList<BuilderAction> offered, withheld;
    } cases[] = {
        {"DRAFT", false, {}, {BuilderAction::validate}, {BuilderAction::saveDraft, BuilderAction::publish}},
        {"DRAFT", false, {kUpdate}, {BuilderAction::saveDraft, BuilderAction::validate}, {BuilderAction::publish}},
        {"PUBLISHED",
         true,
         {kUpdate, kRetire},
         {BuilderAction::createRevision, BuilderAction::rename, BuilderAction::deprecate},
         {BuilderAction::reactivate, BuilderAction::saveDraft}},
        {"PUBLISHED", true, {kPublish}, {}, {BuilderAction::rename, BuilderAction::deprecate, BuilderAction::createRevision}},
        {"ARCHIVED", true, {kRetire}, {BuilderAction::reactivate}, {BuilderAction::deprecate, BuilderAction::rename}},
    };
    for (const auto& c : cases) {
        // The actions are kept as a value because the page behind them is replaced when the next
        // row is opened.
        const QList<BuilderAction> shown = open(version(c.status, c.active), c.rights).header()->shownActions();
        for (BuilderAction a : c.offered) EXPECT_TRUE(shown.contains(a)) << c.status << " " << int(a);
        for (BuilderAction a : c.withheld) EXPECT_FALSE(shown.contains(a)) << c.status << " " << int(a);
    }
}

// Runs the page inside the whole laboratory shell, reached by navigation. The base class is set up
// before the drafts are switched to memory; on the way down the guard is released before the
// shell's own teardown, and the draft service is reset last.
class DynamicTestBuilderShellTest : public LabStandInShellTest {
protected:
    void SetUp() override {
        LabStandInShellTest::SetUp();
        useMemoryDrafts();
    }
    void TearDown() override {
        LeaveGuard::instance().setActive(false);
        LabStandInShellTest::TearDown();
        DynamicDraftStorageService::resetForTesting();
    }

    QString tenant() const { return shell->state().tenantId(); }

    // Fetches the catalog anew on each call, so calling it after a save returns what was stored.
    // The code must match exactly. A missing test records a failure and returns an empty version,
    // and the calling test carries on.
    LabTestVersionDTO catalogVersion(const char* code) {
        const auto versions = runTask(ApiLabCatalogRepository().fetchDefinitions(tenant()));
        for (const LabTestVersionDTO& v : versions) {
            if (v.testDefinitionId == QLatin1String(code)) return v;
        }
        ADD_FAILURE() << "no catalog test " << code;
        return {};
    }

    // Navigates and waits for a visible builder page. If none appears the expectation fails but
    // the function still returns null, which is why callers assert on the result before using it.
    DynamicTestBuilderPage* openBuilder(const QVariantMap& args) {
        shell->state().navigateTo(QStringLiteral("lab.dynamic_builder"), args);
        DynamicTestBuilderPage* page = nullptr;
        // Pages the shell keeps for going back stay hidden.
        EXPECT_TRUE(waitUntil([&] {
            for (DynamicTestBuilderPage* shown : shell->findChildren<DynamicTestBuilderPage*>()) {
                if (shown->isVisible()) page = shown;
            }
            return page != nullptr;
        }));
        return page;
    }

    void save(const QString& name) { LabShellClientTest::save(name, 50); }
};

// Covers both ways to a blank draft: the `isNew` argument and no arguments at all. The id prefix
// alone would not tell it from the seeder's example, whose id is `test-def-cbc`; the empty field
// list does.
TEST_F(DynamicTestBuilderShellTest, ANewTestAndAnEmptyNavigationBothOpenABlankDraft) {
    openShell();
    DynamicTestBuilderPage* page = openBuilder({{QStringLiteral("isNew"), true}});
    ASSERT_NE(page, nullptr);
    const DynamicDefinitionDTO& blank = page->builder()->currentDefinition();
    EXPECT_TRUE(blank.id.startsWith("test-def-"));
    EXPECT_TRUE(blank.fields.isEmpty());
    EXPECT_EQ(blank.definitionType, "LAB_TEST");
    EXPECT_TRUE(page->builder()->header()->shownActions().contains(BuilderAction::saveDraft));

    // Goes to another route first, so the second opening is a navigation of its own and not a
    // repeat of the current one.
    shell->state().navigateTo(QStringLiteral("lab.catalog"));
    QCoreApplication::processEvents();
    page = openBuilder({});
    ASSERT_NE(page, nullptr);
    const DynamicDefinitionDTO& empty = page->builder()->currentDefinition();
    EXPECT_TRUE(empty.id.startsWith("test-def-"));
    EXPECT_TRUE(empty.fields.isEmpty());
    EXPECT_TRUE(page->builder()->header()->shownActions().contains(BuilderAction::saveDraft));
}

TEST_F(DynamicTestBuilderShellTest, TheSidebarOpensTheBuilderAndAnUnreadableTestShowsWhy) {
    openShell();
    // A fatal assertion inside a helper only leaves the helper; the macro makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(openFromNavigation(*shell, QStringLiteral("lab.dynamic_builder")));
    DynamicTestBuilderPage* opened = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        opened = shell->findChild<DynamicTestBuilderPage*>();
        return opened && opened->isVisible();
    }));
    // The entry starts a new test: the blank draft.
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->builder()->currentDefinition().fields.isEmpty());

    LabTestVersionDTO broken = catalogVersion("CONC-SLUMP");
    // A number where the formula's dependencies should be a list makes the definition unreadable.
    // Only the local copy is spoiled and passed as an argument, so the catalog keeps its own
    // version.
    broken.configuration["capabilities_data"] = Json{{"formulas", Json::array({Json{{"dependencies", 5}}})}};
    shell->state().navigateTo(QStringLiteral("lab.dynamic_builder"),
                              QVariantMap{{QStringLiteral("definition"), QVariant::fromValue(broken)}});
    QLabel* text = nullptr;
    // Looks for a visible label, since a hidden one with the same name may belong to another page.
    ASSERT_TRUE(waitUntil([&] {
        for (QLabel* label : shell->findChildren<QLabel*>(QStringLiteral("labRecordNotFoundText"))) {
            if (label->isVisible()) text = label;
        }
        return text != nullptr;
    }));
    EXPECT_EQ(text->text(), "This test definition cannot be read, so it was not opened");
}

// Opens the same catalog draft in both languages, then renames it and reads it back from the
// catalog.
TEST_F(DynamicTestBuilderShellTest, TheAdministratorEditsADraftOfTheCatalogAndSavesItThere) {
    const QString renamed = QStringLiteral("Chloride content of concrete, revised");
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        useLanguage(language);
        openShell(1400, 900);
        const LabTestVersionDTO draft = catalogVersion("CONC-CHLORIDE");
        DynamicTestBuilderPage* page = openBuilder({{QStringLiteral("definition"), QVariant::fromValue(draft)}});
        ASSERT_NE(page, nullptr);
        DynamicDefinitionBuilderPage* builder = page->builder();
        EXPECT_EQ(builder->currentDefinition().id, draft.id);
        EXPECT_EQ(builder->currentDefinition().status, DefinitionLifecycleStatus::draft);
        save(QStringLiteral("test_builder_draft_") + language);
        // The Arabic pass ends here, so the rename and the save are checked once, in the English
        // pass.
        if (language != QLatin1String("en")) continue;

        test::renameInEnglishAndSaveDraft(*builder, renamed);
        // The save runs asynchronously; fetching before the builder is idle could return the old
        // name.
        ASSERT_TRUE(waitUntil([&] { return !builder->isBusy(); }));
        EXPECT_FALSE(builder->hasUnsavedChanges());
        const LabTestVersionDTO stored = catalogVersion("CONC-CHLORIDE");
        // The unchanged id shows that the save updated the draft itself and did not file it under
        // a new version.
        EXPECT_EQ(stored.id, draft.id);
        EXPECT_EQ(stored.nameEn, renamed);
        // Reopened, it is still an editable draft.
        const DynamicDefinitionDTO reopened = DynamicTestBuilderPage::fromLabTestVersionDTO(stored);
        EXPECT_EQ(reopened.status, DefinitionLifecycleStatus::draft);
        EXPECT_EQ(reopened.nameEn, renamed);
    }
}

// A published catalog test is shown as `active` in the builder. Rename and deprecate are offered,
// which shows that the user does have rights here, so saving a draft is withheld because of the
// status.
TEST_F(DynamicTestBuilderShellTest, APublishedTestOpensActiveAndReadOnly) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        useLanguage(language);
        openShell(1400, 900);
        const LabTestVersionDTO published = catalogVersion("CONC-CUBE-COMP");
        DynamicTestBuilderPage* page = openBuilder({{QStringLiteral("definition"), QVariant::fromValue(published)}});
        ASSERT_NE(page, nullptr);
        DynamicDefinitionBuilderPage* builder = page->builder();
        EXPECT_EQ(builder->currentDefinition().status, DefinitionLifecycleStatus::active);
        const QList<BuilderAction> shown = builder->header()->shownActions();
        EXPECT_TRUE(shown.contains(BuilderAction::deprecate));
        EXPECT_TRUE(shown.contains(BuilderAction::rename));
        EXPECT_FALSE(shown.contains(BuilderAction::saveDraft));
        save(QStringLiteral("test_builder_published_") + language);
    }
}

}  // namespace
}  // namespace nuvra::lab
