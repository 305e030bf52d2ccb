/*
 * Drives a controller against a scripted page, on a clock that moves only when a test advances it,
 * so delays and timeouts run without real waiting. A test usually scripts the page's replies, lets
 * it announce itself, runs the returned task to its end, and compares the state, the payloads the
 * page received and the log of notifications. Replies have to be scripted before the announcement,
 * because the announcement itself starts the initialization requests. Tables that need another
 * edit policy or a clean start build their own session and page for each row and share only the
 * clock.
 */
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include "nuvra_documents/src/capabilities/document_studio_pins.h"
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/common/error_text.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/document_studio/task_outcome.h"
#include "testing/run_task.h"
#include "testing/time_zone_guard.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::outcomeOf;
using testing::runTask;
using testing::ScriptedCanvas;

// Cuts the text at its first dot, so "DocumentStudioStatus.ready" becomes "ready"; a dirty
// read-only session then reads "ready read-only dirty". The error message is left out, so two
// different errors give the same line.
QString stateLine(const DocumentStudioState& state) {
    QString line = documentStudioStatusText(state.status).section(QLatin1Char('.'), 1);
    if (state.isReadOnly) line += QStringLiteral(" read-only");
    if (state.isDirty) line += QStringLiteral(" dirty");
    return line;
}

