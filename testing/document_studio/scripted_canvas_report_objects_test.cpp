/*
 * Runs the report-object calls of a real DocumentStudioBridge against the scripted canvas and
 * checks both the replies and the order in which replies and reports arrive. The fixture's
 * insert() logs a line when its caller resumes, and EventLog logs each event the bridge lets
 * through, so one list shows their relative order. No reply here has a delay, so the event loop
 * alone moves things on and the manual clock is never advanced. Knobs and objects build up within
 * a test, so its steps depend on the ones before them.
 */
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace nuvra::testing {
namespace {

using documents::DocumentStudioBridge;
using documents::DocumentStudioBridgeEvent;
using documents::DocumentStudioBridgeResponse;

// What the bridge saw, in order: "reply <action>" or "event <name> <ids>".
struct EventLog {
    explicit EventLog(DocumentStudioBridge& bridge) {
        // `context` ties the connection to the log's lifetime, as the lambda writes to its
        // `lines`.
        QObject::connect(&bridge, &DocumentStudioBridge::eventReceived, &context, [this](const DocumentStudioBridgeEvent& event) {
            QStringList ids;
            for (const Json& binding : event.payload.value("bindings", Json::array())) {
                // A binding without an id shows as "?", so it still takes a place in the logged
                // list.
                ids.append(QString::fromStdString(binding.value("id", std::string("?"))));
            }
            lines.append(event.event + u' ' + ids.join(u','));
        });
    }
    QObject context;
    QStringList lines;
};

struct CanvasFixture : ::testing::Test {
    // The order of these members matters: the bridge uses the clock, and the canvas and log use
    // the bridge. Destruction runs in reverse, so the canvas can still detach from a live bridge.
    ManualClock clock;
    DocumentStudioBridge bridge{clock};
    ScriptedCanvas canvas{bridge, clock};
    EventLog log{bridge};

    // Logs the reply where the caller resumes, so the log shows whether the
    // report came before or after the caller saw the reply.
    DocumentStudioBridgeResponse insert(const QString& id, const QString& kind = QStringLiteral("SCALAR")) {
        const Json mappings = Json::array({{{"sourceField", "amount"}, {"targetRole", "value"}}});
        const Json spec{{"specVersion", "1.0"}, {"objectId", toStdString(id)}};
        return runTask(insertAndLog(id, kind, mappings, spec, Json{{"label", "Label"}}));
    }
    // Logs the reply where the caller resumes, so the log shows whether the
    // report came before or after the caller saw the reply.
    QCoro::Task<DocumentStudioBridgeResponse> insertAndLog(QString id, QString kind, Json mappings, Json spec, Json display) {
        // The parameters are taken by value and, like these strings, live in the coroutine's
        // frame, so they outlast the suspension below.
        const QString query = QStringLiteral("q1");
        const QString line = QStringLiteral("reply insert ") + id;
        DocumentStudioBridgeResponse response =
            co_await bridge.insertReportObject(kind, query, mappings, QStringLiteral("Label"), id, spec, display);
        log.lines.append(line);
        co_return response;
    }
    // A report that follows its reply is queued for a later turn, so the loop has to run again
    // before the log is read.
    void settle() { QCoreApplication::processEvents(); }
};

TEST_F(CanvasFixture, InsertRepliesVerifiedAndLeavesTheReportToTheNextChange) {
    const DocumentStudioBridgeResponse response = insert(QStringLiteral("o1"));
    ASSERT_TRUE(response.success);
    EXPECT_EQ(response.result->at("verified"), (Json{{"verified", true}, {"objectId", "o1"}, {"kind", "SCALAR"}}));
    settle();
    // The kind is given in lower case on purpose for the checks below, which expect "TABLE" and,
    // since it is not a scalar, "MANY".
    insert(QStringLiteral("o2"), QStringLiteral("table"));
    settle();
    // The host lists its own inserts; the next change reports them all.
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("reply insert o1"), QStringLiteral("reply insert o2")}));
    canvas.reportObjectsNow();
    settle();
    EXPECT_EQ(log.lines.last(), QStringLiteral("reportObjectsChanged o1,o2"));
    const Json& second = canvas.reportObjects().bindings().at(1);
    EXPECT_EQ(second.at("kind"), "TABLE");
    EXPECT_EQ(second.at("cardinality"), "MANY");
    EXPECT_EQ(second.at("canvasControlId"), "o2");
    EXPECT_EQ(second.at("bindingSpec").at("objectId"), "o2");

    // The snapshot must carry the same list the canvas holds, not the empty one of the minimal
    // document.
    const DocumentStudioBridgeResponse snapshot = runTask(bridge.sendRequest(QStringLiteral("snapshot")));
    EXPECT_EQ(snapshot.result->at("bindings"), canvas.reportObjects().bindings());
}

