/*
 * Exercises DocumentStudioBridge with the tests playing the canvas: the fixture's sender collects
 * requests in `sent`, and reply() and event() build the messages fed back through
 * handleIncomingMessage. Time comes from a ManualClock, so a request times out only when a test
 * advances it. sendRequest runs up to its wait at once, which lets a test look at `sent` right
 * after the call and fetch the outcome later through outcomeOf or runTask. The overlay flag is
 * shared by the whole process, so tests that raise it lower it again before they end.
 */
#include "nuvra_documents/src/runtime/document_studio_bridge.h"

#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/common/error_text.h"
#include "testing/document_studio/task_outcome.h"
#include "testing/run_task.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::outcomeOf;
using testing::runTask;

// The outcome of a task as one line: "ok" or the error's text form.
class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        // Only records the request. A test that needs an answer sends one itself, or replaces this
        // sender with one that replies.
        bridge.setSender([this](const Json& request) { sent.push_back(request); });
    }

    // Copies the id from `request`, which is what ties the message to its pending entry. `extra`
    // is written last, so it can add keys or override those of the envelope.
    Json reply(const Json& request, Json extra) const {
        Json message{{"channel", "nuvra.document-studio.v1"},
                     {"session", toStdString(bridge.sessionId())},
                     {"requestId", request.at("requestId")}};
        for (const auto& [key, value] : extra.items()) message[key] = value;
        return message;
    }

    // Leaves out "requestId", since a non-null one would make the bridge treat the message as a
    // reply.
    Json event(const std::string& name, Json payload) const {
        return Json{{"channel", "nuvra.document-studio.v1"},
                    {"session", toStdString(bridge.sessionId())},
                    {"event", name},
                    {"payload", std::move(payload)}};
    }

    // Sends `action`, answers it with `extra` and gives the response.
    DocumentStudioBridgeResponse answered(Json extra) {
        auto task = bridge.sendRequest(QStringLiteral("snapshot"));
        // The reply arrives while sendRequest is already suspended, so it only queues the resume.
        // The task finishes once runTask lets the event loop turn.
        bridge.handleIncomingMessage(reply(sent.back(), std::move(extra)));
        return runTask(std::move(task));
    }

    // Declared before the bridge, which keeps a reference to it: members are destroyed in reverse
    // order, and the bridge's destructor may still cancel timers on this clock.
    ManualClock clock;
    DocumentStudioBridge bridge{clock};
    std::vector<Json> sent;
};

// Checks the form of the ids and the exact envelope of a request, once without and once with a
// payload.
TEST_F(BridgeTest, IdsAndEnvelope) {
    const QRegularExpression session(QStringLiteral("^sess_[0-9a-f]{32}$"));
    const QRegularExpression request(QStringLiteral("^req_[0-9a-f]{32}$"));
    EXPECT_TRUE(session.match(bridge.sessionId()).hasMatch()) << bridge.sessionId().toStdString();
    // A second bridge on the same clock still gets a session id of its own, which lets each bridge
    // tell its messages from another's.
    EXPECT_NE(bridge.sessionId(), DocumentStudioBridge(clock).sessionId());

    auto first = bridge.sendRequest(QStringLiteral("describeCapabilities"));
    auto second = bridge.sendRequest(QStringLiteral("setReadOnly"), Json{{"readOnly", true}});
    ASSERT_EQ(sent.size(), 2u);
    for (const Json& message : sent) {
        EXPECT_TRUE(request.match(toQString(message.at("requestId").get<std::string>())).hasMatch());
        // "req_" has 4 characters and the hex part 32.
        EXPECT_EQ(message.at("requestId").get<std::string>().size(), 36u);
        EXPECT_EQ(toQString(message.at("session").get<std::string>()), bridge.sessionId());
    }
    EXPECT_NE(sent[0].at("requestId"), sent[1].at("requestId"));
    // The key order the host writes, and no payload key without a payload.
    std::vector<std::string> keys;
    // items() walks the keys in stored order, so the comparison below fixes the order in which
    // toMap writes them and not just their presence.
    for (const auto& [key, value] : sent[1].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"channel", "session", "requestId", "action", "payload"}));
    EXPECT_FALSE(sent[0].contains("payload"));
    EXPECT_EQ(sent[0].at("channel"), "nuvra.document-studio.v1");
}