// Runs what is queued on the event loop; the manual clock does not move.
void settle() {
    // Several passes, because work done in one pass may queue more for the next. Replies with a
    // delay stay pending until a test advances the clock.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// An empty context is a valid report and not a missing one: it reads as a selection outside a
// table and clears an earlier isTable.
Json selectionPayload(qint64 seq, Json context = Json::object(), Json formatting = Json::object()) {
    return Json{{"seq", seq}, {"formatting", std::move(formatting)}, {"context", std::move(context)}};
}

// Only the number and the word count vary. Two payloads with equal `words` therefore differ in
// nothing but their place in the sequence.
Json statsPayload(qint64 seq, qint64 words) {
    return Json{{"seq", seq},
                {"pages", 2},
                {"page", 1},
                {"words", words},
                {"characters", 40},
                {"selectedWords", 0},
                {"selectedCharacters", 0},
                {"zoomPercent", 100},
                {"paperWidth", 794},
                {"paperHeight", 1123}};
}

// A controller on a manual clock, its canvas, and the log of what its
// listeners saw: one line per notification.
class ControllerTest : public ::testing::Test {
protected:
    explicit ControllerTest(bool canEdit = true) : controller(canEdit, clock), canvas(controller.bridge(), clock) {
        // The signal carries no arguments, so the line shows the state at the moment of the call.
        // Selection and statistics changes add a line too, though the line does not show them;
        // tests for those count entries instead.
        QObject::connect(&controller, &DocumentStudioController::changed, [this] { log.append(stateLine(controller.state())); });
        QObject::connect(&controller, &DocumentStudioController::canvasRestarted,
                         [this] { log.append(QStringLiteral("restarted")); });
    }

    // An ASSERT in a helper leaves only the helper, so a test goes on after a failed one here and
    // its later checks may fail as a consequence.
    void becomeReady() {
        canvas.announceReady();
        runTask(controller.waitUntilReady());
        ASSERT_EQ(controller.state().status, DocumentStudioStatus::ready);
    }

    void reinitialize() {
        canvas.announceReady();
        runTask(controller.initializeSession());
    }

    // The order of these members matters: the controller keeps a reference to the clock, and the
    // canvas is built on the controller's bridge. Each must be constructed before its user and
    // destroyed after it.
    ManualClock clock;
    DocumentStudioController controller;
    ScriptedCanvas canvas;
    QStringList log;
};

// The two flags keep policy and user wish apart. A switch to read-only counts as the user's wish
// only where the policy allows editing: the last row asks for it with canEdit false and still
// sends userRequestedReadOnly false.
TEST_F(ControllerTest, InitializationPayloadsFollowThePolicy) {
    struct Row {
        bool canEdit;
        bool switchToReadOnlyFirst;
        Json expected;
    };
    const std::vector<Row> rows = {
        {true, false, {{"policyReadOnly", false}, {"userRequestedReadOnly", false}}},
        {false, false, {{"policyReadOnly", true}, {"userRequestedReadOnly", false}}},
        {true, true, {{"policyReadOnly", false}, {"userRequestedReadOnly", true}}},
        {false, true, {{"policyReadOnly", true}, {"userRequestedReadOnly", false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "canEdit " << row.canEdit << " switched " << row.switchToReadOnlyFirst);
        DocumentStudioController session(row.canEdit, clock);
        ScriptedCanvas page(session.bridge(), clock);
        // The policy already shows in the state before the page has said anything.
        EXPECT_EQ(session.state().isReadOnly, !row.canEdit);
        // The switch is made before the page announces itself, so the later payload can only know
        // of it from what the session remembered.
        if (row.switchToReadOnlyFirst) runTask(session.setReadOnly(true));
        page.announceReady();
        runTask(session.waitUntilReady());
        const std::vector<Json> payloads = page.payloadsOf(QStringLiteral("initializeSession"));
        ASSERT_EQ(payloads.size(), 1u);
        EXPECT_EQ(payloads[0].dump(), row.expected.dump());
        EXPECT_EQ(session.featureSet().engineVersion, DocumentStudioPins::engineVersion());
    }
}

// Lifting the restriction fails with an exception, while asking for read-only in a session that
// already is read-only succeeds and is still sent to the page.
TEST(ControllerPolicyTest, ReadOnlyByPolicyCannotBeLifted) {
    ManualClock clock;
    DocumentStudioController controller(false, clock);
    ScriptedCanvas canvas(controller.bridge(), clock);
    QSignalSpy changed(&controller, &DocumentStudioController::changed);
    EXPECT_EQ(outcomeOf(controller.setReadOnly(false)),
              QStringLiteral("Bad state: ERR_POLICY_READONLY_VIOLATION: Cannot disable read-only mode when restricted by "
                             "policy."));
    // The refusal comes before anything is sent or changed: no request, no notification, and the
    // status stays loading. A switch that the page itself refuses ends differently, with the
    // session in error.
    EXPECT_TRUE(canvas.received().empty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::loading);
    EXPECT_EQ(outcomeOf(controller.setReadOnly(true)), QStringLiteral("ok"));
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("setReadOnly")).at(0), (Json{{"readOnly", true}}));
}

// Whatever step fails, the outcome has the same shape: the failure text is stored behind "Session
// initialization failed: ", and waitUntilReady puts "Bad state: " in front of that. ERR_POLICY
// thus reaches a waiter as "Bad state: Session initialization failed: Bad state: Failed to
// initialize editor policy: ERR_POLICY".
TEST_F(ControllerTest, InitializationFailures) {
    struct Row {
        const char* name;
        std::function<void(ScriptedCanvas&)> script;
        QString messageStart;
    };
    // One handshake parses but names another engine, the other cannot be parsed because a plain
    // string stands in for the commands. The rows capture both by reference, so they must outlive
    // the table.
    Json foreignEngine = ScriptedCanvas::pinnedHandshake();
    foreignEngine["engineVersion"] = "0.9.138";
    Json malformed = ScriptedCanvas::pinnedHandshake();
    malformed["supportedSemanticCommands"] = "text.bold";
    // A refused handshake and a reply that is not an object end in the same "null response"
    // failure; only an object gets as far as parsing and then the comparison with the pins.
    const std::vector<Row> rows = {
        {"policy refused", [](ScriptedCanvas& c) { c.refuse(QStringLiteral("initializeSession"), "ERR_POLICY"); },
         QStringLiteral("Bad state: Failed to initialize editor policy: ERR_POLICY")},
        {"handshake refused", [](ScriptedCanvas& c) { c.refuse(QStringLiteral("describeCapabilities"), ""); },
         QStringLiteral("Bad state: Capability handshake returned null response.")},
        {"handshake not an object", [](ScriptedCanvas& c) { c.answer(QStringLiteral("describeCapabilities"), Json::array()); },
         QStringLiteral("Bad state: Capability handshake returned null response.")},
        {"malformed handshake", [&](ScriptedCanvas& c) { c.answer(QStringLiteral("describeCapabilities"), malformed); },
         QStringLiteral("FormatException: ")},
        {"pin mismatch", [&](ScriptedCanvas& c) { c.answer(QStringLiteral("describeCapabilities"), foreignEngine); },
         QStringLiteral("Bad state: Document Studio compatibility mismatch: protocol=")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentStudioController session(true, clock);
        ScriptedCanvas page(session.bridge(), clock);
        row.script(page);
        page.announceReady();
        // The announcement has already started a run, and this call hands back that run with its
        // failure instead of beginning another.
        const QString failure = outcomeOf(session.initializeSession());
        EXPECT_TRUE(failure.startsWith(row.messageStart)) << failure.toStdString();
        EXPECT_EQ(session.state().status, DocumentStudioStatus::error);
        const QString message = QStringLiteral("Session initialization failed: ") + failure;
        EXPECT_EQ(session.state().errorMessage.value_or(QString()), message);
        // A handshake that fails a check is not kept, not even the one that parsed and merely did
        // not match the pins.
        EXPECT_EQ(session.featureSet(), CanvasEngineFeatureSet());
        // With the session already in error the wait fails from the stored message; the clock is
        // not advanced, so the 15-second limit plays no part.
        EXPECT_EQ(outcomeOf(session.waitUntilReady()), QStringLiteral("Bad state: ") + message);
        // Unlike the wait, a command does not throw here. It returns a rejection that the caller
        // can show.
        const StudioCommandResult refused = runTask(session.executeCommand(StudioTextCommands::bold));
        EXPECT_EQ(refused, StudioCommandResult(StudioCommandRejected{
                               RibbonRejectReason::disabled,
                               QStringLiteral("ERR_SESSION_NOT_READY: Document Studio session is not ready.")}));

        // The next announcement retries, and a good canvas makes it ready.
        page.reset(QStringLiteral("initializeSession"));
        page.reset(QStringLiteral("describeCapabilities"));
        page.announceReady();
        runTask(session.initializeSession());
        EXPECT_EQ(session.state().status, DocumentStudioStatus::ready);
        EXPECT_EQ(session.state().errorMessage.value_or(QString()), message) << "the message is never cleared";
    }
}

// The message gives the values the page reported, matching ones included, so engine=0.9.138 stands
// beside the four that agree. The state holds the same text behind its own prefix.
TEST_F(ControllerTest, PinMismatchMessageNamesAllFiveValues) {
    Json handshake = ScriptedCanvas::pinnedHandshake();
    handshake["engineVersion"] = "0.9.138";
    canvas.answer(QStringLiteral("describeCapabilities"), handshake);
    canvas.announceReady();
    EXPECT_EQ(outcomeOf(controller.initializeSession()),
              QStringLiteral("Bad state: Document Studio compatibility mismatch: protocol=nuvra.document-studio.v1, "
                             "engine=0.9.138, build=nuvra-ce-20260922-rtl01, asset=%1, registry=1.0.0")
                  .arg(DocumentStudioPins::assetHash()));
    EXPECT_EQ(controller.state().errorMessage.value_or(QString()),
              QStringLiteral("Session initialization failed: Bad state: Document Studio compatibility mismatch: "
                             "protocol=nuvra.document-studio.v1, engine=0.9.138, build=nuvra-ce-20260922-rtl01, asset=%1, "
                             "registry=1.0.0")
                  .arg(DocumentStudioPins::assetHash()));
    // Status and message change in one step, so the whole failed run makes a single notification.
    EXPECT_EQ(log, QStringList{QStringLiteral("error")});
}

// What counts is the page load, not the announcement. Without markPageLoad a ready session takes a
// further announcement as a repeat and sends nothing.
TEST_F(ControllerTest, BridgeReadyWhileReadyIsIgnoredUnlessThePageWasReloaded) {
    becomeReady();
    EXPECT_EQ(log, QStringList{QStringLiteral("ready")});
    canvas.announceReady();
    // Returns the finished run; the count of one below shows that no new policy request went out.
    runTask(controller.initializeSession());
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("initializeSession")).size(), 1u);

    // A reloaded page (another language, a crashed renderer) is blank: the
    // session starts over with the policy and the owner is told.
    runTask(controller.setReadOnly(true));
    // Tells the bridge that the next announcement belongs to a new page. Without it the session
    // would stay ready although the page is blank.
    controller.bridge().markPageLoad();
    canvas.announceReady();
    // The status falls back during the announcement itself, so waitUntilReady below cannot return
    // on the old ready state.
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::loading);
    runTask(controller.waitUntilReady());
    // "loading" comes before "restarted": an owner told of the restart finds the session not yet
    // ready and has to wait before it loads the document again.
    EXPECT_EQ(log, (QStringList{QStringLiteral("ready"), QStringLiteral("ready read-only"), QStringLiteral("loading read-only"),
                                QStringLiteral("restarted"), QStringLiteral("ready read-only")}));
    const std::vector<Json> payloads = canvas.payloadsOf(QStringLiteral("initializeSession"));
    ASSERT_EQ(payloads.size(), 2u);
    // The read-only wish from before the reload is sent again, so the new page does not come up
    // editable.
    EXPECT_EQ(payloads[1], (Json{{"policyReadOnly", false}, {"userRequestedReadOnly", true}}));

    // The same page announcing itself again changes nothing.
    canvas.announceReady();
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::ready);
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("initializeSession")).size(), 2u);
}

