/*
 * Drives the support ticket form through its buttons and methods against a scripted back end and
 * checks both ends of a submission: what the screen shows and what the request carries. The
 * fixture's open() builds the form, fill() and press() work it, and the recorded requests are read
 * back through fieldOf(). Leaving the screen is observed through `log`, which receives "page
 * back", "shell back" or "home". Facility, identity and the caller's route live outside the form,
 * so a test sets them before it calls open() or show().
 */
#include "platform/support/presentation/support_form_test_support.h"

#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/multipart_form.h"

#include <QLabel>

namespace nuvra::support_test {
namespace {

using testing::runTask;
using testing::waitUntil;

// Parses the recorded body anew on each call, with the boundary taken from the content-type
// header. An empty optional equals no string, so the EXPECT_EQ calls on this result also fail when
// the field was not sent.
std::optional<QString> fieldOf(const testing::RecordedRequest& request, const char* name) {
    const auto form = sandbox::parseMultipartForm(request.header("content-type"), request.body);
    return form.field(QString::fromLatin1(name));
}

// The rows sit on both sides of the limits: titles of 3 and 4 characters, descriptions of 9 and
// 10. The padded row has 9 and 13 characters as typed but 3 and 9 once trimmed, so it shows that
// the length is measured after trimming.
TEST_F(SupportFormTest, TooShortTextsAreRefusedUnderTheirFieldsAndSendNothing) {
    open();
    struct Row {
        QString title, description;
        QString titleError, descriptionError;
        bool sent;
    };
    const std::vector<Row> rows = {
        {"", "", "Please enter a title", "Please enter details", false},
        {"abc", "123456789", "Title is too short", "Details are too short", false},
        {"   abc   ", "  123456789  ", "Title is too short", "Details are too short", false},
        {"abcd", "1234567890", "", "", true},
    };
    for (const Row& row : rows) {
        // One form and one back end serve all rows, so the request count has to start from zero
        // for each. The accepted row comes last, after the refusals.
        backend.clearRequests();
        fill(row.title, row.description);
        form->submit();
        if (row.sent) {
            ASSERT_TRUE(backend.waitForRequests(1));
        }
        // A refused row has no request to wait for. Running the pending events gives a wrongly
        // started one the chance to appear before the count is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(fieldError("support_title"), row.titleError) << row.title.toStdString();
        EXPECT_EQ(fieldError("support_description"), row.descriptionError) << row.description.toStdString();
        EXPECT_EQ(backend.requestCount(), row.sent ? 1 : 0) << row.title.toStdString();
    }
}

TEST_F(SupportFormTest, ASubmissionSendsTheChoicesAndFactsThenThanksAndLeaves) {
    TaskFacilityScope::selection().setValue(QStringLiteral("fac-7"));
    RuntimeContext context;
    context.execution.organizationId = QStringLiteral("org-1");
    context.execution.tenantId = QStringLiteral("ten-1");
    PlatformIdentityRuntime::instance().currentContextNotifier.setValue(context);
    pageCanGoBack = true;
    open();
    ASSERT_NE(find(QStringLiteral("support_facility_note")), nullptr);
    press("support_type_INQUIRY");
    press("support_severity_CRITICAL");
    press("support_severity_CRITICAL");  // choosing it again keeps it
    EXPECT_EQ(form->selectedSeverity(), SupportTicketSeverity::critical);
    fill(QStringLiteral("  Export fails "), QStringLiteral("The export button does nothing"));
    press("btn_support_submit");
    // Checked right after the press, while the answer is still outstanding: the form is already
    // busy and both buttons are disabled, so a second click cannot send the ticket twice.
    EXPECT_TRUE(form->isSubmitting());
    EXPECT_FALSE(buttonNamed("btn_support_submit")->isEnabled());
    EXPECT_FALSE(buttonNamed("btn_support_cancel")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{"page back"});
    EXPECT_EQ(toastText(), QStringLiteral("تم إرسال بلاغك بنجاح برقم: SUP-2026-0042. شكراً لمساهمتك في تحسين النظام!"));

    const auto& request = backend.lastRequest();
    EXPECT_EQ(fieldOf(request, "ticket_type"), QStringLiteral("INQUIRY"));
    EXPECT_EQ(fieldOf(request, "severity"), QStringLiteral("CRITICAL"));
    EXPECT_EQ(fieldOf(request, "title"), QStringLiteral("Export fails"));
    EXPECT_EQ(fieldOf(request, "page_route"), QStringLiteral("Mobile / Desktop"));
    // client_meta is JSON text inside a single form field, so it needs a parse of its own. A
    // missing field turns into an empty text, which is not valid JSON, and the test fails at this
    // line.
    const Json facts = Json::parse(fieldOf(request, "client_meta").value_or(QString()).toStdString());
    EXPECT_EQ(facts["platform"], "linux");
    // The expected time is 09:00 UTC written as local time, with milliseconds and no offset. On a
    // machine at UTC+3 the text is 2026-03-10T12:00:00.000.
    EXPECT_EQ(
        facts["timestamp"],
        "2026-03-10T" + QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC).toLocalTime().toString("HH:mm:ss.zzz").toStdString());
    EXPECT_EQ(facts["facility_id"], "fac-7");
    EXPECT_EQ(facts["organization_id"], "org-1");
    EXPECT_EQ(facts["tenant_id"], "ten-1");
    EXPECT_FALSE(request.hasHeader("x-facility-id")) << "the facility travels only in the facts";
}

TEST_F(SupportFormTest, WithoutFacilityTheNoteIsHiddenAndAGivenRouteIsSent) {
    open({.pageRoute = QStringLiteral("/laboratory"), .embedded = false});
    EXPECT_EQ(find(QStringLiteral("support_facility_note")), nullptr);
    ASSERT_NE(find(QStringLiteral("support_top_bar")), nullptr);
    fill(QStringLiteral("Title"), QStringLiteral("Long enough text"));
    form->submit();
    ASSERT_TRUE(backend.waitForRequests(1));
    EXPECT_EQ(fieldOf(backend.lastRequest(), "page_route"), QStringLiteral("/laboratory"));
    const Json facts = Json::parse(fieldOf(backend.lastRequest(), "client_meta").value_or(QString()).toStdString());
    std::vector<std::string> keys;
    for (const auto& [key, value] : facts.items()) keys.push_back(key);
    // The vectors are compared in order, so this fixes the sequence of the four facts too. Without
    // a facility or identity the three id keys are left out altogether; they are not sent as null.
    EXPECT_EQ(keys, (std::vector<std::string>{"platform", "is_web", "client_url", "timestamp"}));
}

TEST_F(SupportFormTest, AFailureKeepsEverythingAndTheNextSubmissionClearsTheErrorBox) {
    backend.on("POST", kTickets).reply(400, Json{{"detail", "refused"}});
    open();
    // The picker's answer has to be queued before pickFiles() asks for it. The attachment then
    // arrives asynchronously, hence the wait on the next lines.
    dialogs->openAnswers.push_back({PickedFile{QStringLiteral("a.png"), {}, kPng}});
    form->pickFiles();
    ASSERT_TRUE(waitUntil([&] { return form->attachments().size() == 1; }));
    fill(QStringLiteral("Title"), QStringLiteral("Long enough text"));
    form->submit();
    // A failed submission writes nothing to the log, so the end is recognised by the busy state
    // going off.
    ASSERT_TRUE(waitUntil([&] { return !form->isSubmitting(); }));
    ASSERT_TRUE(form->errorMessage().has_value());
    EXPECT_TRUE(form->errorMessage()->startsWith(QStringLiteral("حدث خطأ أثناء الإرسال: ")))
        << form->errorMessage()->toStdString();
    // isVisibleTo(form) asks whether the box would show if the form did, so the result does not
    // depend on the test window being on screen.
    EXPECT_TRUE(find(QStringLiteral("support_error_box"))->isVisibleTo(form));
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_error_text"))->text(), *form->errorMessage());
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("تعذر إرسال البلاغ: ")));
    EXPECT_EQ(find<design::NuvraTextField>(QStringLiteral("support_title"))->text(), QStringLiteral("Title"));
    EXPECT_EQ(form->attachments().size(), 1u);
    EXPECT_TRUE(log.empty()) << "a failure does not leave";

    // Scripts the same route again, now with a success, and holds the answer back. The error box
    // can then be checked while the second submission is still under way: it must clear at the
    // start and not wait for the outcome.
    auto& held = backend.on("POST", kTickets).reply(201, ticketAnswer("SUP-2026-0043"));
    held.hold();
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return held.heldCount() == 1; }));
    EXPECT_FALSE(form->errorMessage().has_value());
    EXPECT_FALSE(find(QStringLiteral("support_error_box"))->isVisibleTo(form));
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{"home"}) << "nothing to go back to: home";
}

