#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "sandbox/demo_seed.h"
#include "testing/build_file.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"
#include "testing/stand_in_process.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace catalogue_stand_in_test {
namespace {

using nuvra::testing::runTask;

const QString kRegister = QStringLiteral("6f1c2a10-0000-4000-8000-000000005008");
const QString kFamilyCount = QStringLiteral("6f1c2a10-0000-4000-8000-000000005009");
const QString kOtherFamily = QStringLiteral("6f1c2a10-0000-4000-8000-000000005006");

// The studio's catalogue read from the stand-in run as its own process,
// signed in as the laboratory administrator.
class CatalogueAgainstStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        const QString password = QStringLiteral("Studio-%1-A1").arg(QRandomGenerator::global()->generate(), 0, 16);
        const QString failure = standIn.start(data.filePath(QStringLiteral("sandbox.sqlite")), password);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        token = standIn.signIn(QStringLiteral("lab.admin@demo.nuvra.local"), password);
        ASSERT_FALSE(token.isEmpty());
    }
    void TearDown() override { standIn.stop(); }

    QTemporaryDir data;
    nuvra::testing::StandInProcess standIn{nuvra::testing::buildFile(NUVRA_SANDBOX_SERVER)};
    QString token;
};

TEST_F(CatalogueAgainstStandIn, TheFamilyRuleAndTheRegistersColumnTypesReachATableInsert) {
    StatisticalReportRepository repository(
        nuvra::testing::clientOn(QUrl(standIn.origin()), token, sandbox::demo::organizationId));
    DocumentStudioCatalogueSessionCache cache;
    DocumentStudioAuthoringCatalogueService service(repository, cache, [] { return QStringLiteral("lab.admin"); });
    ManualClock clock;
    documents::DocumentStudioBridge bridge{clock};
    nuvra::testing::ScriptedCanvas canvas{bridge, clock};
    DocumentDataBindingController controller(bridge, service);
    controller.setContext(sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId);
    runTask(controller.loadCatalogue());
    ASSERT_TRUE(controller.isCatalogueLoaded()) << controller.lastError().value_or(QString()).toStdString();

    const DocumentStudioAuthoringCatalogue& catalogue = controller.catalogue();
    ASSERT_NE(catalogue.getSource(kFamilyCount), nullptr) << "the family's own application is offered";
    EXPECT_EQ(catalogue.getSource(kFamilyCount)->applicationCode, QStringLiteral("laboratory"));
    EXPECT_EQ(catalogue.getSource(kOtherFamily), nullptr) << "another family is left out";
    const StatisticalSavedQuerySource* source = catalogue.getSource(kRegister);
    ASSERT_NE(source, nullptr);
    const documents::CompiledOutputSchema* schema = catalogue.schemaOf(kRegister);
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->version, source->revision);
    EXPECT_EQ(schema->outputShape, QStringLiteral("ROWSET"));
    QStringList types;
    QList<RepeatingTableColumn> columns;
    for (const documents::CompiledOutputField& field : schema->fields) {
        types << field.dataType;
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
    table.columns.append(
        RepeatingTableColumn(QStringLiteral("test_request.weight"), QString(), std::nullopt, 120, QStringLiteral("left"), true));
    try {
        runTask(controller.insertTableBinding(table));
        ADD_FAILURE() << "a column outside the schema was inserted";
    } catch (const std::exception& error) {
        EXPECT_EQ(errorText(error), QStringLiteral("Bad state: DOCUMENT_QUERY_SCHEMA_DRIFT:test_request.weight"));
    }
}

}  // namespace
}  // namespace catalogue_stand_in_test
}  // namespace nuvra::reporting
