// The field builder's three calls against a loopback back end: exact query
// and bodies, what counts as saved, and failures that keep the changes.

#include "platform/metadata/builder/workspace/field_builder_controller.h"

#include "platform/metadata/builder/workspace/field_builder_test_support.h"
#include "platform/metadata/builder/workspace/field_inspector_edits.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::metadata::builder {
namespace {

using namespace testing_support;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

// The word boom lets a test check that the server's own text reaches the user's message.
const Json kServerError = Json{{"code", "SERVER_ERROR"}, {"message", "boom"}};

class FieldBuilderCalls : public BuilderControllerTest {
protected:
    // The scope id is an explicit null. Bodies are compared as whole JSON values, so leaving the
    // key out, or adding another one, fails the test.
    static Json draftBody(Json fields) {
        return Json{{"target_entity_type", "facility"}, {"scope_type", "GLOBAL"}, {"scope_id", nullptr}, {"fields", fields}};
    }
};

TEST_F(FieldBuilderCalls, TheWorkspaceReadAsksForTheGlobalWorkspaceOfTheEntity) {
    load(Json::array({definition("a")}));
    const auto reads = server.backend.requestsTo("GET", Repository::kDefinitionsPath);
    ASSERT_EQ(reads.size(), 1u);
    using Query = QList<QPair<QString, QString>>;
    // The list comparison also covers the order of the parameters and rules out extra ones.
    EXPECT_EQ(reads[0].query, (Query{{"target_entity_type", "facility"}, {"workspace", "true"}, {"scope_type", "GLOBAL"}}));
}

TEST_F(FieldBuilderCalls, AFailedReadLeavesAnEmptyReadyListAndSaysWhy) {
    server.backend.on("GET", Repository::kDefinitionsPath).reply(500, kServerError);
    load(Json::array());
    EXPECT_FALSE(controller->loading());
    EXPECT_TRUE(controller->fields().isEmpty());
    // One failed read gives exactly one message, made of the localized prefix and the server's
    // text.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, BuilderMessageKind::error);
    EXPECT_TRUE(lastMessage().startsWith("تعذر تحميل مساحة العمل: ")) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains("boom")) << lastMessage().toStdString();
    // Nothing retries; what is added afterwards saves once the workspace reads again, and the
    // save reads it back.
    server.serveWorkspace();
    controller->add(DynamicFieldType::text);
    EXPECT_TRUE(runTask(controller->saveDraft()));
    ASSERT_EQ(server.drafts().size(), 1u);
    // One read is the failed load and the other is the read-back after the save. An automatic
    // retry would raise the count.
    EXPECT_EQ(server.backend.requestsTo("GET", Repository::kDefinitionsPath).size(), 2u);
}

// The steps turn a, b, gone, t into a, t, b, FIELD_1. The payload must then hold a, b and FIELD_1
// in list order, followed by the deletion of gone, while the inherited t is left out.
TEST_F(FieldBuilderCalls, ADraftCarriesTheChangedOwnFieldsThenTheDeletionsAndClearsWhatItSent) {
    load(Json::array({definition("a"), definition("b"), definition("gone"), definition("t", "TENANT")}));
    selectCode("b");
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::minimum, "2.5"); });
    selectCode("gone");
    controller->deleteSelected();
    selectCode("t");
    controller->move(-1);  // marks every own field, never the inherited one
    controller->add(DynamicFieldType::select);
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::options, "x\n\ny"); });
    ASSERT_EQ(codesOf(controller->fields()), (QStringList{"a", "t", "b", "FIELD_1"}));
    // Built before the save, while the fields still hold the pending state. Index 1 is skipped
    // because it is the inherited field.
    const Json expected = Json::array({draftFieldEntry(controller->fields()[0]), draftFieldEntry(controller->fields()[2]),
                                       draftFieldEntry(controller->fields()[3]), deletionEntry("gone")});

    EXPECT_TRUE(runTask(controller->saveDraft()));
    ASSERT_EQ(server.drafts().size(), 1u);
    EXPECT_EQ(server.drafts()[0].json(), draftBody(expected));
    // The expected entries come from the same helper type of code that builds a draft, so these
    // two checks pin literal values: the blank option line is dropped, and the text 2.5 becomes a
    // number.
    EXPECT_EQ(expected[2]["configuration_json"], (Json{{"options", {"x", "y"}}}));
    EXPECT_EQ(expected[1]["validation_rules_json"], (Json{{"min", 2.5}}));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().kind, BuilderMessageKind::success);
    EXPECT_EQ(lastMessage(), "تم حفظ المسودة. الحقول المنشورة لم تتغير بعد.");
    // Read back once, it held what was sent in the order sent: everything counts as saved.
    for (const BuilderField& field : controller->fields()) EXPECT_FALSE(field.dirty) << field.attributeCode.toStdString();
    EXPECT_TRUE(controller->deletedCodes().isEmpty());
    // The load and the read-back after the save make two reads.
    EXPECT_EQ(server.backend.requestsTo("GET", Repository::kDefinitionsPath).size(), 2u);
    EXPECT_FALSE(controller->saving());
}

