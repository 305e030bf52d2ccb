/*
 * Tests the preview in three layers: the pure state-to-content functions, the parameter prompt,
 * and the fullscreen dialog with its launcher. The dialog tests run in Arabic and English. They
 * start a dialog's coroutine, wait for the dialog to appear, drive it through named buttons and
 * key events, and then finish the coroutine with runTask() to look at its answer. The fullscreen
 * tests also script the backend's replies and count the preview requests, so both an unwanted and
 * a missing request show up.
 */
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/dialogs/query_parameter_prompt_dialog.h"
#include "platform/reporting/presentation/dialogs/query_preview_content.h"
#include "platform/reporting/presentation/dialogs/simple_query_fullscreen_preview_dialog.h"
#include "platform/reporting/presentation/semantic_widget_test_support.h"
#include "platform/reporting/presentation/shown_dialog_wait.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

// Wraps a successful reply's payload. The 422 reply in EmptyAndErrorViews is sent bare, without
// this envelope.
Json dialogEnvelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

const QString kPreviewRoute = QStringLiteral("/api/v1/reporting/queries/preview/");

// Knows just two members. Result keys such as "total" or "a" in the replies below are outside it
// on purpose of the cases that use them.
const char* const kPreviewCatalog = R"({"applicationCode": "lab", "semanticModelCode": "ops", "entities": [{"code": "request"}],
  "fields": [{"code": "request.number", "entityCode": "request", "dataType": "STRING", "filterable": true,
              "labels": {"en": "Request number", "ar": "رقم الطلب"}},
             {"code": "request.status", "entityCode": "request", "dataType": "STRING", "filterable": true,
              "labels": {"en": "Status", "ar": "الحالة"}}]})";

// Builds a binding with two selected members whose application and model codes match
// kPreviewCatalog. Tests vary only the filter: null asks for no parameters, kTokenFilter asks for
// one.
SemanticQueryBindingV2 previewBinding(Json filter) {
    return SemanticQueryBindingV2::fromJson(
        Json{{"version", 2},
             {"semanticIdentity", {{"applicationCode", "lab"}, {"semanticModelCode", "ops"}, {"semanticSchemaVersion", "1"}}},
             {"rootEntity", "request"},
             {"selectedEntities", Json::array({"request"})},
             {"members", Json::array({{{"memberCode", "request.number"}, {"role", "FIELD"}},
                                      {{"memberCode", "request.status"}, {"role", "FIELD"}}})},
             {"expectedShape", "ROWSET"},
             {"filterTree", std::move(filter)},
             {"grouping", Json::array()},
             {"sort", Json::array()},
             {"limit", 100},
             {"parameters", Json::array()}});
}

// The bracketed value is a runtime parameter, not a literal. As the filter is a single leaf with
// no parent group, its parameter key is "param_request.status", without a child index.
const Json kTokenFilter = Json{{"memberCode", "request.status"}, {"operatorCode", "EQ"}, {"value", "[Status]"}};

// A task with nothing to do, giving a test a variable that openAndSettle() can later assign the
// real task to.
QCoro::Task<> idle() { co_return; }

// Coroutines that keep what the dialogs answer, for tests to look at.
QCoro::Task<> keepPrompt(QWidget* host, std::optional<Json> initial, QList<QueryParameterDefinition> definitions,
                         std::optional<Json>* answer, bool* done) {
    // `answer` is written before `done`, so a test that has seen `done` can read the answer. Both
    // point at the test's locals, which must live until the task has finished.
    auto showing = QueryParameterPromptDialog::show(host, std::move(initial), std::move(definitions));
    *answer = co_await std::move(showing);
    *done = true;
}

QCoro::Task<> keepLaunch(QWidget* host, SemanticQueryWorkspaceController* controller, Json previous, std::optional<Json>* answer,
                         bool* done) {
    // Same contract as keepPrompt(): the answer comes first, then the flag, both through pointers
    // into the running test.
    auto running = QueryPreviewLauncher::run(host, controller, std::move(previous));
    *answer = co_await std::move(running);
    *done = true;
}

