/*
 * Tests the management list at two levels. The dialog tests open the real dialog over a controller
 * and a scripted canvas that hold the same objects, then read the outcome from the table's params,
 * its view and child widgets found by name. The row tests call the functions behind the list
 * directly, with a catalogue built by hand, so that they can leave out the schema or vary its
 * output shape. Removal runs detached from the click, so its test waits for the effect before
 * checking.
 */
#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"

#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"
#include "platform/design_system/services_binding/platform_design_services.h"
#include "platform/design_system/support/design_services.h"
#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"
#include "platform/reporting/document_studio/binding/management/binding_rows_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace nuvra::reporting {
namespace binding_management_test {
namespace {

using namespace dialog_testing;
using namespace binding_rows_testing;
using design::NuvraButton;
using documents::BindingCardinality;
using documents::FieldMapping;
using documents::ReportObjectKind;

// Passed to the dialog explicitly, so the expected texts do not depend on the language the process
// runs in.
const PlatformDocumentStudioLocalizations kEnglish(QStringLiteral("en"));

// One object for each text of the type column. kpi-1 spells "card" in lower case, group-1 has no
// label and is named by its field, and table-1 alone keeps its label in the spec. chart-1 refers
// to a query that the catalogue does not have, which makes it the one invalid row.
QList<DocumentStudioReportBinding> documentObjects() {
    return {object("field-1", "lab", ReportObjectKind::scalar, {"total"}, Json{{"label", "Grand total"}}),
            object("kpi-1", "kpis", ReportObjectKind::scalar, {"sum"}, Json{{"label", "Sum"}, {"presentation", "card"}}),
            object("group-1", "lab", ReportObjectKind::scalar, {"day"}, Json{{"presentation", "FIELD_GROUP"}}),
            object("table-1", "lab", ReportObjectKind::table, {"total", "tests", "day", "ok", "name"}, Json::object(),
                   Json{{"label", "Register"}}),
            object("chart-1", "retired-query-ref", ReportObjectKind::chart, {"kind", "n"}, Json{{"label", "Shares"}})};
}

class BindingManagementDialogTest : public BindingControllerTest {
protected:
    // Loads the catalogue and fills the document before each test; a test that needs other objects
    // replaces them before it opens the dialog.
    void SetUp() override { openDocument(*this, documentObjects()); }
    std::unique_ptr<DocumentBindingManagementDialog> open() {
        auto dialog = std::make_unique<DocumentBindingManagementDialog>(kEnglish, controller);
        // Qualified because the dialog's own static show(context, controller) hides the inherited
        // one.
        dialog->QDialog::show();
        settle();
        return dialog;
    }
    // Reads the texts handed to the table, not what is painted. The index counts the columns in
    // render()'s order, from 0 for the type to 5 for the actions.
    static QStringList column(const DocumentBindingManagementDialog& dialog, int index) {
        QStringList texts;
        for (const design::NuvraMaterialRow& row : dialog.table()->params().rows) texts << row.cells.at(index).content.text;
        return texts;
    }
    // The weight each row's cell of a column is drawn in.
    static QList<int> weights(const DocumentBindingManagementDialog& dialog, int position) {
        QList<int> found;
        // Turns a position in render()'s order into a column of the view. A selection column would
        // come first and shift the rest by one: with nothing hidden or moved, position 1 is view
        // column 1 without it and 2 with it.
        const int column =
            int(dialog.table()->shownPositions().indexOf(position)) + (dialog.table()->hasSelectionColumn() ? 1 : 0);
        QAbstractItemModel* model = dialog.table()->view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            found << model->index(row, column).data(Qt::FontRole).value<QFont>().weight();
        return found;
    }
    static QStringList shownIds(const DocumentBindingManagementDialog& dialog) {
        QStringList ids;
        for (const DocumentStudioReportBinding& binding : dialog.shownBindings()) ids << binding.id();
        return ids;
    }
};

QString columnsButtonText(const DocumentBindingManagementDialog& dialog) {
    const auto* button = dialog.table()->toolbar()->findChild<NuvraButton*>(QStringLiteral("nuvra_table_columns_button"));
    // A missing button gives an empty text, so the comparison fails with a message instead of
    // reading through null.
    return button ? button->params().label : QString();
}

TEST_F(BindingManagementDialogTest, ListsEveryObjectWithItsCells) {
    // The table's own controls read the catalogues, as in the running program.
    const QString languageBefore = PlatformLocalizationEngine::currentLanguage();
    // The language and the design services are shared by the whole process, so both are put back
    // at the end for the tests that follow.
    nuvra::testing::useUiLanguage(QStringLiteral("en"));
    design::installPlatformDesignServices();
    auto dialog = open();
    EXPECT_EQ(columnsButtonText(*dialog), QStringLiteral("Columns"));
    EXPECT_LE(dialog->maximumWidth(), 880);
    EXPECT_LE(dialog->maximumHeight(), 700);
    EXPECT_EQ(dialog->table()->params().tableId, QStringLiteral("reporting.bindings"));
    EXPECT_EQ(column(*dialog, 0), (QStringList{"Scalar", "KPI", "Field group", "Table", "Chart"}));
    EXPECT_EQ(column(*dialog, 1), (QStringList{"Grand total", "Sum", "day", "Register", "Shares"}));
    // The last reference has no source in the catalogue, so its first eight characters stand in
    // the query column.
    EXPECT_EQ(column(*dialog, 2), (QStringList{"lab", "kpis", "lab", "lab", "retired-"}));
    EXPECT_EQ(column(*dialog, 3), (QStringList{"total", "sum", "day", "5 columns", "2 columns"}));
    EXPECT_EQ(column(*dialog, 4), (QStringList{"Valid", "Valid", "Valid", "Valid", "Invalid"}));
    // The name stands out in bold; the type, query and fields do not.
    EXPECT_EQ(weights(*dialog, 1), QList<int>(5, QFont::Bold));
    // The bold check alone would also pass if the whole table were bold, so the plain columns are
    // checked as well.
    for (int position : {0, 2, 3}) {
        for (int weight : weights(*dialog, position)) EXPECT_LT(weight, QFont::DemiBold) << position;
    }
    EXPECT_EQ(findNamed<QLabel>(dialog.get(), QStringLiteral("management_total"))->text(),
              QStringLiteral("Total report objects: 5"));
    // The button exists only if renderActions() ran and found the actions column in the view.
    EXPECT_NE(findNamed<NuvraButton>(dialog.get(), QStringLiteral("binding-edit-table-1")), nullptr);
    nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"), QStringLiteral("binding_management_en"));
    nuvra::testing::useUiLanguage(QStringLiteral("ar"));
    // A second dialog on the same controller, with its own texts. The toolbar's words follow the
    // language of the process and the dialog's follow the object passed here, which is why both
    // are set to Arabic.
    auto arabic =
        std::make_unique<DocumentBindingManagementDialog>(PlatformDocumentStudioLocalizations(QStringLiteral("ar")), controller);
    arabic->QDialog::show();
    settle();
    EXPECT_EQ(arabic->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(columnsButtonText(*arabic), QStringLiteral("الأعمدة"));
    nuvra::testing::saveScreenshot(arabic.get(), QStringLiteral("document_studio"), QStringLiteral("binding_management_ar"));
    design::resetDesignServices();
    nuvra::testing::useUiLanguage(languageBefore);
}

// Goes through the reasons for a refusal one at a time over a catalogue with a single query and a
// single field.
TEST(BindingManagementRows, ValidityNeedsTheQueryAndEveryMappedField) {
    DocumentStudioAuthoringCatalogue catalogue;
    StatisticalSavedQuerySource source;
    source.savedQueryRef = QStringLiteral("lab");
    source.code = QStringLiteral("lab");
    catalogue.sources.append(source);
    documents::CompiledOutputSchema schema;
    // All three kinds accept this shape, so the results below depend only on the query, its schema
    // and the fields.
    schema.outputShape = QStringLiteral("ROWSET");
    documents::CompiledOutputField total;
    total.code = QStringLiteral("total");
    schema.fields.append(total);
    // The source is listed but its schema is not there yet, which alone makes the binding invalid.
    // The same binding passes once the schema is added.
    EXPECT_FALSE(isBindingValid(object("a", "lab", ReportObjectKind::scalar, {"total"}, Json::object()), catalogue))
        << "no schema";
    catalogue.schemasByQueryRef.insert(QStringLiteral("lab"), schema);
    EXPECT_TRUE(isBindingValid(object("a", "lab", ReportObjectKind::scalar, {"total"}, Json::object()), catalogue));
    // A table that maps no fields is valid, as there is no field that could be unknown.
    EXPECT_TRUE(isBindingValid(object("a", "lab", ReportObjectKind::table, {}, Json::object()), catalogue));
    // Field codes are case-sensitive: "total" is in the schema and "Total" is not, and one unknown
    // field is enough to refuse the chart.
    EXPECT_FALSE(isBindingValid(object("a", "lab", ReportObjectKind::chart, {"total", "Total"}, Json::object()), catalogue));
    // No fields are mapped here, so only the unknown query can be the reason.
    EXPECT_FALSE(isBindingValid(object("a", "gone", ReportObjectKind::scalar, {}, Json::object()), catalogue));
    EXPECT_EQ(bindingQueryText(object("a", "short", ReportObjectKind::scalar, {}, Json::object()), catalogue),
              QStringLiteral("short"));
}

// An object of `kind` over the fields "day" and "count", mapped as its kind maps them.
DocumentStudioReportBinding shapedObject(ReportObjectKind kind) {
    const auto map = [](const char* field, const char* role) {
        return FieldMapping{QString::fromLatin1(field), QString::fromLatin1(role)};
    };
    // The mappings and display of a table serve as the default; the branches below replace both
    // for a scalar and a chart.
    QList<FieldMapping> mappings{map("day", "column"), map("count", "column")};
    Json display{{"presentation", "TABLE"}};
    if (kind == ReportObjectKind::scalar) {
        mappings = {map("count", "value")};
        display = Json::object();
    } else if (kind == ReportObjectKind::chart) {
        mappings = {map("day", "dimension"), map("count", "measure")};
        display = Json{{"presentation", "CHART"}};
    }
    const QString id = QStringLiteral("obj-1");
    // The query reference must equal the one the test gives its source, or isBindingValid would
    // refuse the object before it looks at the shape.
    return DocumentStudioReportBinding(id, id, QStringLiteral("6f1c2a10-0000-4000-8000-00000000aa01"), kind,
                                       kind == ReportObjectKind::scalar ? BindingCardinality::one : BindingCardinality::many,
                                       mappings, display, Json{{"objectId", "obj-1"}, {"specVersion", "1.0"}});
}

// Each kind against each output shape of its query, with every mapped field
// in the schema: valid exactly when the preview's validator accepts it too.
TEST(BindingManagementRows, ValidityFollowsTheShapeTheObjectNeeds) {
    // Every kind has at least one accepted shape. As the binding is the same in each row of a
    // kind, a refusal in another row can only come from the shape. The lower-case "rowset" shows
    // that case does not matter, and the empty shape that a table needs a stated one.
    const struct {
        ReportObjectKind kind;
        const char* shape;
        bool valid;
    } rows[] = {
        {ReportObjectKind::table, "ROWSET", true},
        {ReportObjectKind::table, "rowset", true},
        {ReportObjectKind::table, "SCALAR", false},
        {ReportObjectKind::table, "CATEGORY_SERIES", false},
        {ReportObjectKind::table, "", false},
        {ReportObjectKind::scalar, "SCALAR", true},
        {ReportObjectKind::scalar, "LOOKUP_OPTIONS", true},
        {ReportObjectKind::scalar, "ROWSET", true},
        {ReportObjectKind::scalar, "TIME_SERIES", false},
        {ReportObjectKind::chart, "CATEGORY_SHARE", true},
        {ReportObjectKind::chart, "TIME_SERIES", true},
        {ReportObjectKind::chart, "ROWSET", true},
        {ReportObjectKind::chart, "SCALAR", false},
    };
    for (const auto& row : rows) {
        DocumentStudioAuthoringCatalogue catalogue;
        StatisticalSavedQuerySource source;
        source.savedQueryRef = QStringLiteral("6f1c2a10-0000-4000-8000-00000000aa01");
        catalogue.sources.append(source);
        documents::CompiledOutputSchema schema;
        schema.outputShape = QString::fromLatin1(row.shape);
        // Both fields that shapedObject may map are in the schema, so an unknown field is never
        // the cause.
        for (const char* code : {"day", "count"}) {
            documents::CompiledOutputField field;
            field.code = QString::fromLatin1(code);
            field.dataType = QStringLiteral("INTEGER");
            schema.fields.append(field);
        }
        catalogue.schemasByQueryRef.insert(source.savedQueryRef, schema);
        const DocumentStudioReportBinding binding = shapedObject(row.kind);
        // Stays true unless the validator throws, since that is how it refuses.
        bool previewAccepts = true;
        try {
            documents::DocumentStudioBindingValidator::validateBinding(binding, true, &schema);
        } catch (const documents::DocumentStudioValidationException&) {
            previewAccepts = false;
        }
        // The list's answer and the validator's are each held against the same expected value.
        // Comparing them only with each other would miss a mistake they share.
        EXPECT_EQ(isBindingValid(binding, catalogue), row.valid) << row.shape << " " << int(row.kind);
        EXPECT_EQ(previewAccepts, row.valid) << row.shape << " " << int(row.kind);
    }
}

TEST_F(BindingManagementDialogTest, FiltersByKindAndSearchesLabelAndId) {
    auto dialog = open();
    // The segment numbers follow kBindingKindFilters, with 0 for all. Each row sets both the
    // segment and the search, so nothing carries over from the row before. "  REGis " is trimmed
    // and lower-cased to "regis" and matches the label "Register"; "CHART-" matches only the id,
    // as that object's label is "Shares".
    const struct {
        int segment;
        const char* search;
        QStringList ids;
    } rows[] = {
        {1, "", {"field-1", "group-1"}}, {2, "", {"kpi-1"}},         {3, "", {"table-1"}},       {4, "", {"chart-1"}},
        {0, "  REGis ", {"table-1"}},    {0, "CHART-", {"chart-1"}}, {0, "nothing like it", {}},
    };
    auto* filter = findNamed<design::NuvraSegmentedControl>(dialog.get(), QStringLiteral("management_kind_filter"));
    auto* search = findNamed<QLineEdit>(dialog.get(), QStringLiteral("management_search"));
    for (const auto& row : rows) {
        // Calls the handler that a tap would reach. The params are read afresh in each pass
        // because render() replaces them every time.
        filter->params().onTapped(row.segment);
        search->setText(QString::fromLatin1(row.search));
        EXPECT_EQ(shownIds(*dialog), row.ids) << row.search << " " << row.segment;
    }
    // Relies on the last row above matching nothing. The list is empty at this point, yet the
    // subtitle still counts all five objects.
    EXPECT_FALSE(findNamed<QLabel>(dialog.get(), QStringLiteral("management_empty"))->isHidden());
    EXPECT_TRUE(findNamed<QLabel>(dialog.get(), QStringLiteral("management_subtitle"))->text().contains(QStringLiteral("5")));
}

// Covers a removal that succeeds and then one that the canvas refuses, in the same open dialog.
TEST_F(BindingManagementDialogTest, RemovesWithoutAskingAndKeepsARefusedRow) {
    auto dialog = open();
    findNamed<NuvraButton>(dialog.get(), QStringLiteral("binding-remove-field-1"))->click();
    // The click returns before the removal is done, so the test waits up to three seconds for the
    // controller's change to reach the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownIds(*dialog).contains(QStringLiteral("field-1")); }, 3000));
    // Exactly one request after a single click also shows that no confirmation came in between.
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("removeReportObject")).size(), 1u);
    EXPECT_EQ(findNamed<QLabel>(dialog.get(), QStringLiteral("management_total"))->text(),
              QStringLiteral("Total report objects: 4"));
    canvas.refuse(QStringLiteral("removeReportObject"), Json{{"code", "LOCKED"}, {"message", "locked"}});
    findNamed<NuvraButton>(dialog.get(), QStringLiteral("binding-remove-kpi-1"))->click();
    // A row that stays gives nothing to wait for. The test waits for the second request to reach
    // the canvas, then lets the refusal be handled before it looks at the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.payloadsOf(QStringLiteral("removeReportObject")).size() == 2u; }, 3000));
    settle();
    EXPECT_TRUE(shownIds(*dialog).contains(QStringLiteral("kpi-1")));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(BindingManagementDialogTest, ADocumentWithoutObjectsCountsNone) {
    // Replaces the five objects from SetUp on both the canvas and the controller, before the
    // dialog first renders.
    holdDocument(*this, {});
    auto dialog = open();
    EXPECT_FALSE(findNamed<QLabel>(dialog.get(), QStringLiteral("management_empty"))->isHidden());
    // The table and the empty text change places, so one is hidden exactly when the other is
    // shown.
    EXPECT_TRUE(dialog->table()->isHidden());
    EXPECT_EQ(findNamed<QLabel>(dialog.get(), QStringLiteral("management_total"))->text(),
              QStringLiteral("Total report objects: 0"));
    EXPECT_TRUE(
        findNamed<QLabel>(dialog.get(), QStringLiteral("management_subtitle"))->text().contains(QStringLiteral("(0 objects)")));
}

}  // namespace
}  // namespace binding_management_test
}  // namespace nuvra::reporting
