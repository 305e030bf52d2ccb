// The catalog's host of the test builder over a repository kept in memory.
#include "modules/laboratory/presentation/test_builder/lab_test_builder_host.h"

#include "modules/laboratory/presentation/test_builder/fake_lab_catalog_repository.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_test_support.h"
#include "platform/common/clock.h"
#include "testing/run_task.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace dynamic_builder;
using nuvra::testing::runTask;

const QString kCreate = QStringLiteral("laboratory.test_definition.create");
using test::kPublish;
using test::kRetire;
using test::kUpdate;

// Each test builds a host, turns it into inputs and mostly runs callbacks and reads the shared
// log, where catalog calls, reloads and closes appear in the order they happened. The tests never
// move the clock from 08:00 UTC on 1 March 2026, which makes generated ids predictable.
class LabTestBuilderHostTest : public ::testing::Test {
protected:
    LabTestBuilderHostTest() : clock(QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC)) {}

    // Rights are an exact list of capability codes. The facility is set, so renames and lifecycle
    // calls are logged with /fac-7, while renameRepository, definition and onBack stay unset
    // unless a test fills them in.
    LabTestBuilderHost host(std::optional<LabTestVersionDTO> version, QStringList rights) {
        LabTestBuilderHost h;
        h.version = std::move(version);
        h.tenantId = QStringLiteral("tenant-7");
        h.facilityId = QStringLiteral("fac-7");
        h.newRepository = [this] { return repository; };
        h.hasCapability = [rights](const QString& code) { return rights.contains(code); };
        h.reload = [this]() -> QCoro::Task<> {
            log->append(QStringLiteral("reload"));
            co_return;
        };
        h.close = [this] { log->append(QStringLiteral("close")); };
        h.clock = &clock;
        return h;
    }

    // The id is varied by the tests; the test definition id is fixed at GLU, which is why saves
    // appear as "save GLU" whichever version is opened.
    static LabTestVersionDTO version(const char* id) {
        LabTestVersionDTO v;
        v.id = QString::fromLatin1(id);
        v.testDefinitionId = QStringLiteral("GLU");
        v.nameEn = QStringLiteral("Glucose");
        v.configuration = Json{{"version_status", "PUBLISHED"}};
        return v;
    }

    // Runs a step to its end, the queued route change included; the error text when it failed.
    std::optional<QString> run(QCoro::Task<> step) {
        std::optional<QString> failure;
        try {
            runTask(std::move(step));
        } catch (const LabDomainException& e) {
            failure = e.message();
        }
        // The close is queued rather than called, so without this pass of the event loop it would
        // be missing from the log when the test compares it.
        QCoreApplication::processEvents();
        return failure;
    }

    // Declared before the repository, whose initializer takes this log; members are initialized in
    // declaration order.
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    std::shared_ptr<testing::FakeLabCatalogRepository> repository = std::make_shared<testing::FakeLabCatalogRepository>(log);
    ManualClock clock;
};

TEST_F(LabTestBuilderHostTest, PublishingSavesPublishesReloadsAndClosesInThatOrder) {
    DynamicTestBuilderInputs inputs = labTestBuilderInputs(host(version("v-1"), {kUpdate, kPublish}));
    EXPECT_EQ(run(inputs.onPublish(*inputs.definition)), std::nullopt);
    // The publish names server-GLU, the id from the save's answer, although the version opened was
    // v-1.
    EXPECT_EQ(*log, (QStringList{"save GLU @tenant-7", "publish server-GLU @tenant-7", "reload", "close"}));
    // The draft sent is the builder's definition mapped to a version.
    ASSERT_EQ(repository->saved.size(), 1u);
    EXPECT_EQ(repository->saved[0].id, "v-1");
    EXPECT_EQ(repository->saved[0], DynamicTestBuilderPage::toLabTestVersionDTO(*inputs.definition));
}

TEST_F(LabTestBuilderHostTest, SavingADraftReloadsAndKeepsTheBuilderOpen) {
    DynamicTestBuilderInputs inputs = labTestBuilderInputs(host(std::nullopt, {kCreate}));
    EXPECT_EQ(run(inputs.onSaveDraft(*inputs.definition)), std::nullopt);
    ASSERT_EQ(log->size(), 2);
    // A blank draft has no code, so the mapping supplies an id starting with TEST_; the rest of it
    // is not pinned down.
    EXPECT_TRUE(log->at(0).startsWith("save TEST_"));
    EXPECT_EQ(log->at(1), "reload");
}

