/*
 * Checks the issue dialog on two levels. The IssueDialogRules tests call the plain functions on
 * hand-made states and errors, with no window or network. The IssueDialogTest tests script replies
 * on a loopback back end, open a real dialog, click its widgets by object name and compare both
 * the requests sent and the texts shown. The replies have to be scripted before open(), because
 * the dialog sends its first request while it is being constructed.
 */
#include "platform/reporting/document_studio/issue/document_studio_issue_dialog.h"
#include "platform/common/error_kinds.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::reporting {
namespace {

using nuvra::testing::waitUntil;
using State = DocumentStudioIssueState;

// Everything here concerns report "r1"; the routes below append their own part to this path.
const QString kBase = QStringLiteral("/api/v1/reporting/document-studio/r1/");

Json envelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

// Fills in execution "e1" by default. `extra` is merged last, so a key given there replaces the
// default.
Json status(const char* state, Json extra = Json::object()) {
    Json body{{"state", state}, {"execution_uuid", "e1"}};
    body.update(extra);
    return envelope(body);
}

Json refusal(const char* code, const char* detail) { return Json{{"code", code}, {"message", detail}, {"detail", detail}}; }

// Passing std::nullopt stands for a report that has not been generated.
DocumentStudioIssueStatus statusOf(State state, std::optional<QString> execution = QStringLiteral("e1")) {
    DocumentStudioIssueStatus s;
    s.state = state;
    s.executionUuid = std::move(execution);
    return s;
}

TEST(IssueDialogRules, ContentFollowsTheState) {
    // Left at its defaults, which already mean a load under way; `failed` differs only in having
    // finished without a status.
    DocumentStudioIssueDialogState loading;
    DocumentStudioIssueDialogState failed;
    failed.loading = false;
    const auto loaded = [](DocumentStudioIssueStatus s) {
        DocumentStudioIssueDialogState state;
        state.loading = false;
        state.status = std::move(s);
        return state;
    };
    const struct {
        const char* name;
        DocumentStudioIssueDialogState state;
        IssueDialogContent content;
    } cases[] = {
        {"loading", loading, IssueDialogContent::progress},
        {"first load failed", failed, IssueDialogContent::retry},
        {"never generated", loaded(statusOf(State::none, std::nullopt)), IssueDialogContent::generateFirst},
        {"issued but without execution", loaded(statusOf(State::issued, std::nullopt)), IssueDialogContent::generateFirst},
        {"none", loaded(statusOf(State::none)), IssueDialogContent::chooser},
        {"rejected", loaded(statusOf(State::rejected)), IssueDialogContent::rejectedChooser},
        {"pending", loaded(statusOf(State::pending)), IssueDialogContent::pending},
        {"issued", loaded(statusOf(State::issued)), IssueDialogContent::issued},
    };
    // The name is printed on a mismatch, since the row could not be told from the values alone.
    for (const auto& c : cases) EXPECT_EQ(issueDialogContent(c.state), c.content) << c.name;
}

TEST(IssueDialogRules, BadgesFollowTheTickingOrder) {
    DocumentStudioIssueDialogState state;
    state.approvers = {{"A", "Amal"}, {"B", "Badr"}, {"C", "Carim"}};
    // Approvers are available, but nobody is ticked yet.
    EXPECT_FALSE(canRequestIssue(state));
    // Deliberately not in list order, so that numbering by position in the list would fail the
    // badge check.
    for (const char* id : {"B", "A", "C"}) state.selected = toggledApprover(state.selected, id, true);
    EXPECT_EQ(state.selected, (QStringList{"B", "A", "C"}));
    EXPECT_EQ((QList<int>{approverBadge(state, "A"), approverBadge(state, "B"), approverBadge(state, "C")}),
              (QList<int>{2, 1, 3}));
    EXPECT_TRUE(canRequestIssue(state));
    // Unticking closes the gap: A moves from 2 to 1, C from 3 to 2, and B drops to 0.
    state.selected = toggledApprover(state.selected, "B", false);
    EXPECT_EQ((QList<int>{approverBadge(state, "A"), approverBadge(state, "B"), approverBadge(state, "C")}),
              (QList<int>{1, 0, 2}));
    // A and C are still ticked, so the request is refused here because of `busy` alone.
    state.busy = true;
    EXPECT_FALSE(canRequestIssue(state));
    EXPECT_FALSE(canDecideIssue(state));
}

TEST(IssueDialogRules, ErrorTexts) {
    const PlatformDocumentStudioLocalizations english(QStringLiteral("en"));
    const auto api = [](const char* code, const char* detail) {
        // The HTTP status is the same for each row, which leaves the code and the detail to decide
        // the text.
        return std::make_exception_ptr(NuvraApiException(ApiError{QString::fromLatin1(code), QString::fromLatin1(detail), 409}));
    };
    // The detail "x" would show up if a known code failed to find its own text. The last two rows
    // cover the fallbacks: an unknown code shows its detail, and an error that did not come from
    // the API shows its own description.
    const struct {
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {api("NOT_YOUR_TURN", "x"), "It is not your turn to decide on this document."},
        {api("ALREADY_REQUESTED", "x"), "This document already has an issue request."},
        {api("NOT_PENDING", "x"), "This request has already been decided."},
        {api("DATA_CHANGED", "x"),
         "The data changed after it was approved. Generate the document again and ask for a new approval."},
        {api("REASON_REQUIRED", "x"), "Say why you are rejecting it."},
        {api("SELF_APPROVAL", "x"), "You cannot be the only approver of your own document."},
        {api("DRAFT_TOO_OLD", "x"), "This document was generated before issuing existed. Generate it again first."},
        {api("NO_APPROVERS", "x"), "Choose at least one approver."},
        {api("LOCKED_BY_AUDIT", "The audit holds this document."), "The audit holds this document."},
        {std::make_exception_ptr(StateError(QStringLiteral("offline"))), "Bad state: offline"},
    };
    for (const auto& c : cases) EXPECT_EQ(describeIssueError(c.error, english), c.text);
    DocumentStudioIssueStatus pending = statusOf(State::pending);
    pending.currentStep = 1;
    pending.totalSteps = 3;
    pending.approvalCode = QStringLiteral("APR-7");
    EXPECT_EQ(issuePendingText(pending, english), QStringLiteral("Waiting for approval - step 1 of 3 (APR-7)."));
}

// The order of the members matters. The repository's initialiser starts the back end, the routes
// are registered on it next, and the dialog comes after the repository it refers to, so it is
// destroyed first.
class IssueDialogTest : public ::testing::Test {
protected:
    // The expected texts in these tests are English; the dialog looks up its texts each time it
    // renders.
    IssueDialogTest() { nuvra::testing::useUiLanguage(QStringLiteral("en")); }

