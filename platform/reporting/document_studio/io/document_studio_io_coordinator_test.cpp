/*
 * Runs the coordinator's import, export and PDF conversion against a scripted canvas, file
 * dialogs, back end and clock, and checks the failure texts and import report lines as plain
 * tables. A coordinator test first scripts what the canvas and dialogs will answer, then runs the
 * task to its end, then reads what was recorded: messages as "key|info or error|suffix", payloads
 * sent to the canvas, save requests and written files. Conversions over the sync limit sleep on
 * the test clock between polls, so those tests start the export without waiting and move the clock
 * by hand until it finishes.
 */
#include "platform/common/error_kinds.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/document_studio/io/io_test_rig.h"

#include <QFile>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using Coordinator = DocumentStudioIOCoordinator;

// The wrapper reports success even where the data inside describes a failed task: a task's own
// status lies within "data", and the tests set the two apart.
Json envelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

// Latin-1 turns each byte into one character, which suits the ASCII contents compared here; Arabic
// text has to be read as UTF-8 instead. A file that was never written gives "<missing>", so the
// comparison fails with a readable value.
QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<missing>");
}

// The error is taken by value with its own type, so the exception pointer holds that exact class.
// Passing it through a base class would slice it and lose the kind that failureReason tells apart.
std::exception_ptr errorOf(auto error) { return std::make_exception_ptr(error); }

// Each row gives an error and the exact suffix a user would see. Runs of white space shrink to one
// space, a blank text gives no brackets at all, and the cut counts the characters between the
// brackets before the ellipsis is added.
TEST(IoFailureReason, Table) {
    // The white space in the middle collapses to one space, leaving 201 characters. The cut at 140
    // then keeps 100 a's, the space and 39 b's, which shows that collapsing comes before cutting.
    const QString longText = QString(100, QLatin1Char('a')) + QStringLiteral(" \n\t ") + QString(100, QLatin1Char('b'));
    const struct {
        const char* name;
        std::exception_ptr error;
        QString reason;
    } cases[] = {
        {"api error",
         errorOf(NuvraApiException(ApiError{QStringLiteral("SERVER_ERROR"), QStringLiteral("Service unavailable"), 503})),
         QStringLiteral("(Service unavailable [SERVER_ERROR])")},
        {"state error", errorOf(StateError(QStringLiteral("DOCUMENT_EXPORT_EMPTY"))), QStringLiteral("(DOCUMENT_EXPORT_EMPTY)")},
        {"plain exception", errorOf(GenericError(QStringLiteral("disk  full"))), QStringLiteral("(disk full)")},
        {"time-out keeps its kind", errorOf(TimeoutError(QStringLiteral("late"))), QStringLiteral("(TimeoutException: late)")},
        {"only one prefix goes", errorOf(StateError(QStringLiteral("Exception: x"))), QStringLiteral("(Exception: x)")},
        {"blank", errorOf(StateError(QStringLiteral("  \n "))), QString()},
        {"long text is cut at 140", errorOf(StateError(longText)),
         QStringLiteral("(") + QString(100, QLatin1Char('a')) + QStringLiteral(" ") + QString(39, QLatin1Char('b')) +
             QStringLiteral("…)")},
        {"the cut takes the code of a long detail",
         errorOf(NuvraApiException(ApiError{QStringLiteral("SERVER_ERROR"), QString(150, QLatin1Char('d')), 500})),
         QStringLiteral("(") + QString(140, QLatin1Char('d')) + QStringLiteral("…)")},
    };
    for (const auto& c : cases) EXPECT_EQ(Coordinator::failureReason(c.error), c.reason) << c.name;
}

