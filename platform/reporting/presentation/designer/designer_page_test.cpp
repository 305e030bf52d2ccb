/*
 * Runs the whole designer page against a scripted backend, once in Arabic and once in English. The
 * fixture registers a working catalog and a validation that passes; a test replaces or adds
 * routes, opens the page with a JSON binding, and then clicks buttons found by object name.
 * Outcomes are read from the controller's state, the current toast, the applied queries and the
 * requests the backend recorded. Replies arrive asynchronously, so tests wait on a condition
 * before asserting, and dialog delays pass on a manual clock that the tests advance themselves.
 */
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/designer/semantic_query_designer_header.h"
#include "platform/reporting/presentation/designer/semantic_query_designer_page.h"
#include "platform/reporting/presentation/dialogs/semantic_query_save_dialog.h"
#include "platform/reporting/presentation/semantic_widget_test_support.h"
#include "platform/reporting/presentation/shown_dialog_wait.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

// The codes "lab", "ops" and "1" must match the identity in pageBinding and the codes openPage
// passes. The order of the fields matters too: CommandsFollowTheState toggles the first one,
// request.number.
const char* const kPageCatalog = R"({"applicationCode": "lab", "semanticModelCode": "ops", "schemaVersion": "1",
  "capabilities": {"multiEntityExecution": true, "relationAuthoring": true},
  "entities": [{"code": "request", "labels": {"en": "Request", "ar": "الطلب"}},
               {"code": "sample", "labels": {"en": "Sample", "ar": "العينة"}}],
  "relations": [{"sourceEntity": "request", "targetEntity": "sample", "cardinality": "ONE_TO_MANY"}],
  "fields": [{"code": "request.number", "entityCode": "request", "kind": "FIELD", "dataType": "STRING",
              "labels": {"en": "Request number", "ar": "رقم الطلب"}},
             {"code": "sample.code", "entityCode": "sample", "kind": "FIELD", "dataType": "STRING",
              "labels": {"en": "Sample code", "ar": "رمز العينة"}}]})";

const QString kPageValidateRoute = QStringLiteral("/api/v1/reporting/queries/validate/");
const QString kPageQueriesRoute = QStringLiteral("/api/v1/reporting/queries/");

Json pageEnvelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// The version is a Json value so that a test can pass either the number 2 or the string form,
// which takes the normalising path. The filter defaults to JSON null, meaning no filter tree.
Json pageBinding(Json version, const char* root, Json selected, Json members, Json filter = nullptr) {
    return Json{{"version", std::move(version)},
                {"semanticIdentity", {{"applicationCode", "lab"}, {"semanticModelCode", "ops"}, {"semanticSchemaVersion", "1"}}},
                {"rootEntity", root},
                {"selectedEntities", std::move(selected)},
                {"members", std::move(members)},
                {"expectedShape", "ROWSET"},
                {"filterTree", std::move(filter)},
                {"grouping", Json::array()},
                {"sort", Json::array()},
                {"limit", 100},
                {"parameters", Json::array()}};
}

// One member, taken from the catalog's first field, for tests that need a query with something
// selected.
Json pageNumberMember() { return Json::array({{{"memberCode", "request.number"}, {"role", "FIELD"}}}); }

// Expected messages are looked up by key, so the same assertions serve both languages.
QString pageText(const char* key) { return nuvra::tr(key, {}, "platform.reporting.query_builder"); }