void press(QWidget* owner, const char* name) {
    auto* button = owner->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    // click() does nothing on a disabled button, so without this check the test would fail later,
    // at some wait far from the cause.
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
}

using namespace nuvra::reporting::semantic_testing;

TEST(QueryPreviewContent, BodyAndErrorMessage) {
    struct Row {
        const char* name;
        bool previewing;
        std::optional<QString> errorCode;
        std::optional<QString> errorMessage;
        const char* block;  // null: no preview result
        QueryPreviewContent::Body body;
        const char* message;
    };
    // Each entry's name states the rule it pins. The message is compared for every body, which is
    // why the entries without any error still expect the general fallback text.
    const Row rows[] = {
        {"rows win over an error code", false, "SERVER_ERROR", std::nullopt,
         R"({"status": "SUCCESS", "data": {"rows": [{"b": 1, "a": 2}]}})", QueryPreviewContent::Body::table,
         "حدث خطأ في الخادم أو الشبكة أثناء جلب بيانات الاستعلام (SERVER_ERROR)"},
        {"an error block without message or code", false, std::nullopt, std::nullopt, R"({"status": "ERROR"})",
         QueryPreviewContent::Body::error, "حدث خطأ أثناء معالجة نتائج الاستعلام."},
        {"the block's code", false, std::nullopt, std::nullopt, R"({"status": "ERROR", "error": {"code": "MISSING_PARAMETER"}})",
         QueryPreviewContent::Body::error, "فشل التنفيذ في الخادم: MISSING_PARAMETER"},
        {"the controller's message first", false, "UNKNOWN_MEMBER", "No x",
         R"({"status": "ERROR", "error": {"code": "C", "message": "block says"}})", QueryPreviewContent::Body::error, "No x"},
        {"the block's message next", false, std::nullopt, std::nullopt,
         R"({"status": "ERROR", "error": {"code": "C", "message": "block says"}})", QueryPreviewContent::Body::error,
         "block says"},
        {"no rows and no error", false, std::nullopt, std::nullopt, R"({"status": "SUCCESS", "data": {"rows": []}})",
         QueryPreviewContent::Body::empty, "حدث خطأ أثناء معالجة نتائج الاستعلام."},
        {"no result yet", false, std::nullopt, std::nullopt, nullptr, QueryPreviewContent::Body::empty,
         "حدث خطأ أثناء معالجة نتائج الاستعلام."},
        {"loading first", true, "X", std::nullopt, R"({"status": "SUCCESS", "data": {"rows": [{"a": 1}]}})",
         QueryPreviewContent::Body::loading, "حدث خطأ في الخادم أو الشبكة أثناء جلب بيانات الاستعلام (X)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SemanticQueryWorkspaceState state;
        state.previewing = row.previewing;
        state.errorCode = row.errorCode;
        state.errorMessage = row.errorMessage;
        // A null block leaves previewResult unset, which is the state before any preview has run.
        // Otherwise the block is the single entry of blockResults.
        if (row.block)
            state.previewResult = StatisticalReportPreview::fromJson(Json{{"blockResults", {{"main", jsonLiteral(row.block)}}}});
        const QueryPreviewContent content = queryPreviewContent(state);
        EXPECT_EQ(content.body, row.body);
        EXPECT_EQ(content.errorMessage, QString::fromUtf8(row.message));
    }
    // The two rows differ in their keys: the second lacks b and adds c. That shows that the
    // columns follow the first row, and in its own order, b before a, not sorted.
    SemanticQueryWorkspaceState ordered;
    ordered.previewResult = StatisticalReportPreview::fromJson(jsonLiteral(
        R"({"blockResults": {"main": {"status": "SUCCESS", "data": {"rows": [{"b": 1.5, "a": null}, {"a": "x", "c": true}]}}}})"));
    const QueryPreviewContent content = queryPreviewContent(ordered);
    EXPECT_EQ(content.columns, (QStringList{"b", "a"}));
    const auto table = previewTableParams(content.columns, content.rows);
    EXPECT_EQ(table.tableId, QStringLiteral("reporting.simple_query_preview"));
    EXPECT_EQ(table.columnIds, content.columns);
    ASSERT_EQ(table.rows.size(), 2);
    // The four cells cover a number, a null, a missing key and a string. Null and missing both
    // give empty text.
    EXPECT_EQ(table.rows[0].cells[0].content.text, "1.5");
    EXPECT_EQ(table.rows[0].cells[1].content.text, "");
    EXPECT_EQ(table.rows[1].cells[0].content.text, "");
    EXPECT_EQ(table.rows[1].cells[1].content.text, "x");
    EXPECT_EQ(table.columnLabels, std::optional<QStringList>(content.columns)) << "without labels the keys head the columns";

    // The catalog's labels head the columns, in the language asked for.
    const StatisticalSemanticCatalog catalog = StatisticalSemanticCatalog::fromJson(jsonLiteral(R"({"fields": [
      {"code": "b", "labels": {"en": "Amount", "ar": "المبلغ"}}, {"code": "a", "labels": {"en": " "}}]})"));
    // Member a has only a blank English label, so its heading is expected to fall back to the key.
    const SemanticMemberIndex members = semanticMembersByCode(catalog);
    EXPECT_EQ(previewColumnLabels(content.columns, members, QStringLiteral("ar")), (QStringList{"المبلغ", "a"}));
    // Turkish has no label here, so b takes the English one, while ghost, unknown to the catalog,
    // keeps its key.
    EXPECT_EQ(previewColumnLabels({"b", "ghost"}, members, QStringLiteral("tr")), (QStringList{"Amount", "ghost"}));
    // Members sharing a code have a column each, headed with their aggregation.
    EXPECT_EQ(previewColumnLabels({"b", "b:COUNT", "b:MAX", "ghost:SUM"}, members, QStringLiteral("en")),
              (QStringList{"Amount", "COUNT(Amount)", "MAX(Amount)", "SUM(ghost)"}));
    // Labels change what the columns are headed with but not their ids, which must stay the result
    // keys.
    const auto labelled = previewTableParams(content.columns, content.rows, QStringList{"Amount", "a"});
    EXPECT_EQ(labelled.columnIds, content.columns);
    EXPECT_EQ(labelled.columnLabels, std::optional<QStringList>({"Amount", "a"}));
    EXPECT_EQ(labelled.columns[0].labelText, QStringLiteral("Amount"));
}