// Counts must be numbers that are at least 1 once the fraction is dropped: 2.9 becomes 2, while 0,
// -1 and the string "3" leave no entry. Unknown names are summed into one otherElement entry, so
// alpha 1 and beta 2 give 3.
TEST(IoImportReportEntries, Table) {
    const PlatformDocumentStudioLocalizations english(QStringLiteral("en"));
    const struct {
        const char* name;
        Json dropped;
        QList<ImportReportEntry> entries;
    } cases[] = {
        {"not a map", Json::array({1}), {}},
        {"missing", Json(), {}},
        {"empty", Json::object(), {}},
        {"skips zero and non-numbers, folds unknown names",
         Json{{"shape", 2}, {"blinkTag", 1}, {"frame", 0}, {"script", "3"}},
         {{"shape", 2}, {"otherElement", 1}}},
        {"two unknown names make one line", Json{{"alpha", 1}, {"beta", 2}}, {{"otherElement", 3}}},
        {"largest first, ties keep their order",
         Json{{"comment", 1}, {"footnote", 4}, {"media", 1}, {"field", 2.9}, {"equation", -1}},
         {{"footnote", 4}, {"field", 2}, {"comment", 1}, {"media", 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(importReportEntries(c.dropped, english), c.entries) << c.name;
    EXPECT_EQ(importReportLine({"shape", 2}, english), QStringLiteral("• Drawn shapes (2)"));
    EXPECT_EQ(importReportLine({"otherElement", 1}, english), QStringLiteral("• Other unsupported elements (1)"));
}

TEST_F(IoCoordinatorTest, ImportsWordOrHtmlByTheFileName) {
    const struct {
        const char* file;
        const char* action;
    } cases[] = {{"Report.DOCX", "importDocx"}, {"page.htm", "importDocumentHtml"}, {"page.HTML", "importDocumentHtml"}};
    // Extensions are matched without regard to case, and both HTML spellings lead to the same
    // canvas action. Payloads add up over the rounds, so the last one is the one that belongs to
    // the current file.
    for (const auto& c : cases) {
        // The bytes hold a valid two-byte é and a lone 0xFF, which is never valid UTF-8. Word
        // content must reach the canvas byte for byte, while HTML is decoded to text and so
        // changes the bad byte. The size of -1 does not stop the import.
        pick({QString::fromLatin1(c.file), {}, QByteArray("<p>caf\xc3\xa9 \xff</p>"), -1});
        runTask(io.importDocument());
        const std::vector<Json> sent = canvas.payloadsOf(QString::fromLatin1(c.action));
        ASSERT_FALSE(sent.empty()) << c.file;
        if (QLatin1String(c.action) == QLatin1String("importDocx"))
            EXPECT_EQ(sent.back()["contentBase64"], QByteArray("<p>caf\xc3\xa9 \xff</p>").toBase64().toStdString());
        else
            EXPECT_EQ(QString::fromStdString(sent.back()["html"].get<std::string>()),
                      QString::fromUtf8("<p>café \xef\xbf\xbd</p>"))
                << "a malformed byte becomes the replacement character";
    }
    EXPECT_EQ(fileDialogs.openRequests.front().extensions, (QStringList{"docx", "html", "htm"}));
    EXPECT_EQ(confirmations.size(), 3);
    EXPECT_EQ(messages.count(QStringLiteral("import_done|info|")), 3);
    EXPECT_TRUE(reports.isEmpty()) << "nothing was dropped";
}

TEST_F(IoCoordinatorTest, AFileOverTheCanvasLimitFailsUnreadAndUnsent) {
    // The limit itself, 10,485,760 bytes, still passes; one byte more is refused.
    for (const qint64 size : {Coordinator::kImportMaxBytes, Coordinator::kImportMaxBytes + 1}) {
        messages.clear();
        const bool fits = size <= Coordinator::kImportMaxBytes;
        // The oversized file arrives with its size but no bytes, as a dialog that left it unread
        // would hand it over. The refusal therefore has to rest on the reported size, not on the
        // length of the content.
        pick({QStringLiteral("big.docx"), {}, fits ? QByteArray(size, 'x') : QByteArray(), size});
        runTask(io.importDocument());
        EXPECT_EQ(messages.last(),
                  fits ? QStringLiteral("import_done|info|") : QStringLiteral("import_failed|error|(ERR_IMPORT_TOO_LARGE)"))
            << size;
    }
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("importDocx")).size(), 1u) << "only the file within the limit was sent";
    EXPECT_EQ(fileDialogs.openRequests.front().maxBytes, Coordinator::kImportMaxBytes) << "the dialog reads no larger file";
}

// Three runs stop at different points: no file picked, the question answered no, and the page
// closed. Only the second gets as far as the question, hence the single confirmation, and none of
// them shows even the started message.
TEST_F(IoCoordinatorTest, ImportStopsQuietlyWithoutAFileOrConsent) {
    runTask(io.importDocument());
    confirmAnswer = false;
    pick({QStringLiteral("a.docx"), {}, QByteArray("x"), -1});
    runTask(io.importDocument());
    shown = false;
    pick({QStringLiteral("a.docx"), {}, QByteArray("x"), -1});
    runTask(io.importDocument());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("importDocx")).empty());
    EXPECT_EQ(confirmations.size(), 1) << "a closed page asks nothing";
}