// Hidden buttons with the same name are skipped, since a click must land on the one in use. The
// result is null when none is visible, and most callers use it unchecked.
QAbstractButton* pageButton(QWidget* owner, const char* name) {
    for (QAbstractButton* button : owner->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
        if (button->isVisibleTo(owner)) return button;
    return nullptr;
}

using namespace nuvra::reporting::semantic_testing;

class DesignerPageTest : public SemanticWidgetTest {
protected:
    void SetUp() override {
        SemanticWidgetTest::SetUp();
        // These are defaults. A test that needs another reply registers the same route again,
        // before opening the page or before the click that sends the request.
        backend.on("GET", kSemanticCatalogRoute).reply(200, pageEnvelope(jsonLiteral(kPageCatalog)));
        backend.on("POST", kPageValidateRoute).reply(200, pageEnvelope(Json{{"valid", true}}));
        showHost({1300, 800});
        toasts = std::make_unique<design::NuvraToastHost>(&host);
    }
    void TearDown() override {
        // The page goes first, because its callbacks write into this fixture and it uses the
        // fixture's clock. A test may have deleted it already; the QPointer is then null and the
        // delete does nothing.
        delete page.data();
        toasts.reset();
        SemanticWidgetTest::TearDown();
    }

    // The host becomes the page's parent, but the pointer to an earlier page is simply
    // overwritten, so a test that opens several must delete each one itself. The two optional
    // arguments choose the save path: a code skips the save dialog, and an id turns the save into
    // an update.
    SemanticQueryDesignerPage* openPage(Json binding, std::optional<QString> initialCode = std::nullopt,
                                        std::optional<QString> savedQueryId = std::nullopt) {
        SemanticQueryDesignerPageInputs inputs;
        inputs.service = std::make_shared<SemanticQueryWorkspaceService>(workspaceService());
        inputs.initialBinding = std::move(binding);
        inputs.applicationCode = "lab";
        inputs.semanticModelCode = "ops";
        inputs.savedQueryId = savedQueryId;
        // An id comes with revision 3, which the update test expects to find in the PUT body.
        // Without an id there is no revision to send.
        inputs.initialRevision = savedQueryId ? std::optional<qint64>(3) : std::nullopt;
        inputs.initialCode = initialCode;
        inputs.initialNameAr = initialCode ? std::optional<QString>(QStringLiteral("اسم")) : std::nullopt;
        inputs.codeLocked = initialCode.has_value();
        inputs.title = QStringLiteral("Query");
        // Nothing is awaited here; co_return is what makes the lambda a coroutine, as its Task
        // return type requires.
        inputs.onApplied = [this](Json applied) -> QCoro::Task<> {
            appliedQueries.push_back(std::move(applied));
            co_return;
        };
        inputs.onCancel = [this] { ++cancels; };
        inputs.onClose = [this] { ++closes; };
        inputs.clock = &clock;
        page = new SemanticQueryDesignerPage(std::move(inputs), &host);
        page->resize(1300, 800);
        page->show();
        return page;
    }
    bool settled() {
        // The controller is null until the catalog has arrived, so it is tested before its state
        // is read.
        return waitUntil([&] { return page->controller() && !page->controller()->state()->loading; });
    }
    // An empty string stands for no toast, which lets tests assert silence by comparing with
    // QString().
    QString toastText() const {
        design::NuvraToast* toast = toasts->current();
        return toast ? toast->message() : QString();
    }
    // The save dialog answers 200 ms after it closes, on the manual clock.
    bool passDialogWait(bool done) {
        // Called from a polling condition, this moves the clock another 200 ms on every failed
        // check, so the test need not know when the dialog starts its delay.
        if (!done) clock.advance(std::chrono::milliseconds(200));
        return done;
    }
    QWidget* body() const { return page->findChild<QStackedWidget*>()->currentWidget(); }

    std::unique_ptr<design::NuvraToastHost> toasts;
    QPointer<SemanticQueryDesignerPage> page;
    // A fixed start makes the suggested query code predictable, since it ends in this clock's
    // milliseconds.
    ManualClock clock{QDateTime::fromMSecsSinceEpoch(1766928000123, Qt::UTC)};
    std::vector<Json> appliedQueries;
    int cancels = 0;
    int closes = 0;
};

TEST_P(DesignerPageTest, AStoredBindingIsNormalisedAgainstTheLoadedCatalog) {
    // Holding the reply freezes the page in its loading stage so that the stage can be inspected.
    nuvra::testing::Route& catalog =
        backend.on("GET", kSemanticCatalogRoute).reply(200, pageEnvelope(jsonLiteral(kPageCatalog))).hold();
    // The string version is refused by the strict reader.
    openPage(pageBinding("query_binding_v2", "sample", Json::array({"sample", "request"}),
                         Json::array({{{"memberCode", "sample.code"}, {"role", "field"}}})));
    // Once the request is held, the missing controller below shows that the page is waiting for
    // the catalog, not that it has yet to ask for it.
    ASSERT_TRUE(waitUntil([&] { return catalog.heldCount() == 1; }));
    EXPECT_EQ(page->controller(), nullptr);
    EXPECT_EQ(body()->objectName(), QString());  // the spinner page
    catalog.release();
    ASSERT_TRUE(waitUntil([&] { return page->controller() != nullptr; }));
    ASSERT_TRUE(settled());
    const SemanticQueryBindingV2& binding = page->controller()->state()->workingBinding;
    EXPECT_EQ(binding.rootEntity, "sample");
    EXPECT_EQ(binding.selectedEntities, (QStringList{"sample", "request"}));
    ASSERT_EQ(binding.members.size(), 1);
    EXPECT_EQ(binding.members[0].memberCode, "sample.code");
    // The stored role was "field"; normalising raised it to the catalog's "FIELD". The entity
    // order, sample before request, was kept.
    EXPECT_EQ(binding.members[0].role, "FIELD");
}

TEST_P(DesignerPageTest, NoCatalogMeansNoNormalisationButRetry) {
    backend.on("GET", kSemanticCatalogRoute).reply(500, Json{{"code", "SERVER_ERROR"}});
    openPage(pageBinding("query_binding_v2", "sample", Json::array({"sample"}), Json::array()));
    // Waiting for this object name also justifies the static_cast below, which does no check of
    // its own.
    ASSERT_TRUE(waitUntil([&] { return body()->objectName() == QLatin1String("query-designer-catalog-error"); }));
    EXPECT_EQ(page->controller(), nullptr);
    EXPECT_FALSE(pageButton(page, "btn-save-and-apply")->isEnabled());
    // The route must answer properly before the click, because retry asks for the catalog again.
    backend.on("GET", kSemanticCatalogRoute).reply(200, pageEnvelope(jsonLiteral(kPageCatalog)));
    auto* retry = static_cast<design::NuvraEmptyState*>(body())->actionButton();
    ASSERT_NE(retry, nullptr);
    retry->click();
    ASSERT_TRUE(settled());
    EXPECT_EQ(page->controller()->state()->workingBinding.rootEntity, "sample");
    EXPECT_EQ(body()->objectName(), "simple-query-builder");
}

TEST_P(DesignerPageTest, ABindingThatCannotBeNormalisedOffersCancel) {
    // The catalog loads here, but the filter carries an extra "sql" key and the page ends without
    // a controller. The action offered is therefore cancel, not retry.
    openPage(pageBinding("query_binding_v2", "sample", Json::array({"sample"}), Json::array(),
                         Json{{"memberCode", "sample.code"}, {"operatorCode", "EQ"}, {"value", 1}, {"sql", "DROP"}}));
    ASSERT_TRUE(waitUntil([&] { return body()->objectName() == QLatin1String("query-designer-load-failed"); }));
    EXPECT_EQ(page->controller(), nullptr);
    auto* cancel = static_cast<design::NuvraEmptyState*>(body())->actionButton();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_EQ(cancels, 1);
    nuvra::testing::saveScreenshot(page, QStringLiteral("reporting"), QStringLiteral("designer_load_failed_%1").arg(GetParam()));
}

TEST_P(DesignerPageTest, CommandsFollowTheState) {
    // With an entity but no members, validating and saving are allowed while preview is not.
    // Adding a member further down enables preview.
    openPage(pageBinding(2, "request", Json::array({"request"}), Json::array()));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(pageButton(page, "btn-preview-query")->isEnabled());
    EXPECT_TRUE(pageButton(page, "btn-validate-query")->isEnabled());
    EXPECT_TRUE(pageButton(page, "btn-save-and-apply")->isEnabled());
    EXPECT_FALSE(page->header()->isNarrow());
    pageButton(page, "btn-validate-query")->click();
    ASSERT_TRUE(waitUntil([&] { return toastText() == pageText("report_query_validation_success"); }));
    EXPECT_TRUE(qobject_cast<QToolButton*>(pageButton(page, "btn-validate-query")) != nullptr);  // the success look
    // The edit changes the binding by value, which drops the validation result, so the button must
    // lose its success look.
    page->controller()->toggleMember(page->controller()->state()->catalog->fields[0]);
    EXPECT_TRUE(qobject_cast<QToolButton*>(pageButton(page, "btn-validate-query")) == nullptr);
    EXPECT_TRUE(pageButton(page, "btn-preview-query")->isEnabled());
    pageButton(page, "btn-cancel-designer")->click();
    pageButton(page, "btn-back-to-editor")->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(closes, 1);
    QApplication::processEvents();
    nuvra::testing::saveScreenshot(page, QStringLiteral("reporting"), QStringLiteral("designer_wide_%1").arg(GetParam()));
    // The header switches between 949 and 950 pixels: 949 is narrow, 950 is wide. Events are
    // processed after each resize so that pending layout work is done before the header is asked.
    page->resize(949, 800);
    QApplication::processEvents();
    EXPECT_TRUE(page->header()->isNarrow());
    EXPECT_NE(pageButton(page, "btn-back-to-editor"), nullptr);  // beside the title
    nuvra::testing::saveScreenshot(page, QStringLiteral("reporting"), QStringLiteral("designer_narrow_%1").arg(GetParam()));
    page->resize(950, 800);
    QApplication::processEvents();
    EXPECT_FALSE(page->header()->isNarrow());
}

TEST_P(DesignerPageTest, AnInvalidQueryShowsTheCleanedPathAndIsNotSaved) {
    // The refusal arrives as a 200 reply with valid set to false, so it is a validation result and
    // not a failed request.
    backend.on("POST", kPageValidateRoute)
        .reply(200, pageEnvelope(Json{{"valid", false}, {"error", {{"path", "filterTree.children[0]"}, {"code", "X"}}}}));
    openPage(pageBinding(2, "request", Json::array({"request"}), pageNumberMember()));
    ASSERT_TRUE(settled());
    pageButton(page, "btn-save-and-apply")->click();
    const QString expected = pageText("report_query_error_validation_failed") + " (filterTree.children[0])";
    ASSERT_TRUE(waitUntil([&] { return toastText() == expected; }));
    EXPECT_FALSE(pageButton(page, "btn-save-and-apply")->isEnabled());
    // Saving validates first, and a refused query must never reach the create route or the apply
    // callback.
    EXPECT_TRUE(backend.requestsTo("POST", kPageQueriesRoute).empty());
    EXPECT_TRUE(appliedQueries.empty());
}

TEST_P(DesignerPageTest, SaveAndApplyAsksForNamesOnlyWithoutACode) {
    // The first save creates q-9 at revision 1; the second finds that id and updates it to
    // revision 2. The loop's round number thus equals the expected revision.
    backend.on("POST", kPageQueriesRoute).reply(201, pageEnvelope(Json{{"id", "q-9"}, {"revision", 1}}));
    backend.on("PUT", kPageQueriesRoute + "q-9/").reply(200, pageEnvelope(Json{{"id", "q-9"}, {"revision", 2}}));
    openPage(pageBinding(2, "request", Json::array({"request"}), pageNumberMember()));
    ASSERT_TRUE(settled());
    QString firstCode;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Computed before the click because waiting for the dialog moves the clock. For the same
        // reason the second round suggests a different code.
        const QString code = "lab.construction.query." + QString::number(clock.now().toMSecsSinceEpoch());
        if (round == 1) firstCode = code;
        pageButton(page, "btn-save-and-apply")->click();
        SemanticQuerySaveDialog* dialog = waitForShownDialog<SemanticQuerySaveDialog>(&host);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("query-save-code")->text(), code);
        if (round == 1)
            nuvra::testing::saveScreenshot(dialog, QStringLiteral("reporting"), QStringLiteral("save_dialog_%1").arg(GetParam()));
        dialog->findChild<QAbstractButton*>("query-save-submit")->click();
        ASSERT_TRUE(waitUntil([&] { return passDialogWait(int(appliedQueries.size()) == round); }));
        const Json& applied = appliedQueries.back();
        EXPECT_EQ(applied["queryUuid"], "q-9");
        EXPECT_EQ(applied["savedQueryRef"], "q-9");
        EXPECT_EQ(applied["revision"], round);
        EXPECT_EQ(applied["queryBinding"]["rootEntity"], "request");
        EXPECT_EQ(toastText(), pageText("report_query_save_success"));
    }
    // Two saves but one POST: the second went out as a PUT. The stored code is the first round's.
    ASSERT_EQ(backend.requestsTo("POST", kPageQueriesRoute).size(), 1u);
    EXPECT_EQ(backend.requestsTo("POST", kPageQueriesRoute)[0].json()["code"], firstCode.toStdString());
    EXPECT_EQ(backend.requestsTo("PUT", kPageQueriesRoute + "q-9/").size(), 1u);
}

