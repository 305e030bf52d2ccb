/*
 * Drives the controller's list of canonical bindings, its selection and its chart drafts, through
 * direct calls and through events raised by the scripted canvas. A new list arrives through
 * setCanonicalBindings or a reportObjectsChanged event, and is checked whole before it replaces
 * the old one; the first throws std::invalid_argument on a bad list, the second leaves a code in
 * lastError. The selection is held as an id, so an object can be selected without being listed,
 * but a new list that lacks the id clears it.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"

namespace nuvra::reporting {
namespace {

using documents::BindingCardinality;
using documents::ReportObjectKind;

// Uses one text as both binding id and canvas control id, so the spec is the part that varies.
// Building a binding whose spec lacks the version or the object id succeeds; it is the controller
// that refuses it.
DocumentStudioReportBinding bindingOf(const char* id, Json spec) {
    return DocumentStudioReportBinding(QString::fromUtf8(id), QString::fromUtf8(id), QStringLiteral("q1"),
                                       ReportObjectKind::scalar, BindingCardinality::one, {}, Json::object(), spec);
}

DocumentStudioReportBinding good(const char* id) { return bindingOf(id, Json{{"specVersion", "1.0"}, {"objectId", id}}); }

Json reportEntry(const char* id, Json overrides = Json::object()) {
    Json entry{{"id", id},
               {"canvasControlId", id},
               {"savedQueryRef", "q1"},
               {"kind", "SCALAR"},
               {"cardinality", "ONE"},
               {"fieldMappings", Json::array()},
               {"displayConfig", Json::object()},
               {"bindingSpec", {{"specVersion", "1.0"}, {"objectId", id}}}};
    // update() replaces top-level keys whole, so an override of bindingSpec has to give both the
    // version and the object id again.
    entry.update(overrides);
    return entry;
}

// Deleted and cloned ids stay empty in these tests, so an object leaves the list simply by being
// absent from the bindings.
Json reportOf(Json bindings) {
    return Json{{"bindings", std::move(bindings)}, {"deletedControlIds", Json::array()}, {"clonedObjectIds", Json::object()}};
}

TEST_F(BindingControllerTest, SetCanonicalBindingsChecksTheWholeListFirst) {
    controller.setCanonicalBindings({good("a"), good("b")});
    // A binding without a spec, a spec naming no object, a duplicate: refused, old list kept.
    const std::vector<std::pair<QList<DocumentStudioReportBinding>, const char*>> refused{
        {{good("x"),
          DocumentStudioReportBinding(QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("q1"), ReportObjectKind::scalar,
                                      BindingCardinality::one, {}, Json::object(), std::nullopt)},
         "Canonical binding n is missing bindingSpec."},
        {{good("x"), good("x")}, "Duplicate canonical binding id: x."},
        {{bindingOf("d", Json{{"specVersion", "1.0"}})}, "Canonical binding identity/spec violation: d."},
        {{bindingOf("e", Json{{"objectId", "e"}})}, "Canonical binding identity/spec violation: e."},
    };
    // In the first two rows a good x stands ahead of the bad entry. It would turn up in the list
    // if entries were taken over one at a time.
    for (const auto& [list, message] : refused) {
        SCOPED_TRACE(message);
        try {
            controller.setCanonicalBindings(list);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
        EXPECT_EQ(listedIds(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
    // A number 1.0 as the version reads "1.0" and passes.
    controller.setCanonicalBindings({bindingOf("t", Json{{"specVersion", 1.0}, {"objectId", "t"}}), good("a")});
    // The list keeps the order it was given, t before a, and is not sorted.
    EXPECT_EQ(listedIds(), (QStringList{QStringLiteral("t"), QStringLiteral("a")}));
    // A snapshot taken earlier does not change afterwards.
    const QList<DocumentStudioReportBinding> earlier = controller.canonicalBindings();
    controller.setCanonicalBindings({});
    EXPECT_EQ(earlier.size(), 2);
    EXPECT_TRUE(controller.canonicalBindings().isEmpty());
}

TEST_F(BindingControllerTest, SelectionFollowsTheCanvasAndObjectCommands) {
    controller.setCanonicalBindings({good("a")});
    QStringList commands;
    controller.setObjectCommandHandler([&](const QString& command, const QString& id) { commands.append(command + u' ' + id); });
    documents::EditorSelectionState selection;
    selection.isReportObject = true;
    selection.controlId = QStringLiteral("a");
    const int before = notifications;
    // The same selection sent twice notifies once, because the second call changes nothing.
    controller.updateSelection(selection);
    controller.updateSelection(selection);
    EXPECT_EQ(notifications, before + 1);
    ASSERT_TRUE(controller.selectedBinding().has_value());
    EXPECT_EQ(controller.selectedBinding()->id(), QStringLiteral("a"));

    // The control id still reads a, but a control that is not a report object clears the
    // selection.
    selection.isReportObject = false;
    controller.updateSelection(selection);
    EXPECT_FALSE(controller.selectedObjectId().has_value());

    // A command selects its object even when the list does not hold it: the id is kept while
    // selectedBinding() stays empty. The handler is still called.
    canvas.raise(QStringLiteral("reportObjectCommand"), Json{{"command", "rename"}, {"objectId", "free"}});
    EXPECT_EQ(controller.selectedObjectId(), QStringLiteral("free"));
    EXPECT_FALSE(controller.selectedBinding().has_value());
    EXPECT_EQ(commands, QStringList{QStringLiteral("rename free")});

    // Loading a list without the selected id clears the selection.
    canvas.raise(QStringLiteral("reportObjectCommand"), Json{{"command", "edit"}, {"objectId", "a"}});
    controller.setCanonicalBindings({good("b")});
    EXPECT_FALSE(controller.selectedObjectId().has_value());
}

TEST_F(BindingControllerTest, ReportsReplaceTheListOrAreRefusedWhole) {
    controller.setCanonicalBindings({good("a"), good("b")});
    // Selects b, so that each refused report can show that the selection survives along with the
    // list.
    canvas.raise(QStringLiteral("reportObjectCommand"), Json{{"command", "edit"}, {"objectId", "b"}});
    struct Case {
        const char* name;
        Json bindings;
    };
    // Each row breaks one rule. KPI is no kind a report may name, although KPIs can be inserted,
    // and ids that match only after trimming, such as " a " against "a", are refused as well.
    const std::vector<Case> refused{
        {"not canonical kind", Json::array({reportEntry("a", {{"kind", "KPI"}})})},
        {"identity mismatch", Json::array({reportEntry("a1", {{"canvasControlId", "a2"}})})},
        {"spec version", Json::array({reportEntry("a", {{"bindingSpec", {{"specVersion", "2.0"}, {"objectId", "a"}}}})})},
        {"blanks only trimmed",
         Json::array(
             {reportEntry(" a ", {{"canvasControlId", "a"}, {"bindingSpec", {{"specVersion", "1.0"}, {"objectId", "a"}}}})})},
        {"duplicate", Json::array({reportEntry("c"), reportEntry("c")})},
        {"missing query", Json::array({reportEntry("a", {{"savedQueryRef", nullptr}})})},
        {"entry not a map", Json::array({"a"})},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        canvas.raise(QStringLiteral("reportObjectsChanged"), reportOf(c.bindings));
        EXPECT_EQ(controller.lastError(), QStringLiteral("REPORT_OBJECT_RECONCILIATION_INVALID"));
        EXPECT_EQ(listedIds(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        EXPECT_EQ(controller.selectedObjectId(), QStringLiteral("b"));
    }
    // Other events change nothing.
    const int before = notifications;
    canvas.raise(QStringLiteral("documentStats"), Json{{"pages", 1}});
    EXPECT_EQ(notifications, before);

    // Kind and cardinality are read without regard to case, so "chart" and "many" pass just as
    // "SCALAR" and "ONE" do. A good report also clears the error left by the refused ones, and the
    // selected b goes because it is absent here.
    canvas.raise(QStringLiteral("reportObjectsChanged"),
                 reportOf(Json::array({reportEntry("c", {{"kind", "chart"}, {"cardinality", "many"}}), reportEntry("a")})));
    EXPECT_EQ(listedIds(), (QStringList{QStringLiteral("c"), QStringLiteral("a")}));
    EXPECT_FALSE(controller.lastError().has_value());
    EXPECT_FALSE(controller.selectedObjectId().has_value());
    EXPECT_EQ(controller.canonicalBindings().front().kind(), ReportObjectKind::chart);

    // An empty report is valid and empties the list.
    canvas.raise(QStringLiteral("reportObjectsChanged"), reportOf(Json::array()));
    EXPECT_TRUE(controller.canonicalBindings().isEmpty());
}

TEST_F(BindingControllerTest, DescribeChartDraftGivesAFrameOrNone) {
    const auto draft = [&] {
        return runTask(controller.describeChartDraft(Json::object(), Json::object(), Json::array(), QStringLiteral("q1")));
    };
    EXPECT_EQ(draft(), (ChartDraftFrame{QStringLiteral("data:image/svg+xml;base64,PHN2Zy8+"), 560, 300}));
    // An answer with only a src still gives 560 by 300, so a missing size falls back to a default,
    // whereas a width of the wrong type, below, costs the whole frame.
    canvas.answer(QStringLiteral("describeChart"), Json{{"src", "pic"}});
    EXPECT_EQ(draft(), (ChartDraftFrame{QStringLiteral("pic"), 560, 300}));
    // An empty src, a width that is not a number and an answer that is not a map each give no
    // frame instead of an error.
    for (const Json& answer : {Json{{"src", ""}}, Json{{"src", "pic"}, {"width", "wide"}}, Json("pic")}) {
        canvas.answer(QStringLiteral("describeChart"), answer);
        EXPECT_EQ(draft(), std::nullopt) << answer.dump();
    }
    // A refusal and a timeout are swallowed too. The mutations, by contrast, pass a canvas refusal
    // on to their caller.
    canvas.refuse(QStringLiteral("describeChart"), "NO");
    EXPECT_EQ(draft(), std::nullopt);
    canvas.staySilent(QStringLiteral("describeChart"));
    // The request has to be under way before the clock moves, or its timeout would not have
    // started to run; runTask then only collects the result.
    auto pending = controller.describeChartDraft(Json::object(), Json::object(), Json::array(), QStringLiteral("q1"));
    clock.advance(documents::DocumentStudioBridge::kRequestTimeout);
    EXPECT_EQ(runTask(std::move(pending)), std::nullopt);
}

}  // namespace
}  // namespace nuvra::reporting