// The parameter is the UI language, which is also used in the screenshot names.
class PromptDialogTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam())); }
    // Puts English back so that tests running later do not inherit this one's language.
    void TearDown() override { nuvra::testing::useUiLanguage(QStringLiteral("en")); }

    // Builds the prompt's definitions from a filter with five conditions. Keys carry the
    // condition's index and member code, such as param_3_count, and BETWEEN yields two,
    // param_1_when_from and param_1_when_to, so there are six parameters in all.
    QList<QueryParameterDefinition> definitions() {
        catalog = StatisticalSemanticCatalog::fromJson(jsonLiteral(R"({"fields": [
          {"code": "when", "dataType": "DATE", "labels": {"en": "Created"}}, {"code": "done", "dataType": "BOOLEAN"},
          {"code": "count", "dataType": "INTEGER"}, {"code": "state", "optionSource": {"values": ["OPEN", "CLOSED"]}}]})"));
        // ghost is missing from the catalog, so nothing but its token describes it. The other
        // conditions cover a date range, a boolean, a number and a fixed list of options.
        const auto tree = SemanticFilterNode::fromJson(jsonLiteral(R"({"operator": "AND", "children": [
          {"memberCode": "ghost", "operatorCode": "EQ", "value": "[Who?]"},
          {"memberCode": "when", "operatorCode": "BETWEEN", "value": ["[]", "[]"]},
          {"memberCode": "done", "operatorCode": "EQ", "value": "[]"},
          {"memberCode": "count", "operatorCode": "GT", "value": "[]"},
          {"memberCode": "state", "operatorCode": "EQ", "value": "[]"}]})"));
        return QueryParameterHelper::extractParameters("en", semanticMembersByCode(catalog), tree);
    }

    // A fixture member rather than a local of definitions(), so the catalog lives on while the
    // definitions are in use.
    StatisticalSemanticCatalog catalog;
};

