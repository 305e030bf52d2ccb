/*
 * Drives the real removal and rename dialogs through the launcher set, without a dispatcher. Each
 * test starts a launcher, finds the dialog it opened, acts on its widgets and then runs the held
 * task to read the answer. That order matters: the task finishes when the dialog closes, so
 * running it before the click or save would leave it waiting.
 */
#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_launchers.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_rename_object_dialog.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

using dialog_testing::shownDialog;

// The launchers are built with the fixture, before SetUp chooses English. The English texts
// expected below still appear because the removal launcher reads the language when it is called.
class LandedLaunchers : public ::testing::Test {
protected:
    void SetUp() override { nuvra::testing::useUiLanguage(QStringLiteral("en")); }
    QWidget page;
    DocumentStudioDialogLaunchers launchers = landedDocumentStudioDialogLaunchers();
};

TEST_F(LandedLaunchers, RemovalConfirmationNamesTheBindingIdAndAnswersYesOnlyOnDelete) {
    // The task is kept rather than awaited here, because the dialog has to be open while the test
    // inspects and clicks it.
    auto asked = launchers.confirmRemoval(&page, QStringLiteral("obj-7"));
    auto* dialog = shownDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("Confirm binding deletion"));
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    // The sentence is searched for among all labels of the dialog, so the test does not depend on
    // where the body label sits. It must contain the id exactly as given.
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Remove the binding for \"obj-7\" from this document?");
    }));
    EXPECT_EQ(dialog->confirmButton()->text(), QStringLiteral("Delete"));
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(runTask(std::move(asked)));

    // Both ways out without deleting must answer false: the cancel button and a plain reject,
    // which closes the dialog with no button pressed.
    for (bool cancelButton : {true, false}) {
        SCOPED_TRACE(cancelButton ? "cancel" : "dismissed");
        auto again = launchers.confirmRemoval(&page, QStringLiteral("obj-7"));
        auto* shown = shownDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(shown, nullptr);
        if (cancelButton) {
            QTest::mouseClick(shown->cancelButton(), Qt::LeftButton);
        } else {
            shown->reject();
        }
        EXPECT_FALSE(runTask(std::move(again)));
    }
}

TEST_F(LandedLaunchers, RenameOpensWithTheCurrentLabel) {
    auto asked = launchers.rename(&page, QStringLiteral("Total"));
    auto* dialog = shownDialog<DocumentStudioRenameObjectDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Total"));
    // The spaces around the new name show that the dialog trims it: " Grand total " comes back as
    // "Grand total".
    name->setText(QStringLiteral(" Grand total "));
    dialog->save();
    EXPECT_EQ(runTask(std::move(asked)), std::optional<QString>(QStringLiteral("Grand total")));
}

}  // namespace
}  // namespace nuvra::reporting