// Repeats the allowed names instead of reading the bridge's own list, so that removing or renaming
// an entry there makes this test fail.
TEST_F(BridgeTest, OnlyAllowListedActionsGoOut) {
    const char* allowed[] = {"initializeSession",
                             "describeCapabilities",
                             "executeSemanticCommand",
                             "snapshot",
                             "load",
                             "setReadOnly",
                             "insertContent",
                             "testReconciliation",
                             "insertReportObject",
                             "removeReportObject",
                             "moveReportObject",
                             "describeChart",
                             "exportDocumentHtml",
                             "importDocumentHtml",
                             "exportDocx",
                             "importDocx",
                             "updateReportObjectBinding",
                             "previewReportBindings",
                             "exitPreviewMode",
                             "printDocument"};
    // None of these requests is answered, so all 20 stay pending until the end of the test.
    std::vector<QCoro::Task<DocumentStudioBridgeResponse>> tasks;
    for (const char* action : allowed) tasks.push_back(bridge.sendRequest(QString::fromLatin1(action), Json::object()));
    ASSERT_EQ(sent.size(), std::size(allowed));
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].at("action"), allowed[i]);

    // "Snapshot" and "printdocument" differ from allowed names only in case, and the empty name
    // must not match either.
    for (const char* refused : {"eval", "Snapshot", "", "printdocument"}) {
        EXPECT_EQ(outcomeOf(bridge.sendRequest(QString::fromLatin1(refused))),
                  QStringLiteral("Bad state: ERR_UNREGISTERED_ACTION: Bridge action \"%1\" is not allowed.")
                      .arg(QString::fromLatin1(refused)));
    }
    // Both counts are still those of the allowed requests: a refused one neither reaches the
    // sender nor leaves a pending entry.
    EXPECT_EQ(sent.size(), std::size(allowed));
    EXPECT_EQ(bridge.pendingRequests(), static_cast<int>(std::size(allowed)));
}