// Ignoring repeats applies only once the session is ready. Here the handshake takes 2 seconds, so
// the second announcement meets an unfinished run and begins its own. Two policy requests go out,
// yet listeners see "ready" once.
TEST_F(ControllerTest, SecondAnnouncementDuringInitializationStartsAnother) {
    canvas.answer(QStringLiteral("describeCapabilities"), ScriptedCanvas::pinnedHandshake(), 2s);
    canvas.announceReady();
    // Lets the first run get under way, so that the second announcement really interrupts it.
    settle();
    canvas.announceReady();
    clock.advance(2s);
    runTask(controller.waitUntilReady());
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("initializeSession")).size(), 2u);
    EXPECT_EQ(log, QStringList{QStringLiteral("ready")});
}

// Of the numbers 5, 4, 6 (malformed), 6, 7, 7 the controller takes 5, the good 6 and the first 7.
// The word count goes from 10 to 30, and only 5 and 6 notify.
TEST_F(ControllerTest, StatisticsAreGatedBySequence) {
    becomeReady();
    log.clear();
    canvas.raise(QStringLiteral("documentStats"), statsPayload(5, 10));
    canvas.raise(QStringLiteral("documentStats"), statsPayload(4, 20));
    EXPECT_EQ(controller.stats().words, 10);
    Json malformed = statsPayload(6, 30);
    // A value out of range discards the whole payload and is not clamped, so the 30 words sent
    // with it do not arrive either.
    malformed["zoomPercent"] = 5000;
    canvas.raise(QStringLiteral("documentStats"), malformed);
    EXPECT_EQ(controller.stats().words, 10);
    // The same number is accepted now, because a malformed payload does not move the sequence on.
    canvas.raise(QStringLiteral("documentStats"), statsPayload(6, 30));
    EXPECT_EQ(controller.stats().words, 30);
    // A higher number with the same counters changes nothing a listener sees.
    canvas.raise(QStringLiteral("documentStats"), statsPayload(7, 30));
    // An equal number is refused like a lower one. That also shows that the first 7 was recorded
    // although it notified nobody.
    canvas.raise(QStringLiteral("documentStats"), statsPayload(7, 40));
    EXPECT_EQ(controller.stats().words, 30);
    EXPECT_EQ(controller.stats().paperWidth, 794);
    EXPECT_EQ(log.size(), 2);
}