TEST_P(PromptDialogTest, StartValuesErrorsAndSubmit) {
    QWidget host;
    host.resize(900, 800);
    host.show();
    std::optional<Json> answer;
    bool done = false;
    // The count starts from an explicit null. The dialog is expected to keep it as null, and
    // submit() then treats it as missing.
    auto showing = keepPrompt(&host, Json{{"param_3_count", nullptr}}, definitions(), &answer, &done);
    auto* dialog = waitForShownDialog<QueryParameterPromptDialog>(&host);
    ASSERT_NE(dialog, nullptr);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Start values go by type: today for both ends of the date range, true for the boolean and the
    // first option, OPEN, for the list.
    EXPECT_EQ(dialog->values()["param_1_when_from"], today.toStdString());
    EXPECT_EQ(dialog->values()["param_1_when_to"], today.toStdString());
    EXPECT_EQ(dialog->values()["param_2_done"], true);
    EXPECT_TRUE(dialog->values()["param_3_count"].is_null());
    EXPECT_EQ(dialog->values()["param_4_state"], "OPEN");
    // The unknown member gets no entry at all, unlike the count, whose key is present with a null.
    EXPECT_FALSE(dialog->values().contains("param_0_ghost"));

    // Escape does not dismiss it.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());

    press(dialog, "btn-parameter-submit");
    // QHash has no fixed order, so the keys are compared as a set. Only the two parameters without
    // a start value fail, one absent and one null.
    EXPECT_EQ(QSet<QString>(dialog->errors().keyBegin(), dialog->errors().keyEnd()),
              (QSet<QString>{"param_0_ghost", "param_3_count"}));
    auto* ghostError = dialog->findChild<QLabel*>("parameter-error-param_0_ghost");
    // isVisibleTo() looks at the hidden flags from the label up to the dialog, so the answer does
    // not hinge on the dialog itself being on screen.
    EXPECT_TRUE(ghostError->isVisibleTo(dialog));
    EXPECT_EQ(ghostError->text(), QStringLiteral("يرجى إدخال قيمة لهذا الحقل"));
    EXPECT_FALSE(dialog->findChild<QLabel*>("parameter-error-param_2_done")->isVisibleTo(dialog));
    QApplication::processEvents();
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("reporting"), QStringLiteral("parameter_prompt_%1").arg(GetParam()));

    auto* ghost = dialog->findChild<design::NuvraTextField*>("parameter-input-param_0_ghost")->lineEdit();
    ghost->setFocus();
    // One typed character must clear the error at once, without another submit.
    QTest::keyClicks(ghost, "a");
    EXPECT_FALSE(ghostError->isVisibleTo(dialog));
    auto* count = dialog->findChild<design::NuvraTextField*>("parameter-input-param_3_count")->lineEdit();
    count->setFocus();
    // The text is kept as typed: "12a" stays a string although the member is an INTEGER, and
    // submit() accepts it because it asks only whether a value is there.
    QTest::keyClicks(count, "12a");
    EXPECT_EQ(dialog->values()["param_3_count"], "12a");
    press(dialog, "btn-parameter-submit");
    // The coroutine goes on after the button press through the event loop, so the test waits for
    // the flag before it reads the answer.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    runTask(std::move(showing));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["param_0_ghost"], "a");
    EXPECT_EQ((*answer)["param_3_count"], "12a");
    // Five conditions, one of them a range with two ends, make six values.
    EXPECT_EQ(answer->size(), 6u);
}

TEST_P(PromptDialogTest, CancelGivesNone) {
    QWidget host;
    host.show();
    // Starts as an object so that the final check proves the cancel wrote none; an optional that
    // began empty would pass even if nothing had been written.
    std::optional<Json> answer = Json::object();
    bool done = false;
    auto showing = keepPrompt(&host, std::nullopt, definitions(), &answer, &done);
    auto* dialog = waitForShownDialog<QueryParameterPromptDialog>(&host);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "btn-parameter-cancel");
    runTask(std::move(showing));
    EXPECT_FALSE(answer.has_value());
}

