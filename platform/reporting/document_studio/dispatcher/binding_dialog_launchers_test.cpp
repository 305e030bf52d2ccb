/*
 * Opens the real table wizard and the real management dialog through the default set of launchers,
 * then cancels them as a user would. Each launcher call returns a task that stays pending while
 * its dialog is open, so a test finds the dialog, rejects it and only then runs the task to its
 * end.
 */
#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_launchers.h"
#include "testing/ui_language.h"

namespace nuvra::reporting {
namespace binding_launchers_test {
namespace {

using namespace dialog_testing;

class BindingDialogLaunchers : public BindingControllerTest {
protected:
    void SetUp() override {
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
        // The reply is scripted before the context is set, so a catalogue request made for this
        // tenant and facility finds its answer ready.
        catalogueRoute().reply(200, dialogCatalogue());
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    }
    QWidget page;
    DocumentStudioDialogLaunchers launchers = landedDocumentStudioDialogLaunchers();
};

TEST_F(BindingDialogLaunchers, TheTableWizardOpensAndAnswersFalseWhenCancelled) {
    ASSERT_TRUE(launchers.tableWizard);
    // No existing binding is passed, which is why the wizard must report that it is not editing.
    auto opened = launchers.tableWizard(&page, controller, std::nullopt);
    auto* wizard = shownDialog<DocumentStudioTableBindingWizard>();
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->isEditing());
    // The catalogue load the wizard started ends before the controller goes.
    EXPECT_TRUE(waitForCatalogue(controller));
    // Rejecting comes before runTask, since the pending task ends only when the wizard closes.
    wizard->reject();
    EXPECT_FALSE(runTask(std::move(opened)));
}

TEST_F(BindingDialogLaunchers, TheManagementDialogOpensAndCloses) {
    ASSERT_TRUE(launchers.bindingManagement);
    auto opened = launchers.bindingManagement(&page, controller);
    auto* dialog = shownDialog<DocumentBindingManagementDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    runTask(std::move(opened));
    // The task has ended by now, so a dialog still found here would have outlived its own
    // operation.
    EXPECT_EQ(shownDialog<DocumentBindingManagementDialog>(), nullptr);
}

}  // namespace
}  // namespace binding_launchers_test
}  // namespace nuvra::reporting