TEST_F(LabTestBuilderHostTest, AFailureStopsTheChainAndKeepsTheRoute) {
    // The calls listed are those expected up to and including the refused one. With save refused,
    // publish, reload and close must all be absent.
    const struct {
        const char* failing;
        QStringList calls;
    } cases[] = {
        {"save", {"save GLU @tenant-7"}},
        {"publish", {"save GLU @tenant-7", "publish server-GLU @tenant-7"}},
    };
    for (const auto& c : cases) {
        // The log and the fake are shared by all cases, so the calls and the failing set are both
        // reset before the next one.
        log->clear();
        repository->failing = {QString::fromLatin1(c.failing)};
        DynamicTestBuilderInputs inputs = labTestBuilderInputs(host(version("v-1"), {kUpdate, kPublish}));
        const std::optional<QString> failure = run(inputs.onPublish(*inputs.definition));
        EXPECT_EQ(failure, QStringLiteral("The catalog refused the ") + c.failing);
        EXPECT_EQ(*log, c.calls) << c.failing;
    }
    log->clear();
    repository->failing = {QStringLiteral("deprecate")};
    DynamicTestBuilderInputs inputs = labTestBuilderInputs(host(version("v-1"), {kRetire}));
    EXPECT_TRUE(run(inputs.onDeprecate(*inputs.definition)).has_value());
    EXPECT_EQ(*log, (QStringList{"deprecate v-1 @tenant-7/fac-7"}));
}

TEST_F(LabTestBuilderHostTest, LifecycleChangesNameTheVersionOrElseTheDefinition) {
    DynamicTestBuilderInputs inputs = labTestBuilderInputs(host(version("v-9"), {kRetire}));
    run(inputs.onDeprecate(*inputs.definition));
    run(inputs.onReactivate(*inputs.definition));
    // Closing is only logged here, so the same inputs can go on to reactivate after the first
    // close.
    EXPECT_EQ(*log, (QStringList{"deprecate v-9 @tenant-7/fac-7", "reload", "close", "reactivate v-9 @tenant-7/fac-7", "reload",
                                 "close"}));

    log->clear();
    // This version has no id, so the target falls back to the id of the definition passed to the
    // callback, here rev-42, and not to the id in the inputs.
    DynamicTestBuilderInputs unnamed = labTestBuilderInputs(host(version(""), {kRetire}));
    DynamicDefinitionDTO definition = unnamed.definition->copyWith({.id = QStringLiteral("rev-42")});
    run(unnamed.onDeprecate(definition));
    EXPECT_EQ(log->value(0), "deprecate rev-42 @tenant-7/fac-7");
}

TEST_F(LabTestBuilderHostTest, RenamingUsesTheVersionsIdAndTheCatalogsOwnRepository) {
    auto own = std::make_shared<testing::FakeLabCatalogRepository>(log);
    LabTestBuilderHost h = host(version("v-3"), {kUpdate});
    h.renameRepository = own;
    // Any use of newRepository would throw a standard error that run does not turn into text,
    // proving that the rename went through the other repository. Both fakes write to the same log,
    // so the log alone could not show it.
    h.newRepository = []() -> std::shared_ptr<ILabCatalogRepository> { throw std::logic_error("a new repository"); };
    DynamicTestBuilderInputs inputs = labTestBuilderInputs(std::move(h));
    ASSERT_TRUE(inputs.onRename);
    EXPECT_EQ(run(inputs.onRename(QStringLiteral("سكر"), QStringLiteral("Sugar"))), std::nullopt);
    EXPECT_EQ(*log, (QStringList{"rename v-3 سكر/Sugar @tenant-7/fac-7", "reload"}));
}

