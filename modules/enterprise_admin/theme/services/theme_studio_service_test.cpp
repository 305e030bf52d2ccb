/*
 * Drives ThemeStudioService against an in-memory repository and checks what it adds to the stored
 * packages: choice of families, filtering, sorting, assignment counts and version histories. A
 * test fills `repository->packages`, calls the service through runTask, which hands back the
 * task's result or rethrows its exception, and compares the view models. Writes made through the
 * service change the same `packages` that later reads see, so the order of calls inside a test
 * matters. The `tenant` string of the fixture decides whose assignments and histories a call works
 * on.
 */
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"

#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "testing/run_task.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using theme::ThemeCategory;
using theme::ThemeStatus;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// Keeps the order of the input, so comparing the result with a list checks the sorting as well as
// the selection.
QStringList codesOf(const std::vector<ThemeSummaryViewModel>& themes) {
    QStringList codes;
    for (const auto& t : themes) codes << t.code;
    return codes;
}

// Starts from the built-in list and takes codes out, so the rest stays in built-in order. The
// comparisons with missingFamilies therefore depend on that order too. A code that is not in the
// list changes nothing.
QStringList allFamiliesBut(const QStringList& present) {
    QStringList missing = builtInThemeFamilies();
    for (const QString& code : present) missing.removeAll(code);
    return missing;
}

// GoogleTest builds a new fixture for each TEST_F, so packages, assignments and histories do not
// carry over from one test to the next.
class ThemeStudioServiceTest : public ::testing::Test {
protected:
    // Must stay declared before `service`: members are initialised in declaration order, and the
    // service takes this pointer in its initialiser.
    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    QString tenant = QStringLiteral("tenant-a");
    // The lambda reads `tenant` when it is called, not when the service is built. Assigning to
    // `tenant` in the middle of a test therefore switches the service to another tenant.
    ThemeStudioService service{repository, [this] { return tenant; }};
};

// Only two of the five codes pass. The published ocean-teal has just the light variant, and the
// one with both variants is a draft, so the two packages do not add up to one valid family. The
// nuvra package is deprecated, and ocean-teal_copy stays out although it is published with both
// variants.
TEST_F(ThemeStudioServiceTest, FamiliesNeedAPublishedPackageWithBothVariantsAndTakeTheGreatestVersionText) {
    repository->packages = {
        packageOf(QStringLiteral("ocean-teal"), QStringLiteral("1.0.0"), ThemeStatus::published, {QStringLiteral("light")}),
        packageOf(QStringLiteral("ocean-teal"), QStringLiteral("2.0.0"), ThemeStatus::draft),
        packageOf(QStringLiteral("graphite"), QStringLiteral("1.10.0")),
        packageOf(QStringLiteral("graphite"), QStringLiteral("1.9.0")),
        packageOf(QStringLiteral("ruby-red"), QStringLiteral("10.0.0")),
        packageOf(QStringLiteral("ruby-red"), QStringLiteral("9.0.0")),
        packageOf(QStringLiteral("ocean-teal_copy")),
        packageOf(QStringLiteral("nuvra"), QStringLiteral("1.0.0"), ThemeStatus::deprecated),
    };
    // The sort is descending unless told otherwise, which puts ruby-red before graphite.
    const auto result = runTask(service.loadLibrary({}, ThemeSort{ThemeSortField::name}));
    EXPECT_EQ(codesOf(result.themes), (QStringList{QStringLiteral("ruby-red"), QStringLiteral("graphite")}));
    // Versions are compared as text, character by character: "9.0.0" beats "10.0.0" because '9' is
    // greater than '1', and "1.9.0" beats "1.10.0" at the third character for the same reason. A
    // numeric comparison would turn both expectations around.
    EXPECT_EQ(result.themes[0].version, QStringLiteral("9.0.0"));
    EXPECT_EQ(result.themes[1].version, QStringLiteral("1.9.0"));
    EXPECT_EQ(result.missingFamilies, allFamiliesBut({QStringLiteral("ruby-red"), QStringLiteral("graphite")}));
}

