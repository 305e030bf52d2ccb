/*
 * Drives the import and export page through a real ThemeStudioService on top of a fake repository.
 * Tests open a shown page, wait until its first load is drawn, then act through its buttons or
 * methods. Since the work ends asynchronously, they wait for the status line before looking at the
 * payload field or the repository. The fake's stored packages and call counts show what got
 * through to storage.
 */
#include "modules/enterprise_admin/theme/presentation/theme_import_export_page.h"

#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "testing/run_task.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

class ThemeImportExportPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        repository->packages = {packageOf(QStringLiteral("nuvra")), packageOf(QStringLiteral("ocean-teal"))};
    }

    // Changes to the repository must be made before this call if the first load is to show them. A
    // failed load settles as well, so the wait also asks for the first package's button, which
    // proves that the list was drawn. The repository must hold at least one package. The default
    // width of 1100 gives the wide layout.
    std::unique_ptr<ThemeImportExportPage> open(int width = 1100) {
        auto page = std::make_unique<ThemeImportExportPage>(studio);
        page->resize(width, 700);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return page->isSettled() && page->exportButton(repository->packages[0].metadata.id); }));
        return page;
    }

    // Returns void because ASSERT_NE needs that. A null button ends this helper but not the test
    // that called it. The cast relies on the widget being a QAbstractButton.
    static void press(QWidget* button) {
        ASSERT_NE(button, nullptr);
        static_cast<QAbstractButton*>(button)->click();
    }

    int importCalls() const { return int(repository->calls.count(QStringLiteral("importPackage"))); }

    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    std::shared_ptr<ThemeStudioService> studio = std::make_shared<ThemeStudioService>(repository);
};

TEST_F(ThemeImportExportPageTest, BlankPayloadsDoNothing) {
    auto page = open();
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral(" \n\t \n")}) {
        page->payload()->setPlainText(blank);
        page->importButton()->click();
        // That nothing happens can only be shown by waiting: the import gets 150 ms to reach the
        // repository, and the wait is expected to time out.
        EXPECT_FALSE(waitUntil([&] { return importCalls() > 0; }, std::chrono::milliseconds(150)));
        EXPECT_EQ(page->statusLine()->text(), QString());
        // A null and an empty QString compare equal, so the first case holds although the field
        // was given a null string.
        EXPECT_EQ(page->payload()->toPlainText(), blank);
    }
}

TEST_F(ThemeImportExportPageTest, ExportReplacesThePayloadWithTwoSpaceIndentedJson) {
    auto page = open();
    page->payload()->setPlainText(QStringLiteral("{\"pasted\": true}"));
    const theme::ThemePackage& stored = repository->packages[1];
    press(page->exportButton(stored.metadata.id));
    // runExport() fills the payload before it sets this text, so the field can be read as soon as
    // the wait ends.
    ASSERT_TRUE(waitUntil([&] { return page->statusLine()->text() == QStringLiteral("Exported theme ") + stored.metadata.id; }));
    const QString shown = page->payload()->toPlainText();
    EXPECT_EQ(shown, QString::fromStdString(stored.toJson().dump(2)));
    // Pins the layout itself: two spaces before the first key and four before the keys one level
    // down.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("{\n  \"metadata\": {\n    \"")));
    EXPECT_FALSE(shown.contains(QStringLiteral("pasted")));
}

TEST_F(ThemeImportExportPageTest, AnExportImportedAgainKeepsItsIdAsADraft) {
    auto page = open();
    // Copied, because the import below changes the stored packages.
    const QString id = repository->packages[1].metadata.id;
    press(page->exportButton(id));
    ASSERT_TRUE(waitUntil([&] { return page->statusLine()->text().startsWith(QStringLiteral("Exported theme ")); }));
    const QString exported = page->payload()->toPlainText();
    page->importButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->statusLine()->text() == QStringLiteral("Imported ocean-teal v1.0.0"); }));
    // Still two packages: the import took the place of the stored one with the same id instead of
    // adding a third.
    ASSERT_EQ(repository->packages.size(), 2u);
    // The exported package was the last of the two, so it is at the back whether it was replaced
    // in place or removed and appended.
    const theme::ThemePackage& reimported = repository->packages.back();
    EXPECT_EQ(reimported.metadata.id, id);
    // Whatever the payload says, an import never publishes.
    EXPECT_EQ(reimported.metadata.status, theme::ThemeStatus::draft);
    EXPECT_EQ(page->payload()->toPlainText(), exported);
    // The list is read again after an import.
    EXPECT_TRUE(waitUntil([&] { return repository->calls.count(QStringLiteral("findAll")) == 2 && page->isSettled(); }));
}