// Sends each row twice, first with the read-only flag and then without it, to show that a refusal
// comes from the flag and not from the action or payload.
TEST_F(BridgeTest, ReadOnlyGuard) {
    const QString mutating = QStringLiteral(
        "Bad state: ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutating action \"executeSemanticCommand\" in "
        "read-only mode.");
    // The wording differs from the text above: an action refused by name is called a "mutation
    // action", a semantic command a "mutating action".
    const auto mutation = [](const char* action) {
        return QStringLiteral(
                   "Bad state: ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutation action \"%1\" in "
                   "read-only mode.")
            .arg(QString::fromLatin1(action));
    };
    struct Row {
        const char* action;
        Json payload;
        QString refusal;  // empty: sent
    };
    // The first three rows vary only what the guard reads from a semantic command: it refuses a
    // boolean true and lets through false and the text "true". The listed actions carry an empty
    // object, which shows that their name alone is enough. The last three are not listed and go
    // out in read-only mode.
    const std::vector<Row> rows = {
        {"executeSemanticCommand", {{"command", "text.bold"}, {"isMutation", true}}, mutating},
        {"executeSemanticCommand", {{"command", "view.zoomIn"}, {"isMutation", false}}, {}},
        {"executeSemanticCommand", {{"command", "text.bold"}, {"isMutation", "true"}}, {}},
        {"insertContent", Json::object(), mutation("insertContent")},
        {"insertReportObject", Json::object(), mutation("insertReportObject")},
        {"removeReportObject", Json::object(), mutation("removeReportObject")},
        {"moveReportObject", Json::object(), mutation("moveReportObject")},
        {"importDocumentHtml", Json::object(), mutation("importDocumentHtml")},
        {"importDocx", Json::object(), mutation("importDocx")},
        {"updateReportObjectBinding", Json::object(), mutation("updateReportObjectBinding")},
        {"snapshot", Json::object(), {}},
        {"printDocument", Json::object(), {}},
        {"exportDocx", Json::object(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        const std::size_t before = sent.size();
        // A refusal does not throw here. It stays in the task until outcomeOf awaits it, so this
        // line is the same for both kinds of row.
        auto task = bridge.sendRequest(QString::fromLatin1(row.action), row.payload, true);
        if (row.refusal.isEmpty()) {
            EXPECT_EQ(sent.size(), before + 1);
        } else {
            EXPECT_EQ(outcomeOf(std::move(task)), row.refusal);
            // The guard has to act before the sender is called, so a refused request must leave
            // `sent` as it was.
            EXPECT_EQ(sent.size(), before);
        }
        // The same request without the flag always goes out.
        auto unguarded = bridge.sendRequest(QString::fromLatin1(row.action), row.payload, false);
        EXPECT_EQ(sent.back().at("action"), row.action);
    }
}

// Calls the bridge's own methods and compares the action and payload that reach the sender, or the
// refusal when nothing may be sent.
TEST_F(BridgeTest, WrappersBuildTheirPayloadsAndPassTheirFlags) {
    const StudioSemanticCommand zoom = StudioViewCommands::zoomIn;
    struct Row {
        const char* name;
        // Held as a function so that the request is made inside the loop, after the row's trace is
        // set and the size of `sent` is noted.
        std::function<QCoro::Task<DocumentStudioBridgeResponse>()> call;
        const char* action;
        Json payload;  // null: no payload key; discarded: refused
        QString refusal;
    };
    const std::vector<Row> rows = {
        {"moveReportObject up is never guarded",
         [&] { return bridge.moveReportObject(QStringLiteral("o1"), true); },
         "moveReportObject",
         {{"objectId", "o1"}, {"direction", "up"}},
         {}},
        {"moveReportObject down",
         [&] { return bridge.moveReportObject(QStringLiteral("o1"), false); },
         "moveReportObject",
         {{"objectId", "o1"}, {"direction", "down"}},
         {}},
        {"importDocx passes its caller's flag", [&] { return bridge.importDocx(QStringLiteral("UEs="), true); }, "importDocx",
         Json(Json::value_t::discarded),
         QStringLiteral("Bad state: ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutation action \"importDocx\" in "
                        "read-only mode.")},
        {"importDocumentHtml editable",
         [&] { return bridge.importDocumentHtml(QStringLiteral("<p>x</p>"), false); },
         "importDocumentHtml",
         {{"html", "<p>x</p>"}},
         {}},
        {"printDocument goes out although it passes the flag",
         [&] { return bridge.printDocument(); },
         "printDocument",
         Json::object(),
         {}},
        {"a mutating command in read-only mode", [&] { return bridge.executeSemanticCommand(StudioTextCommands::bold, true); },
         "executeSemanticCommand", Json(Json::value_t::discarded),
         QStringLiteral("Bad state: ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutating semantic command "
                        "\"text.bold\" in read-only mode.")},
        {"a command that changes nothing in read-only mode",
         [&] { return bridge.executeSemanticCommand(zoom, true); },
         "executeSemanticCommand",
         {{"command", "view.zoomIn"}, {"isMutation", false}},
         {}},
        {"a command with arguments",
         [&] { return bridge.executeSemanticCommand(StudioTextCommands::fontSize(12), false); },
         "executeSemanticCommand",
         {{"command", "text.fontSize"}, {"args", {{"size", 12.0}}}, {"isMutation", true}},
         {}},
        {"updateReportObjectBinding leaves out what is not given",
         [&] {
             // Neither optional argument is given, so the expected payload has just the two
             // required keys.
             return bridge.updateReportObjectBinding(QStringLiteral("o2"), Json{{"objectId", "o2"}});
         },
         "updateReportObjectBinding",
         {{"objectId", "o2"}, {"bindingSpec", {{"objectId", "o2"}}}},
         {}},
        {"updateReportObjectBinding with mappings",
         [&] {
             // An empty array counts as given, so "fieldMappings" is sent as [] and not left out.
             return bridge.updateReportObjectBinding(QStringLiteral("o2"), Json::object(), Json::array(),
                                                     Json{{"presentation", "CARD"}});
         },
         "updateReportObjectBinding",
         {{"objectId", "o2"},
          {"bindingSpec", Json::object()},
          {"fieldMappings", Json::array()},
          {"displayConfig", {{"presentation", "CARD"}}}},
         {}},
        {"describeCapabilities has no payload",
         [&] { return bridge.sendRequest(QStringLiteral("describeCapabilities")); },
         "describeCapabilities",
         nullptr,
         {}},
        {"exportDocumentHtml", [&] { return bridge.exportDocumentHtml(); }, "exportDocumentHtml", Json::object(), {}},
        {"previewReportBindings",
         [&] {
             return bridge.previewReportBindings(Json{{"o1", "5"}});
         },
         "previewReportBindings",
         {{"resolvedValues", {{"o1", "5"}}}},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = sent.size();
        auto task = row.call();
        if (!row.refusal.isEmpty()) {
            EXPECT_EQ(outcomeOf(std::move(task)), row.refusal);
            // For a refused row the discarded payload is never compared; the loop goes on to the
            // next row after this check.
            EXPECT_EQ(sent.size(), before);
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().at("action"), row.action);
        // A null in the table stands for a message with no "payload" key at all, unlike an empty
        // object, which is compared as {}.
        if (row.payload.is_null()) {
            EXPECT_FALSE(sent.back().contains("payload"));
        } else {
            // Comparing the text also checks key order and the form of numbers: a size sent as 12
            // would not match the expected 12.0.
            EXPECT_EQ(sent.back().at("payload").dump(), row.payload.dump());
        }
    }
}

// Shows that a failure depends on whether "error" is present and not null, not on its type or on
// whether it looks true: the number 42, false and an empty text all mark one.
TEST_F(BridgeTest, ReplyErrorMarksFailure) {
    struct Row {
        const char* name;
        Json extra;
        bool success;
        std::optional<QString> error;
        std::optional<Json> result;
    };
    // The row with an empty error text expects QString(), which compares equal to any empty
    // QString. That row also shows that the result is kept beside an error.
    const std::vector<Row> rows = {
        {"error null", {{"result", {{"html", "<p/>"}}}, {"error", nullptr}}, true, std::nullopt, Json{{"html", "<p/>"}}},
        {"no error key", {{"result", 7}}, true, std::nullopt, Json(7)},
        {"no result key", Json::object(), true, std::nullopt, std::nullopt},
        {"empty error text", {{"error", ""}, {"result", 1}}, false, QString(), Json(1)},
        {"error text",
         {{"error", "ERR_CONTEXT_REQUIRED: no table"}},
         false,
         QStringLiteral("ERR_CONTEXT_REQUIRED: no table"),
         std::nullopt},
        {"error number", {{"error", 42}}, false, QStringLiteral("42"), std::nullopt},
        {"error false", {{"error", false}}, false, QStringLiteral("false"), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DocumentStudioBridgeResponse response = answered(row.extra);
        EXPECT_EQ(response.success, row.success);
        EXPECT_EQ(response.error, row.error);
        EXPECT_EQ(response.result.has_value(), row.result.has_value());
        // Reads the values only when both are there. A difference in presence was already reported
        // above, and dereferencing an empty optional would be undefined.
        if (response.result && row.result) {
            EXPECT_EQ(*response.result, *row.result);
        }
    }
}

// Covers a sender that answers inside its own call, before sendRequest has suspended. The reply
// then completes without a waiter, and the resume is queued only when the caller reaches its
// await.
TEST_F(BridgeTest, ReplyResumesTheCallerOnALaterTurn) {
    bridge.setSender([this](const Json& request) {
        sent.push_back(request);
        bridge.handleIncomingMessage(reply(request, {{"result", "at once"}}));
    });
    bool resumed = false;
    // The coroutine reads its captures through the closure until it finishes. A named local
    // outlives the task; a temporary closure would be gone when the coroutine resumes.
    auto caller = [&]() -> QCoro::Task<> {
        auto request = bridge.sendRequest(QStringLiteral("snapshot"));
        co_await std::move(request);
        resumed = true;
    };
    auto task = caller();
    // The reply has already been taken in, as the pending count of 0 below shows, yet the caller
    // has not moved past its await. It does so only when runTask lets the queued call run.
    EXPECT_FALSE(resumed);
    EXPECT_EQ(bridge.pendingRequests(), 0);
    runTask(std::move(task));
    EXPECT_TRUE(resumed);
}

// Uses a message that would pass as an event if it had no id, to show that the id decides how it
// is read.
TEST_F(BridgeTest, MessageWithRequestIdIsAReplyEvenWhenItNamesAnEvent) {
    std::vector<QString> events;
    QObject::connect(&bridge, &DocumentStudioBridge::eventReceived,
                     [&](const DocumentStudioBridgeEvent& e) { events.push_back(e.event); });
    auto task = bridge.sendRequest(QStringLiteral("snapshot"));
    // The payload is a valid one for dirtyChanged, so the request id is all that keeps the event
    // from being emitted.
    Json both = reply(sent.back(), {{"event", "dirtyChanged"}, {"payload", {{"dirty", true}}}, {"result", 3}});
    bridge.handleIncomingMessage(both);
    EXPECT_EQ(runTask(std::move(task)).result, Json(3));
    // Again, now with an id no request carries: nothing at all happens.
    bridge.handleIncomingMessage(both);
    // The repeat above carried an id that had already finished; this one was never issued. Both
    // must be ignored without reaching the event path.
    both["requestId"] = "req_unknown";
    bridge.handleIncomingMessage(both);
    // Covers all three messages, the first reply included.
    EXPECT_TRUE(events.empty());
}

// Checks both ways a timer ends: it fires and fails the request, or a reply cancels it.
TEST_F(BridgeTest, TimeOutThenLateReply) {
    auto task = bridge.sendRequest(QStringLiteral("exportDocx"), Json::object());
    // Copied because the late reply further down needs this request's id after it has timed out.
    const Json request = sent.back();
    EXPECT_EQ(clock.pendingCalls(), 1);
    // One millisecond short of the 10'000 of kRequestTimeout, so the request must still be
    // waiting. The next step reaches the limit exactly.
    clock.advance(9999ms);
    EXPECT_EQ(bridge.pendingRequests(), 1);
    clock.advance(1ms);
    // The entry disappears when the timer fires, before the caller has seen the error. The error
    // itself waits in the task for outcomeOf.
    EXPECT_EQ(bridge.pendingRequests(), 0);
    EXPECT_EQ(outcomeOf(std::move(task)), QStringLiteral("TimeoutException: Request \"exportDocx\" (%1) timed out.")
                                              .arg(toQString(request.at("requestId").get<std::string>())));
    // The late reply finds nothing to finish.
    bridge.handleIncomingMessage(reply(request, {{"result", {{"contentBase64", "UEs="}}}}));
    EXPECT_EQ(bridge.pendingRequests(), 0);

    // A reply in time cancels its timer.
    auto answeredInTime = bridge.sendRequest(QStringLiteral("snapshot"));
    bridge.handleIncomingMessage(reply(sent.back(), {{"result", 1}}));
    // The timer is cancelled as the reply comes in, before the caller resumes; hence the check
    // stands ahead of runTask.
    EXPECT_EQ(clock.pendingCalls(), 0);
    EXPECT_TRUE(runTask(std::move(answeredInTime)).success);
}

// After dispose() the waiting requests must fail, their timers be gone, and both directions of the
// conversation be closed.
TEST_F(BridgeTest, DisposeFailsEveryPendingRequest) {
    auto first = bridge.sendRequest(QStringLiteral("snapshot"));
    auto second = bridge.printDocument();
    // Kept so that a reply with the right session and a once valid id can be delivered after
    // disposal.
    const Json firstRequest = sent[0];
    // One timer for each waiting request.
    ASSERT_EQ(clock.pendingCalls(), 2);
    bridge.setModalActive(true);
    // Raised together with the modal flag to show the difference: dispose() lowers the bridge's
    // own flag and leaves this one raised.
    bridge.setGlobalOverlayActive(true);
    bridge.dispose();
    EXPECT_EQ(clock.pendingCalls(), 0);
    // This text comes from a request that was waiting during dispose(). One sent afterwards, as at
    // the end of the test, fails with "is disposed" instead.
    EXPECT_EQ(outcomeOf(std::move(first)), QStringLiteral("Bad state: DocumentStudioBridge disposed."));
    EXPECT_EQ(outcomeOf(std::move(second)), QStringLiteral("Bad state: DocumentStudioBridge disposed."));
    EXPECT_FALSE(bridge.modalActive());
    EXPECT_TRUE(DocumentStudioBridge::globalOverlayActive()) << "the process-wide flag is not the bridge's";
    // Left raised, it would carry over into later tests in the same process.
    DocumentStudioBridge::setGlobalOverlayActive(false);

    std::vector<QString> events;
    QObject::connect(&bridge, &DocumentStudioBridge::eventReceived,
                     [&](const DocumentStudioBridgeEvent& e) { events.push_back(e.event); });
    // Neither message may get through: the reply belongs to a request that has already failed, and
    // the event is one that a live bridge would admit.
    bridge.handleIncomingMessage(reply(firstRequest, {{"result", 1}}));
    bridge.handleIncomingMessage(event("bridgeReady", Json::object()));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(outcomeOf(bridge.sendRequest(QStringLiteral("snapshot"))),
              QStringLiteral("Bad state: DocumentStudioBridge is disposed"));
    // Still the two requests from the start, so the refused one never reached the sender.
    EXPECT_EQ(sent.size(), 2u);
}

// Uses a bridge of its own because the fixture's has a sender. The zero counts show that the check
// comes before the pending entry and the timer are made.
TEST_F(BridgeTest, RequestWithoutSenderFails) {
    DocumentStudioBridge lonely(clock);
    EXPECT_EQ(outcomeOf(lonely.sendRequest(QStringLiteral("snapshot"))),
              QStringLiteral("Bad state: Bridge transport sender is not attached."));
    EXPECT_EQ(lonely.pendingRequests(), 0);
    EXPECT_EQ(clock.pendingCalls(), 0);
}

// Feeds one message per row and checks whether it comes out of the signal, and if so with its name
// and payload unchanged.
TEST_F(BridgeTest, EventAdmission) {
    const Json formatting = Json::object();
    const Json context = Json::object();
    // A payload that is admitted as it stands. Most refused selection rows change a single member
    // of it, so each has one cause.
    const Json goodSelection{{"seq", 1}, {"formatting", formatting}, {"context", context}};
    const std::string otherSession = "sess_" + std::string(32, '0');
    struct Row {
        const char* name;
        Json message;
        bool admitted;
    };
    // Takes the message by value, so changing a member leaves goodSelection intact for the other
    // rows.
    const auto with = [](Json message, const char* key, Json value) {
        message[key] = std::move(value);
        return message;
    };
    const std::vector<Row> rows = {
        {"bridgeReady", event("bridgeReady", Json::object()), true},
        {"bridgeReady without payload", with(event("bridgeReady", {}), "payload", nullptr), false},
        {"bridgeReady with a list payload", with(event("bridgeReady", {}), "payload", Json::array()), false},
        {"dirtyChanged", event("dirtyChanged", {{"dirty", false}}), true},
        {"dirtyChanged with a text", event("dirtyChanged", {{"dirty", "false"}}), false},
        {"selectionChange", event("selectionChange", goodSelection), true},
        {"selectionChange seq 0", event("selectionChange", with(goodSelection, "seq", 0)), false},
        {"selectionChange seq 2.0", event("selectionChange", with(goodSelection, "seq", 2.0)), false},
        {"selectionChange seq -1", event("selectionChange", with(goodSelection, "seq", -1)), false},
        {"selectionChange without formatting", event("selectionChange", {{"seq", 3}, {"context", context}}), false},
        {"selectionChange with a list context", event("selectionChange", with(goodSelection, "context", Json::array())), false},
        {"documentStats", event("documentStats", {{"seq", 9}}), true},
        {"documentStats fractional seq", event("documentStats", {{"seq", 1.5}}), false},
        {"shortcut save", event("shortcut", {{"action", "save"}}), true},
        {"shortcut print", event("shortcut", {{"action", "print"}}), true},
        {"shortcut undo", event("shortcut", {{"action", "undo"}}), false},
        {"reportObjectsChanged",
         event("reportObjectsChanged",
               {{"bindings", Json::array()}, {"deletedControlIds", Json::array()}, {"clonedObjectIds", Json::object()}}),
         true},
        {"reportObjectsChanged without clones",
         event("reportObjectsChanged", {{"bindings", Json::array()}, {"deletedControlIds", Json::array()}}), false},
        {"reportObjectCommand", event("reportObjectCommand", {{"command", "moveUp"}, {"objectId", "o1"}}), true},
        {"reportObjectCommand empty id", event("reportObjectCommand", {{"command", "edit"}, {"objectId", ""}}), false},
        {"reportObjectCommand unknown command", event("reportObjectCommand", {{"command", "copy"}, {"objectId", "o1"}}), false},
        {"unknown event", event("hello", Json::object()), false},
        {"empty event name", event("", Json::object()), false},
        {"channel differing by case", with(event("bridgeReady", {}), "channel", "Nuvra.document-studio.v1"), false},
        {"another bridge's session", with(event("bridgeReady", {}), "session", otherSession), false},
        {"no session",
         [&] {
             Json message = event("bridgeReady", Json::object());
             message.erase("session");
             return message;
         }(),
         false},
        {"requestId null is still an event", with(event("dirtyChanged", {{"dirty", true}}), "requestId", nullptr), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<DocumentStudioBridgeEvent> events;
        // Connected anew for each row and cut right after the message, because the lambda refers
        // to `events`, which ends with the iteration.
        const auto connection = QObject::connect(&bridge, &DocumentStudioBridge::eventReceived,
                                                 [&](const DocumentStudioBridgeEvent& e) { events.push_back(e); });
        bridge.handleIncomingMessage(row.message);
        QObject::disconnect(connection);
        // The signal runs its listeners inside handleIncomingMessage, so the count is final
        // without a turn of the event loop. ASSERT stops the test here, before events[0] could be
        // read from an empty vector.
        ASSERT_EQ(events.size(), row.admitted ? 1u : 0u);
        if (row.admitted) {
            EXPECT_EQ(toStdString(events[0].event), row.message.at("event").get<std::string>());
            EXPECT_EQ(events[0].payload, row.message.at("payload"));
        }
    }
}

// Compares the two flags: both signal real changes only, but one belongs to a single bridge and
// the other to the process.
TEST_F(BridgeTest, FlagsNotifyOnlyOnChange) {
    QSignalSpy modal(&bridge.modalActiveFlag(), &ObservableFlag::changed);
    QSignalSpy overlay(&DocumentStudioBridge::globalOverlay(), &ObservableFlag::changed);
    // Starting from false, the first, third and fifth values are changes and the two repeats are
    // not, which gives 3 signals. The overlay count relies on that flag being down when the test
    // begins.
    for (const bool value : {true, true, false, false, true}) {
        bridge.setModalActive(value);
        DocumentStudioBridge::setGlobalOverlayActive(value);
    }
    EXPECT_EQ(modal.count(), 3);
    EXPECT_EQ(overlay.count(), 3);
    // A new bridge starts with its modal flag down although the fixture's is up, while the overlay
    // flag reads the same whichever bridge exists.
    DocumentStudioBridge other(clock);
    EXPECT_FALSE(other.modalActive());
    EXPECT_TRUE(DocumentStudioBridge::globalOverlayActive());
    DocumentStudioBridge::setGlobalOverlayActive(false);
}

}  // namespace
}  // namespace nuvra::documents