// The log grows twice: when report 1 enters the table and when the good report 3 leaves it.
TEST_F(ControllerTest, SelectionIsGatedBySequenceAndNotifiesOnlyOnChange) {
    becomeReady();
    log.clear();
    canvas.raise(QStringLiteral("selectionChange"), selectionPayload(1, {{"isTable", true}, {"trIndex", 0}, {"tdIndex", 1}}));
    EXPECT_TRUE(controller.selection().isTable);
    EXPECT_EQ(log.size(), 1);
    canvas.raise(QStringLiteral("selectionChange"), selectionPayload(2, {{"isTable", true}, {"trIndex", 0}, {"tdIndex", 1}}));
    EXPECT_EQ(log.size(), 1) << "an equal selection does not notify";
    // The text "yes" is no boolean, so the report is dropped as a whole. Had its empty context
    // been applied alone, isTable would have been cleared.
    canvas.raise(QStringLiteral("selectionChange"), selectionPayload(3, Json::object(), {{"bold", "yes"}}));
    EXPECT_TRUE(controller.selection().isTable) << "a corrupt report keeps the selection";
    canvas.raise(QStringLiteral("selectionChange"), selectionPayload(3, Json::object()));
    EXPECT_FALSE(controller.selection().isTable) << "and does not use up its number";
    // Older than the accepted 3, so this late report cannot bring the table back.
    canvas.raise(QStringLiteral("selectionChange"), selectionPayload(2, {{"isTable", true}}));
    EXPECT_FALSE(controller.selection().isTable);
    EXPECT_EQ(log.size(), 2);
}