TEST_F(CanvasFixture, MoveUpdateRemoveAndDescribeChart) {
    insert(QStringLiteral("a"));
    insert(QStringLiteral("b"));
    settle();
    // Drops the two insert lines, so the log checked at the end holds only what the changes
    // reported.
    log.lines.clear();

    // `true` moves the object up: "b" goes from index 1 to 0. The second call has nowhere to go,
    // so it still gets a reply, with "moved" false.
    EXPECT_EQ(runTask(bridge.moveReportObject(QStringLiteral("b"), true)).result, (Json{{"moved", true}}));
    EXPECT_EQ(runTask(bridge.moveReportObject(QStringLiteral("b"), true)).result, (Json{{"moved", false}}));
    settle();
    EXPECT_EQ(canvas.reportObjects().ids(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));

    // No field mappings are passed, so the one given at the insert has to survive, while the spec
    // and display settings are replaced.
    runTask(bridge.updateReportObjectBinding(QStringLiteral("a"), Json{{"specVersion", "1.0"}, {"objectId", "a"}, {"x", 1}},
                                             std::nullopt, Json{{"label", "New"}}));
    settle();
    // "a" sits at index 1 after the move. This reference points into the canvas's array, so it
    // must not be used after the removal below shifts the elements.
    const Json& a = canvas.reportObjects().bindings().at(1);
    EXPECT_EQ(a.at("bindingSpec").at("x"), 1);
    EXPECT_EQ(a.at("displayConfig"), (Json{{"label", "New"}}));
    EXPECT_EQ(a.at("fieldMappings").size(), 1u);

    runTask(bridge.removeReportObject(QStringLiteral("b")));
    settle();
    EXPECT_EQ(canvas.reportObjects().ids(), QStringList{QStringLiteral("a")});
    // Only the changes were reported: the refused second move was not.
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("reportObjectsChanged b,a"), QStringLiteral("reportObjectsChanged b,a"),
                                      QStringLiteral("reportObjectsChanged a")}));

    // The canvas returns one fixed picture whatever it is asked to chart, so empty arguments are
    // enough.
    const DocumentStudioBridgeResponse chart =
        runTask(bridge.describeChart(QStringLiteral("q1"), Json::array(), Json::object(), Json::object()));
    EXPECT_FALSE(chart.result->at("src").get<std::string>().empty());
    EXPECT_EQ(chart.result->at("width"), 560);
}

TEST_F(CanvasFixture, KnobsMisbehaveAsAsked) {
    canvas.knobs().verifiedObjectId = QStringLiteral("other");
    canvas.knobs().verifiedKind = QStringLiteral("CHART");
    canvas.knobs().reportBeforeReply = true;
    const DocumentStudioBridgeResponse response = insert(QStringLiteral("o1"));
    // "verified" stays true because its own knob is unset; only the id and kind are replaced, and
    // the stored object remains "o1".
    EXPECT_EQ(response.result->at("verified"), (Json{{"verified", true}, {"objectId", "other"}, {"kind", "CHART"}}));
    // No settling is needed: the report was delivered before the reply that let insert() return.
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("reportObjectsChanged o1"), QStringLiteral("reply insert o1")}));

    canvas.knobs().keepRemovedObjects = true;
    // Success alone does not show that the object is gone, which is the case this knob lets a host
    // be tested for.
    EXPECT_TRUE(runTask(bridge.removeReportObject(QStringLiteral("o1"))).success);
    EXPECT_EQ(canvas.reportObjects().ids(), QStringList{QStringLiteral("o1")});

    canvas.knobs().snapshotResult = Json::array();
    EXPECT_EQ(runTask(bridge.sendRequest(QStringLiteral("snapshot"))).result, Json::array());

    canvas.knobs().malformedReport = Json{{"bindings", "nope"}};
    // The removal above also raised a report, which must not count towards the next check.
    log.lines.clear();
    insert(QStringLiteral("o2"));
    settle();
    // The bridge admits a report only when "bindings" is a list, so the malformed one never arrives.
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("reply insert o2")});

    // A refusal or a silent canvas changes nothing and reports nothing.
    canvas.refuse(QStringLiteral("removeReportObject"), "REFUSED");
    EXPECT_FALSE(runTask(bridge.removeReportObject(QStringLiteral("o2"))).success);
    // "o2" is in the list although its report was malformed, as that knob changes the message and
    // not the objects; "o1" is there from the removal that kept it.
    EXPECT_EQ(canvas.reportObjects().ids(), (QStringList{QStringLiteral("o1"), QStringLiteral("o2")}));
}

}  // namespace
}  // namespace nuvra::testing
