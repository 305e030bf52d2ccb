/*
 * Drives the definitions tab with real mouse clicks, at positions taken from the card delegate,
 * and checks which page shows, which action runs and what the detail dialog holds. The fixture
 * runs its tests in both layout directions, with a Recorder in place of the host's actions. Clicks
 * made through clickAt() are followed by settle(), so queued work and deferred deletions finish
 * before the next check. The last test builds the detail dialog alone, without a tab.
 */
#include "modules/laboratory/presentation/catalog/lab_test_definitions_tab.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_test_support.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_text.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_card_delegate.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_detail_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/localization/localization_extension.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace nuvra::lab::catalog {
namespace {

// Derives the identifying fields from one code: "PUB" gives the id "id-PUB" and the English name
// "Test PUB". Without a status the configuration keeps its default and no version_status is
// written.
LabTestVersionDTO version(const char* code, bool active, const char* status = nullptr) {
    LabTestVersionDTO v;
    v.id = QStringLiteral("id-") + QLatin1String(code);
    v.testDefinitionId = QLatin1String(code);
    v.nameEn = QStringLiteral("Test ") + QLatin1String(code);
    v.isActive = active;
    if (status) v.configuration = Json{{"version_status", status}};
    return v;
}

// Records which action ran on which version.
struct Recorder {
    QStringList calls;
    // The callback holds this Recorder's address and the bare name pointer, so pass string
    // literals and keep the Recorder in place while the tab can still call it.
    LabVersionAction record(const char* name) {
        return [this, name](const LabTestVersionDTO& v) { calls << QLatin1String(name) + QLatin1Char(':') + v.testDefinitionId; };
    }
    LabTestDefinitionsTabActions all() {
        // Filled by position, so the order must match the fields of LabTestDefinitionsTabActions;
        // a swap would still compile but log the wrong name.
        return {record("edit"), record("rename"), record("delete"), record("reactivate"), record("deprecate"), record("import")};
    }
};

class DefinitionsTab : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    void SetUp() override {
        // Direction, size and visibility are set before the test body so that the list has real
        // geometry to click on.
        tab.setLayoutDirection(GetParam());
        tab.resize(900, 600);
        tab.show();
    }
    void TearDown() override {
        // Rejects top-level dialogs whether visible or not, while the tab still exists, so a
        // waiting openDetail() can finish before the fixture is destroyed.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
        settle();
    }

    // visualRect() gives viewport coordinates, which is what clickAt() expects.
    QRect rowRect(int row) const { return tab.list()->visualRect(tab.model()->index(row, 0)); }
    QRect actionRect(int row, std::size_t which) const {
        // at() throws when the card has fewer actions than asked for, so a missing button fails
        // the test instead of yielding a stray rectangle.
        return tab.delegate()->geometryOf(rowRect(row), GetParam(), tab.model()->index(row, 0)).actions.at(which);
    }
    void clickAt(const QPoint& point) {
        QTest::mouseClick(tab.list()->viewport(), Qt::LeftButton, {}, point);
        settle();
    }
    // Works because openDetail() makes the tab the dialog's parent; the result is null again once
    // a closed dialog has been deleted.
    LabTestVersionDetailDialog* openDialog() const { return tab.findChild<LabTestVersionDetailDialog*>(); }

    LabTestDefinitionsTab tab;
    Recorder recorder;
};

TEST_P(DefinitionsTab, TheFirstApplicableViewIsShown) {
    LabTestDefinitionsTabInputs inputs;
    // All three conditions hold at once, and the test then removes them one by one to show the
    // order of precedence.
    inputs.definitions = {version("A", true)};
    inputs.isLoading = true;
    inputs.error = QStringLiteral("Broken");
    tab.render(inputs);
    EXPECT_EQ(tab.view(), LabTestDefinitionsTab::View::loading);
    inputs.isLoading = false;
    int retries = 0;
    inputs.onRetry = [&] { ++retries; };
    tab.render(inputs);
    EXPECT_EQ(tab.view(), LabTestDefinitionsTab::View::error);
    // The inputs still carry version A here, so zero rows shows that an error empties the model.
    EXPECT_EQ(tab.model()->rowCount(), 0);
    EXPECT_EQ(tab.errorLabel()->text(), "Broken");
    tab.retryButton()->click();
    EXPECT_EQ(retries, 1);
    inputs.error.reset();
    tab.render(inputs);
    EXPECT_EQ(tab.view(), LabTestDefinitionsTab::View::list);
    EXPECT_EQ(tab.model()->rowCount(), 1);
    inputs.definitions.clear();
    tab.render(inputs);
    EXPECT_EQ(tab.view(), LabTestDefinitionsTab::View::empty);
}

TEST_P(DefinitionsTab, TheEmptyStateOpensTheBuilderOnAPlaceholderOnlyWithEdit) {
    std::vector<LabTestVersionDTO> opened;
    LabTestDefinitionsTabInputs inputs;
    // Import alone is supplied first, to show that the button stays present but does nothing
    // without onEdit.
    inputs.actions.onImport = [&](const LabTestVersionDTO& v) { opened.push_back(v); };
    tab.render(inputs);
    ASSERT_NE(tab.emptyState()->actionButton(), nullptr);
    tab.emptyState()->actionButton()->click();
    EXPECT_TRUE(opened.empty());
    inputs.actions.onEdit = [&](const LabTestVersionDTO& v) { opened.push_back(v); };
    // The tab works on its own copy of the inputs, so the added onEdit counts only after another
    // render.
    tab.render(inputs);
    tab.emptyState()->actionButton()->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, "new");
    EXPECT_EQ(opened[0].testDefinitionId, "TEST_NEW");
}