INSTANTIATE_TEST_SUITE_P(Languages, PromptDialogTest, ::testing::Values("ar", "en"));

class FullscreenPreviewTest : public SemanticWidgetTest {
protected:
    void SetUp() override {
        // The base class goes first, since the lines after it already use the backend and the
        // host. The catalog reply has to be in place before a test opens a workspace.
        SemanticWidgetTest::SetUp();
        backend.on("GET", kSemanticCatalogRoute).reply(200, dialogEnvelope(jsonLiteral(kPreviewCatalog)));
        showHost({1100, 700});
    }

    // The test owns the controller while the dialog receives a bare pointer, so a test must finish
    // the dialog before the controller goes out of scope.
    std::unique_ptr<SemanticQueryWorkspaceController> controllerFor(const SemanticQueryBindingV2& binding) {
        return openWorkspace(binding);
    }

    // Can be called again during a test to change what the next preview request receives.
    void answerPreview(int status, const Json& body) { backend.on("POST", kPreviewRoute).reply(status, body); }

    // Opens the dialog, waits for its first preview, and gives its body.
    QWidget* openAndSettle(SemanticQueryWorkspaceController& controller, const SemanticQueryBindingV2& binding,
                           QCoro::Task<>& showing) {
        // The dialog is still open when this returns, so its task goes into the caller's variable,
        // where close() later finishes it.
        showing = SimpleQueryFullscreenPreviewDialog::show(binding, &host, &controller, Json::object());
        dialog = waitForShownDialog<SimpleQueryFullscreenPreviewDialog>(&host);
        // Callers assert that `dialog` is set before they use the body returned here.
        if (!dialog) return nullptr;
        // The previewing flag alone cannot tell a finished preview from one not yet started; the
        // request count settles that.
        waitUntil([&] { return backend.requestsTo("POST", kPreviewRoute).size() >= 1 && !controller.state()->previewing; });
        // Lets queued updates reach the dialog before its current page is read.
        QApplication::processEvents();
        return dialog->findChild<QStackedWidget*>()->currentWidget();
    }

    void close(QCoro::Task<>& showing) {
        // Escape closes this dialog, unlike the parameter prompt, which ignores it. `dialog` must
        // be set by then, either by openAndSettle() or by the test.
        QTest::keyClick(dialog, Qt::Key_Escape);
        runTask(std::move(showing));
    }

    // The language is part of the name, so the Arabic and English runs do not overwrite each
    // other's pictures.
    QString shotName(const char* what) const { return QStringLiteral("fullscreen_preview_%1_%2").arg(what, GetParam()); }

    SimpleQueryFullscreenPreviewDialog* dialog = nullptr;
};

TEST_P(FullscreenPreviewTest, RowsShowAsATableEvenWithAnErrorCode) {
    // The rows hold three keys although the binding selects two members, and the second row has a
    // null status and a fractional total.
    answerPreview(200, dialogEnvelope(jsonLiteral(R"({"blockResults": {"main": {"status": "SUCCESS", "data": {"rows": [
        {"request.number": "LAB-0001", "request.status": "SUBMITTED", "total": 3},
        {"request.number": "LAB-0002", "request.status": null, "total": 4.5}]}}}})")));
    const SemanticQueryBindingV2 binding = previewBinding(nullptr);
    auto controller = controllerFor(binding);
    QCoro::Task<> showing = idle();
    QWidget* body = openAndSettle(*controller, binding, showing);
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<design::NuvraMaterialDataTable*>("preview-table");
    ASSERT_EQ(body, table);
    // The columns come from the result, so "total" appears although it is neither selected nor in
    // the catalog.
    EXPECT_EQ(table->params().columnIds, (QStringList{"request.number", "request.status", "total"}));
    EXPECT_EQ(table->params().rows[1].cells[1].content.text, "");
    EXPECT_EQ(table->params().rows[1].cells[2].content.text, "4.5");
    EXPECT_EQ(dialog->findChild<QLabel*>("preview-rows-chip")->text(), QStringLiteral("2 سجل متوقع"));
    // Counts the binding's two members, not the three columns of the table.
    EXPECT_EQ(dialog->findChild<QLabel*>("preview-fields-chip")->text(), QStringLiteral("الحقول: 2"));
    EXPECT_FALSE(dialog->findChild<QWidget*>("btn-fullscreen-preview-parameters")->isVisibleTo(dialog));
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("reporting"), shotName("rows"));
    // A notification that keeps the result leaves the table's model alone.
    QSignalSpy resets(table->view()->model(), &QAbstractItemModel::modelReset);
    // Handles updates left over from opening and then drops their count, so that only resets
    // caused by the next notification are seen.
    QApplication::processEvents();
    resets.clear();
    controller->updateBinding(controller->state()->workingBinding);
    QApplication::processEvents();
    // A model reset makes a Qt view lose its selection and current cell, so a notification without
    // a new result must not cause one.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(dialog->findChild<QStackedWidget*>()->currentWidget(), table);
    close(showing);
}