TEST_F(ThemeStudioServiceTest, NoPackagesMissAllTenFamiliesAndLeaveTheMarketplaceEmpty) {
    const auto library = runTask(service.loadLibrary({}, {}));
    EXPECT_TRUE(library.themes.empty());
    EXPECT_EQ(library.missingFamilies, builtInThemeFamilies());
    // Pins the size of the built-in list, so adding or removing a family has to be matched here.
    EXPECT_EQ(builtInThemeFamilies().size(), 10);
    EXPECT_TRUE(runTask(service.listMarketplace({}, ThemeSort{ThemeSortField::installCount})).empty());
}

// The missing families are worked out from the stored packages before the filter has a say, so
// each row expects the same list, even where nothing is shown.
TEST_F(ThemeStudioServiceTest, MissingFamiliesStayWhateverTheFilterRejects) {
    repository->packages = {packageOf(QStringLiteral("ocean-teal")), packageOf(QStringLiteral("graphite"))};
    const QStringList missing = allFamiliesBut({QStringLiteral("ocean-teal"), QStringLiteral("graphite")});
    struct Row {
        const char* name;
        ThemeFilter filter;
        QStringList shown;
    };
    // The arguments of copyWith are query, categories and statuses, and nullopt keeps the value of
    // the default filter. "AN-TE" finds "ocean-teal" because case is ignored, while the leading
    // blank in " graphite" is part of the searched text and matches nothing. Rows with two codes
    // list ocean-teal first because names sort in descending order.
    const std::vector<Row> rows{
        {"no filter", {}, {QStringLiteral("ocean-teal"), QStringLiteral("graphite")}},
        {"draft only", ThemeFilter{}.copyWith(std::nullopt, std::nullopt, QSet<ThemeStatus>{ThemeStatus::draft}), {}},
        {"capital part of a code", ThemeFilter{}.copyWith(QStringLiteral("AN-TE")), {QStringLiteral("ocean-teal")}},
        {"query is not trimmed", ThemeFilter{}.copyWith(QStringLiteral(" graphite")), {}},
        {"another category", ThemeFilter{}.copyWith(std::nullopt, QSet<ThemeCategory>{ThemeCategory::user}), {}},
        {"its category",
         ThemeFilter{}.copyWith(std::nullopt, QSet<ThemeCategory>{ThemeCategory::system}),
         {QStringLiteral("ocean-teal"), QStringLiteral("graphite")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = runTask(service.loadLibrary(row.filter, ThemeSort{ThemeSortField::name}));
        QStringList shown = codesOf(result.themes);
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(result.missingFamilies, missing);
    }
}

// The three packages have different values for name, date, version and category, chosen so that
// the keys lead to different orders. A sort that used the wrong key would show up in at least one
// row.
TEST_F(ThemeStudioServiceTest, SortsPutTheGreatestFirstByOneKey) {
    auto a = packageOf(QStringLiteral("nuvra"), QStringLiteral("1.2.0"));
    a.metadata.name = themestudiotest::englishText(QStringLiteral("Alpha"));
    a.metadata.category = ThemeCategory::enterprise;
    a.metadata.audit.updatedAt = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    auto z = packageOf(QStringLiteral("graphite"), QStringLiteral("1.10.0"));
    z.metadata.name = themestudiotest::englishText(QStringLiteral("Zulu"));
    z.metadata.category = ThemeCategory::role;
    z.metadata.audit.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    auto b = packageOf(QStringLiteral("ruby-red"), QStringLiteral("1.9.0"));
    b.metadata.name = themestudiotest::englishText(QStringLiteral("beta"));
    b.metadata.category = ThemeCategory::system;
    b.metadata.audit.updatedAt = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    repository->packages = {a, z, b};
    // The first two assignments both count for graphite: one names the package id
    // "theme-graphite-1.10.0", the other the bare family code. With the single one for nuvra and
    // none for ruby-red, the library counts are 2, 1 and 0.
    service.createAssignment("s", "t", "T", "organization", z.metadata.id, "Zulu");
    service.createAssignment("s", "t", "T", "organization", QStringLiteral("graphite"), "Zulu");
    service.createAssignment("s", "t", "T", "organization", a.metadata.id, "Alpha");
    struct Row {
        ThemeSortField field;
        QStringList library;
        QStringList marketplace;
    };
    const QString nuvra = QStringLiteral("nuvra"), graphite = QStringLiteral("graphite"), ruby = QStringLiteral("ruby-red");
    // Version text gives "1.9.0" > "1.2.0" > "1.10.0". Categories run role, enterprise, system,
    // which is not alphabetical. For installCount the library follows the assignment counts, while
    // the marketplace puts nuvra before graphite in spite of graphite's two assignments, so the
    // two lists do not rank by the same number.
    const std::vector<Row> rows{
        // Lower case sorts after upper case: "beta" > "Zulu" > "Alpha".
        {ThemeSortField::name, {ruby, graphite, nuvra}, {ruby, graphite, nuvra}},
        // The marketplace compares names here too.
        {ThemeSortField::updatedAt, {nuvra, ruby, graphite}, {ruby, graphite, nuvra}},
        {ThemeSortField::version, {ruby, nuvra, graphite}, {ruby, nuvra, graphite}},
        {ThemeSortField::category, {graphite, nuvra, ruby}, {graphite, nuvra, ruby}},
        {ThemeSortField::installCount, {graphite, nuvra, ruby}, {nuvra, graphite, ruby}},
    };
    for (const Row& row : rows) {
        // The enumerator's value is the index into the name table, so the table has to keep the
        // order of the enum.
        SCOPED_TRACE(kThemeSortFieldNames[int(row.field)]);
        EXPECT_EQ(codesOf(runTask(service.loadLibrary({}, ThemeSort{}.copyWith(row.field))).themes), row.library);
        QStringList market;
        for (const auto& item : runTask(service.listMarketplace({}, ThemeSort{}.copyWith(row.field)))) market << item.code;
        EXPECT_EQ(market, row.marketplace);
    }
    // The indexes below rely on the installCount order checked in the loop: graphite, nuvra,
    // ruby-red.
    const auto library = runTask(service.loadLibrary({}, ThemeSort{}.copyWith(ThemeSortField::installCount))).themes;
    EXPECT_EQ(library[0].assignmentCount, 2);
    EXPECT_EQ(library[1].assignmentCount, 1);
    EXPECT_EQ(library[2].assignmentCount, 0);
}

TEST_F(ThemeStudioServiceTest, StatusesSortArchivedDeprecatedPublishedDraft) {
    std::vector<ThemeMarketplaceItemViewModel> items;
    // Stored in an order that differs from the expected one, so the test cannot pass by leaving
    // the packages as they lie.
    for (ThemeStatus status : {ThemeStatus::draft, ThemeStatus::archived, ThemeStatus::published, ThemeStatus::deprecated}) {
        // The wire name of the status serves as the package code, so the codes read back spell out
        // the order of the statuses.
        items.push_back(ThemeMarketplaceItemViewModel::fromPackage(
            packageOf(QString::fromLatin1(theme::wireName(status).data()), QStringLiteral("1.0.0"), status), 0, false));
    }
    repository->packages.clear();
    for (const auto& item : items) repository->packages.push_back(item.package);
    QStringList order;
    for (const auto& item : runTask(service.listMarketplace({}, ThemeSort{}.copyWith(ThemeSortField::status))))
        order << item.code;
    EXPECT_EQ(order, (QStringList{"archived", "deprecated", "published", "draft"}));
}

TEST_F(ThemeStudioServiceTest, AssignmentsCountPerThemeAndDeleteByIdOnly) {
    repository->packages = {packageOf(QStringLiteral("ocean-teal"))};
    const QString id = repository->packages[0].metadata.id;
    // The same arguments twice make two assignments with ids of their own; equal targets are not
    // merged.
    service.createAssignment("Org", "org-1", "Org One", "organization", id, "Old name");
    service.createAssignment("Org", "org-1", "Org One", "organization", id, "Old name");
    EXPECT_EQ(runTask(service.listThemes())[0].assignmentCount, 2);
    const auto listed = runTask(service.listAssignments());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].themeName, QStringLiteral("ocean-teal"));  // the English name of the stored package
    EXPECT_FALSE(QUuid::fromString(listed[0].id).isNull());
    // An unknown id is ignored and both assignments stay. The delete by a listed id then removes
    // just that one, although its twin has the same theme and target, and the count drops from 2
    // to 1.
    service.deleteAssignment(QStringLiteral("unknown"));
    service.deleteAssignment(listed[0].id);
    EXPECT_EQ(runTask(service.listThemes())[0].assignmentCount, 1);
    // No stored package has this id, so the list falls back to the name given at creation. For a
    // stored theme the current name wins over the "Old name" passed in above. Using back() relies
    // on creation order.
    service.createAssignment("Org", "org-1", "Org One", "organization", "gone-theme", "Kept name");
    EXPECT_EQ(runTask(service.listAssignments()).back().themeName, QStringLiteral("Kept name"));
}