// Page events are taken while the session is still loading. The second dirty report changes
// nothing and adds no log line, and shortcuts leave the log alone.
TEST_F(ControllerTest, DirtyAndShortcuts) {
    QStringList shortcuts;
    QObject::connect(&controller, &DocumentStudioController::shortcut, [&](const QString& action) { shortcuts.append(action); });
    canvas.raise(QStringLiteral("dirtyChanged"), {{"dirty", true}});
    canvas.raise(QStringLiteral("dirtyChanged"), {{"dirty", true}});
    canvas.raise(QStringLiteral("shortcut"), {{"action", "save"}});
    canvas.raise(QStringLiteral("shortcut"), {{"action", "print"}});
    EXPECT_TRUE(shortcuts.isEmpty()) << "shortcuts are delivered on a later turn";
    ASSERT_TRUE(testing::waitUntil([&] { return shortcuts.size() == 2; }));
    EXPECT_EQ(shortcuts, (QStringList{QStringLiteral("save"), QStringLiteral("print")}));
    EXPECT_EQ(log, QStringList{QStringLiteral("loading dirty")});
    controller.dispose();
    canvas.raise(QStringLiteral("shortcut"), {{"action", "save"}});
    // Shortcuts arrive on a later turn, so without these turns the count would be 2 even if
    // dispose had not stopped them.
    settle();
    EXPECT_EQ(shortcuts.size(), 2);
}

class CommandGateTest : public ControllerTest {};