TEST_F(SupportFormTest, SubmittingWhileRecordingWarnsAndSendsNothing) {
    open();
    record();
    form->submit();
    QCoreApplication::processEvents();
    EXPECT_EQ(toastText(), QStringLiteral("يرجى حفظ أو إلغاء التسجيل الصوتي الجاري أولاً"));
    // Both fields are empty here, so validation would have put "Please enter a title" under this
    // one. The empty error shows that the recording check comes first and ends the submission.
    EXPECT_EQ(fieldError("support_title"), QString()) << "the fields are not validated";
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_FALSE(buttonNamed("btn_support_attach")->isEnabled());
}

TEST_F(SupportFormTest, BackGoesToThePageThenTheShellThenHome) {
    struct Row {
        bool page, shell;
        std::string expected;
    };
    // The first row allows both ways back and expects the page's, which fixes the order of the
    // two. The last allows neither and falls through to home.
    const std::vector<Row> rows = {{true, true, "page back"}, {false, true, "shell back"}, {false, false, "home"}};
    for (const Row& row : rows) {
        pageCanGoBack = row.page;
        shellGoesBack = row.shell;
        log.clear();
        open({.embedded = false});
        press("btn_support_cancel");
        EXPECT_EQ(log, std::vector<std::string>{row.expected});
        log.clear();
        press("btn_support_close");
        press("btn_support_back");
        EXPECT_EQ(log, (std::vector<std::string>{row.expected, row.expected}));
    }
}