TEST_F(IoCoordinatorTest, ARefusedImportNamesTheCanvasReason) {
    canvas.refuse(QStringLiteral("importDocumentHtml"),
                  "ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutation action \"importDocumentHtml\" in read-only mode.");
    pick({QStringLiteral("a.html"), {}, QByteArray("<p>x</p>"), -1});
    runTask(io.importDocument());
    EXPECT_EQ(messages, (QStringList{QStringLiteral("import_started|info|"),
                                     QStringLiteral("import_failed|error|(ERR_READONLY_MUTATION_REJECTED: Cannot dispatch "
                                                    "mutation action \"importDocumentHtml\" in read-only mode.)")}));
    // An empty reason from the canvas would leave the message without a cause, so the fixed code
    // IMPORT_FAILED takes its place.
    canvas.refuse(QStringLiteral("importDocumentHtml"), "");
    pick({QStringLiteral("a.html"), {}, QByteArray("<p>x</p>"), -1});
    runTask(io.importDocument());
    EXPECT_EQ(messages.last(), QStringLiteral("import_failed|error|(IMPORT_FAILED)"));
}

TEST_F(IoCoordinatorTest, DroppedContentIsReportedAfterTheImport) {
    // The smaller count is given first, so the expected report also proves the sorting. Dropped
    // content does not make the import a failure: it still ends with import_done.
    canvas.answer(QStringLiteral("importDocx"), Json{{"dropped", {{"comment", 1}, {"textBox", 3}}}});
    pick({QStringLiteral("a.docx"), {}, QByteArray("x"), -1});
    runTask(io.importDocument());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.front(), (QList<ImportReportEntry>{{"textBox", 3}, {"comment", 1}}));
    EXPECT_EQ(messages.last(), QStringLiteral("import_done|info|"));
}

TEST_F(IoCoordinatorTest, ExportsWordAndHtmlUnderTheirNames) {
    canvas.answer(QStringLiteral("exportDocx"), Json{{"contentBase64", QByteArray("PK-word").toBase64().toStdString()}});
    canvas.answer(QStringLiteral("exportDocumentHtml"), Json{{"html", "<p>مرحبا</p>"}});
    // The save path is scripted before each export, because the export asks for it while it runs.
    // The "odt" run gets none, since it must not reach the save dialog.
    const QString word = saveAs(QStringLiteral("out.docx"));
    runTask(io.exportDocument(QStringLiteral("docx")));
    const QString html = saveAs(QStringLiteral("out.html"));
    runTask(io.exportDocument(QStringLiteral("html")));
    runTask(io.exportDocument(QStringLiteral("odt")));
    EXPECT_EQ(readFile(word), QStringLiteral("PK-word"));
    // Read as UTF-8 rather than through readFile, which would split each Arabic letter into two
    // characters.
    QFile htmlFile(html);
    ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(htmlFile.readAll()), QStringLiteral("<p>مرحبا</p>"));
    ASSERT_EQ(files.dialogs->saveRequests.size(), 2u) << "an unknown format does nothing";
    EXPECT_TRUE(files.dialogs->saveRequests[0].suggestedName.endsWith(QStringLiteral("/document.docx")));
    EXPECT_TRUE(files.dialogs->saveRequests[1].suggestedName.endsWith(QStringLiteral("/document.html")));
    EXPECT_EQ(messages.count(QStringLiteral("export_done|info|")), 2);
}

TEST_F(IoCoordinatorTest, ExportFailuresAndACancelledSave) {
    // An answer without the content field and one with an empty text both count as an empty
    // export, so no empty file is written in place of a document.
    canvas.answer(QStringLiteral("exportDocx"), Json::object());
    runTask(io.exportDocument(QStringLiteral("docx")));
    EXPECT_EQ(messages.last(), QStringLiteral("export_failed|error|(DOCUMENT_EXPORT_EMPTY)"));
    canvas.answer(QStringLiteral("exportDocumentHtml"), Json{{"html", ""}});
    runTask(io.exportDocument(QStringLiteral("html")));
    EXPECT_EQ(messages.last(), QStringLiteral("export_failed|error|(DOCUMENT_EXPORT_EMPTY)"));
    // A PDF starts from the Word export, so refusing exportDocx is enough to fail it, and the
    // canvas's reason reaches the message unchanged.
    canvas.refuse(QStringLiteral("exportDocx"), "ERR_EXPORT: broken table");
    runTask(io.exportDocument(QStringLiteral("pdf")));
    EXPECT_EQ(messages.last(), QStringLiteral("export_failed|error|(ERR_EXPORT: broken table)"));

    messages.clear();
    canvas.answer(QStringLiteral("exportDocx"), Json{{"contentBase64", QByteArray("PK").toBase64().toStdString()}});
    files.dialogs->saveAnswers.push_back(std::nullopt);
    runTask(io.exportDocument(QStringLiteral("docx")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("export_started|info|")}) << "a cancelled save says nothing more";
}