TEST_P(DesignerPageTest, SaveAndApplyWithACodeSkipsTheDialog) {
    backend.on("PUT", kPageQueriesRoute + "q-5/").reply(200, pageEnvelope(Json{{"id", "q-5"}, {"revision", 4}}));
    // Code and id are both given, so the save goes straight to an update: revision 3 is sent, and
    // the reply's revision 4 is what gets applied.
    openPage(pageBinding(2, "request", Json::array({"request"}), pageNumberMember()), QStringLiteral("lab.kept"),
             QStringLiteral("q-5"));
    ASSERT_TRUE(settled());
    pageButton(page, "btn-save-and-apply")->click();
    ASSERT_TRUE(waitUntil([&] { return appliedQueries.size() == 1; }));
    EXPECT_TRUE(host.findChildren<SemanticQuerySaveDialog*>().isEmpty());
    const auto puts = backend.requestsTo("PUT", kPageQueriesRoute + "q-5/");
    ASSERT_EQ(puts.size(), 1u);
    const Json body = puts[0].json();
    EXPECT_EQ(body["revision"], 3);
    EXPECT_FALSE(body.contains("code"));  // an update never sends the code
    EXPECT_EQ(appliedQueries[0]["revision"], 4);
}

TEST_P(DesignerPageTest, DismissedDialogAndRefusedSaves) {
    struct Row {
        const char* name;
        int status;  // 0: the dialog is dismissed
        const char* code;
        const char* textKey;  // null: no message
    };
    const Row rows[] = {
        {"dismissed", 0, "", nullptr},
        {"stale revision", 409, "CONFLICT", "report_query_error_stale_version"},
        {"no permission", 403, "PERMISSION_DENIED", "report_query_error_permission_denied"},
        {"any other failure", 500, "SERVER_ERROR", "report_query_error_save_failed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A toast left from the previous row could satisfy this row's wait or break its check for
        // silence.
        toasts->hideCurrent();
        if (row.status) backend.on("POST", kPageQueriesRoute).reply(row.status, Json{{"code", row.code}, {"message", "no"}});
        openPage(pageBinding(2, "request", Json::array({"request"}), pageNumberMember()));
        ASSERT_TRUE(settled());
        // The backend's record grows across rows, so each row compares with its own starting count
        // instead of a fixed number.
        const std::size_t before = backend.requestsTo("POST", kPageQueriesRoute).size();
        pageButton(page, "btn-save-and-apply")->click();
        SemanticQuerySaveDialog* dialog = waitForShownDialog<SemanticQuerySaveDialog>(&host);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QAbstractButton*>(row.status ? "query-save-submit" : "query-save-cancel")->click();
        if (row.textKey) {
            ASSERT_TRUE(waitUntil([&] { return passDialogWait(toastText() == pageText(row.textKey)); }));
            EXPECT_EQ(backend.requestsTo("POST", kPageQueriesRoute).size(), before + 1u);
        } else {
            // Silence gives nothing to wait for, so the clock moves 5 × 200 = 1,000 ms and the
            // event loop then runs for 50 ms, giving an unwanted request or toast time to appear.
            for (int i = 0; i < 5; ++i) passDialogWait(false);
            QTest::qWait(50);
            EXPECT_EQ(toastText(), QString());
            EXPECT_EQ(backend.requestsTo("POST", kPageQueriesRoute).size(), before);
        }
        EXPECT_TRUE(appliedQueries.empty());
        // A dismissed or refused save must leave the user's query as it was, ready for another
        // try.
        EXPECT_EQ(page->controller()->state()->workingBinding.members.size(), 1);
        // The next row opens a new page, and this one would otherwise stay in the host beside it.
        delete page.data();
    }
}

TEST_P(DesignerPageTest, APageRemovedDuringTheSaveSaysNothing) {
    nuvra::testing::Route& create =
        backend.on("POST", kPageQueriesRoute).reply(201, pageEnvelope(Json{{"id", "q-3"}, {"revision", 1}})).hold();
    // A code without an id skips the dialog but still creates, so the request to hold is a POST.
    openPage(pageBinding(2, "request", Json::array({"request"}), pageNumberMember()), QStringLiteral("lab.kept"));
    ASSERT_TRUE(settled());
    pageButton(page, "btn-save-and-apply")->click();
    ASSERT_TRUE(waitUntil([&] { return create.heldCount() == 1; }));
    // The page goes while its save is still waiting. The held reply is a success, so a page that
    // acted on it would fill appliedQueries or show a toast.
    delete page.data();
    create.release();
    QTest::qWait(100);
    EXPECT_TRUE(appliedQueries.empty());
    EXPECT_EQ(toastText(), QString());
}

// The parameter also ends each screenshot's name, which keeps the two languages' images apart.
INSTANTIATE_TEST_SUITE_P(Languages, DesignerPageTest, ::testing::Values("ar", "en"));

}  // namespace