// The first row would fail both the read-only and the table check, and its expected answer fixes
// which one speaks first. Zooming does not change the document, so it passes in a read-only
// session.
TEST_F(CommandGateTest, GatesRunInOrder) {
    const QString deleteRow = QStringLiteral("table.deleteRow");
    struct Row {
        const char* name;
        bool canEdit;
        bool inTable;
        StudioSemanticCommand command;
        StudioCommandResult expected;
    };
    const std::vector<Row> rows = {
        {"read-only comes before the context", false, false, StudioTableCommands::deleteRow,
         StudioCommandRejected{RibbonRejectReason::readOnly,
                               QStringLiteral("ERR_READONLY_MUTATION_REJECTED: Command \"table.deleteRow\" rejected in "
                                              "read-only mode.")}},
        {"outside a table in an editable session", true, false, StudioTableCommands::deleteRow,
         StudioCommandRejected{RibbonRejectReason::invalidContext,
                               QStringLiteral("ERR_CONTEXT_REQUIRED: Command \"table.deleteRow\" requires active table "
                                              "context.")}},
        {"inside a table", true, true, StudioTableCommands::deleteRow, StudioCommandSuccess{}},
        {"a view command in a read-only session", false, false, StudioViewCommands::zoomIn, StudioCommandSuccess{}},
        {"an unknown command", true, false, StudioSemanticCommand{QStringLiteral("text.blink"), std::nullopt, true, std::nullopt},
         StudioCommandRejected{RibbonRejectReason::unsupported,
                               QStringLiteral("ERR_ENGINE_UNSUPPORTED: Command \"text.blink\" is not supported by the "
                                              "engine.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The edit policy is fixed at construction, so each row needs its own session.
        DocumentStudioController session(row.canEdit, clock);
        ScriptedCanvas page(session.bridge(), clock);
        page.announceReady();
        runTask(session.waitUntilReady());
        // The table context reaches the controller only as a selection report. The last number
        // starts at 0, so 1 is accepted.
        if (row.inTable) page.raise(QStringLiteral("selectionChange"), selectionPayload(1, {{"isTable", true}}));
        const StudioCommandResult result = runTask(session.executeCommand(row.command));
        EXPECT_EQ(result.index(), row.expected.index());
        // For a success only the kind of result is compared, since its data comes from the page's
        // reply.
        if (!std::holds_alternative<StudioCommandSuccess>(row.expected)) {
            EXPECT_EQ(studioCommandResultText(result), studioCommandResultText(row.expected));
        }
        // A rejection is decided on the host side: the page must not see a request for it.
        const bool sent = !page.payloadsOf(QStringLiteral("executeSemanticCommand")).empty();
        EXPECT_EQ(sent, std::holds_alternative<StudioCommandSuccess>(row.expected));
        if (const auto* rejected = std::get_if<StudioCommandRejected>(&row.expected)) {
            ASSERT_FALSE(session.diagnostics().isEmpty());
            // Comparing the end of the entry skips the time stamp in front of the message.
            EXPECT_TRUE(session.diagnostics().last().endsWith(QStringLiteral("] ") + rejected->message));
        }
    }
}

// setReady skips the handshake, which leaves the empty feature set in place. The mutating command
// stops at the protocol check; zooming passes that check and is then refused as unsupported,
// because the empty set lists no commands.
TEST_F(CommandGateTest, ProtocolGateBlocksOnlyMutatingCommands) {
    // Ready with the empty feature set: its protocol matches nothing.
    controller.setReady();
    const StudioCommandResult mutating = runTask(controller.executeCommand(StudioTextCommands::bold));
    EXPECT_EQ(mutating, StudioCommandResult(StudioCommandRejected{
                            RibbonRejectReason::protocolMismatch,
                            QStringLiteral("ERR_PROTOCOL_MISMATCH: Mutating commands are blocked due to protocol mismatch.")}));
    const StudioCommandResult view = runTask(controller.executeCommand(StudioViewCommands::zoomIn));
    EXPECT_EQ(std::get<StudioCommandRejected>(view).reason, RibbonRejectReason::unsupported);
    EXPECT_TRUE(canvas.received().empty());
}

// A refusal's text becomes both code and message, and an empty one stays empty in both. A timeout
// is caught and turned into a failed result with the code ERR_BRIDGE_EXCEPTION.
TEST_F(CommandGateTest, RepliesAndBridgeFailuresBecomeResults) {
    becomeReady();
    struct Row {
        const char* name;
        std::function<void()> script;
        std::chrono::milliseconds wait;
        StudioCommandFailed expected;
    };
    const std::vector<Row> rows = {
        {"refused with a code",
         [&] { canvas.refuse(QStringLiteral("executeSemanticCommand"), "ERR_NO_SELECTION"); },
         0ms,
         {QStringLiteral("ERR_NO_SELECTION"), QStringLiteral("ERR_NO_SELECTION")}},
        {"refused with an empty text",
         [&] { canvas.refuse(QStringLiteral("executeSemanticCommand"), ""); },
         0ms,
         {QString(), QString()}},
        {"no reply",
         [&] { canvas.staySilent(QStringLiteral("executeSemanticCommand")); },
         10s,
         {QStringLiteral("ERR_BRIDGE_EXCEPTION"), QStringLiteral("TimeoutException: Request \"executeSemanticCommand\" (")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.script();
        // The command has to start before the clock moves: its 10-second limit counts from the
        // request, so time advanced earlier would not make it expire.
        auto task = controller.executeCommand(StudioTextCommands::italic);
        clock.advance(row.wait);
        const auto failed = std::get<StudioCommandFailed>(runTask(std::move(task)));
        EXPECT_EQ(failed.code, row.expected.code);
        EXPECT_TRUE(failed.message.startsWith(row.expected.message)) << failed.message.toStdString();
        EXPECT_TRUE(controller.diagnostics().last().endsWith(QStringLiteral("] ") + failed.message));
    }
    // Replaces the silence left by the last row, which would otherwise still apply.
    canvas.answer(QStringLiteral("executeSemanticCommand"), {{"applied", true}});
    const auto success = std::get<StudioCommandSuccess>(runTask(controller.executeCommand(StudioTextCommands::italic)));
    EXPECT_EQ(success.data, (Json{{"applied", true}}));
}

// In this POSIX notation "AST-3" lies three hours ahead of UTC, so 1234 ms after midnight UTC is
// stamped 03:00:01.234.
TEST_F(ControllerTest, DiagnosticsKeepTheLatest200WithLocalStamps) {
    testing::TimeZoneGuard zone("AST-3");
    clock.advance(1234ms);
    controller.logDiagnostic(QStringLiteral("first"));
    EXPECT_EQ(controller.diagnostics().first(), QStringLiteral("[2024-01-01T03:00:01.234] first"));
    for (int i = 2; i <= 201; ++i) controller.logDiagnostic(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(controller.diagnostics().size(), 200);
    EXPECT_TRUE(controller.diagnostics().first().endsWith(QStringLiteral("] line 2")));
    EXPECT_TRUE(controller.diagnostics().last().endsWith(QStringLiteral("] line 201")));
}

TEST_F(ControllerTest, WaitUntilReadyFinishesWhenTheCanvasAnswersLate) {
    canvas.answer(QStringLiteral("describeCapabilities"), ScriptedCanvas::pinnedHandshake(), 3s);
    bool done = false;
    // The captures live in the lambda object and not in the coroutine's frame, so `waiting` must
    // stay alive until its task has finished.
    auto waiting = [&]() -> QCoro::Task<> {
        auto wait = controller.waitUntilReady();
        co_await std::move(wait);
        done = true;
    };
    auto task = waiting();
    canvas.announceReady();
    settle();
    // The handshake is answered after 3 seconds. One millisecond short of that the wait must still
    // be open, and settling first gives an early finish the chance to show.
    clock.advance(2999ms);
    settle();
    EXPECT_FALSE(done);
    clock.advance(1ms);
    runTask(std::move(task));
    EXPECT_TRUE(done);
    EXPECT_EQ(clock.pendingCalls(), 0) << "the 15-second timer is cancelled";
}

// No page announces itself, so only the timer can end this wait. The steps of 14999 ms and 1 ms
// add up to exactly kReadyTimeout.
TEST_F(ControllerTest, WaitUntilReadyGivesUpAfter15Seconds) {
    auto task = controller.waitUntilReady();
    clock.advance(14999ms);
    settle();
    clock.advance(1ms);
    EXPECT_EQ(outcomeOf(std::move(task)), QStringLiteral("TimeoutException: Document Studio session did not become ready."));
}

// Here the wait begins before the failure and is ended by the change to error, with no time
// passing. Its timer must be gone afterwards as well.
TEST_F(ControllerTest, WaitUntilReadyFailsWhenTheSessionFails) {
    canvas.refuse(QStringLiteral("initializeSession"), "ERR_DOWN");
    auto task = controller.waitUntilReady();
    canvas.announceReady();
    EXPECT_EQ(outcomeOf(std::move(task)),
              QStringLiteral("Bad state: Session initialization failed: Bad state: Failed to initialize editor policy: "
                             "ERR_DOWN"));
    EXPECT_EQ(clock.pendingCalls(), 0);
}

// A refused load returns false and keeps the dirty mark, since the edits have not been replaced;
// only an accepted load clears it.
TEST_F(ControllerTest, LoadAndSnapshot) {
    becomeReady();
    canvas.raise(QStringLiteral("dirtyChanged"), {{"dirty", true}});
    canvas.refuse(QStringLiteral("load"), "ERR_LOAD");
    const DocumentStudioCanonicalDocument document =
        DocumentStudioSchemaValidator::validateJson(ScriptedCanvas::minimalDocument());
    EXPECT_FALSE(runTask(controller.loadCanonicalDocument(document)));
    EXPECT_TRUE(controller.state().isDirty);
    canvas.reset(QStringLiteral("load"));
    EXPECT_TRUE(runTask(controller.loadCanonicalDocument(document)));
    EXPECT_FALSE(controller.state().isDirty);
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("load")).back(), document.toJson());

    const auto snapshot = runTask(controller.requestCanonicalSnapshot());
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(*snapshot, document);
    canvas.answer(QStringLiteral("snapshot"), "not a document");
    // A reply that is not an object gives no value and no exception. An object with a foreign
    // schema id gets further and fails in the validation of the canonical request.
    EXPECT_FALSE(runTask(controller.requestSnapshot()).has_value());
    canvas.answer(QStringLiteral("snapshot"), {{"schemaId", "other"}});
    EXPECT_TRUE(outcomeOf(controller.requestCanonicalSnapshot()).contains(QStringLiteral("INVALID_SCHEMA_ID")));
}

// The flag follows the page's consent: refused or unanswered, the switch leaves isReadOnly false,
// records the error and throws. The second row starts from the error left by the first, so a
// switch is also attempted in that state.
TEST_F(ControllerTest, FailedReadOnlySwitchPutsTheSessionInError) {
    becomeReady();
    struct Row {
        const char* name;
        std::function<void()> script;
        std::chrono::milliseconds wait;
        QString expected;
    };
    const std::vector<Row> rows = {
        {"refused", [&] { canvas.refuse(QStringLiteral("setReadOnly"), "ERR_BUSY"); }, 0ms,
         QStringLiteral("Bad state: ERR_BUSY")},
        {"no reply", [&] { canvas.staySilent(QStringLiteral("setReadOnly")); }, 10s,
         QStringLiteral("TimeoutException: Request \"setReadOnly\" (")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.script();
        auto task = controller.setReadOnly(true);
        clock.advance(row.wait);
        const QString failure = outcomeOf(std::move(task));
        EXPECT_TRUE(failure.startsWith(row.expected)) << failure.toStdString();
        EXPECT_EQ(controller.state().status, DocumentStudioStatus::error);
        EXPECT_EQ(controller.state().errorMessage.value_or(QString()),
                  QStringLiteral("Failed to set read-only mode: ") + failure);
        EXPECT_FALSE(controller.state().isReadOnly);
    }
    // Stays in error until a page announces itself again.
    canvas.reset(QStringLiteral("setReadOnly"));
    // An accepted switch sets the flag but does not lift the error.
    runTask(controller.setReadOnly(true));
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::error);
    // No markPageLoad is needed this time, because a session that is not ready answers any
    // announcement with a new run. The read-only flag survives it.
    canvas.announceReady();
    runTask(controller.initializeSession());
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::ready);
    EXPECT_TRUE(controller.state().isReadOnly);
}

// Disposal ends an open request with an exception, so nobody is left waiting for a reply that
// cannot come.
TEST_F(ControllerTest, DisposeFailsPendingCallsAndStopsEvents) {
    becomeReady();
    // Silence keeps the snapshot request open until dispose is called.
    canvas.staySilent(QStringLiteral("snapshot"));
    auto snapshot = controller.requestSnapshot();
    log.clear();
    controller.dispose();
    EXPECT_EQ(outcomeOf(std::move(snapshot)), QStringLiteral("Bad state: DocumentStudioBridge disposed."));
    canvas.raise(QStringLiteral("dirtyChanged"), {{"dirty", true}});
    EXPECT_FALSE(controller.state().isDirty);
    EXPECT_TRUE(log.isEmpty());
    // The session had been ready, so the command passes the gates and fails at the bridge. Even
    // then the caller gets a result and no exception.
    const auto failed = std::get<StudioCommandFailed>(runTask(controller.executeCommand(StudioTextCommands::bold)));
    EXPECT_EQ(failed.code, QStringLiteral("ERR_BRIDGE_EXCEPTION"));
    EXPECT_EQ(failed.message, QStringLiteral("Bad state: DocumentStudioBridge is disposed"));
}

}  // namespace
}  // namespace nuvra::documents