TEST_F(FieldBuilderCalls, AnEmptyPayloadSendsNothingAndPublishThenOnlyPublishes) {
    load(Json::array({definition("a"), definition("t", "TENANT")}));
    // With no changed field and no deletion, saving succeeds without a request and without a
    // message. The publish below relies on that success to go on.
    EXPECT_TRUE(runTask(controller->saveDraft()));
    EXPECT_TRUE(server.drafts().empty());
    EXPECT_TRUE(messages.empty());

    QSignalSpy closing(controller.get(), &FieldBuilderController::closeRequested);
    runTask(controller->publish());
    EXPECT_TRUE(server.drafts().empty());
    ASSERT_EQ(server.publishes().size(), 1u);
    EXPECT_EQ(server.publishes()[0].json(),
              (Json{{"target_entity_type", "facility"}, {"scope_type", "GLOBAL"}, {"scope_id", nullptr}}));
    ASSERT_EQ(closing.size(), 1);
    // The signal's argument is true after a successful publish.
    EXPECT_EQ(closing[0][0].toBool(), true);
    // The screen closes, so saving stays set.
    EXPECT_TRUE(controller->saving());
}

TEST_F(FieldBuilderCalls, DuplicateCodesSendNothingAndPublishDoesNotRun) {
    // Two own fields share one code, which is refused before any request is made.
    load(Json::array({definition("A"), definition("A")}));
    QSignalSpy closing(controller.get(), &FieldBuilderController::closeRequested);
    EXPECT_FALSE(runTask(controller->saveDraft()));
    runTask(controller->publish());
    EXPECT_TRUE(server.drafts().empty());
    EXPECT_TRUE(server.publishes().empty());
    EXPECT_EQ(closing.size(), 0);
    EXPECT_TRUE(controller->editable());
    // One message comes from the direct save and one from the draft step inside publish, which
    // stops there.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(FieldBuilderCalls, AFailedSaveKeepsTheChangesForTheNextTry) {
    load(Json::array({definition("a"), definition("gone")}));
    selectCode("gone");
    controller->deleteSelected();
    // Nothing is selected by hand after the deletion, yet the edit lands on a, as the check on the
    // first field shows: the selection has passed to the remaining field.
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::englishName, "Renamed"); });
    // The first draft request fails and the second succeeds, so both tries run against the same
    // route.
    server.backend.on("POST", Repository::kDraftPath)
        .replySequence({ScriptedResponse::json(500, kServerError), ScriptedResponse::json(200, envelope(nullptr))});

    EXPECT_FALSE(runTask(controller->saveDraft()));
    EXPECT_EQ(messages.back().kind, BuilderMessageKind::error);
    EXPECT_TRUE(lastMessage().startsWith("تعذر حفظ المسودة: ")) << lastMessage().toStdString();
    EXPECT_TRUE(controller->fields()[0].dirty);
    EXPECT_EQ(controller->deletedCodes(), QStringList{"gone"});
    EXPECT_FALSE(controller->saving());

    EXPECT_TRUE(runTask(controller->saveDraft()));
    const auto drafts = server.drafts();
    ASSERT_EQ(drafts.size(), 2u);
    // The retry must repeat the first body exactly, with its two entries: the renamed a and the
    // deletion of gone. A failed save that cleared either of them would show up here.
    EXPECT_EQ(drafts[1].json(), drafts[0].json());
    EXPECT_EQ(drafts[1].json()["fields"].size(), 2u);
    EXPECT_FALSE(controller->fields()[0].dirty);
}

