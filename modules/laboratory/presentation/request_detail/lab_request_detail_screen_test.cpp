/*
 * Drives the detail screen and its loader against a scripted back end, with the real repository in
 * between. The fixture starts the back end and sets English, and open() builds a shell state, a
 * frame and a screen for one request. Tests then click header buttons or call the controller, wait
 * for the outcome and compare the visible widgets, the recorded request bodies and the count of
 * change callbacks. Routes have to be scripted before the action that calls them. The last test
 * uses the loader alone, without the frame.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"
#include "modules/laboratory/presentation/request_detail/request_decision_dialog.h"
#include "modules/laboratory/presentation/request_detail/request_detail_header.h"
#include "modules/laboratory/presentation/request_detail/request_intake_dialogs.h"
#include "modules/laboratory/presentation/request_detail/request_tests_execution_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_page.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::paths::kRequests;
// The rights open() grants by default. In the header table below, update brings edit, accept and
// reject, while cancel brings delete.
const QStringList kProvider{QStringLiteral("laboratory.request.view"), QStringLiteral("laboratory.request.update"),
                            QStringLiteral("laboratory.request.cancel")};

// One record in the back end's own field names, used both as a scripted reply and as the source of
// the request on screen. The id stays "r1", which the scripted routes contain.
Json requestJson(const char* status, const char* processing = "NOT_RECEIVED") {
    return Json{{"id", "r1"},
                {"request_number", "LAB-2026-0002"},
                {"intake_status", status},
                {"processing_status", processing},
                {"customer_organization_name", "Northern Roads"},
                {"project_name", "Ring bridge"},
                {"created_at", "2026-03-10T09:00:00"},
                {"items", Json::array({{{"uuid", "i1"}, {"laboratory_test_code", "SLUMP"}, {"expected_samples_count", 2}}})}};
}

// Goes through fromJson(), so a screen starts from the same kind of parsed record that a reply
// would give it.
LaboratoryRequestDTO requestIn(const char* status, const char* processing = "NOT_RECEIVED") {
    return LaboratoryRequestDTO::fromJson(requestJson(status, processing));
}

// Reads the button's own parameters, the same place where the tests look for isLoading.
bool enabled(design::NuvraButton* button) { return button->params().isEnabled(); }

// Holds what one test needs: back end, shell state, frame and a counter of reported changes. A
// screen belongs to the frame, so pointers returned by open() end with the next open() or with the
// teardown.
class LabRequestDetailScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // The engine is shared by the whole process, so a language left by another test is cleared
        // before English is set. Expected texts are looked up through the same engine.
        PlatformLocalizationEngine::resetForTesting();
        testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    }

    void TearDown() override {
        // Calls still held resume into nothing once the back end stops.
        backend.stop();
        // Lets the resumed calls run while the screen and the state they may touch are still
        // there.
        QCoreApplication::processEvents();
        // The frame goes before the state, because the scope attached to it holds a plain pointer
        // to that state.
        frame.reset();
        state.reset();
        PlatformLocalizationEngine::resetForTesting();
    }

    // Shows a screen for the request at the given width, with the page id a real shell would have
    // active. Calling it again replaces the earlier screen, which the rights table relies on.
    LabRequestDetailScreen* open(const LaboratoryRequestDTO& request, int width = 1200,
                                 const QStringList& capabilities = kProvider) {
        LabShellStateOptions options;
        options.tenantId = QStringLiteral("ten-1");
        options.facilityId = QStringLiteral("fac-1");
        options.capabilities = capabilities;
        options.initialPageId = QStringLiteral("lab.requests.detail");
        // An earlier frame must be gone before the assignment below destroys the state it points
        // to.
        frame.reset();
        state = std::make_unique<LabShellState>(options);
        frame = std::make_unique<QWidget>();
        // Attached before the screen is created, so the scope is in place from the screen's
        // construction on.
        LabShellScope::attach(frame.get(), state.get());
        LabRequestDetailInputs inputs;
        inputs.request = request;
        inputs.repository = std::make_shared<ApiLabRequestRepository>(test::clientFor(backend));
        inputs.facilityId = QStringLiteral("fac-1");
        inputs.tenantId = QStringLiteral("ten-1");
        // Counts reports of a changed request, so a test can tell one report from none or two.
        inputs.onRequestChanged = [this] { ++changes; };
        auto* screen = new LabRequestDetailScreen(std::move(inputs), frame.get());
        // No layout ties the screen to the frame, so both are sized by hand. Tests that change the
        // width later resize the screen alone.
        frame->resize(width, 900);
        screen->resize(width, 900);
        frame->show();
        screen->show();
        // Delivers the pending show, resize and layout events, so that widths are settled when the
        // caller reads them.
        QCoreApplication::processEvents();
        return screen;
    }

    // Dialogs appear some time after the click, so this polls until one with the given object name
    // is visible. The result is null if none was found, which callers assert before going on.
    template <typename Dialog>
    static Dialog* openDialogOf(QWidget* screen, const char* name) {
        Dialog* dialog = nullptr;
        testing::waitUntil([&] {
            dialog = screen->findChild<Dialog*>(QString::fromLatin1(name));
            return dialog && dialog->isVisible();
        });
        return dialog;
    }

    // Expected texts come from the translation tables and are not written out, so rewording a
    // message does not break these tests.
    static QString lab(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

    // Declared first and therefore destroyed last, after the state and the frame that work with
    // it.
    testing::TestBackend backend;
    std::unique_ptr<LabShellState> state;
    std::unique_ptr<QWidget> frame;
    int changes = 0;
};

// Tries both limits from either side: 899 and 900 for the summary, 799 and 800 for the header. At
// 899 the header is already wide while the summary is still above, which shows that the two limits
// are independent.
TEST_F(LabRequestDetailScreenTest, SummaryMovesBesideTheSectionsAt900AndActionsGetTheirRowBelow800) {
    LabRequestDetailScreen* screen = open(requestIn("PENDING_APPROVAL"), 899);
    EXPECT_FALSE(screen->isSummaryBeside());
    EXPECT_FALSE(screen->header()->isCompact());
    screen->resize(900, 900);
    QCoreApplication::processEvents();
    // The limit itself counts as wide: exactly 900 puts the summary beside the sections.
    EXPECT_TRUE(screen->isSummaryBeside());
    screen->resize(799, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->header()->isCompact());
    // The picture is taken here because 799 is the one compact width in this test. A null result
    // means that it could not be saved.
    EXPECT_FALSE(
        testing::saveScreenshot(screen, QStringLiteral("laboratory"), QStringLiteral("request_detail_compact")).isNull());
    EXPECT_FALSE(screen->isSummaryBeside());
    screen->resize(800, 900);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->header()->isCompact());
    // The tests section measures its own width against 600.
    screen->resize(560, 900);
    QCoreApplication::processEvents();
    // The section is looked up again after the resize and not kept from before, so the check
    // applies to the one now in the body.
    ASSERT_NE(screen->tests(), nullptr);
    EXPECT_LT(screen->tests()->width(), 600);
    EXPECT_FALSE(screen->tests()->showsTable());
}

// A button needs both a fitting status and the matching right, so the table varies one while
// holding the other.
TEST_F(LabRequestDetailScreenTest, HeaderActionsFollowStatusAndRights) {
    struct Row {
        const char* status;
        QStringList rights;
        bool edit, remove, intake;
    };
    // With full rights, editing is offered for a pending request and a draft, deletion in all four
    // statuses, and a decision just for the pending one. The last two rows keep PENDING_APPROVAL
    // and cut the rights: view alone offers no action but print, and update alone offers edit and
    // intake without delete.
    const std::vector<Row> rows{
        {"PENDING_APPROVAL", kProvider, true, true, true},
        {"DRAFT", kProvider, true, true, false},
        {"REJECTED", kProvider, false, true, false},
        {"APPROVED", kProvider, false, true, false},
        {"PENDING_APPROVAL", {QStringLiteral("laboratory.request.view")}, false, false, false},
        {"PENDING_APPROVAL", {QStringLiteral("laboratory.request.update")}, true, false, true},
    };
    for (const Row& row : rows) {
        // The header lives until the next pass, where open() destroys its screen.
        RequestDetailHeader* header = open(requestIn(row.status), 1200, row.rights)->header();
        // Print has no column, as it is expected in every row, including the one with the view
        // right alone.
        EXPECT_TRUE(header->printButton()->isVisibleTo(header)) << row.status;
        EXPECT_EQ(header->editButton()->isVisibleTo(header), row.edit) << row.status;
        EXPECT_EQ(header->deleteButton()->isVisibleTo(header), row.remove) << row.status;
        EXPECT_EQ(header->acceptButton()->isVisibleTo(header), row.intake) << row.status;
        EXPECT_EQ(header->rejectButton()->isVisibleTo(header), row.intake) << row.status;
    }
}

// Holds the reply open to look at the header in mid-call, then releases it and checks what the
// success changed.
TEST_F(LabRequestDetailScreenTest, WhileAnAcceptanceRunsOnlyPrintStaysEnabled) {
    testing::Route& decision = backend.on("POST", kRequests + QStringLiteral("r1/intake-decision/"));
    // A held reply keeps the controller busy for as long as the test wants, with no timing
    // involved.
    decision.reply(200, test::envelope(requestJson("APPROVED"))).hold();
    LabRequestDetailScreen* screen = open(requestIn("PENDING_APPROVAL"));
    LabRequestDetailController& controller = screen->controller();
    bool first = false;
    // The lambda needs a name: its coroutine reaches first, controller and screen through the
    // closure object, which must outlive the suspended call.
    auto approving = [&]() -> QCoro::Task<> {
        first = co_await controller.approve(screen, QStringLiteral("2026-03-10"), QStringLiteral("REC-1"), std::nullopt);
    };
    fireAndForget(approving());
    // The back end has received the call at this point, so the controller is certainly in the
    // middle of it.
    ASSERT_TRUE(testing::waitUntil([&] { return decision.heldCount() == 1; }));
    RequestDetailHeader* header = screen->header();
    // The running action is marked as loading, while the other changing actions are disabled.
    EXPECT_TRUE(header->acceptButton()->params().isLoading);
    EXPECT_FALSE(enabled(header->rejectButton()));
    EXPECT_FALSE(enabled(header->editButton()));
    EXPECT_FALSE(enabled(header->deleteButton()));
    EXPECT_TRUE(enabled(header->printButton()));
    // A second decision is refused while the first runs.
    EXPECT_FALSE(testing::runTask(controller.reject(screen, QStringLiteral("late"))));
    EXPECT_TRUE(controller.isApproving());

    decision.release();
    ASSERT_TRUE(testing::waitUntil([&] { return !controller.isBusy(); }));
    EXPECT_TRUE(first);
    // One report for the acceptance and none for the refused rejection.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller.request().intakeStatus, QStringLiteral("APPROVED"));
    // The buttons follow the reply: the status is now APPROVED, so the offer to accept is gone.
    EXPECT_FALSE(header->acceptButton()->isVisibleTo(header));
    // The whole body is compared, so an extra key fails too. The nullopt passed to approve() must
    // therefore leave no key behind.
    const Json body = backend.requestsTo("POST", kRequests + QStringLiteral("r1/intake-decision/")).front().json();
    EXPECT_EQ(
        body,
        (Json{{"decision", "APPROVED"}, {"incoming_reference_number", "REC-1"}, {"incoming_reference_date", "2026-03-10"}}));
}

// Two failures in a row: a date refused in the dialog, then a decision refused by the back end.
// Neither may close the dialog or lose the input.
TEST_F(LabRequestDetailScreenTest, AcceptDialogChecksTheDateAndStaysOpenAfterAFailure) {
    backend.on("POST", kRequests + QStringLiteral("r1/intake-decision/")).reply(500, test::errorBody("SERVER", "down"));
    LabRequestDetailScreen* screen = open(requestIn("PENDING_APPROVAL"));
    screen->header()->acceptButton()->click();
    auto* dialog = openDialogOf<RequestDecisionDialog>(screen, "lab.request_detail.accept_dialog");
    ASSERT_NE(dialog, nullptr);
    auto* date = dialog->findChild<design::NuvraTextField*>(QStringLiteral("lab.request_detail.accept_dialog.date"));
    auto* reference = dialog->findChild<design::NuvraTextField*>(QStringLiteral("lab.request_detail.accept_dialog.reference"));
    // The date field starts with today's date, so the user has to type only when the document came
    // on another day.
    EXPECT_EQ(date->text(), RequestIntakeDialogs::todayText());
    // A real calendar day in the wrong form: the field takes year-month-day, so 10/03/2026 is
    // refused while 2026-03-10 passes below.
    date->lineEdit()->setText(QStringLiteral("10/03/2026"));
    reference->lineEdit()->setText(QStringLiteral("REC-2026-0099"));
    dialog->confirmButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(date->params().errorText, lab("err_incoming_date_invalid"));
    // The check happens before the network, so the back end must not have recorded a decision.
    EXPECT_TRUE(backend.requestsTo("POST", kRequests + QStringLiteral("r1/intake-decision/")).empty());

    date->lineEdit()->setText(QStringLiteral("2026-03-10"));
    dialog->confirmButton()->click();
    // The banner appears once the failed call has returned, which makes it the signal to wait for.
    ASSERT_TRUE(testing::waitUntil([&] { return screen->errorBanner() != nullptr; }));
    EXPECT_TRUE(dialog->isVisible());
    // The typed reference survives, so a second attempt needs no retyping.
    EXPECT_EQ(reference->text(), QStringLiteral("REC-2026-0099"));
    EXPECT_EQ(screen->errorBanner()->findChild<QLabel*>(QStringLiteral("lab.request_detail.error_text"))->text(),
              lab("err_intake_decision_failed"));
    // A failed decision leaves the record as it was, and the change callback stays silent.
    EXPECT_EQ(screen->controller().request().intakeStatus, QStringLiteral("PENDING_APPROVAL"));
    EXPECT_EQ(changes, 0);
    dialog->cancelButton()->click();
}

// Starts from SUBMITTED, a status outside the rights table, and so also shows that a decision is
// offered there.
TEST_F(LabRequestDetailScreenTest, BlankReasonKeepsTheRejectDialogOpen) {
    backend.on("POST", kRequests + QStringLiteral("r1/intake-decision/")).reply(200, test::envelope(requestJson("REJECTED")));
    LabRequestDetailScreen* screen = open(requestIn("SUBMITTED"));
    screen->header()->rejectButton()->click();
    auto* dialog = openDialogOf<RequestDecisionDialog>(screen, "lab.request_detail.reject_dialog");
    ASSERT_NE(dialog, nullptr);
    auto* reason = dialog->findChild<design::NuvraTextField*>(QStringLiteral("lab.request_detail.reject_dialog.reason"));
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("lab.request_detail.reject_dialog.error"));
    // Three spaces are not an empty text, so this proves that the reason is trimmed before it is
    // tested.
    reason->textEdit()->setPlainText(QStringLiteral("   "));
    dialog->confirmButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), lab("err_reject_reason_empty"));

    // The outer spaces must be gone from the body below, while the one between the words stays.
    reason->textEdit()->setPlainText(QStringLiteral(" Wrong samples "));
    dialog->confirmButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return screen->controller().request().intakeStatus == QLatin1String("REJECTED"); }));
    // A closed dialog may be deleted or merely hidden. The lookup comes first, so the pointer is
    // used only while a dialog still exists under the screen.
    EXPECT_TRUE(
        testing::waitUntil([&] { return screen->findChild<RequestDecisionDialog*>() == nullptr || !dialog->isVisible(); }));
    const Json body = backend.requestsTo("POST", kRequests + QStringLiteral("r1/intake-decision/")).front().json();
    // The typed reason travels as notes, next to a fixed reason code.
    EXPECT_EQ(body, (Json{{"decision", "REJECTED"}, {"reason_code", "FACILITY_REJECTED"}, {"notes", "Wrong samples"}}));
}

// Runs three deletions on one screen with the route scripted anew before each: blocked, failed and
// done.
TEST_F(LabRequestDetailScreenTest, DeletionEndsOnTheRequestsOrShowsWhyNot) {
    testing::Route& removal = backend.on("DELETE", kRequests + QStringLiteral("r1/"));
    removal.reply(409, test::errorBody("REQUEST_DELETE_BLOCKED", "Has samples"));
    LabRequestDetailScreen* screen = open(requestIn("DRAFT"));
    // Clicks delete and confirms, leaving the outcome to the caller. It can be repeated because a
    // refused deletion stays on the page.
    const auto confirmDeletion = [&] {
        screen->header()->deleteButton()->click();
        QWidget* dialog = nullptr;
        // The confirmation is searched among the top-level windows by class name and not under the
        // screen, as the decision dialogs are.
        ASSERT_TRUE(testing::waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits("nuvra::design::NuvraConfirmationDialog")) dialog = top;
            return dialog != nullptr;
        }));
        // The last button is just a starting value; the one labelled with the delete text replaces
        // it when found.
        auto* confirm = static_cast<design::NuvraButton*>(dialog->findChildren<design::NuvraButton*>().back());
        for (design::NuvraButton* button : dialog->findChildren<design::NuvraButton*>())
            if (button->params().label == lab("btn_delete_request")) confirm = button;
        confirm->click();
    };
    confirmDeletion();
    ASSERT_TRUE(testing::waitUntil([&] { return screen->errorBanner() != nullptr; }));
    EXPECT_EQ(screen->controller().errorMessage(), lab("err_delete_request_blocked"));
    // A refusal must not navigate away.
    EXPECT_EQ(state->activePageId(), QStringLiteral("lab.requests.detail"));

    // The text mentions a sample conflict but the code is SERVER, so the general message is
    // expected: the wording must not decide which message is shown.
    removal.reply(500, test::errorBody("SERVER", "TEST SAMPLE conflict in the text"));
    confirmDeletion();
    // The banner from the first attempt may still be up, so the wait is for the changed message
    // and not for a banner.
    ASSERT_TRUE(testing::waitUntil([&] { return screen->controller().errorMessage() == lab("err_delete_request_failed"); }));

    removal.replyEmpty(204);
    confirmDeletion();
    ASSERT_TRUE(testing::waitUntil([&] { return state->activePageId() == QLatin1String("lab.requests"); }));
    // Three attempts, one report: the two refusals must not count as changes.
    EXPECT_EQ(changes, 1);
}

// Editing is a navigation inside the shell, so the test reads the request back from the arguments
// of the current history entry.
TEST_F(LabRequestDetailScreenTest, EditOpensTheFormWithTheRequestInsideTheShell) {
    LaboratoryRequestDTO draft = requestIn("DRAFT");
    // Set on the record directly, because requestJson() has no attachments.
    draft.attachments = {Json{{"uuid", "att-1"}, {"original_filename", "letter.pdf"}}};
    LabRequestDetailScreen* screen = open(draft);
    screen->header()->editButton()->click();
    EXPECT_EQ(state->activePageId(), QStringLiteral("lab.requests.create"));
    const std::optional<LaboratoryRequestDTO> edited =
        labRequestFromPageArgument(state->history().current()->args->value(QStringLiteral("request")));
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->id, QStringLiteral("r1"));
    EXPECT_EQ(edited->items.size(), 1u);
    // The form starts with the stored files, so saving keeps them.
    ASSERT_EQ(edited->attachments.size(), 1u);
    EXPECT_EQ(edited->attachments[0].value("original_filename", std::string()), "letter.pdf");
}

// Starts a slow search and then a fast one, so the older answer arrives when the newer one is
// already on show.
TEST_F(LabRequestDetailScreenTest, OnlyTheNewestSearchDecidesWhatTheLoaderShows) {
    // Echoes the searched key as id and number, so the record on screen tells which search it came
    // from.
    backend.on("GET", kRequests).handle([](const testing::RecordedRequest& request) {
        const QString key = request.queryValue(QStringLiteral("search")).value_or(QString());
        Json found = requestJson("PENDING_APPROVAL");
        found["id"] = key.toStdString();
        found["request_number"] = key.toStdString();
        // The first search answers last.
        return testing::ScriptedResponse::json(200, test::envelope(Json::array({found})))
            .withDelay(key == QLatin1String("LAB-A") ? 400 : 0);
    });
    LabRequestDetailLoaderInputs inputs;
    inputs.requestUuid = QStringLiteral("LAB-A");
    inputs.tenantId = QStringLiteral("ten-1");
    inputs.facilityId = QStringLiteral("fac-1");
    inputs.repository = std::make_shared<ApiLabRequestRepository>(test::clientFor(backend));
    // The constructor already starts the search for LAB-A, whose reply is delayed by 400 ms.
    auto loader = std::make_unique<LabRequestDetailScreenLoader>(std::move(inputs));
    EXPECT_TRUE(loader->isLoading());
    // LAB-B is answered without delay and overtakes the first search.
    loader->setRequestUuid(QStringLiteral("LAB-B"));
    ASSERT_TRUE(testing::waitUntil([&] { return loader->detail() != nullptr; }));
    EXPECT_EQ(loader->detail()->controller().request().requestNumber, QStringLiteral("LAB-B"));
    // Both searches must have reached the back end, or the late answer would not be tested at all.
    ASSERT_TRUE(testing::waitUntil([&] { return backend.requestsTo("GET", kRequests).size() == 2; }));
    // 600 ms is longer than the 400 ms delay, so LAB-A's answer has had time to arrive and be
    // dropped.
    QTest::qWait(600);
    EXPECT_EQ(loader->detail()->controller().request().requestNumber, QStringLiteral("LAB-B"));
    EXPECT_FALSE(loader->isLoading());
}

}  // namespace
}  // namespace nuvra::lab