    static PlatformApiClient started(nuvra::testing::TestBackend& on) {
        on.start();
        return nuvra::testing::clientOn(on.baseUrl());
    }

    // A second call builds the new dialog and then destroys the earlier one, so a test can change
    // the scripted reply and open again to see another state.
    DocumentStudioIssueDialog* open(std::optional<QString> execution = QStringLiteral("e1")) {
        dialog = std::make_unique<DocumentStudioIssueDialog>(repository, QStringLiteral("tenant-1"), QStringLiteral("fac-7"),
                                                             QStringLiteral("r1"), std::move(execution));
        // Replaces the file viewer with one that records the name and the bytes. Doing it after
        // construction is early enough, since the viewer is used only when the PDF is opened.
        dialog->setPdfViewer([this](QByteArray bytes, QString name) -> QCoro::Task<> {
            viewed << name + QStringLiteral(":") + QString::fromLatin1(bytes);
            co_return;
        });
        // Qualified because the class's static show() hides the inherited one.
        dialog->QDialog::show();
        settle();
        return dialog.get();
    }

    // Waits for the load or action to finish, then lets remaining events run. Opening the PDF sets
    // neither flag, so a test of that has to wait for its own result.
    void settle() {
        waitUntil([this] { return dialog && !dialog->state().loading && !dialog->state().busy; });
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    template <typename T>
    T* named(const QString& name) const {
        return dialog->findChild<T*>(name);
    }

    // Badges without a number are labels as well; leaving out empty texts keeps them from the
    // list.
    QStringList texts() const {
        QStringList shown;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty()) shown << label->text();
        return shown;
    }

    // Empty when the panel has no error label, so a test can check that an error has gone.
    QString errorText() const {
        const QLabel* error = named<QLabel>(QStringLiteral("issue-error"));
        return error ? error->text() : QString();
    }

    // The assertions matter because click() on a disabled button does nothing and the test would
    // go on unaware. They end this helper only, not the test that called it.
    void click(const QString& name) {
        QPushButton* button = named<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        // The action redraws the panel and deletes this button with it, so `button` must not be
        // used after this line.
        button->click();
        settle();
    }