TEST_P(DefinitionsTab, ActionButtonsRunTheirActionAndShowTheirTooltips) {
    LabTestDefinitionsTabInputs inputs;
    inputs.definitions = {version("PUB", true, "PUBLISHED"), version("DRF", false)};
    inputs.actions = recorder.all();
    tab.render(inputs);
    settle();
    // Published and active: deprecate first; the draft offers reactivate.
    const QStringList first = {"deprecate", "import", "rename", "edit", "delete"};
    // The loop index is the button's position on the card, so the recorded order also checks the
    // order of the buttons.
    for (std::size_t i = 0; i < std::size_t(first.size()); ++i) clickAt(actionRect(0, i).center());
    clickAt(actionRect(1, 0).center());
    EXPECT_EQ(recorder.calls,
              (QStringList{"deprecate:PUB", "import:PUB", "rename:PUB", "edit:PUB", "delete:PUB", "reactivate:DRF"}));
    // A click on an action button must not also count as a press on the card.
    EXPECT_EQ(openDialog(), nullptr);

    // In either direction the edit button sits before the delete button in reading order.
    const QRect edit = actionRect(0, 3);
    const QRect remove = actionRect(0, 4);
    // Comparing two booleans covers both directions: in right-to-left the left side is false, so
    // edit must not lie left of delete.
    EXPECT_EQ(GetParam() == Qt::LeftToRight, edit.center().x() < remove.center().x());

    // Sending the help event directly avoids waiting for the hover delay. The tooltip text is
    // shared by the whole application, hence hiding it afterwards.
    QHelpEvent help(QEvent::ToolTip, edit.center(), tab.list()->viewport()->mapToGlobal(edit.center()));
    QCoreApplication::sendEvent(tab.list()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), lab("tooltip_edit_test"));
    QToolTip::hideText();
}

TEST_P(DefinitionsTab, ACardOpensItsDetailWithTheTabsImport) {
    LabTestDefinitionsTabInputs inputs;
    LabTestVersionDTO v = version("IMP", true);
    LabTestParameterDefinitionDTO p0;
    p0.code = "A";
    p0.nameEn = "Alpha";
    p0.unitCode = "MPa";
    p0.displayOrder = 0;
    LabTestParameterDefinitionDTO p1;
    p1.code = "B";
    p1.displayOrder = 1;
    p1.isRequired = false;
    v.parameters = {p0, p1};
    inputs.definitions = {v};
    inputs.actions.onImport = recorder.record("import");
    tab.render(inputs);
    settle();
    const QRect row = rowRect(0);
    // Aims at the card's body near its top edge, horizontally centred, to open the detail rather
    // than run an action.
    clickAt(QPoint(row.center().x(), row.top() + 20));
    LabTestVersionDetailDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(recorder.calls.isEmpty());
    QStringList orders;
    for (auto* label : dialog->findChildren<QLabel*>("labVersionParameterOrder")) orders << label->text();
    // displayOrder counts from 0 while the labels count from 1, so 0 and 1 appear as "1" and "2".
    EXPECT_EQ(orders, (QStringList{"1", "2"}));
    QStringList lines;
    for (auto* label : dialog->findChildren<QLabel*>("labVersionParameterLine")) lines << label->text();
    // The unit appears in brackets only for p0, as p1 has none. Neither parameter sets a type, so
    // NUMERIC is the default.
    EXPECT_EQ(lines, (QStringList{"Code: A • Type: NUMERIC (MPa)", "Code: B • Type: NUMERIC"}));
    EXPECT_EQ(dialog->findChildren<QLabel*>("labVersionParameterRequired").size(), 1);
    EXPECT_EQ(dialog->versionBadge()->text(), "v1.0 • ACTIVE");
    ASSERT_NE(dialog->importButton(), nullptr);
    // Closes the dialog with the import code; openDetail() then resumes and calls the recorded
    // import, after which the dialog is deleted.
    dialog->importButton()->click();
    settle();
    EXPECT_EQ(recorder.calls, (QStringList{"import:IMP"}));
    EXPECT_EQ(openDialog(), nullptr);
}

// Each TEST_P above runs once per direction, so the four cases become eight tests.
INSTANTIATE_TEST_SUITE_P(Directions, DefinitionsTab, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

TEST(LabTestVersionDetailDialogTest, WithoutImportOnlyCloseAndAnEmptyListText) {
    LabTestVersionDTO v;
    v.testDefinitionId = QStringLiteral("ONLY_CODE");
    v.versionNumber = QStringLiteral("2.1");
    v.isActive = false;
    // Lives on the stack and is never shown, since the checks need just what the constructor
    // builds.
    LabTestVersionDetailDialog dialog(v, false);
    // With no name set, the title falls back to the code.
    EXPECT_EQ(dialog.titleLabel()->text(), "ONLY_CODE");
    EXPECT_EQ(dialog.importButton(), nullptr);
    EXPECT_NE(dialog.closeButton(), nullptr);
    EXPECT_EQ(dialog.versionBadge()->text(), "v2.1 • INACTIVE");
    auto* none = dialog.findChild<QLabel*>("labVersionDetailNoParameters");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text(), "No parameters registered for this version.");
    EXPECT_EQ(dialog.findChild<QLabel*>("labVersionDetailParametersTitle")->text(), "Test Parameters (0)");
    EXPECT_EQ(dialog.width(), 600);
}

}  // namespace
}  // namespace nuvra::lab::catalog