TEST_F(ThemeStudioServiceTest, MemoryIsKeptPerTenantAndClearedAsAWhole) {
    repository->packages = {packageOf(QStringLiteral("ocean-teal"))};
    const QString id = repository->packages[0].metadata.id;
    service.createAssignment("Org", "org-1", "Org One", "organization", id, "n");
    // Publishing records one history entry, which gives tenant-a something in both parts of its
    // memory.
    runTask(service.publishTheme(id));
    // The repository is shared by both tenants in this test, so listThemes still has a first
    // element below. Only the count attached to it changes with the tenant.
    tenant = QStringLiteral("tenant-b");
    EXPECT_TRUE(runTask(service.listAssignments()).empty());
    EXPECT_TRUE(runTask(service.listVersions(id)).empty());
    EXPECT_EQ(runTask(service.listThemes())[0].assignmentCount, 0);
    tenant = QStringLiteral("tenant-a");
    EXPECT_EQ(runTask(service.listAssignments()).size(), 1u);
    EXPECT_EQ(runTask(service.listVersions(id)).size(), 1u);
    // The tenant is tenant-a again and its entries were just read back, so the empty lists below
    // come from the clearing and not from a tenant switch.
    service.clearMemory();
    EXPECT_TRUE(runTask(service.listAssignments()).empty());
    EXPECT_TRUE(runTask(service.listVersions(id)).empty());
}

