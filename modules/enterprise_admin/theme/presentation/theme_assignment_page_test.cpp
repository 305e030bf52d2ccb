/*
 * Drives the assignment page through its own widgets against a studio service that runs on a fake
 * repository. The fixture keeps hold of that repository, so a test can rename, remove or fail
 * themes behind the page and then reload it. Loading is asynchronous: a test opens the page, waits
 * until it is settled, acts, and waits again before it reads the service's records or the page's
 * cards. The target id rule is checked on its own, without a page.
 */
#include "modules/enterprise_admin/theme/presentation/theme_assignment_page.h"

#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/run_task.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// The rows pin the edge cases: two spaces give two hyphens, spaces at the ends are not trimmed,
// and underscore, slash and accented letters stay.
TEST(ThemeAssignmentTargetId, LowerCasesAndTurnsEachSpaceIntoAHyphen) {
    struct Row {
        const char* name;
        const char* id;
    };
    for (const Row& row : {Row{"Default Enterprise", "default-enterprise"}, Row{"Two  Spaces", "two--spaces"},
                           Row{" Edge ", "-edge-"}, Row{"Ward_7/B.é", "ward_7/b.é"}, Row{"", ""}}) {
        EXPECT_EQ(themeAssignmentTargetId(QString::fromUtf8(row.name)), QString::fromUtf8(row.id)) << row.name;
    }
}

class ThemeAssignmentPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Filled before a test opens its page, because the first load already reads these
        // packages.
        repository->packages = {packageOf(QStringLiteral("nuvra")), packageOf(QStringLiteral("ocean-teal"))};
        // Names differ from codes, so "nuvra" is listed as "NUVRA" and a test can tell the two
        // apart.
        for (auto& p : repository->packages) p.metadata.name = themestudiotest::englishText(p.metadata.code.toUpper());
    }

    std::unique_ptr<ThemeAssignmentPage> open(int width = 1100) {
        auto page = std::make_unique<ThemeAssignmentPage>(studio);
        page->resize(width, 700);
        page->show();
        // EXPECT and not ASSERT, since gtest's fatal checks work only in functions that return
        // void.
        EXPECT_TRUE(waitUntil([&] { return page->isSettled(); }));
        return page;
    }

    static void type(design::NuvraTextField* field, const QString& text) {
        // insert() adds at the cursor, so the starting text has to go first or the two would be
        // joined.
        field->lineEdit()->clear();
        field->lineEdit()->insert(text);
    }

    static bool addAndWait(ThemeAssignmentPage& page, size_t count) {
        page.assign();
        // The count is needed beside isSettled(): right after assign() the page can still count as
        // settled from its previous load.
        return waitUntil([&] { return page.isSettled() && page.shownAssignments().size() == count; });
    }

    // Must stay declared above studio, whose initializer uses it; members are initialized in order
    // of declaration.
    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    std::shared_ptr<ThemeStudioService> studio = std::make_shared<ThemeStudioService>(repository);
};

TEST_F(ThemeAssignmentPageTest, TheStartingTextsRecordTheDefaultEnterpriseForTheFirstTheme) {
    auto page = open();
    EXPECT_TRUE(page->emptyText()->isVisible());
    EXPECT_EQ(page->emptyText()->text(), QStringLiteral("No active assignments."));
    ASSERT_EQ(page->offeredThemes().size(), 2u);
    // Copied as a string, because the reload after assigning may replace the list it comes from.
    const QString first = page->offeredThemes().front().id;
    EXPECT_EQ(page->themeField()->comboBox()->currentText(), page->offeredThemes().front().name);
    ASSERT_TRUE(addAndWait(*page, 1));
    const auto& recorded = studio->assignments();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].scopeChain, QStringLiteral("Platform > Enterprise > Default"));
    EXPECT_EQ(recorded[0].targetId, QStringLiteral("default-enterprise"));
    EXPECT_EQ(recorded[0].targetName, QStringLiteral("Default Enterprise"));
    EXPECT_EQ(recorded[0].targetType, QStringLiteral("enterprise"));
    EXPECT_EQ(recorded[0].themeId, first);
    const QWidget* card = page->assignmentCard(recorded[0].id);
    ASSERT_NE(card, nullptr);
    // The subtitle is the scope chain with the target name added as its last step.
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("theme_list_card_subtitle"))->text(),
              QStringLiteral("Platform > Enterprise > Default > Default Enterprise"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("theme_list_card_title"))->text(), recorded[0].themeName);
}