TEST_F(SupportFormTest, ShowOpensInTheShellThatTakesThePageElsePushesItWithTheCallersRoute) {
    std::vector<QString> offered;
    bool shellTakes = true;
    // The navigator's return value decides: true means the shell has taken the page, false makes
    // show() push a full page.
    ModuleRouteRegistry::registerShellNavigator(
        [&](QWidget*, const QString& pageId, const std::optional<QVariantMap>& args, const std::optional<QString>& entity) {
            offered.push_back(pageId);
            EXPECT_FALSE(args.has_value());
            EXPECT_FALSE(entity.has_value());
            return shellTakes;
        });
    QPointer<SupportTicketCreateScreen> pushed;
    PlatformRoutingService::setFullPagePusher([&](QWidget*, QWidget* page) -> QCoro::Task<> {
        pushed = qobject_cast<SupportTicketCreateScreen*>(page);
        // Deletion is put off, so the expectations after runTask() can still read the page through
        // `pushed`, which turns null once the page is gone.
        page->deleteLater();
        co_return;
    });
    QWidget caller;
    runTask(SupportTicketCreateScreen::show(&caller));
    EXPECT_EQ(offered, std::vector<QString>{QStringLiteral("platform.support.create")});
    EXPECT_TRUE(pushed.isNull());

    shellTakes = false;
    callerRoute = QStringLiteral("/laboratory");
    runTask(SupportTicketCreateScreen::show(&caller));
    ASSERT_FALSE(pushed.isNull());
    EXPECT_EQ(pushed->pageRouteSent(), QStringLiteral("/laboratory"));
    EXPECT_NE(pushed->findChild<QWidget*>(QStringLiteral("support_top_bar")), nullptr) << "a page of its own";

    callerRoute.reset();
    runTask(SupportTicketCreateScreen::show(&caller));
    EXPECT_EQ(pushed->pageRouteSent(), QStringLiteral("Mobile / Desktop"));
    // The pusher holds references to this test's locals, so it is taken out before they go. The
    // next line then deletes the pushed pages now and does not leave them to a later event loop.
    PlatformRoutingService::setFullPagePusher({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SupportFormTest, TextsFollowTheDirectionAndTheLayoutFollowsTheWidth) {
    struct Row {
        Qt::LayoutDirection direction;
        int width;
        QString title, paste;
        bool compact;
        int cardsInFirstRow;
    };
    const std::vector<Row> rows = {
        {Qt::LeftToRight, 1000, "Contact Us / Support & Feedback", "Paste from Clipboard (Ctrl+V)", false, 3},
        {Qt::RightToLeft, 1000, "اتصل بنا / التبليغ عن مشكلة ومقترح", "لصق من الحافظة (Ctrl+V)", false, 3},
        {Qt::LeftToRight, 480, "Contact Us / Support & Feedback", "Paste Image", true, 2},
        {Qt::RightToLeft, 340, "اتصل بنا / التبليغ عن مشكلة ومقترح", "لصق صورة", true, 1},
    };
    for (const Row& row : rows) {
        open({.embedded = true}, row.direction, QSize(row.width, 900));
        QCoreApplication::processEvents();
        EXPECT_EQ(find<QLabel>(QStringLiteral("support_header_title"))->text(), row.title) << row.width;
        EXPECT_EQ(buttonNamed("btn_support_paste")->params().label, row.paste) << row.width;
        EXPECT_EQ(form->isCompactLayout(), row.compact) << row.width;
        // Cards with the same y as the first are in its row. At 480 one of the other two still
        // fits beside it, giving 2; at 340 neither does, giving 1.
        const int firstY = find(QStringLiteral("support_type_BUG"))->y();
        int inFirstRow = 0;
        for (const char* name : {"support_type_BUG", "support_type_SUGGESTION", "support_type_INQUIRY"}) {
            if (find(QString::fromLatin1(name))->y() == firstY) ++inFirstRow;
        }
        EXPECT_EQ(inFirstRow, row.cardsInFirstRow) << row.width;
    }
}

}  // namespace
}  // namespace nuvra::support_test