// What counts as saved is the state that was sent, not the state at the time of the answer. The
// edit of a and the deletion of c go out and are settled. The second edit of b, the deletion of d
// and the new field come later and must survive the answer.
TEST_F(FieldBuilderCalls, ChangesMadeWhileASaveRunsStayPending) {
    load(Json::array({definition("a"), definition("b"), definition("c"), definition("d")}));
    auto& draftRoute = server.backend.on("POST", Repository::kDraftPath);
    // Holding the reply keeps the save in flight until release() is called, which gives the test a
    // fixed window for its edits.
    draftRoute.hold().reply(200, envelope(nullptr));
    selectCode("a");
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::category, "one"); });
    selectCode("b");
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::category, "two"); });
    selectCode("c");
    controller->deleteSelected();

    Running<bool> saving(controller->saveDraft());
    // Waiting for the request to arrive guarantees that the body was already sent before the edits
    // below are made. Otherwise they could end up in the first draft.
    ASSERT_TRUE(server.backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    EXPECT_TRUE(controller->saving());
    // During the request: b edited again, d deleted, a new field added; all stay usable.
    EXPECT_TRUE(controller->editable());
    selectCode("b");
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::category, "again"); });
    selectCode("d");
    controller->deleteSelected();
    controller->add(DynamicFieldType::boolean);
    draftRoute.release();
    ASSERT_TRUE(saving.finished());
    EXPECT_EQ(saving.outcome.value, true);

    const auto& fields = controller->fields();
    ASSERT_EQ(codesOf(fields), (QStringList{"a", "b", "FIELD_1"}));
    EXPECT_FALSE(fields[0].dirty);
    // The first edit of b was sent, but its value has changed since, so it stays marked as
    // changed.
    EXPECT_TRUE(fields[1].dirty);
    EXPECT_TRUE(fields[2].dirty);
    // The deletion of c was part of the request and is gone from the list; the deletion of d was
    // not.
    EXPECT_EQ(controller->deletedCodes(), QStringList{"d"});

    // The next save sends exactly what was left pending.
    EXPECT_TRUE(runTask(controller->saveDraft()));
    const Json next = server.drafts().back().json()["fields"];
    ASSERT_EQ(next.size(), 3u);
    // The category was typed in lower case and is sent in upper case.
    EXPECT_EQ(next[0]["category"], "AGAIN");
    EXPECT_EQ(next[1]["attribute_code"], "FIELD_1");
    EXPECT_EQ(next[2], deletionEntry("d"));
}