    void shoot(const QString& name) { nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"), name); }

    nuvra::testing::TestBackend backend;
    StatisticalReportRepository repository{started(backend)};
    nuvra::testing::Route& latest = backend.on(QStringLiteral("GET"), kBase + "issue-latest/");
    nuvra::testing::Route& current = backend.on(QStringLiteral("GET"), kBase + "executions/e1/issue/");
    nuvra::testing::Route& approvers = backend.on(QStringLiteral("GET"), kBase + "issue-approvers/");
    nuvra::testing::Route& request = backend.on(QStringLiteral("POST"), kBase + "executions/e1/issue-request/");
    nuvra::testing::Route& decision = backend.on(QStringLiteral("POST"), kBase + "executions/e1/issue-decision/");
    std::unique_ptr<DocumentStudioIssueDialog> dialog;
    QStringList viewed;
};

TEST_F(IssueDialogTest, WithoutAnExecutionItAsksForTheLatestOne) {
    // Built without status(), which would add an execution id.
    latest.reply(200, envelope(Json{{"state", "NONE"}}));
    open(std::nullopt);
    EXPECT_EQ(latest.hits(), 1);
    EXPECT_EQ(current.hits(), 0);
    EXPECT_EQ(approvers.hits(), 0) << "nothing to ask approval for";
    EXPECT_TRUE(texts().contains(QStringLiteral("Generate the document first, then ask for it to be issued.")));
    EXPECT_EQ(dialog->width(), DocumentStudioIssueDialog::kWidth);
}

TEST_F(IssueDialogTest, ApproversTickedInOrderAreAskedInThatOrder) {
    // A state of NONE with an execution is what makes the dialog fetch the approvers as well.
    current.reply(200, status("NONE"));
    approvers.reply(
        200, envelope(Json::array(
                 {{{"uuid", "A"}, {"name", "Amal"}}, {{"uuid", "B"}, {"name", "Badr"}}, {{"uuid", "C"}, {"name", "Carim"}}})));
    request.reply(200, status("PENDING", {{"approval_code", "APR-9"}, {"current_step", 1}, {"total_steps", 3}}));
    open();
    // The approvers are there, but the button waits for the first tick.
    EXPECT_FALSE(named<QPushButton>(QStringLiteral("issue-request"))->isEnabled());
    for (const char* id : {"B", "A", "C"}) named<QCheckBox>(QStringLiteral("issue-approver-") + id)->click();
    const auto badge = [this](const char* id) { return named<QLabel>(QStringLiteral("issue-badge-") + id)->text(); };
    EXPECT_EQ((QStringList{badge("A"), badge("B"), badge("C")}), (QStringList{"2", "1", "3"}));
    shoot(QStringLiteral("issue_dialog_chooser_en"));
    named<QCheckBox>(QStringLiteral("issue-approver-B"))->click();
    EXPECT_EQ((QStringList{badge("A"), badge("B"), badge("C")}), (QStringList{"1", "", "2"}));
    // Ticking again puts B at the end instead of back in first place, which is why A, C, B is
    // expected in the request.
    named<QCheckBox>(QStringLiteral("issue-approver-B"))->click();
    click(QStringLiteral("issue-request"));
    const auto sent = backend.requestsTo("POST", kBase + "executions/e1/issue-request/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body.toStdString()), (Json{{"approvers", {"A", "C", "B"}}}));
    EXPECT_TRUE(dialog->state().selected.isEmpty()) << "the ticks are cleared";
    EXPECT_TRUE(texts().contains(QStringLiteral("Waiting for approval - step 1 of 3 (APR-9).")));
    // The one hit dates from opening the dialog; the successful request adds none.
    EXPECT_EQ(approvers.hits(), 1) << "the approver list is not reloaded";
}

TEST_F(IssueDialogTest, ARejectionNeedsAReasonAndLeavesNoOneToAskUntilReopened) {
    current.reply(200, status("PENDING", {{"approval_code", "APR-1"}, {"current_step", 1}, {"total_steps", 1}}));
    // The first attempt is refused for lack of a reason, the second is accepted.
    decision.replySequence({nuvra::testing::ScriptedResponse::json(400, refusal("REASON_REQUIRED", "reason needed")),
                            nuvra::testing::ScriptedResponse::json(200, status("REJECTED"))});
    open();
    EXPECT_EQ(approvers.hits(), 0) << "a pending request loads no approvers";
    // Spaces only: they are trimmed to an empty comment in the request, yet the editor still holds
    // them after the refusal.
    named<QPlainTextEdit>(QStringLiteral("issue-reason"))->setPlainText(QStringLiteral("   "));
    click(QStringLiteral("issue-reject"));
    const auto sent = backend.requestsTo("POST", kBase + "executions/e1/issue-decision/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body.toStdString()), (Json{{"decision", "REJECT"}, {"comments", ""}}));
    EXPECT_EQ(errorText(), QStringLiteral("Say why you are rejecting it."));
    EXPECT_TRUE(named<QPushButton>(QStringLiteral("issue-reject"))->isEnabled());
    EXPECT_EQ(named<QPlainTextEdit>(QStringLiteral("issue-reason"))->toPlainText(), QStringLiteral("   ")) << "kept";
    shoot(QStringLiteral("issue_dialog_pending_error_en"));
    // The outer spaces are dropped when it is sent, while the one between the words stays.
    named<QPlainTextEdit>(QStringLiteral("issue-reason"))->setPlainText(QStringLiteral(" Wrong month "));
    click(QStringLiteral("issue-reject"));
    // Index 1 is the second decision; the first one, with the empty comment, is at 0.
    EXPECT_EQ(Json::parse(backend.requestsTo("POST", kBase + "executions/e1/issue-decision/")[1].body.toStdString())["comments"],
              "Wrong month");
    EXPECT_TRUE(texts().contains(QStringLiteral("The last request was rejected. You can ask again.")));
    // Opening on a pending request fetched no approvers and the decision does not fetch them
    // either, so the chooser that now appears has no one to offer and no request button.
    EXPECT_TRUE(texts().contains(QStringLiteral("No one else can approve this document.")));
    EXPECT_EQ(named<QPushButton>(QStringLiteral("issue-request")), nullptr);
    EXPECT_EQ(errorText(), QString());
}

TEST_F(IssueDialogTest, TheIssuedPanelShowsWhatItHas) {
    // First an answer with just the number, to show that the link and the PDF button are left out
    // rather than shown empty.
    current.reply(200, status("ISSUED", {{"official_number", "ISS-2026-0001"}}));
    open();
    EXPECT_EQ(named<QLabel>(QStringLiteral("issue-number"))->text(), QStringLiteral("ISS-2026-0001"));
    EXPECT_EQ(named<QLabel>(QStringLiteral("issue-verification-url")), nullptr);
    EXPECT_EQ(named<QPushButton>(QStringLiteral("issue-open-pdf")), nullptr);

    // The same route now answers with all three parts, and the second open() reads it with a new
    // dialog.
    current.reply(200, status("ISSUED", {{"official_number", "ISS-2026-0002"},
                                         {"verification_url", "https://verify.nuvra.local/documents/d2"},
                                         {"official_pdf_file_uuid", "f2"}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/files/attachments/f2/download/"))
        .replyRaw(200, "%PDF-official", "application/pdf");
    open();
    EXPECT_EQ(named<QLabel>(QStringLiteral("issue-verification-url"))->text(),
              QStringLiteral("https://verify.nuvra.local/documents/d2"));
    shoot(QStringLiteral("issue_dialog_issued_en"));
    click(QStringLiteral("issue-open-pdf"));
    // settle() inside click() does not cover the download, hence the separate wait for the
    // viewer's record.
    ASSERT_TRUE(waitUntil([this] { return !viewed.isEmpty(); }));
    EXPECT_EQ(viewed, QStringList{QStringLiteral("official.pdf:%PDF-official")});
    // The last request is the download, which has to carry the tenant the dialog was opened with.
    EXPECT_EQ(backend.lastRequest().header("X-Tenant-Id"), "tenant-1");
}

TEST_F(IssueDialogTest, AFailedFirstLoadOffersRetry) {
    // With no status loaded, the failure leads to the retry panel; the second reply serves the
    // retry.
    current.replySequence(
        {nuvra::testing::ScriptedResponse::json(503, refusal("SERVER_ERROR", "Service unavailable")),
         nuvra::testing::ScriptedResponse::json(200, status("PENDING", {{"current_step", 2}, {"total_steps", 2}}))});
    open();
    EXPECT_EQ(errorText(), QStringLiteral("Service unavailable")) << "a code without a text of its own shows its detail";
    ASSERT_NE(named<QPushButton>(QStringLiteral("issue-retry")), nullptr);
    click(QStringLiteral("issue-retry"));
    // Retry has asked the same route again, and the earlier error is gone once the load starts
    // over.
    EXPECT_EQ(current.hits(), 2);
    EXPECT_EQ(errorText(), QString());
    EXPECT_NE(named<QPushButton>(QStringLiteral("issue-approve")), nullptr);
}

TEST_F(IssueDialogTest, OutOfTurnDecisionsShowTheirText) {
    current.reply(200, status("PENDING", {{"approval_code", "APR-2"}, {"current_step", 1}, {"total_steps", 2}}));
    // The reply's detail differs from the expected text, which shows that the code chose it.
    decision.reply(403, refusal("NOT_YOUR_TURN", "not yours"));
    open();
    click(QStringLiteral("issue-approve"));
    // Approving needs no reason; the comment is sent as an empty string.
    EXPECT_EQ(Json::parse(backend.lastRequest().body.toStdString()), (Json{{"decision", "APPROVE"}, {"comments", ""}}));
    EXPECT_EQ(errorText(), QStringLiteral("It is not your turn to decide on this document."));
}

TEST_F(IssueDialogTest, ShowCompletesWhenClosed) {
    latest.reply(200, status("ISSUED", {{"official_number", "ISS-2026-0004"}}));
    QWidget page;
    page.show();
    bool closed = false;
    // The lambda is kept in a variable because its captures live in the closure, which the
    // coroutine still reads after it has been suspended.
    auto run = [&]() -> QCoro::Task<> {
        auto showing = DocumentStudioIssueDialog::show(&page, std::nullopt, QStringLiteral("fac-7"), QStringLiteral("r1"),
                                                       repository, QStringLiteral("tenant-1"));
        co_await std::move(showing);
        closed = true;
    };
    auto running = run();
    DocumentStudioIssueDialog* shown = nullptr;
    // The dialog is found as a child of `page`, its parent. Waiting for the number label as well
    // makes sure that its first load has finished.
    ASSERT_TRUE(waitUntil([&] {
        shown = page.findChild<DocumentStudioIssueDialog*>();
        return shown && shown->findChild<QLabel*>(QStringLiteral("issue-number")) != nullptr;
    }));
    EXPECT_TRUE(shown->isModal());
    // Closing leads through reject() to the finished signal, after which show() completes and
    // `closed` is set.
    shown->findChild<QPushButton*>(QStringLiteral("issue-close"))->click();
    ASSERT_TRUE(waitUntil([&] { return closed; }));
}

TEST_F(IssueDialogTest, ScreenshotsInArabic) {
    nuvra::testing::useUiLanguage(QStringLiteral("ar"));
    current.reply(200, status("NONE"));
    approvers.reply(200, envelope(Json::array({{{"uuid", "A"}, {"name", "أمل الحسن"}}, {{"uuid", "B"}, {"name", "بدر سالم"}}})));
    open();
    // B before A, so A is expected to carry badge 2 although it comes first in the list.
    named<QCheckBox>(QStringLiteral("issue-approver-B"))->click();
    named<QCheckBox>(QStringLiteral("issue-approver-A"))->click();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("الإصدار الرسمي"));
    EXPECT_EQ(named<QLabel>(QStringLiteral("issue-badge-A"))->text(), QStringLiteral("2"));
    shoot(QStringLiteral("issue_dialog_chooser_ar"));
    // Each new reply is picked up by opening another dialog, since an open one does not refresh by
    // itself.
    current.reply(200, status("PENDING", {{"approval_code", "APR-3"}, {"current_step", 1}, {"total_steps", 2}}));
    open();
    shoot(QStringLiteral("issue_dialog_pending_ar"));
    current.reply(200, status("ISSUED", {{"official_number", "ISS-2026-0003"},
                                         {"verification_url", "https://verify.nuvra.local/documents/d3"},
                                         {"official_pdf_file_uuid", "f3"}}));
    open();
    EXPECT_NE(named<QPushButton>(QStringLiteral("issue-open-pdf")), nullptr);
    shoot(QStringLiteral("issue_dialog_issued_ar"));
    // Tests in this fixture set English themselves; this puts it back for others that run later in
    // the same process.
    nuvra::testing::useUiLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace nuvra::reporting
