/*
 * Runs table inserts through the controller against a canvas whose answers the test steers, and
 * checks both ends: the binding handed back and what the canvas was sent. The first test follows a
 * successful insert with sort rule, limit and presentation set, then one with none of them. The
 * second goes through rows of canvas conditions, each with the expected outcome text, canvas
 * actions and repair state. Both take their requests from tableOf.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"

#include "platform/common/error_kinds.h"

namespace nuvra::reporting {
namespace {

// Each column gets its key in upper case as second argument, so "name" comes with "NAME". Sort
// rule, limit and empty behaviour are left at the request type's defaults, which the plain insert
// at the end of the first test relies on.
TableBindingInsert tableOf(const char* ref, QStringList fields) {
    TableBindingInsert request;
    request.savedQueryRef = QString::fromUtf8(ref);
    request.sourceAlias = QStringLiteral("primary");
    request.label = QStringLiteral("Samples");
    for (const QString& field : fields) {
        request.columns.append(RepeatingTableColumn(field, field.toUpper(), std::nullopt, 120, QStringLiteral("left"), true));
    }
    return request;
}

TEST_F(BindingControllerTest, ATableInsertWritesItsSpecInOrderAndIsListedAsManyRows) {
    loadContext();
    TableBindingInsert request = tableOf("q1", {QStringLiteral("name"), QStringLiteral("amount")});
    // Differs from the helper's column in each argument but the key, so a spec that fell back to
    // the usual column settings would not match below.
    request.columns[1] =
        RepeatingTableColumn(QStringLiteral("amount"), QStringLiteral("Amount"),
                             ScalarFormatterConfig(ScalarFormatKind::currency, {{"currencyCode", "IQD"}, {"decimalPlaces", 0}}),
                             90, QStringLiteral("right"), false);
    request.sortRule = TableSortRule(QStringLiteral("amount"), TableSortDirection::descending);
    request.limit = 15;
    request.emptyBehavior = TableEmptyBehavior::placeholder;
    request.presentation = Json{{"tableWidth", 600.0}, {"bandedRows", true}};

    const DocumentStudioReportBinding binding = runTask(controller.insertTableBinding(request));
    settle();
    const std::string id = binding.id().toStdString();
    EXPECT_EQ(binding.id().size(), 36);
    EXPECT_EQ(binding.id(), insertedObjectId(canvas));
    // Comparing the dumped text is stricter than comparing values: 600.0 and 600 are equal as Json
    // numbers but print differently. The sort rule above gave no null order, so "LAST" is the
    // default it is written with.
    EXPECT_EQ(binding.bindingSpec()->dump(),
              Json({{"specVersion", "1.0"},
                    {"type", "repeatingTable"},
                    {"bindingType", "TABLE"},
                    {"objectId", id},
                    {"sourceAlias", "primary"},
                    {"columns", Json::array({request.columns[0].toJson(), request.columns[1].toJson()})},
                    {"presentation", {{"tableWidth", 600.0}, {"bandedRows", true}}},
                    {"sortRules", Json::array({{{"fieldKey", "amount"}, {"direction", "DESC"}, {"nullOrder", "LAST"}}})},
                    {"limit", 15},
                    {"emptyBehavior", "PLACEHOLDER"}})
                  .dump());
    EXPECT_FALSE(binding.bindingSpec()->contains("label")) << "the label travels in the display configuration";
    EXPECT_EQ(binding.displayConfig().dump(), R"({"label":"Samples","presentation":"TABLE"})");
    EXPECT_EQ(binding.kind(), documents::ReportObjectKind::table);
    EXPECT_EQ(binding.cardinality(), documents::BindingCardinality::many);
    // One mapping per column, in column order, all with the role "column".
    ASSERT_EQ(binding.fieldMappings().size(), 2);
    EXPECT_EQ(binding.fieldMappings()[1], (documents::FieldMapping{QStringLiteral("amount"), QStringLiteral("column")}));

    const Json sent = canvas.payloadsOf(QStringLiteral("insertReportObject")).at(0);
    EXPECT_EQ(sent.at("kind"), "TABLE");
    EXPECT_EQ(sent.at("label"), "Samples");
    EXPECT_EQ(sent.at("savedQueryRef"), "q1");
    EXPECT_EQ(sent.at("fieldMappings").dump(),
              R"([{"sourceField":"name","targetRole":"column"},{"sourceField":"amount","targetRole":"column"}])");
    // The canvas and the returned binding must hold the same spec, or a later snapshot would
    // disagree with the list.
    EXPECT_EQ(sent.at("bindingSpec"), *binding.bindingSpec());
    EXPECT_EQ(listedIds(), QStringList{binding.id()});
    EXPECT_EQ(controller.selectedObjectId(), binding.id());
    // The insert, then the document's order read back.
    EXPECT_EQ(canvas.actions(), (QStringList{QStringLiteral("insertReportObject"), QStringLiteral("snapshot")}));

    // Without a sort rule or a limit neither key is written.
    const DocumentStudioReportBinding plain = runTask(controller.insertTableBinding(tableOf("q2", {QStringLiteral("day")})));
    EXPECT_FALSE(plain.bindingSpec()->contains("sortRules"));
    EXPECT_FALSE(plain.bindingSpec()->contains("limit"));
    // The request never set an empty behaviour, yet the key is written: unlike the sort rule and
    // the limit it has a default.
    EXPECT_EQ(plain.bindingSpec()->at("emptyBehavior"), "SHOW_HEADERS");
}

// What a failing table insert answers, what reached the canvas, and whether
// the document needs repair afterwards.
TEST_F(BindingControllerTest, TableInsertFailureRows) {
    using Row = InsertFailureRow<TableBindingInsert>;
    // An insert, its removal, and the snapshot that checks the object is gone: the actions of a
    // failed insert whose clean-up got as far as the snapshot.
    const QStringList& compensated = kCompensatedInsert;
    // The action lists show how far each insert got. Rows with an empty list fail in the
    // preflight, before the canvas hears of them. A "%1" marks where the error text carries the
    // new object's id. In "report before reply" the canvas lists the object before it answers, so
    // the commit finds the id taken and takes the insert back.
    const std::vector<Row> rows{
        {"repair required",
         [](auto& t) {
             // The first insert is not confirmed, and its removal is answered but leaves the
             // object in place, so the controller ends up needing repair.
             t.canvas.knobs().keepRemovedObjects = true;
             t.canvas.knobs().verified = false;
             (void)outcomeOf(t.controller.insertTableBinding(tableOf("q1", {QStringLiteral("name")})));
             // The canvas confirms again, so the refusal of the row's own insert can come only
             // from the repair state.
             t.canvas.knobs().verified = true;
         },
         // Nothing further reaches the canvas.
         tableOf("q1", {QStringLiteral("name")}), "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_TABLE", compensated, true},
        {"stale reference", {}, tableOf("q4", {QStringLiteral("name")}), "Bad state: DOCUMENT_QUERY_REFERENCE_STALE", {}},
        {"column no longer in the schema",
         {},
         tableOf("q1", {QStringLiteral("name"), QStringLiteral("weight")}),
         "Bad state: DOCUMENT_QUERY_SCHEMA_DRIFT:weight",
         {}},
        {"canvas refuses without text", [](auto& t) { t.canvas.refuse(QStringLiteral("insertReportObject"), ""); },
         tableOf("q1", {QStringLiteral("name")}), "Bad state: DOCUMENT_STUDIO_BRIDGE_INSERT_TABLE_FAILED", compensated},
        {"confirmed as another kind", [](auto& t) { t.canvas.knobs().verifiedKind = QStringLiteral("SCALAR"); },
         tableOf("q1", {QStringLiteral("name")}), "Bad state: DOCUMENT_INSERT_VERIFICATION_FAILED:%1", compensated},
        {"kind confirmed in lower case",
         [](auto& t) { t.canvas.knobs().verifiedKind = QStringLiteral("table"); },
         tableOf("q1", {QStringLiteral("name")}),
         "ok",
         {QStringLiteral("insertReportObject"), QStringLiteral("snapshot")}},
        {"report before reply", [](auto& t) { t.canvas.knobs().reportBeforeReply = true; },
         tableOf("q1", {QStringLiteral("name")}), "Bad state: DOCUMENT_CANONICAL_BINDING_DUPLICATE:%1", compensated},
        {"removal refused",
         [](auto& t) {
             // An unconfirmed insert starts the clean-up, and the refused removal stops it. The
             // snapshot is never asked for, so the actions end with the removal.
             t.canvas.knobs().verified = false;
             t.canvas.refuse(QStringLiteral("removeReportObject"), "");
         },
         tableOf("q1", {QStringLiteral("name")}),
         "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_TABLE:Bad state: "
         "DOCUMENT_STUDIO_BRIDGE_COMPENSATE_INSERT_TABLE_FAILED",
         {QStringLiteral("insertReportObject"), QStringLiteral("removeReportObject")},
         true},
        {"object left after removal",
         [](auto& t) {
             // Here the removal itself succeeds; it is the snapshot, still listing the object,
             // that turns the failure into a repair.
             t.canvas.knobs().verified = false;
             t.canvas.knobs().keepRemovedObjects = true;
         },
         tableOf("q1", {QStringLiteral("name")}),
         "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_TABLE:Bad state: DOCUMENT_COMPENSATION_INCOMPLETE", compensated, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // INSERT_TABLE is the code from which the controller builds its failure and repair texts,
        // such as DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_TABLE.
        runInsertFailureRow(
            row.setUp, [&](DocumentDataBindingController& c) { return outcomeOf(c.insertTableBinding(row.request)); },
            row.outcome, row.actions, row.repair, QStringLiteral("INSERT_TABLE"));
    }
}

}  // namespace
}  // namespace nuvra::reporting