// The same code is in the request as a field and is deleted while that request runs. If the
// finished save cleared every deletion whose code it had sent, this one would be lost and the
// field would remain on the server.
TEST_F(FieldBuilderCalls, ACodeDeletedAgainDuringTheSaveStaysDeleted) {
    load(Json::array({definition("a")}));
    controller->add(DynamicFieldType::text);  // FIELD_1
    controller->deleteSelected();
    controller->add(DynamicFieldType::text);  // FIELD_1 again: its entry supersedes the deletion
    auto& draftRoute = server.backend.on("POST", Repository::kDraftPath);
    draftRoute.hold().reply(200, envelope(nullptr));
    Running<bool> saving(controller->saveDraft());
    ASSERT_TRUE(server.backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    // The earlier deletion of the same code is not sent beside the new field; the single entry is
    // the field itself.
    EXPECT_EQ(server.drafts()[0].json()["fields"].size(), 1u);
    selectCode("FIELD_1");
    controller->deleteSelected();  // the saved field goes again
    draftRoute.release();
    ASSERT_TRUE(saving.finished());
    EXPECT_EQ(controller->deletedCodes(), QStringList{"FIELD_1"});
    EXPECT_TRUE(runTask(controller->saveDraft()));
    // The second save carries the deletion alone, as the field is no longer in the list.
    EXPECT_EQ(server.drafts().back().json()["fields"], Json::array({deletionEntry("FIELD_1")}));
}

TEST_F(FieldBuilderCalls, PublishSavesFirstThenPublishesAndLocksEditingMeanwhile) {
    load(Json::array({definition("a")}));
    controller->add(DynamicFieldType::text);
    auto& publishRoute = server.backend.on("POST", Repository::kPublishPath);
    // Only the publish route is held, so the draft step completes and the test can look at the
    // state between the two steps.
    publishRoute.hold().reply(200, envelope(nullptr));
    QSignalSpy closing(controller.get(), &FieldBuilderController::closeRequested);
    Running<void> publishing(controller->publish());
    ASSERT_TRUE(server.backend.waitForRequestsTo("POST", Repository::kPublishPath, 1));
    ASSERT_EQ(server.drafts().size(), 1u);
    EXPECT_TRUE(controller->saving());
    // Unlike a plain save, which leaves the fields editable, a running publish locks them.
    EXPECT_FALSE(controller->editable());
    // Both calls must have no effect: no third field appears and no code becomes LOST.
    controller->add(DynamicFieldType::number);
    controller->change([](BuilderField& f) { f.attributeCode = "LOST"; });
    EXPECT_EQ(codesOf(controller->fields()), (QStringList{"a", "FIELD_1"}));
    publishRoute.release();
    ASSERT_TRUE(publishing.finished());
    ASSERT_EQ(closing.size(), 1);
    EXPECT_TRUE(closing[0][0].toBool());
}

TEST_F(FieldBuilderCalls, AFailedPublishKeepsTheSavedDraftAndTheScreen) {
    load(Json::array({definition("a")}));
    controller->add(DynamicFieldType::text);
    // Only publishing fails at first; the draft step before it succeeds.
    server.backend.on("POST", Repository::kPublishPath)
        .replySequence({ScriptedResponse::json(500, kServerError), ScriptedResponse::json(200, envelope(nullptr))});
    QSignalSpy closing(controller.get(), &FieldBuilderController::closeRequested);
    runTask(controller->publish());
    EXPECT_EQ(closing.size(), 0);
    EXPECT_EQ(messages.back().kind, BuilderMessageKind::error);
    EXPECT_TRUE(lastMessage().startsWith("تعذر نشر الإصدار: ")) << lastMessage().toStdString();
    EXPECT_FALSE(controller->saving());
    EXPECT_TRUE(controller->editable());
    // The added field is already saved, so the failed publish does not mark it as changed again.
    EXPECT_FALSE(controller->fields()[1].dirty);
    ASSERT_EQ(server.drafts().size(), 1u);

    // The next try only publishes what the back end already holds.
    runTask(controller->publish());
    // Still one draft after two publishes, because the second try finds nothing left to save.
    EXPECT_EQ(server.drafts().size(), 1u);
    EXPECT_EQ(server.publishes().size(), 2u);
    EXPECT_EQ(closing.size(), 1);
}

TEST_F(FieldBuilderCalls, AFailedDraftStepStopsThePublish) {
    load(Json::array({definition("a")}));
    controller->add(DynamicFieldType::text);
    // This time the draft step itself fails, so publishing must not be reached, the added field
    // stays pending and editing is possible again.
    server.backend.on("POST", Repository::kDraftPath).reply(500, kServerError);
    QSignalSpy closing(controller.get(), &FieldBuilderController::closeRequested);
    runTask(controller->publish());
    EXPECT_TRUE(server.publishes().empty());
    EXPECT_EQ(closing.size(), 0);
    EXPECT_TRUE(controller->fields()[1].dirty);
    EXPECT_TRUE(controller->editable());
}

TEST_F(FieldBuilderCalls, ResultsAfterTheControllerIsGoneChangeNothing) {
    // The reply is held before the controller starts reading, so the read is certain to be
    // unanswered when the controller is destroyed.
    auto& read = server.backend.on("GET", Repository::kDefinitionsPath);
    read.hold().reply(200, envelope(Json::array({definition("late")})));
    controller = std::make_unique<FieldBuilderController>(server.service(), "facility");
    int messagesSeen = 0;
    // The counter is a local of the test and outlives the controller, so it can still be read at
    // the end.
    QObject::connect(controller.get(), &FieldBuilderController::message, [&] { ++messagesSeen; });
    Running<void> loading(controller->loadWorkspace());
    ASSERT_TRUE(server.backend.waitForRequestsTo("GET", Repository::kDefinitionsPath, 1));
    // The controller goes away in the middle of its own read. The answer released next must let
    // the task run to its end without emitting a message.
    controller.reset();
    read.release();
    ASSERT_TRUE(loading.finished());
    EXPECT_EQ(messagesSeen, 0);
}

}  // namespace
}  // namespace nuvra::metadata::builder
