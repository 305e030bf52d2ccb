/*
 * Runs the controller's inserts, moves, removals and spec updates against a scripted canvas,
 * checking both what the caller gets and which requests were sent. An insert passes the guard and
 * the catalogue checks, goes to the canvas, has its reply verified and then joins the list. When
 * it fails after sending, the object is removed again and a snapshot confirms that it is gone. If
 * this clean-up fails too, the controller requires repair and refuses mutations until
 * clearRepairState(). Tests that rely on the catalogue call loadContext() first, and settle() lets
 * outstanding canvas reports in before lists are compared.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"

#include "platform/common/error_kinds.h"

namespace nuvra::reporting {
namespace {

// Every row of the insert failure table: what the canvas and controller were
// made to do, what the insert answers, which actions reached the canvas, and
// whether repair is required afterwards.
TEST_F(BindingControllerTest, InsertFailureRows) {
    using Row = InsertFailureRow<ScalarBindingInsert>;
    // The actions of an insert that was sent and then undone. Rows with an empty action list fail
    // before anything reaches the canvas, so they have nothing to undo.
    const QStringList& compensated = kCompensatedInsert;
    // %1 in an outcome stands for the id of the object being inserted, which is known only once
    // the insert has been sent. Rows that do not close with true expect no repair state
    // afterwards.
    const std::vector<Row> rows{
        {"guard refuses",
         [](auto& t) {
             // The co_return is never reached, but it makes the lambda a coroutine. The error
             // therefore travels in the returned task and comes out where the guard is awaited.
             t.controller.setMutationGuard([]() -> QCoro::Task<> {
                 throw StateError(QStringLiteral("DOCUMENT_PREVIEW_MUTATION_REJECTED"));
                 co_return;
             });
         },
         scalar("q1"),
         "Bad state: DOCUMENT_PREVIEW_MUTATION_REJECTED",
         {}},
        {"blank reference", {}, scalar("  "), "Bad state: DOCUMENT_QUERY_REFERENCE_REQUIRED", {}},
        {"other family", {}, scalar("q3"), "Bad state: DOCUMENT_QUERY_REFERENCE_STALE", {}},
        {"schema of another revision", {}, scalar("q8"), "Bad state: DOCUMENT_QUERY_REVISION_SCHEMA_MISMATCH", {}},
        {"field of another case", {}, scalar("q1", "Amount"), "Bad state: DOCUMENT_QUERY_SCHEMA_DRIFT:Amount", {}},
        {"blank field", {}, scalar("q1", " "), "Bad state: DOCUMENT_QUERY_SCHEMA_DRIFT: ", {}},
        {"canvas refuses", [](auto& t) { t.canvas.refuse(QStringLiteral("insertReportObject"), "CANVAS_BUSY"); }, scalar("q1"),
         "Bad state: CANVAS_BUSY", compensated},
        {"canvas refuses without text", [](auto& t) { t.canvas.refuse(QStringLiteral("insertReportObject"), ""); }, scalar("q1"),
         "Bad state: DOCUMENT_STUDIO_BRIDGE_INSERT_SCALAR_FAILED", compensated},
        {"answer without result map", [](auto& t) { t.canvas.answer(QStringLiteral("insertReportObject"), "done"); },
         scalar("q1"), "Bad state: DOCUMENT_INSERT_VERIFICATION_MISSING:%1", compensated},
        {"wrong kind", [](auto& t) { t.canvas.knobs().verifiedKind = QStringLiteral("TABLE"); }, scalar("q1"),
         "Bad state: DOCUMENT_INSERT_VERIFICATION_FAILED:%1", compensated},
        {"wrong id", [](auto& t) { t.canvas.knobs().verifiedObjectId = QStringLiteral("someone-else"); }, scalar("q1"),
         "Bad state: DOCUMENT_INSERT_VERIFICATION_FAILED:%1", compensated},
        {"not verified", [](auto& t) { t.canvas.knobs().verified = false; }, scalar("q1"),
         "Bad state: DOCUMENT_INSERT_VERIFICATION_FAILED:%1", compensated},
        {"report before reply", [](auto& t) { t.canvas.knobs().reportBeforeReply = true; }, scalar("q1"),
         "Bad state: DOCUMENT_CANONICAL_BINDING_DUPLICATE:%1", compensated},
        {"object left after removal",
         [](auto& t) {
             // A scalar verified as CHART fails verification, which starts the clean-up. The
             // removal is then answered but the object stays, so the snapshot still shows it. The
             // outcome carries the clean-up's error in place of the verification error.
             t.canvas.knobs().verifiedKind = QStringLiteral("CHART");
             t.canvas.knobs().keepRemovedObjects = true;
         },
         scalar("q1"), "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR:Bad state: DOCUMENT_COMPENSATION_INCOMPLETE",
         compensated, true},
        {"snapshot not a map",
         [](auto& t) {
             // A snapshot that cannot be read proves nothing about the removal, so it requires
             // repair just as an object left behind does.
             t.canvas.knobs().verifiedKind = QStringLiteral("CHART");
             t.canvas.knobs().snapshotResult = Json::array();
         },
         scalar("q1"),
         "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR:Bad state: DOCUMENT_COMPENSATION_SNAPSHOT_INVALID", compensated,
         true},
        {"removal refused",
         [](auto& t) {
             // The refusal carries no text, so the error falls back to a code that names the
             // failed step. No snapshot follows a refused removal, which is why this row spells
             // out its two actions.
             t.canvas.knobs().verifiedKind = QStringLiteral("CHART");
             t.canvas.refuse(QStringLiteral("removeReportObject"), "");
         },
         scalar("q1"),
         "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR:Bad state: "
         "DOCUMENT_STUDIO_BRIDGE_COMPENSATE_INSERT_SCALAR_FAILED",
         {QStringLiteral("insertReportObject"), QStringLiteral("removeReportObject")},
         true},
        {"snapshot refused",
         [](auto& t) {
             // Here the removal went through and only its confirmation failed; repair is required
             // all the same, since the controller cannot tell whether the object is gone.
             t.canvas.knobs().verifiedKind = QStringLiteral("CHART");
             t.canvas.refuse(QStringLiteral("snapshot"), "");
         },
         scalar("q1"),
         "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR:Bad state: "
         "DOCUMENT_STUDIO_BRIDGE_VERIFY_COMPENSATION_INSERT_SCALAR_FAILED",
         compensated, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row runs on a rig of its own, so a repair state or a scripted refusal cannot leak
        // into the next row. The rig is handed back because the checks below go on using its
        // controller.
        const auto rig = runInsertFailureRow(
            row.setUp, [&](DocumentDataBindingController& c) { return outcomeOf(c.insertScalarBinding(row.request)); },
            row.outcome, row.actions, row.repair, QStringLiteral("INSERT_SCALAR"));
        BindingControllerRig& t = *rig;
        // Taken before the next mutation, so that the comparison below shows that it sent nothing.
        const QStringList sent = t.canvas.actions();
        if (row.repair) {
            // Every later mutation stops at the first check, before the guard.
            bool guardCalled = false;
            t.controller.setMutationGuard([&guardCalled]() -> QCoro::Task<> {
                guardCalled = true;
                co_return;
            });
            // A different operation on an id that is not listed still gets the repair error, so
            // this check comes ahead of any look at the binding. The code names the insert that
            // caused the state, without the clean-up error that the insert itself reported.
            EXPECT_EQ(outcomeOf(t.controller.removeBinding(QStringLiteral("x"))),
                      QStringLiteral("Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR"));
            EXPECT_FALSE(guardCalled);
            EXPECT_EQ(t.canvas.actions(), sent);
            const int before = t.notifications;
            // Clearing notifies once. The second call finds nothing to clear and stays quiet.
            t.controller.clearRepairState();
            EXPECT_FALSE(t.controller.isRepairRequired());
            EXPECT_EQ(t.notifications, before + 1);
            t.controller.clearRepairState();
            EXPECT_EQ(t.notifications, before + 1);
        }
    }
}

TEST_F(BindingControllerTest, AnInsertRepliedFirstIsListedSelectedAndReportedOnce) {
    loadContext();
    ScalarBindingInsert request = scalar("q1");
    request.formatter = Json{{"kind", "decimal"}};
    const DocumentStudioReportBinding binding = runTask(controller.insertScalarBinding(request));
    settle();
    EXPECT_EQ(binding.id().size(), 36);
    // The reply has put the binding in the list and settle() has let later canvas events in; the
    // id must still appear only once.
    EXPECT_EQ(listedIds(), QStringList{binding.id()});
    EXPECT_EQ(controller.selectedObjectId(), binding.id());
    EXPECT_FALSE(controller.lastError().has_value());
    // Comparing dumped text also pins how each value is written, not only that the values are
    // equal.
    EXPECT_EQ(binding.bindingSpec()->dump(), Json({{"specVersion", "1.0"},
                                                   {"type", "scalar"},
                                                   {"bindingType", "SCALAR"},
                                                   {"objectId", binding.id().toStdString()},
                                                   {"sourceAlias", "primary"},
                                                   {"fieldKey", "amount"},
                                                   {"field", "amount"},
                                                   {"cardinalityPolicy", "SINGLE_EXACT"},
                                                   {"formatter", {{"kind", "decimal"}}}})
                                                 .dump());
    EXPECT_EQ(canvas.reportObjects().ids(), QStringList{binding.id()});

    const DocumentStudioReportBinding kpi = runTask(controller.insertKpiBinding(scalar("q2", "count")));
    settle();
    // The label of a KPI is stored both in its display config and in its spec, so the two have to
    // agree.
    EXPECT_EQ(kpi.displayConfig(), (Json{{"label", "Total"}, {"presentation", "CARD"}}));
    EXPECT_EQ(kpi.bindingSpec()->at("label"), "Total");
    EXPECT_EQ(listedIds(), (QStringList{binding.id(), kpi.id()}));

    // An object put in before the others is listed, and so saved, where the document holds it.
    canvas.knobs().snapshotResult = Json::object();
    const DocumentStudioReportBinding first = runTask(controller.insertScalarBinding(scalar("q1")));
    // The snapshot names first ahead of the other two, and this order wins over the order of
    // insertion, which was binding, kpi, first. The object inserted next is not named in it and
    // goes to the end.
    canvas.knobs().snapshotResult =
        Json{{"bindings", Json::array({Json{{"id", first.id().toStdString()}}, Json{{"id", binding.id().toStdString()}},
                                       Json{{"id", kpi.id().toStdString()}}})}};
    const DocumentStudioReportBinding last = runTask(controller.insertScalarBinding(scalar("q1")));
    settle();
    EXPECT_EQ(listedIds(), (QStringList{first.id(), binding.id(), kpi.id(), last.id()}));
}

TEST_F(BindingControllerTest, AFieldGroupFailingAtItsThirdMemberRemovesTheFirstTwoInReverse) {
    loadContext();
    int inserts = 0;
    // The first two inserts get a verified answer and the third a refusal, so the failure falls
    // when two members are already on the canvas.
    canvas.answerWith(QStringLiteral("insertReportObject"), [&](const Json& request) {
        Json reply = canvas.replyTo(request);
        if (++inserts == 3) {
            reply["error"] = "CANVAS_FULL";
            return reply;
        }
        const Json& payload = request.at("payload");
        // The object id must be echoed from the request, because the controller compares it with
        // the id it sent and treats a difference as a failed verification.
        reply["result"] = Json{{"verified", {{"verified", true}, {"objectId", payload.at("objectId")}, {"kind", "SCALAR"}}}};
        return reply;
    });
    FieldGroupBindingInsert group;
    group.fieldLabels = {{QStringLiteral("amount"), QStringLiteral(" Amount ")},
                         {QStringLiteral("name"), QStringLiteral("  ")},
                         {QStringLiteral("count"), QStringLiteral("Count")}};
    group.savedQueryRef = QStringLiteral("q1");
    group.sourceAlias = QStringLiteral("primary");
    EXPECT_EQ(outcomeOf(controller.insertFieldGroupBindings(group)), QStringLiteral("Bad state: CANVAS_FULL"));
    // The third member is cleaned up first, with a removal and a snapshot of its own. The group
    // then takes out the second and the first member and confirms both with one snapshot: three
    // inserts, two requests for the failing member and three for the others make eight.
    const QStringList expected{QStringLiteral("insertReportObject"), QStringLiteral("insertReportObject"),
                               QStringLiteral("insertReportObject"), QStringLiteral("removeReportObject"),
                               QStringLiteral("snapshot"),           QStringLiteral("removeReportObject"),
                               QStringLiteral("removeReportObject"), QStringLiteral("snapshot")};
    EXPECT_EQ(canvas.actions(), expected);
    const std::vector<Json> removed = canvas.payloadsOf(QStringLiteral("removeReportObject"));
    EXPECT_EQ(removed.at(0).at("objectId"), insertedObjectId(canvas, 2).toStdString()) << "the failing member itself";
    EXPECT_EQ(removed.at(1).at("objectId"), insertedObjectId(canvas, 1).toStdString());
    EXPECT_EQ(removed.at(2).at("objectId"), insertedObjectId(canvas, 0).toStdString());
    EXPECT_TRUE(controller.canonicalBindings().isEmpty());
    const std::vector<Json> sent = canvas.payloadsOf(QStringLiteral("insertReportObject"));
    EXPECT_EQ(sent.at(0).at("label"), "Amount");
    EXPECT_EQ(sent.at(1).at("label"), "name") << "a blank label falls back to the field key";
    // Each member is sent as an object of its own; the shared group id is what ties them together.
    EXPECT_EQ(sent.at(0).at("displayConfig").at("groupId"), sent.at(1).at("displayConfig").at("groupId"));

    // Takes the scripted answers away, so that the same three fields can now go in as a whole
    // group.
    canvas.reset(QStringLiteral("insertReportObject"));
    group.showLabels = false;
    group.groupLabel = QStringLiteral(" Totals ");
    // Only amount gets a formatter config. The spec of a member without one must lack the key
    // altogether, as checked below for name.
    group.formatterConfigs.insert(QStringLiteral("amount"),
                                  ScalarFormatterConfig(ScalarFormatKind::decimal, {{"decimalPlaces", 2}}));
    const QList<DocumentStudioReportBinding> members = runTask(controller.insertFieldGroupBindings(group));
    ASSERT_EQ(members.size(), 3);
    // After a group insert the last member is the selected one.
    EXPECT_EQ(controller.selectedObjectId(), members.back().id());
    // With showLabels off the position is left out of the display config, not stored as an empty
    // value.
    EXPECT_FALSE(members.front().displayConfig().contains("labelPosition"));
    EXPECT_EQ(members.front().displayConfig().at("groupLabel"), "Totals");
    EXPECT_EQ(members.front().bindingSpec()->at("formatterConfig"),
              (Json{{"kind", "decimal"}, {"options", {{"decimalPlaces", 2}}}}));
    EXPECT_FALSE(members.at(1).bindingSpec()->contains("formatterConfig"));

    // An empty group is a bad argument and not a bad state, hence the other prefix in the outcome.
    group.fieldLabels.clear();
    EXPECT_EQ(outcomeOf(controller.insertFieldGroupBindings(group)),
              QStringLiteral("Exception: Invalid argument (fieldLabels): At least one field is required."));
}

// The group commits against the list as it stands: the real canvas leaves the
// members to the host, so they are listed once; a canvas that reports a member
// first makes it a duplicate, and the whole group is taken out again.
TEST_F(BindingControllerTest, AFieldGroupCommitsAgainstTheListAsItStandsWhenTheCommitRuns) {
    loadContext();
    FieldGroupBindingInsert group;
    group.fieldLabels = {{QStringLiteral("amount"), QStringLiteral("Amount")},
                         {QStringLiteral("count"), QStringLiteral("Count")}};
    group.savedQueryRef = QStringLiteral("q1");
    group.sourceAlias = QStringLiteral("primary");
    const QList<DocumentStudioReportBinding> members = runTask(controller.insertFieldGroupBindings(group));
    settle();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(listedIds(), (QStringList{members.at(0).id(), members.at(1).id()}));
    EXPECT_EQ(listedIds(), canvas.reportObjects().ids());

    // From here on the canvas reports an object before it replies to the insert, so the members
    // are already listed by the time the group commits.
    canvas.knobs().reportBeforeReply = true;
    // The count of earlier inserts doubles as the index of the next one: with two members sent so
    // far, index 2 is the first new member, the one that the duplicate error names.
    const std::size_t sentBefore = canvas.payloadsOf(QStringLiteral("insertReportObject")).size();
    const QString outcome = outcomeOf(controller.insertFieldGroupBindings(group));
    const QString firstNew = insertedObjectId(canvas, sentBefore);
    EXPECT_EQ(outcome, QStringLiteral("Bad state: DOCUMENT_CANONICAL_BINDING_DUPLICATE:") + firstNew);
    // Lets the canvas's reports of the removals arrive, so that the controller's list can be
    // compared with what the canvas holds.
    settle();
    EXPECT_EQ(canvas.reportObjects().ids(), (QStringList{members.at(0).id(), members.at(1).id()})) << "both new members removed";
    EXPECT_EQ(listedIds(), canvas.reportObjects().ids());
}

TEST_F(BindingControllerTest, MoveRemoveAndUpdate) {
    loadContext();
    const DocumentStudioReportBinding a = runTask(controller.insertScalarBinding(scalar("q1")));
    const DocumentStudioReportBinding b = runTask(controller.insertScalarBinding(scalar("q1", "name")));
    settle();

    int before = notifications;
    // A move that changes nothing answers false and notifies nobody.
    EXPECT_FALSE(runTask(controller.moveBinding(a.id(), true))) << "already first";
    EXPECT_EQ(notifications, before);
    EXPECT_TRUE(runTask(controller.moveBinding(b.id(), true)));
    settle();
    EXPECT_EQ(listedIds(), (QStringList{b.id(), a.id()})) << "the canvas's report brings the order";
    // A reply with a null result still counts as moved; it is not taken for a refusal or for a
    // move without effect.
    canvas.answer(QStringLiteral("moveReportObject"), nullptr);
    EXPECT_TRUE(runTask(controller.moveBinding(b.id(), false)));
    canvas.refuse(QStringLiteral("moveReportObject"), "");
    EXPECT_EQ(outcomeOf(controller.moveBinding(b.id(), false)),
              QStringLiteral("Bad state: DOCUMENT_STUDIO_BRIDGE_MOVE_BINDING_FAILED"));

    // A spec the binding cannot take fails before anything is sent.
    const std::size_t sentBefore = canvas.received().size();
    // The expected text is taken from copyWith() itself, so the test pins that the update passes
    // this very error on, whatever its wording.
    EXPECT_EQ(outcomeOf(controller.updateBindingSpec(a.id(), Json{{"specVersion", "1.0"}, {"objectId", "other"}})),
              QStringLiteral("Exception: ") + QString::fromStdString([&] {
                  try {
                      a.copyWith(Json{{"specVersion", "1.0"}, {"objectId", "other"}}, a.displayConfig(), a.fieldMappings());
                  } catch (const std::invalid_argument& error) {
                      return std::string(error.what());
                  }
                  return std::string("accepted");
              }()));
    EXPECT_EQ(canvas.received().size(), sentBefore);

    // The new spec keeps the object id of the binding, as it must: the spec naming "other" was
    // refused above for not doing so.
    const Json spec{{"specVersion", "1.0"}, {"objectId", a.id().toStdString()}, {"fieldKey", "count"}};
    runTask(controller.updateBindingSpec(a.id(), spec, Json{{"label", "Renamed"}}, Json::array({{{"sourceField", "count"}}})));
    const DocumentStudioReportBinding updated =
        *std::find_if(controller.canonicalBindings().cbegin(), controller.canonicalBindings().cend(),
                      [&](const DocumentStudioReportBinding& binding) { return binding.id() == a.id(); });
    EXPECT_EQ(updated.bindingSpec(), spec);
    EXPECT_EQ(updated.displayConfig(), (Json{{"label", "Renamed"}}));
    ASSERT_EQ(updated.fieldMappings().size(), 1);
    // The mapping was given without a target role, which reads as an empty string and does not
    // make the update fail.
    EXPECT_EQ(updated.fieldMappings().front().targetRole, QString());
    // An id that is not listed is no error for an update: the call completes and notifies once.
    before = notifications;
    runTask(controller.updateBindingSpec(QStringLiteral("not-listed"), Json{{"specVersion", "1.0"}, {"objectId", "not-listed"}}));
    EXPECT_EQ(notifications, before + 1);

    // Selects the object about to be removed, because a removal must also clear a selection that
    // points to it.
    canvas.raise(QStringLiteral("reportObjectCommand"), Json{{"command", "remove"}, {"objectId", a.id().toStdString()}});
    runTask(controller.removeBinding(a.id()));
    EXPECT_FALSE(controller.selectedObjectId().has_value());
    EXPECT_EQ(listedIds(), QStringList{b.id()});
    // When the canvas refuses the removal, the binding has to stay listed, since the object was
    // not taken out of the document.
    canvas.refuse(QStringLiteral("removeReportObject"), "GONE");
    EXPECT_EQ(outcomeOf(controller.removeBinding(b.id())), QStringLiteral("Bad state: GONE"));
    EXPECT_EQ(listedIds(), QStringList{b.id()});
}

// Without tenant and facility the catalogue test is skipped; the preflight
// then checks only the reference.
TEST_F(BindingControllerTest, WithoutAContextOnlyTheReferenceIsChecked) {
    EXPECT_EQ(outcomeOf(controller.insertScalarBinding(scalar(""))),
              QStringLiteral("Bad state: DOCUMENT_QUERY_REFERENCE_REQUIRED"));
    const DocumentStudioReportBinding binding = runTask(controller.insertScalarBinding(scalar("anything", "any")));
    EXPECT_EQ(binding.savedQueryRef(), QStringLiteral("anything"));
    // No request at all shows that the catalogue check was skipped, and not that the made-up
    // reference happened to pass it.
    EXPECT_EQ(catalogueRequests(), 0);

    // The failing reply is put in place before the context, so it is there for whichever call
    // loads the catalogue. With a context set, even a removal needs the catalogue, and the load
    // error becomes both lastError and the outcome.
    catalogueRoute().reply(500, Json{{"code", "DOWN"}, {"message", "down"}});
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    const QString outcome = outcomeOf(controller.removeBinding(binding.id()));
    // Has to stop the test when there is no error, as the next line dereferences it.
    ASSERT_TRUE(controller.lastError().has_value());
    EXPECT_EQ(outcome, QStringLiteral("Bad state: ") + *controller.lastError());
}

}  // namespace
}  // namespace nuvra::reporting