// Save, publish and lifecycle steps are all tried, since each has to reach the tenant check before
// its first request. The log must stay free of reloads and closes too.
TEST_F(LabTestBuilderHostTest, APlaceholderTenantSendsNothing) {
    for (const char* tenant : {"", "tenant-default", "tenant-main"}) {
        LabTestBuilderHost h = host(version("v-1"), {kUpdate, kPublish, kRetire});
        h.tenantId = QString::fromLatin1(tenant);
        DynamicTestBuilderInputs inputs = labTestBuilderInputs(std::move(h));
        EXPECT_TRUE(run(inputs.onSaveDraft(*inputs.definition)).has_value()) << tenant;
        EXPECT_TRUE(run(inputs.onPublish(*inputs.definition)).has_value()) << tenant;
        EXPECT_TRUE(run(inputs.onDeprecate(*inputs.definition)).has_value()) << tenant;
    }
    EXPECT_TRUE(log->isEmpty()) << log->join(", ").toStdString();
}

TEST_F(LabTestBuilderHostTest, TheRightsDecideTheFlagsAndCallbacks) {
    // Each row gives the rights held and the four outcomes. The third row holds every right yet
    // has no rename, because the test is new; the fourth has create on an existing test, which
    // grants nothing.
    const struct {
        bool isNew;
        QStringList rights;
        bool canEdit, canPublish, rename, lifecycle;
    } cases[] = {
        {true, {kCreate}, true, false, false, false},
        {true, {kUpdate, kPublish}, false, true, false, false},
        {true, {kCreate, kUpdate, kPublish, kRetire}, true, true, false, true},
        {false, {kCreate}, false, false, false, false},
        {false, {kUpdate}, true, false, true, false},
        {false, {kPublish, kRetire}, false, true, false, true},
        {false, {}, false, false, false, false},
    };
    for (const auto& c : cases) {
        const DynamicTestBuilderInputs inputs =
            labTestBuilderInputs(host(c.isNew ? std::nullopt : std::optional(version("v-1")), c.rights));
        const std::string label = (c.isNew ? "new " : "existing ") + c.rights.join(',').toStdString();
        EXPECT_EQ(inputs.canEdit, c.canEdit) << label;
        EXPECT_EQ(inputs.canPublish, c.canPublish) << label;
        EXPECT_EQ(bool(inputs.onRename), c.rename) << label;
        EXPECT_EQ(bool(inputs.onDeprecate), c.lifecycle) << label;
        EXPECT_EQ(bool(inputs.onReactivate), c.lifecycle) << label;
        EXPECT_TRUE(inputs.onSaveDraft && inputs.onPublish) << label;
        EXPECT_FALSE(inputs.onBack) << label;
    }
}

TEST_F(LabTestBuilderHostTest, TheBuilderOpensABlankDraftForANewTestAndTheMappedVersionOtherwise) {
    const DynamicTestBuilderInputs fresh = labTestBuilderInputs(host(std::nullopt, {kCreate}));
    ASSERT_TRUE(fresh.definition);
    // The host converts the clock's time to local time, but the milliseconds since the epoch are
    // the same in any zone.
    EXPECT_EQ(fresh.definition->id, "test-def-" + QString::number(clock.now().toMSecsSinceEpoch()));
    EXPECT_TRUE(fresh.definition->fields.isEmpty());
    EXPECT_EQ(fresh.definition->status, DefinitionLifecycleStatus::draft);

    const DynamicTestBuilderInputs existing = labTestBuilderInputs(host(version("v-5"), {kUpdate}));
    EXPECT_EQ(existing.definition->id, "v-5");
    // The mapping turns the version's PUBLISHED status into an active definition.
    EXPECT_EQ(existing.definition->status, DefinitionLifecycleStatus::active);

    // A definition handed over as it is, but not yet in the catalog, is a new test.
    LabTestBuilderHost given = host(std::nullopt, {kCreate, kUpdate});
    given.definition = fresh.definition->copyWith({.nameEn = QStringLiteral("Given")});
    // Needed here: the definition has an id and the update right is held, so without the flag a
    // rename callback would appear.
    given.isNew = true;
    const DynamicTestBuilderInputs handed = labTestBuilderInputs(std::move(given));
    EXPECT_EQ(handed.definition->nameEn, "Given");
    EXPECT_FALSE(handed.onRename);
}

}  // namespace
}  // namespace nuvra::lab
