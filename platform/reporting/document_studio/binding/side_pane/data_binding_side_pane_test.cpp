#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"

#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/reporting/document_studio/binding/management/binding_rows_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_tree.h"
#include "testing/screenshots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace nuvra::reporting {
namespace side_pane_test {
namespace {

using namespace dialog_testing;
using namespace binding_rows_testing;
using design::NuvraButton;
using documents::BindingCardinality;
using documents::FieldMapping;
using documents::ReportObjectKind;

Json tableSpec() {
    return Json{{"type", "repeatingTable"},
                {"label", "Register"},
                {"columns", Json::array({Json{{"fieldKey", "total"}, {"label", "Total"}, {"width", 120}},
                                         Json{{"fieldKey", "tests"}, {"headerLabel", "Tests"}, {"wrap", false}}, "dropped"})},
                {"presentation", Json{{"tableWidth", "700"}, {"fontSize", 12}, {"bandedRows", "true"}}},
                {"custom", "kept"}};
}

QList<DocumentStudioReportBinding> documentObjects() {
    return {object("field-1", "lab", ReportObjectKind::scalar, {"total"}, Json{{"label", "Grand total"}}),
            object("kpi-1", "kpis", ReportObjectKind::scalar, {"sum"}, Json{{"presentation", "Card"}}),
            object("table-1", "lab", ReportObjectKind::table, {"total", "tests"}, Json::object(), tableSpec()),
            object("chart-1", "retired", ReportObjectKind::chart, {"kind"}, Json{{"label", "Shares"}}),
            object("bare-1", "lab", ReportObjectKind::scalar, {}, Json::object())};
}

class SidePaneTest : public BindingControllerTest {
protected:
    void SetUp() override {
        catalogueRoute().reply(200, dialogCatalogue());
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
        runTask(controller.ensureCatalogueLoaded());
        holdDocument(*this, documentObjects());
        toasts = new design::NuvraToastHost(&window);
        new QHBoxLayout(&window);
    }
    DataBindingSidePane* open(
        const PlatformDocumentStudioLocalizations& texts = PlatformDocumentStudioLocalizations(QStringLiteral("en"))) {
        pane = new DataBindingSidePane(texts, controller, [this] { ++closes; });
        window.layout()->addWidget(pane);
        window.resize(340, 760);
        window.show();
        settle();
        return pane;
    }
    void select(const char* id) {
        documents::EditorSelectionState selection;
        selection.isReportObject = true;
        selection.controlId = QString::fromLatin1(id);
        controller.updateSelection(selection);
        settle();
    }
    QString toastText() const { return toasts->current() ? toasts->current()->message() : QString(); }
    QString labelOf(const char* prefix, const char* id) const {
        QLabel* label = findNamed<QLabel>(pane, QString::fromLatin1(prefix) + QString::fromLatin1(id));
        return label ? label->text() : QString();
    }
    static void type(QWidget* root, const QString& name, const QString& text) {
        QLineEdit* edit = findNamed<QLineEdit>(root, name);
        if (!edit) return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QWidget window;
    design::NuvraToastHost* toasts = nullptr;
    DataBindingSidePane* pane = nullptr;
    int closes = 0;
};

TEST_F(SidePaneTest, ObjectsShowLabelKindAndStatusAndFollowTheSearch) {
    open();
    EXPECT_EQ(pane->width(), DataBindingSidePane::kWidth);
    const auto* tabs = findNamed<design::NuvraSegmentedControl>(pane, QStringLiteral("side_pane_tabs"));
    EXPECT_EQ(tabs->params().segments.front().text, QStringLiteral("Objects (5)"));
    EXPECT_EQ(labelOf("binding-label-", "field-1"), QStringLiteral("Grand total"));
    EXPECT_EQ(labelOf("binding-label-", "kpi-1"), QStringLiteral("sum")) << "first mapped field";
    EXPECT_EQ(labelOf("binding-label-", "bare-1"), QStringLiteral("Report object"));
    EXPECT_EQ(labelOf("binding-kind-", "kpi-1"), QStringLiteral("KPI card"));
    EXPECT_EQ(labelOf("binding-kind-", "table-1"), QStringLiteral("Table [2 columns]"));
    EXPECT_EQ(labelOf("binding-status-", "field-1"), QStringLiteral("Valid"));
    EXPECT_EQ(labelOf("binding-status-", "bare-1"), QStringLiteral("Valid"));
    EXPECT_EQ(labelOf("binding-status-", "chart-1"), QStringLiteral("Schema error"));
    // The ends keep their move buttons: the canvas decides.
    EXPECT_TRUE(findNamed<NuvraButton>(pane, QStringLiteral("binding-move-up-field-1"))->isEnabled());
    EXPECT_TRUE(findNamed<NuvraButton>(pane, QStringLiteral("binding-move-down-bare-1"))->isEnabled());

    const struct {
        const char* search;
        QStringList ids;
    } rows[] = {{"  REG ", {"table-1"}}, {"retired", {"chart-1"}}, {"KPI-", {"kpi-1"}}, {"sum", {}}, {"   ", {}}};
    for (const auto& row : rows) {
        findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QString::fromLatin1(row.search));
        settle();
        QStringList shown;
        for (const char* id : {"field-1", "kpi-1", "table-1", "chart-1", "bare-1"}) {
            if (pane->findChild<QWidget*>(QStringLiteral("binding-row-") + QString::fromLatin1(id))) shown << id;
        }
        const QStringList expected = QString::fromLatin1(row.search).trimmed().isEmpty()
                                         ? QStringList{"field-1", "kpi-1", "table-1", "chart-1", "bare-1"}
                                         : row.ids;
        EXPECT_EQ(shown, expected) << row.search;
    }
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QStringLiteral("nothing"));
    EXPECT_EQ(findNamed<QLabel>(pane, QStringLiteral("side_pane_no_objects"))->text(), QStringLiteral("No matching results."));
    findNamed<NuvraButton>(pane, QStringLiteral("side_pane_close"))->click();
    EXPECT_EQ(closes, 1);
}

TEST_F(SidePaneTest, MovingAsksTheCanvas) {
    open();
    findNamed<NuvraButton>(pane, QStringLiteral("binding-move-down-field-1"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedIds().indexOf(QStringLiteral("field-1")) == 1; }, 3000));
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("moveReportObject")).size(), 1u);
}