TEST_P(FullscreenPreviewTest, EmptyAndErrorViews) {
    // An EMPTY status with no rows is not an error, so the dialog settles on the empty page.
    answerPreview(200, dialogEnvelope(jsonLiteral(R"({"blockResults": {"main": {"status": "EMPTY", "data": {"rows": []}}}})")));
    const SemanticQueryBindingV2 binding = previewBinding(nullptr);
    auto controller = controllerFor(binding);
    QCoro::Task<> showing = idle();
    QWidget* body = openAndSettle(*controller, binding, showing);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(body->objectName(), QStringLiteral("preview-empty"));
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("reporting"), shotName("empty"));

    // The reply's own message is expected on the error page, ahead of any text built from its
    // code.
    answerPreview(422, jsonLiteral(R"({"code": "UNKNOWN_MEMBER", "message": "Unknown member request.secret."})"));
    press(dialog, "btn-fullscreen-preview-execute");
    // The first preview was one request and the execute button adds one, so exactly two are
    // expected; a count of three would leave this wait unmet.
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("POST", kPreviewRoute).size() == 2 && !controller->state()->previewing; }));
    QApplication::processEvents();
    auto* stack = dialog->findChild<QStackedWidget*>();
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("preview-error"));
    EXPECT_EQ(dialog->findChild<QLabel*>("preview-error-message")->text(), QStringLiteral("Unknown member request.secret."));
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("reporting"), shotName("error"));

    // Retry runs the preview again.
    answerPreview(
        200, dialogEnvelope(jsonLiteral(R"({"blockResults": {"main": {"status": "SUCCESS", "data": {"rows": [{"a": 1}]}}}})")));
    press(dialog, "btn-fullscreen-preview-retry");
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("POST", kPreviewRoute).size() == 3 && !controller->state()->previewing; }));
    QApplication::processEvents();
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("preview-table"));
    close(showing);
}