TEST_F(ThemeImportExportPageTest, FailuresShowInTheStatusLineAndKeepThePayload) {
    auto page = open();
    page->payload()->setPlainText(QStringLiteral("{\"metadata\": {}}"));
    repository->failNext(QStringLiteral("importPackage"), QStringLiteral("Server rejected theme save with status 400"));
    page->importButton()->click();
    // Built with errorText() just as the page does it, so the test does not depend on how that
    // function words an error.
    const QString failure = errorText(GenericError(QStringLiteral("Server rejected theme save with status 400")));
    ASSERT_TRUE(waitUntil([&] { return page->statusLine()->text() == QStringLiteral("Import failed: ") + failure; }));
    EXPECT_EQ(page->payload()->toPlainText(), QStringLiteral("{\"metadata\": {}}"));
    // The one call is the load made by open().
    EXPECT_EQ(repository->calls.count(QStringLiteral("findAll")), 1) << "a failed import does not reload";

    // No row exists for this id and so no button to press; the page's method is called directly.
    page->exportTheme(QStringLiteral("gone"));
    const QString missing = errorText(GenericError(QStringLiteral("Theme package not found for export")));
    ASSERT_TRUE(waitUntil([&] { return page->statusLine()->text() == QStringLiteral("Export failed: ") + missing; }));
    EXPECT_EQ(page->payload()->toPlainText(), QStringLiteral("{\"metadata\": {}}"));
}

TEST_F(ThemeImportExportPageTest, ListsEachPackageByEnglishNameCodeAndVersion) {
    // Set before open() so that the first load picks it up. The tags must appear as typed, which
    // the plain text format checked below ensures.
    repository->packages[0].metadata.name = themestudiotest::englishText(QStringLiteral("<b>Nuvra</b>"));
    auto page = open();
    // Climbs from the button to the card by object name, so the test does not depend on how deeply
    // the button is nested. The loop ends with null if there is no such card.
    QWidget* card = page->exportButton(repository->packages[0].metadata.id)->parentWidget();
    while (card && !card->objectName().startsWith(QStringLiteral("theme_export."))) card = card->parentWidget();
    ASSERT_NE(card, nullptr);
    auto* title = card->findChild<QLabel*>(QStringLiteral("theme_list_card_title"));
    EXPECT_EQ(title->text(), QStringLiteral("<b>Nuvra</b>"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("theme_list_card_subtitle"))->text(), QStringLiteral("nuvra • v1.0.0"));
    EXPECT_EQ(static_cast<design::NuvraIconButton*>(page->exportButton(repository->packages[0].metadata.id))->toolTip(),
              QStringLiteral("Export"));
}

TEST_F(ThemeImportExportPageTest, CompactBelow768) {
    struct Row {
        int width;
        bool compact;
    };
    // The two widths on either side of the limit: 767 is the last compact one and 768 the first
    // wide one.
    for (const Row row : {Row{767, true}, Row{768, false}}) {
        SCOPED_TRACE(row.width);
        auto page = open(row.width);
        EXPECT_EQ(page->isCompact(), row.compact);
        // isVisible() is true only for a widget whose parents are shown too, so this relies on
        // open() having shown the page.
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("theme_split_heading"))->isVisible(), row.compact);
        EXPECT_EQ(page->findChild<QFrame*>(QStringLiteral("theme_split_divider"))->frameShape(),
                  row.compact ? QFrame::HLine : QFrame::VLine);
    }
}

}  // namespace
}  // namespace nuvra