// Adds the conversion routes to the rig. One POST address serves both ways of converting, told
// apart by the "async" flag in the body: a task start is answered with the id t1, whose status
// each test scripts on the task route, and a sync request gets the PDF itself.
class IoConversionTest : public IoCoordinatorTest {
protected:
    IoConversionTest() {
        convert.handle([this](const nuvra::testing::RecordedRequest& request) {
            const Json body = Json::parse(request.body.toStdString());
            if (body.value("async", false)) return nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"taskId", "t1"}}));
            // Recorded before the failure check, so syncBodies counts refused sync requests too.
            // Task starts have already returned above and are not in it.
            syncBodies.push_back(body);
            if (syncFails)
                return nuvra::testing::ScriptedResponse::json(
                    503, Json{{"code", "SERVER_ERROR"}, {"message", "Service unavailable"}, {"detail", "Service unavailable"}});
            return nuvra::testing::ScriptedResponse::json(200,
                                                          envelope(Json{{"contentBase64", syncPdf.toBase64().toStdString()}}));
        });
    }

    // The size is that of the decoded file, which is what the sync limit is compared with. In
    // base64, 524,288 bytes become 699,052 characters, yet that document must still convert in one
    // request.
    void wordOf(qint64 size) {
        canvas.answer(QStringLiteral("exportDocx"), Json{{"contentBase64", QByteArray(size, 'w').toBase64().toStdString()}});
    }

    // Moves the clock once the coordinator waits on it: the task was started
    // (the canvas's own time-outs are over by then) and a sleep is pending.
    void advanceWhenWaiting(std::chrono::milliseconds by) {
        // On a time-out the assertion returns from this helper before the clock is moved; it does
        // not end the calling test.
        ASSERT_TRUE(waitUntil([this] { return asyncStarts() > 0 && clock.pendingCalls() > 0; }));
        clock.advance(by);
    }

    // Counted anew from the recorded requests at each call. A body without the flag is a sync
    // conversion and adds nothing.
    int asyncStarts() const {
        int starts = 0;
        for (const auto& request : backend.requestsTo(QStringLiteral("POST"), kConvert))
            starts += Json::parse(request.body.toStdString()).value("async", false) ? 1 : 0;
        return starts;
    }

    // Has to stay above the route that uses it, since members are initialised in the order they
    // are declared.
    const QString kConvert = QStringLiteral("/api/v1/reporting/document-studio/convert/");
    nuvra::testing::Route& convert = backend.on(QStringLiteral("POST"), kConvert);
    nuvra::testing::Route& task =
        backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/document-studio/tasks/t1/"));
    std::vector<Json> syncBodies;
    // The handler reads these two when a request comes in, so a test can change them after the
    // fixture is built.
    QByteArray syncPdf = "%PDF-sync";
    bool syncFails = false;
};

// 524,288 bytes go straight to the sync conversion; 524,289 start a task, whose ERROR on the first
// poll leads back to it. Both sizes thus write the same PDF and add one sync body each, and only
// the count of task starts tells the paths apart.
TEST_F(IoConversionTest, TheBoundaryBetweenSyncAndTask) {
    task.reply(200, envelope(Json{{"status", "ERROR"}, {"message", "engine down"}}));
    for (const qint64 size : {Coordinator::kSyncConversionMaxBytes, Coordinator::kSyncConversionMaxBytes + 1}) {
        wordOf(size);
        saveAs(QStringLiteral("out-%1.pdf").arg(size));
        nuvra::testing::detail::Outcome<void> outcome;
        auto runner = nuvra::testing::detail::capture(io.exportDocument(QStringLiteral("pdf")), &outcome);
        // The wait ends in either of two ways: the export is done, or it sleeps before its first
        // poll and needs the clock to move.
        ASSERT_TRUE(waitUntil([&] { return outcome.done || (asyncStarts() > 0 && clock.pendingCalls() > 0); }));
        if (!outcome.done) {
            clock.advance(Coordinator::kPollInterval);
            ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
        }
        EXPECT_EQ(asyncStarts(), size > Coordinator::kSyncConversionMaxBytes ? 1 : 0) << size;
        EXPECT_EQ(readFile(files.folder.filePath(QStringLiteral("out-%1.pdf").arg(size))), QStringLiteral("%PDF-sync"))
            << "after the task's ERROR the sync conversion ran";
    }
    EXPECT_EQ(syncBodies.size(), 2u);
    EXPECT_EQ(syncBodies.front()["source"], "docx");
    EXPECT_EQ(syncBodies.front()["target"], "pdf");
    EXPECT_EQ(backend.lastRequest().header("X-Facility-Id"), "fac-7");
}