TEST_F(SidePaneTest, AFailedRemovalShowsTheCanvasFailure) {
    canvas.refuse(QStringLiteral("removeReportObject"), Json{{"code", "LOCKED"}, {"message", "locked"}});
    open();
    findNamed<NuvraButton>(pane, QStringLiteral("binding-remove-field-1"))->click();
    auto* confirm = shownDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(confirm, nullptr);
    confirm->confirmButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastText().isEmpty(); }, 3000));
    EXPECT_EQ(toastText(),
              PlatformDocumentStudioLocalizations(QStringLiteral("en")).text(QStringLiteral("object_canvas_failed")));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    EXPECT_TRUE(listedIds().contains(QStringLiteral("field-1")));
}

TEST_F(SidePaneTest, TheTableEditorKeepsItsCopyAndAppliesIt) {
    open();
    EXPECT_TRUE(findNamed<QWidget>(pane, QStringLiteral("side_pane_table_editor"))->isHidden());
    select("table-1");
    ASSERT_FALSE(findNamed<QWidget>(pane, QStringLiteral("side_pane_table_editor"))->isHidden());
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("700"));
    EXPECT_EQ(pane->tableDraft().columns.size(), 2u) << "entries that are no maps are dropped";
    EXPECT_EQ(pane->tableDraft().presentation.at("bandedRows"), false);
    type(pane, QStringLiteral("table_properties_width"), QStringLiteral("2000"));
    EXPECT_EQ(pane->tableDraft().presentation.at("tableWidth"), 900.0);
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("2000"));
    type(pane, QStringLiteral("table_properties_font"), QStringLiteral("12.6"));
    type(pane, QStringLiteral("table_properties_header_bg"), QStringLiteral(" #e8eef7 "));
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_column_wrap_1"))->click();
    EXPECT_EQ(pane->tableDraft().columns.at(1).at("wrap"), true);
    // Another object hides the editor; the same table brings back the copy.
    select("chart-1");
    EXPECT_TRUE(findNamed<QWidget>(pane, QStringLiteral("side_pane_table_editor"))->isHidden());
    select("table-1");
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_font"))->text(), QStringLiteral("13"));
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("900"));

    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).empty(); }, 3000));
    const Json sent = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).back().at("bindingSpec");
    EXPECT_EQ(sent.at("presentation").at("tableWidth"), 900.0);
    EXPECT_EQ(sent.at("presentation").at("fontSize"), 12.6);
    EXPECT_EQ(sent.at("presentation").at("headerBackground"), " #e8eef7 ") << "stored with its spaces";
    EXPECT_EQ(sent.at("custom"), "kept");
    EXPECT_EQ(sent.at("columns").at(1).at("wrap"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastText() == QStringLiteral("Table properties updated."); }, 3000));

    // A second Apply of the same copy is not stale.
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size() == 2u; }, 3000));
}