TEST_P(FullscreenPreviewTest, ParametersAreEditedOrTheEditIsCancelled) {
    answerPreview(
        200, dialogEnvelope(jsonLiteral(R"({"blockResults": {"main": {"status": "SUCCESS", "data": {"rows": [{"a": 1}]}}}})")));
    // The controller keeps the binding with the token, while the dialog is opened on a copy whose
    // token is already replaced by "OPEN".
    const SemanticQueryBindingV2 working = previewBinding(kTokenFilter);
    auto controller = controllerFor(working);
    const auto first = QueryParameterHelper::substituteParameters(Json{{"param_request.status", "OPEN"}}, working.filterTree);
    const SemanticQueryBindingV2 opened = working.copyWith({.filterTree = first});
    QCoro::Task<> showing = idle();
    openAndSettle(*controller, opened, showing);
    ASSERT_NE(dialog, nullptr);
    // What is sent carries the chosen value, not the bracketed token.
    EXPECT_EQ(backend.requestsTo("POST", kPreviewRoute).back().json()["query_binding_v2"]["filterTree"]["value"], "OPEN");
    // The opened copy has no token left, so the offer to edit parameters can only stem from the
    // controller's binding.
    ASSERT_TRUE(dialog->findChild<QWidget*>("btn-fullscreen-preview-parameters")->isVisibleTo(dialog));

    press(dialog, "btn-fullscreen-preview-parameters");
    auto* prompt = waitForShownDialog<QueryParameterPromptDialog>(dialog);
    ASSERT_NE(prompt, nullptr);
    press(prompt, "btn-parameter-cancel");
    // Gives a wrongly started preview the chance to go out before the requests are counted. A
    // cancelled edit must leave both the count and the shown binding as they were.
    QApplication::processEvents();
    EXPECT_EQ(backend.requestsTo("POST", kPreviewRoute).size(), 1u);
    EXPECT_EQ(dialog->currentBinding(), opened);

    press(dialog, "btn-fullscreen-preview-parameters");
    prompt = waitForShownDialog<QueryParameterPromptDialog>(dialog);
    ASSERT_NE(prompt, nullptr);
    auto* status = prompt->findChild<design::NuvraTextField*>("parameter-input-param_request.status")->lineEdit();
    status->setFocus();
    // Typing then replaces whatever the field was filled with instead of being added to it.
    status->selectAll();
    QTest::keyClicks(status, "CLOSED");
    press(prompt, "btn-parameter-submit");
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", kPreviewRoute).size() == 2; }));
    EXPECT_EQ(backend.requestsTo("POST", kPreviewRoute).back().json()["query_binding_v2"]["filterTree"]["value"], "CLOSED");
    // The new value is remembered by the dialog as well as sent.
    EXPECT_EQ(dialog->currentParameters(), (Json{{"param_request.status", "CLOSED"}}));
    close(showing);
}

TEST_P(FullscreenPreviewTest, TheLauncherAsksFirstAndStopsOnCancel) {
    answerPreview(
        200, dialogEnvelope(jsonLiteral(R"({"blockResults": {"main": {"status": "SUCCESS", "data": {"rows": [{"a": 1}]}}}})")));
    auto controller = controllerFor(previewBinding(kTokenFilter));
    // Holds a value from the start, so an empty result later shows that the launcher really
    // answered none.
    std::optional<Json> result = Json::object();
    bool finished = false;
    auto launching = keepLaunch(&host, controller.get(), Json{{"param_request.status", "OLD"}}, &result, &finished);
    auto* prompt = waitForShownDialog<QueryParameterPromptDialog>(&host);
    ASSERT_NE(prompt, nullptr);
    // The values of an earlier run fill the prompt.
    EXPECT_EQ(prompt->values()["param_request.status"], "OLD");
    nuvra::testing::saveScreenshot(prompt, QStringLiteral("reporting"), QStringLiteral("launcher_prompt_%1").arg(GetParam()));
    press(prompt, "btn-parameter-cancel");
    runTask(std::move(launching));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(result.has_value());
    // Cancelling the prompt stops everything: no preview dialog is created and no request is sent.
    EXPECT_TRUE(host.findChildren<SimpleQueryFullscreenPreviewDialog*>().isEmpty());
    EXPECT_TRUE(backend.requestsTo("POST", kPreviewRoute).empty());

    // Without parameters the preview opens at once and gives the values back.
    auto plain = controllerFor(previewBinding(nullptr));
    // `finished` is still true from the first launch, so this half relies on the task itself and
    // not on the flag.
    auto again = keepLaunch(&host, plain.get(), Json{{"kept", 1}}, &result, &finished);
    dialog = waitForShownDialog<SimpleQueryFullscreenPreviewDialog>(&host);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    runTask(std::move(again));
    // The earlier values come back unchanged, even a key that no parameter of this query uses.
    EXPECT_EQ(result, (Json{{"kept", 1}}));
}

INSTANTIATE_TEST_SUITE_P(Languages, FullscreenPreviewTest, ::testing::Values("ar", "en"));

}  // namespace