TEST_F(ThemeAssignmentPageTest, TypedTextsAndTheChosenThemeAreRecordedAsTheyStand) {
    auto page = open();
    type(page->scopeChainField(), QString());
    type(page->targetTypeField(), QStringLiteral("facility"));
    type(page->targetNameField(), QStringLiteral("North  Wing"));
    page->themeField()->comboBox()->setCurrentIndex(1);
    // In Qt setCurrentIndex() does not emit activated(), which stands for a user's choice, so the
    // test emits it itself.
    emit page->themeField()->comboBox()->activated(1);
    const QString chosen = page->offeredThemes()[1].id;
    ASSERT_EQ(page->themeToAssign(), chosen);
    ASSERT_TRUE(addAndWait(*page, 1));
    const auto& recorded = studio->assignments().back();
    EXPECT_EQ(recorded.scopeChain, QString());
    EXPECT_EQ(recorded.targetType, QStringLiteral("facility"));
    EXPECT_EQ(recorded.targetId, QStringLiteral("north--wing"));
    EXPECT_EQ(recorded.themeId, chosen);
    // The choice and the typed texts survive the reload.
    EXPECT_EQ(page->themeToAssign(), chosen);
    EXPECT_EQ(page->targetNameField()->text(), QStringLiteral("North  Wing"));
}

TEST_F(ThemeAssignmentPageTest, CardsShowTheCurrentEnglishNameElseTheRecordedOne) {
    auto page = open();
    ASSERT_TRUE(addAndWait(*page, 1));
    const QString themeId = studio->assignments()[0].themeId;
    auto theme = std::find_if(repository->packages.begin(), repository->packages.end(),
                              [&](const auto& p) { return p.metadata.id == themeId; });
    const QString recordedName = theme->metadata.name.get(QStringLiteral("en"));
    // Changes the stored theme after the first assignment recorded the old name; adding the second
    // one also reloads the page.
    theme->metadata.name = themestudiotest::englishText(QStringLiteral("Renamed"));
    ASSERT_TRUE(addAndWait(*page, 2));
    for (const auto& shown : page->shownAssignments()) EXPECT_EQ(shown.themeName, QStringLiteral("Renamed"));
    repository->packages.erase(theme);
    page->reload();
    ASSERT_TRUE(waitUntil([&] { return page->isSettled(); }));
    ASSERT_EQ(page->shownAssignments().size(), 2u);
    // With the theme gone each card falls back to the name recorded with it: the old name for the
    // first assignment, "Renamed" for the one made after the change.
    EXPECT_EQ(page->shownAssignments()[0].themeName, recordedName);
    EXPECT_EQ(page->shownAssignments()[1].themeName, QStringLiteral("Renamed"));
}

TEST_F(ThemeAssignmentPageTest, DeletingTheOnlyAssignmentShowsTheEmptyText) {
    auto page = open();
    ASSERT_TRUE(addAndWait(*page, 1));
    EXPECT_FALSE(page->emptyText()->isVisible());
    page->assignmentCard(studio->assignments()[0].id)
        ->findChild<QAbstractButton*>(QStringLiteral("theme_assignment_delete"))
        ->click();
    // Waits for the empty text too, as the page may still be settled from before the click.
    ASSERT_TRUE(waitUntil([&] { return page->isSettled() && page->emptyText()->isVisible(); }));
    EXPECT_TRUE(studio->assignments().empty());
}

TEST_F(ThemeAssignmentPageTest, WithoutOfferedThemesNothingIsRecorded) {
    // Has to be set before the page opens, so that its first load is the call that fails.
    repository->failNext(QStringLiteral("findAll"), QStringLiteral("offline"));
    auto page = open();
    EXPECT_TRUE(page->offeredThemes().empty());
    EXPECT_FALSE(page->themeToAssign().has_value());
    page->assign();
    // A wait that is expected to run out: for 150 ms no assignment may appear.
    EXPECT_FALSE(waitUntil([&] { return !studio->assignments().empty(); }, std::chrono::milliseconds(150)));
    EXPECT_EQ(repository->calls.count(QStringLiteral("load")), 0);
}

TEST_F(ThemeAssignmentPageTest, CompactBelow768) {
    // Both sides of the limit: 767 is still compact, 768 is already wide.
    for (const auto& [width, compact] : {std::pair{767, true}, std::pair{768, false}}) {
        auto page = open(width);
        EXPECT_EQ(page->isCompact(), compact) << width;
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("theme_split_heading"))->isVisible(), compact) << width;
    }
}

}  // namespace
}  // namespace nuvra