TEST_F(SidePaneTest, ApplyRefusesBadColoursAndAStaleCopy) {
    open();
    select("table-1");
    type(pane, QStringLiteral("table_properties_border"), QStringLiteral("#CBD5E"));
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastText().isEmpty(); }, 3000));
    EXPECT_EQ(toastText(), QStringLiteral("Use 6-digit hex colors, for example #E8EEF7."));
    type(pane, QStringLiteral("table_properties_border"), QStringLiteral("#CBD5E1"));
    type(pane, QStringLiteral("table_properties_width"), QStringLiteral("450"));

    // The wizard changes the table meanwhile: Apply reloads instead of undoing it.
    Json newer = *controller.canonicalBindings().at(2).bindingSpec();
    newer["presentation"]["tableWidth"] = 820;
    runTask(controller.updateBindingSpec(QStringLiteral("table-1"), newer));
    settle();
    const std::size_t sentBefore = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size();
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastText().startsWith(QStringLiteral("This table changed")); }, 3000));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::warning);
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size(), sentBefore);
    EXPECT_EQ(pane->tableDraft().presentation.at("tableWidth"), 820.0);
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("820"));
}

TEST_F(SidePaneTest, QueriesTabListsTheCatalogueWithItsFields) {
    open();
    pane->setTab(BindingSidePaneTab::schema);
    QStandardItemModel* model = pane->queriesTree()->queriesModel();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(0)->text(), QStringLiteral("مجاميع المختبر")) << "the Arabic name first";
    EXPECT_EQ(model->item(0)->data(kQueryTreeSubtitleRole).toString(), QStringLiteral("lab • 5 fields"));
    EXPECT_EQ(model->item(0)->rowCount(), 5);
    EXPECT_EQ(model->item(0)->child(1)->text(), QStringLiteral("[INTEGER] Tests"));
    EXPECT_NE(pane->findChild<NuvraButton*>(QStringLiteral("insert_table_from_query-lab")), nullptr);
    pane->queriesTree()->expand(model->index(0, 0));
    controller.changed();
    EXPECT_TRUE(pane->queriesTree()->isExpanded(model->index(0, 0))) << "expansion survives a rebuild";
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QStringLiteral("KPIS"));
    EXPECT_EQ(model->rowCount(), 1);
}

TEST_F(SidePaneTest, Screenshots) {
    for (const char* language : {"ar", "en"}) {
        delete pane;
        open(PlatformDocumentStudioLocalizations(QString::fromLatin1(language)));
        select("table-1");
        nuvra::testing::saveScreenshot(&window, QStringLiteral("document_studio"),
                                       QStringLiteral("side_pane_objects_%1").arg(QString::fromLatin1(language)));
        pane->setTab(BindingSidePaneTab::schema);
        pane->queriesTree()->expand(pane->queriesTree()->queriesModel()->index(0, 0));
        settle();
        nuvra::testing::saveScreenshot(&window, QStringLiteral("document_studio"),
                                       QStringLiteral("side_pane_queries_%1").arg(QString::fromLatin1(language)));
        select("chart-1");
    }
}

}  // namespace
}  // namespace side_pane_test
}  // namespace nuvra::reporting