TEST_F(IoConversionTest, TheTaskIsPolledEveryHalfSecondUntilItsContent) {
    const QByteArray pdf = "%PDF-async";
    // The second reply claims success but has no data. It must be treated like RUNNING and polled
    // again, so only the third reply ends the wait.
    task.replySequence(
        {nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"status", "RUNNING"}})),
         nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"status", "SUCCESS"}, {"data", nullptr}})),
         nuvra::testing::ScriptedResponse::json(
             200, envelope(Json{{"status", "SUCCESS"}, {"data", {{"contentBase64", pdf.toBase64().toStdString()}}}}))});
    wordOf(Coordinator::kSyncConversionMaxBytes + 1);
    const QString out = saveAs(QStringLiteral("async.pdf"));
    nuvra::testing::detail::Outcome<void> outcome;
    auto runner = nuvra::testing::detail::capture(io.exportDocument(QStringLiteral("pdf")), &outcome);
    // Stops at 499 ms and lets pending events run, so that a poll sent too early would show up as
    // a hit. The first round of the loop adds the missing millisecond; later rounds move a whole
    // interval.
    advanceWhenWaiting(Coordinator::kPollInterval - std::chrono::milliseconds(1));
    letEventsRun();
    EXPECT_EQ(asyncStarts(), 1);
    EXPECT_EQ(task.hits(), 0) << "never polled at once";
    for (int poll = 1; poll <= 3; ++poll) {
        advanceWhenWaiting(poll == 1 ? std::chrono::milliseconds(1) : Coordinator::kPollInterval);
        ASSERT_TRUE(waitUntil([&] { return task.hits() == poll; })) << poll;
    }
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    EXPECT_EQ(readFile(out), QStringLiteral("%PDF-async"));
    EXPECT_TRUE(syncBodies.empty());
    EXPECT_EQ(messages.last(), QStringLiteral("export_done|info|"));
}

TEST_F(IoConversionTest, ASuccessWithoutContentPolls120TimesThenConvertsSync) {
    task.reply(200, envelope(Json{{"status", "SUCCESS"}, {"data", {{"contentBase64", ""}}}}));
    wordOf(Coordinator::kSyncConversionMaxBytes + 1);
    const QString out = saveAs(QStringLiteral("late.pdf"));
    nuvra::testing::detail::Outcome<void> outcome;
    auto runner = nuvra::testing::detail::capture(io.exportDocument(QStringLiteral("pdf")), &outcome);
    // 120 polls at 500 ms make one minute on the test clock. Waiting for each hit before the next
    // step keeps one poll to one advance.
    for (int poll = 1; poll <= Coordinator::kMaxPolls; ++poll) {
        advanceWhenWaiting(Coordinator::kPollInterval);
        ASSERT_TRUE(waitUntil([&] { return task.hits() == poll; })) << poll;
    }
    // The clock is not moved after the last poll, so the coordinator must fall back at once,
    // without another sleep.
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    EXPECT_EQ(task.hits(), Coordinator::kMaxPolls);
    EXPECT_EQ(syncBodies.size(), 1u) << "the time-out falls back to the sync conversion";
    EXPECT_EQ(readFile(out), QStringLiteral("%PDF-sync"));
}

TEST_F(IoConversionTest, AFailedSyncConversionFailsTheExport) {
    syncFails = true;
    // 100 bytes go directly to the sync conversion, which has nothing to fall back on. The
    // conversion comes before the save dialog, so a failure never asks the user for a file name.
    wordOf(100);
    runTask(io.exportDocument(QStringLiteral("pdf")));
    EXPECT_EQ(messages.last(), QStringLiteral("export_failed|error|(Service unavailable [SERVER_ERROR])"));
    EXPECT_TRUE(files.dialogs->saveRequests.empty()) << "nothing saved";
}

}  // namespace
}  // namespace nuvra::reporting
