/*
 * Checks the path from a loaded catalogue to a table insert through the data binding controller of
 * the shared test rig. The saved query's schema supplies the columns, which are first inserted
 * unchanged and then once more with a code the schema doesn't hold. The test never loads the
 * catalogue itself, so it relies on the fixture having done so.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_stand_in_test_fixture.h"

namespace nuvra::reporting {
namespace catalogue_stand_in_test {
namespace {

using nuvra::testing::runTask;

const QString kRegister = QStringLiteral("6f1c2a10-0000-4000-8000-000000005008");
const QString kFamilyCount = QStringLiteral("6f1c2a10-0000-4000-8000-000000005009");
const QString kOtherFamily = QStringLiteral("6f1c2a10-0000-4000-8000-000000005006");

// The studio's catalogue read from the stand-in.
class CatalogueAgainstStandIn : public BindingAgainstStandIn {};

TEST_F(CatalogueAgainstStandIn, TheFamilyRuleAndTheRegistersColumnTypesReachATableInsert) {
    DocumentDataBindingController& controller = rig->controller;

    const DocumentStudioAuthoringCatalogue& catalogue = controller.catalogue();
    // The ASSERT checks leave the test on failure, so the pointers dereferenced after them are
    // never null.
    ASSERT_NE(catalogue.getSource(kFamilyCount), nullptr) << "the family's own application is offered";
    EXPECT_EQ(catalogue.getSource(kFamilyCount)->applicationCode, QStringLiteral("laboratory"));
    EXPECT_EQ(catalogue.getSource(kOtherFamily), nullptr) << "another family is left out";
    const StatisticalSavedQuerySource* source = catalogue.getSource(kRegister);
    ASSERT_NE(source, nullptr);
    const documents::CompiledOutputSchema* schema = catalogue.schemaOf(kRegister);
    ASSERT_NE(schema, nullptr);
    // Ties the schema to the revision of the source it was listed with, so a schema from another
    // revision would fail here.
    EXPECT_EQ(schema->version, source->revision);
    EXPECT_EQ(schema->outputShape, QStringLiteral("ROWSET"));
    QStringList types;
    QList<RepeatingTableColumn> columns;
    for (const documents::CompiledOutputField& field : schema->fields) {
        types << field.dataType;
        // Code and label both come from the schema, so the first insert names no field that the
        // schema lacks.
        columns << RepeatingTableColumn(field.code, field.getLocalizedLabel(QStringLiteral("en"), field.code), std::nullopt, 120,
                                        QStringLiteral("left"), true);
    }
    EXPECT_EQ(types, (QStringList{QStringLiteral("TEXT"), QStringLiteral("INTEGER"), QStringLiteral("DECIMAL"),
                                  QStringLiteral("DATE"), QStringLiteral("DATETIME"), QStringLiteral("BOOLEAN")}));
    EXPECT_EQ(columns.at(1).label(), QStringLiteral("Tests requested"));

    // Every column of the register passes the insert's schema check.
    TableBindingInsert table;
    table.savedQueryRef = kRegister;
    table.sourceAlias = QStringLiteral("primary");
    table.label = QStringLiteral("Register");
    table.columns = columns;
    const DocumentStudioReportBinding inserted = runTask(controller.insertTableBinding(table));
    EXPECT_EQ(inserted.fieldMappings().size(), 6);
    // The six accepted columns stay in place and a seventh joins them, so the refusal can only
    // come from the added code, which the expected error names.
    table.columns.append(
        RepeatingTableColumn(QStringLiteral("test_request.weight"), QString(), std::nullopt, 120, QStringLiteral("left"), true));
    try {
        runTask(controller.insertTableBinding(table));
        // Reached only when nothing was thrown; without this line a silent insert would pass the
        // test.
        ADD_FAILURE() << "a column outside the schema was inserted";
    } catch (const std::exception& error) {
        EXPECT_EQ(errorText(error), QStringLiteral("Bad state: DOCUMENT_QUERY_SCHEMA_DRIFT:test_request.weight"));
    }
}

}  // namespace
}  // namespace catalogue_stand_in_test
}  // namespace nuvra::reporting