TEST_F(ThemeStudioServiceTest, HistoryNotesFollowEachStepAndNothingIsRecordedAfterAFailure) {
    auto package = packageOf(QStringLiteral("ocean-teal"), QStringLiteral("1.0.0"), ThemeStatus::draft);
    package.metadata.audit.updatedBy = QStringLiteral("maker");
    // The vector holds a copy. Later changes by the repository do not reach the local `package`,
    // whose id stays usable.
    repository->packages = {package};
    const QString id = package.metadata.id;
    // A stored package alone has no history; entries come from steps taken through the service.
    EXPECT_TRUE(runTask(service.listVersions(id)).empty());

    // Each planned failure is used up by the next call of that operation, so the successful run
    // further down needs no reset.
    repository->failNext(QStringLiteral("publish"), QStringLiteral("refused"));
    EXPECT_THROW(runTask(service.publishTheme(id)), GenericError);
    repository->failNext(QStringLiteral("activateVersion"), QStringLiteral("refused"));
    EXPECT_THROW(runTask(service.activateVersion(id, QStringLiteral("1.0.0"))), GenericError);
    repository->failNext(QStringLiteral("restoreDraft"), QStringLiteral("refused"));
    EXPECT_THROW(runTask(service.restoreDraft(id, QStringLiteral("1.0.0"))), GenericError);
    repository->failNext(QStringLiteral("importPackage"), QStringLiteral("refused"));
    EXPECT_THROW(runTask(service.importPackage(QStringLiteral("{}"))), GenericError);
    // Still empty after four failed steps: an entry may only be recorded once the repository call
    // has succeeded.
    EXPECT_TRUE(runTask(service.listVersions(id)).empty());

    // The stored version goes from 1.0.0 to 1.1.0 and back to 1.0.0 with the restore. Saving and
    // archiving succeed but leave no entry, hence three entries for five steps, oldest first.
    runTask(service.publishTheme(id));
    runTask(service.activateVersion(id, QStringLiteral("1.1.0")));
    runTask(service.restoreDraft(id, QStringLiteral("1.0.0")));
    runTask(service.saveTheme(repository->packages[0]));
    runTask(service.archiveTheme(id));
    const auto history = runTask(service.listVersions(id));
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].note, QStringLiteral("Published"));
    // The package is archived by now, yet the entry keeps the status it had when it was recorded.
    EXPECT_EQ(history[0].status, ThemeStatus::published);
    EXPECT_EQ(history[0].author, QStringLiteral("maker"));
    EXPECT_EQ(history[1].note, QStringLiteral("Activated version 1.1.0"));
    EXPECT_EQ(history[1].version, QStringLiteral("1.1.0"));
    EXPECT_EQ(history[2].note, QStringLiteral("Restored draft from version 1.0.0 snapshot"));
    // Active where the stored version matches.
    EXPECT_TRUE(history[0].isActive);
    // The active flag is worked out when listing, against the stored version 1.0.0. Entries 0 and
    // 2 carry that version and entry 1 carries 1.1.0, so more than one entry can be active at
    // once.
    EXPECT_FALSE(history[1].isActive);
    EXPECT_TRUE(history[2].isActive);

    // A reload that finds nothing after the activation records nothing.
    repository->packages.clear();
    // The fake accepts an activation for an unknown id without complaint, so the exception comes
    // from the step after it.
    EXPECT_ANY_THROW(runTask(service.activateVersion(id, QStringLiteral("2.0.0"))));
    // Listing fails with its load, even with a history.
    repository->failNext(QStringLiteral("load"), QStringLiteral("offline"));
    EXPECT_THROW(runTask(service.listVersions(id)), GenericError);
}

