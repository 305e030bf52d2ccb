// The work-group form over the scripted test back end: a refused creation
// shows the server's reason in the banner and keeps the dialog open; a group
// whose activation fails is returned in draft with a warning toast.

#include "modules/work_groups/presentation/dialogs/work_group_form_dialog.h"
#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

// Wraps data in the success envelope; the refusals below write their own bodies with a code and a
// message.
Json answerOf(const Json& data) { return Json{{"success", true}, {"data", data}}; }
// The fixed uuid "g1" makes the activation path predictable, since the dialog activates the uuid
// found in the reply and not the one it generated.
Json draftGroup() { return Json{{"uuid", "g1"}, {"name", "Night shift"}, {"status", "DRAFT"}}; }

// GoogleTest builds a new fixture for each test, so scripted replies and recorded requests do not
// carry over. The back end starts in SetUp() because service() needs its base URL.
class WorkGroupForm : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }
    WorkGroupFacadeService service() {
        return WorkGroupFacadeService(testing::clientOn(backend.baseUrl(), QStringLiteral("tok-1"), QStringLiteral("org-1")));
    }
    testing::TestBackend backend;
};

TEST_F(WorkGroupForm, ARefusedCreationShowsTheReasonInTheBannerAndKeepsTheDialogOpen) {
    backend.on("POST", "/api/v1/work-groups/")
        .reply(400, Json{{"success", false}, {"code", "DUPLICATE"}, {"message", "The name is taken."}});
    WorkGroupFormDialog dialog(QStringLiteral("t1"), QStringLiteral("f1"), service());
    // isVisible() is true only when the parents are shown too, so without this the later banner
    // check would fail even with an error set.
    dialog.show();
    auto* banner = dialog.findChild<QLabel*>(QStringLiteral("work_group_form_error"));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    dialog.nameField()->lineEdit()->setText(QStringLiteral("Night shift"));
    runTask(dialog.submit());
    ASSERT_TRUE(dialog.errorText());
    EXPECT_TRUE(dialog.errorText()->contains(QStringLiteral("The name is taken.")));
    // The banner should carry the server's reason without the exception type in front of it.
    EXPECT_FALSE(dialog.errorText()->startsWith(QStringLiteral("Exception")));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), *dialog.errorText());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isSubmitting());
    EXPECT_FALSE(dialog.result());
    // A refused creation has to stop before the second call, so no activation request may have
    // been recorded.
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/work-groups/g1/activate/").empty());

    // Once the server agrees, the same dialog creates, activates and closes.
    backend.on("POST", "/api/v1/work-groups/").reply(201, answerOf(draftGroup()));
    backend.on("POST", QStringLiteral("/api/v1/work-groups/%1/activate/").arg(QStringLiteral("g1")))
        .reply(200, answerOf(Json{{"uuid", "g1"}, {"name", "Night shift"}, {"status", "ACTIVE"}}));
    // Submitting again on the same dialog also proves that the refusal released the submitting_
    // guard; otherwise this call would return at once and leave result() empty.
    runTask(dialog.submit());
    EXPECT_FALSE(banner->isVisible());
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->status, WorkGroupStatus::active);
    EXPECT_FALSE(dialog.activationFailed());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WorkGroupForm, AFailedActivationReturnsTheGroupInDraftWithAWarning) {
    backend.on("POST", "/api/v1/work-groups/").reply(201, answerOf(draftGroup()));
    backend.on("POST", "/api/v1/work-groups/g1/activate/").reply(500, Json{{"code", "BOOM"}, {"message", "down"}});
    QWidget owner;
    // The host sits on the owner, not on the dialog, so the toast can still be inspected after the
    // dialog has closed.
    design::NuvraToastHost toasts(&owner);
    owner.resize(800, 600);
    owner.show();
    auto presenting = WorkGroupFormDialog::present(&owner, QStringLiteral("t1"), QStringLiteral("f1"), service());
    WorkGroupFormDialog* dialog = nullptr;
    // present() is suspended while the dialog is open, so the test finds the dialog among the
    // owner's children and waits until it is visible.
    ASSERT_TRUE(waitUntil([&] { return (dialog = owner.findChild<WorkGroupFormDialog*>()) && dialog->isVisible(); }));
    dialog->nameField()->lineEdit()->setText(QStringLiteral("Night shift"));
    // Not awaited here: acceptance closes the dialog and lets present() finish, so waiting on
    // present() below covers both coroutines.
    fireAndForget(dialog->submit(), QStringLiteral("work group form test"));
    const std::optional<WorkGroupDTO> created = runTask(std::move(presenting));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->uuid, QStringLiteral("g1"));
    // The status comes from the creation reply, as the failed activation supplied no newer group.
    EXPECT_EQ(created->status, WorkGroupStatus::draft);
    // Exactly one request shows that a failed activation is not retried.
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/work-groups/g1/activate/").size(), 1u);
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::warning);
    EXPECT_EQ(toasts.current()->message(), work_groups_ui::wgTr("msg_group_stayed_draft"));
}

}  // namespace
}  // namespace nuvra