TEST_F(ThemeStudioServiceTest, ImportRecordsUnderTheImportedIdWithSystemAsAuthor) {
    const auto source = packageOf(QStringLiteral("finance-amber"));
    // The package goes through JSON text and back, as in a real import. The history is then looked
    // up by the id of the returned package, not of the source.
    const auto imported = runTask(service.importPackage(QString::fromStdString(source.toJson().dump())));
    const auto history = runTask(service.listVersions(imported.metadata.id));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].note, QStringLiteral("Imported"));
    EXPECT_EQ(history[0].author, QStringLiteral("system"));
}

TEST_F(ThemeStudioServiceTest, DuplicateSavesADraftCopyUnderTheCopyCode) {
    auto source = packageOf(QStringLiteral("ocean-teal"), QStringLiteral("3.2.1"));
    source.metadata.tags = {QStringLiteral("calm")};
    repository->packages = {source};
    // Duplicating an unknown id gives an empty result and must not save anything, which the
    // unchanged package count confirms.
    EXPECT_FALSE(runTask(service.duplicateTheme(QStringLiteral("unknown"))).has_value());
    EXPECT_EQ(repository->packages.size(), 1u);

    const auto copy = runTask(service.duplicateTheme(source.metadata.id));
    ASSERT_TRUE(copy.has_value());
    const auto& m = copy->metadata;
    EXPECT_EQ(m.code, QStringLiteral("ocean-teal_copy"));
    // The copy starts its own numbering instead of taking over 3.2.1, and points back to its
    // source through parentThemeId.
    EXPECT_EQ(m.version, QStringLiteral("1.0.0"));
    EXPECT_EQ(m.status, ThemeStatus::draft);
    EXPECT_EQ(m.parentThemeId, source.metadata.id);
    EXPECT_EQ(m.name, source.metadata.name);
    EXPECT_EQ(m.variants, source.metadata.variants);
    EXPECT_EQ(m.tags, source.metadata.tags);
    EXPECT_EQ(m.audit.createdBy, QStringLiteral("studio_user"));
    EXPECT_EQ(m.audit.updatedBy, QStringLiteral("studio_user"));
    EXPECT_FALSE(copy->brandProfile.has_value());
    EXPECT_FALSE(QUuid::fromString(m.id).isNull());
    ASSERT_EQ(repository->packages.size(), 2u);
    // Making a copy is not a history step; its first entry comes with a later publish, activation
    // or restore.
    EXPECT_TRUE(runTask(service.listVersions(m.id)).empty());

    // Listed as derived and not installed; not in the library.
    const auto market = runTask(service.listMarketplace({}, ThemeSort{}.copyWith(ThemeSortField::installCount)));
    // Unlike the library, the marketplace also lists the draft copy. Install counts of 42 and 0
    // put the source first.
    ASSERT_EQ(market.size(), 2u);
    EXPECT_EQ(market[1].code, QStringLiteral("ocean-teal_copy"));
    EXPECT_TRUE(market[1].isDerived);
    EXPECT_FALSE(market[1].isInstalled);
    EXPECT_EQ(market[1].installCount, 0);
    EXPECT_EQ(market[0].installCount, 42);
    EXPECT_EQ(market[0].rating, 4.5);
    EXPECT_EQ(codesOf(runTask(service.listThemes())), (QStringList{QStringLiteral("ocean-teal")}));
}

TEST_F(ThemeStudioServiceTest, FailuresOfTheRepositoryReachTheCallerUnchanged) {
    repository->failNext(QStringLiteral("findAll"), QStringLiteral("offline"));
    // EXPECT_THROW checks only the type, so the message is compared by hand. FAIL() covers the
    // case that nothing is thrown.
    try {
        runTask(service.loadLibrary({}, {}));
        FAIL() << "no failure";
    } catch (const GenericError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("offline"));
    }
    // An unknown id is an error for the export but an empty result for compiling and loading. The
    // service passes on both kinds of answer as the repository gives them.
    EXPECT_THROW(runTask(service.exportPackage(QStringLiteral("unknown"))), GenericError);
    EXPECT_FALSE(runTask(service.compileTheme(QStringLiteral("unknown"))).has_value());
    EXPECT_FALSE(runTask(service.loadTheme(QStringLiteral("unknown"))).has_value());
}

TEST(ThemeFilterTest, CopyKeepsWhatIsNotGivenAndDropsTags) {
    ThemeFilter filter;
    filter.query = QStringLiteral("a");
    filter.tags = {QStringLiteral("t")};
    filter.onlyInstalled = true;
    // Only the categories are given. The query and onlyInstalled come from the original, but the
    // tags are lost, so a caller who needs them has to set them again.
    const ThemeFilter copy = filter.copyWith(std::nullopt, QSet<ThemeCategory>{ThemeCategory::role});
    EXPECT_EQ(copy.query, QStringLiteral("a"));
    EXPECT_TRUE(copy.onlyInstalled);
    EXPECT_TRUE(copy.tags.isEmpty());
    EXPECT_EQ(copy.categories, (QSet<ThemeCategory>{ThemeCategory::role}));
    // Descending is the default and survives copyWith; the expected orders of the sorting tests
    // depend on it.
    EXPECT_EQ(ThemeSort{}.copyWith(ThemeSortField::name).direction, ThemeSortDirection::descending);
}

}  // namespace
}  // namespace nuvra
