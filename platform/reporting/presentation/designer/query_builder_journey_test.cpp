// The query builder entry in a test window against the stand-in back end as
// its own process: the laboratory administrator designs, previews, checks and
// saves a query and opens it again; the technician may not save.

#include "platform/common/preference_store.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/designer/query_builder_entry.h"
#include "platform/reporting/presentation/designer/semantic_query_designer_page.h"
#include "platform/reporting/presentation/dialogs/query_parameter_prompt_dialog.h"
#include "platform/reporting/presentation/dialogs/semantic_query_save_dialog.h"
#include "platform/reporting/presentation/dialogs/simple_query_fullscreen_preview_dialog.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/simple_builder/simple_query_field_picker_dialog.h"
#include "platform/reporting/utils/query_parameter_helper.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_stand_in_process_call.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// Translates in the language set at the time of the call, so a comparison with text on screen
// holds in Arabic as well as in English.
QString journeyText(const char* key) { return nuvra::tr(key, {}, "platform.reporting.query_builder"); }

// Searches all visible windows, since dialogs and menus are top-level widgets of their own. The
// visibility test also passes over a page that has been replaced but not yet deleted: it is
// hidden, yet its controls still carry the same object names. Null means nothing by that name is
// visible at this moment; there is no waiting here.
template <class T = QWidget>
T* journeyShown(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (T* candidate : top->findChildren<T*>(QString::fromLatin1(name)))
            if (candidate->isVisible()) return candidate;
    }
    return nullptr;
}

// Finds a dialog by its type. findChildren() does not return the object it is called on, so the
// dialog is found through its parent and needs one. Only a visible dialog counts, which lets the
// tests use a null result as proof that it has closed.
template <class T>
T* journeyDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (T* dialog : top->findChildren<T*>())
            if (dialog->isVisible()) return dialog;
    return nullptr;
}

// Holds what the journeys share: the window, the toast host, the present entry and the queries it
// has applied. The helpers wait for asynchronous work and return null or false if it does not
// come, so that the tests can assert on them.
class QueryBuilderJourney : public nuvra::testing::StandInProcessFixture {
protected:
    QueryBuilderJourney() : StandInProcessFixture("Query") {}

    // The language engine is reset and given an in-memory store before the base class starts, so a
    // journey neither reads nor changes language settings kept elsewhere.
    void SetUp() override {
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        StandInProcessFixture::SetUp();
    }
    void onStarted() override {
        window.resize(1280, 860);
        window.show();
        // Toasts appear on this window, and toastText() reads them from here to learn how
        // validation and saving went.
        toasts = std::make_unique<design::NuvraToastHost>(&window);
    }
    // The entry is deleted before the toast host on the same window. Setting English again also
    // restores the left-to-right layout, which the Arabic test changes for the whole application.
    void TearDown() override {
        delete entry.data();
        toasts.reset();
        useJourneyLanguage(QStringLiteral("en"));
    }

    // Sets the translation language and the application's layout direction together; the direction
    // does not follow from setLanguage() in these tests, so it is set by hand.
    void useJourneyLanguage(const QString& language) {
        runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // The tests requested over the requests with a concrete cube sample, each request
    // once, worked out from the stand-in's own request and sample lists.
    QString cubeTestsFromTheLists() {
        // Works out the expected figure from the plain lists, without the query engine whose
        // result it is compared with. An error in the engine's joins or sums therefore cannot show
        // up on both sides.
        QNetworkAccessManager network;
        const QString token = standIn.signIn(QStringLiteral("lab.admin@demo.nuvra.local"), password);
        const auto samples = sandbox::labtest::callLaboratory(network, standIn.origin(), token, "GET",
                                                              QStringLiteral("/api/v1/laboratory/samples/"));
        const auto requests = sandbox::labtest::callLaboratory(network, standIn.origin(), token, "GET",
                                                               QStringLiteral("/api/v1/laboratory/requests/"));
        EXPECT_EQ(samples.status, 200);
        EXPECT_EQ(requests.status, 200);
        // A set, so that a request counts once however many cube samples it has. A request with
        // three such samples and two items adds 2, not 6.
        std::set<std::string> withCube;
        for (const Json& sample : samples.json.value("data", Json::array()))
            if (sample.value("sample_type_code", "") == "CONCRETE_CUBE") withCube.insert(sample.value("request_uuid", ""));
        qint64 tests = 0;
        for (const Json& request : requests.json.value("data", Json::array()))
            if (withCube.count(request.value("id", ""))) tests += qint64(request.value("items", Json::array()).size());
        // Returned as text because it is compared with the text of a cell in the preview table.
        return QString::number(tests);
    }

    // The entry as the host opens it, signed in as `email`.
    QueryBuilderEntry* openEntry(const char* email, std::optional<QueryEditorLaunchContext> context = std::nullopt) {
        // Every call signs in anew and builds its own repository, so the token belongs to the
        // account named in this call.
        const QString token = standIn.signIn(QString::fromLatin1(email), password);
        // EXPECT is used because this function returns a value, and the fatal ASSERT macros of
        // GoogleTest compile only in functions returning void.
        EXPECT_FALSE(token.isEmpty());
        repository = std::make_shared<StatisticalReportRepository>(
            nuvra::testing::clientOn(QUrl(standIn.origin()), token, sandbox::demo::organizationId));
        // The previous entry is deleted first, so lookups by object name cannot find its controls.
        // Page and controller pointers a test took from it are invalid from here on and have to be
        // fetched again.
        delete entry.data();
        QueryBuilderEntryInputs inputs;
        inputs.launchContext = std::move(context);
        inputs.title = QStringLiteral("Query designer");
        // Records each applied query instead of using it. The tests read the saved id and revision
        // from this list and take its length as the sign that a save has completed.
        inputs.onApplied = [this](Json applied) -> QCoro::Task<> {
            appliedQueries.push_back(std::move(applied));
            co_return;
        };
        inputs.onCancel = [] {};
        inputs.onClose = [] {};
        entry = new QueryBuilderEntry(
            QueryBuilderEntryService(repository, sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId), inputs, &window);
        entry->resize(window.size());
        entry->show();
        return entry;
    }

    // The designer page once its catalog has loaded.
    SemanticQueryDesignerPage* loadedPage() {
        // The page is read from the entry on each poll, because a finished load or a new choice
        // can put another page in its place. Callers check for null, which means the entry holds
        // no page when the wait ends.
        SemanticQueryDesignerPage* page = nullptr;
        waitUntil(
            [&] {
                page = entry->page();
                return page && page->controller() && page->controller()->state()->catalog &&
                       !page->controller()->state()->loading;
            },
            15s);
        return page;
    }

    QAbstractButton* journeyButton(const char* name) {
        QAbstractButton* found = nullptr;
        // Waits until the button is both visible and enabled, since a click on a disabled button
        // has no effect and the step would be lost without a message.
        waitUntil([&] { return (found = journeyShown<QAbstractButton>(name)) != nullptr && found->isEnabled(); }, 15s);
        return found;
    }

    // The designer in English as the laboratory administrator opens it, the samples taken in; null when it fails.
    SemanticQueryDesignerPage* designerWithSamples() {
        // The related samples are taken in first because the tests that use this go on to pick
        // sample.material, a member of that entity.
        useJourneyLanguage(QStringLiteral("en"));
        openEntry("lab.admin@demo.nuvra.local");
        SemanticQueryDesignerPage* page = loadedPage();
        if (!page) return nullptr;
        journeyButton("simple-related-entity-sample")->click();
        // The click is confirmed in the controller's binding and not on screen, so the page is
        // returned only once the entity is part of the query.
        const auto taken = [&] { return page->controller()->state()->workingBinding.selectedEntities.contains("sample"); };
        return waitUntil(taken) ? page : nullptr;
    }

    // Saves the designed query through the save dialog under `code`; true once it is applied.
    bool saveNew(const char* code) {
        // Compared with the count before the save, so the helper works whether or not earlier
        // saves have been recorded. It suits a first save only, since a query that is already
        // stored is updated without a dialog.
        const std::size_t before = appliedQueries.size();
        journeyButton("btn-save-and-apply")->click();
        SemanticQuerySaveDialog* dialog = nullptr;
        if (!waitUntil([&] { return (dialog = journeyDialog<SemanticQuerySaveDialog>()) != nullptr; }, 15s)) return false;
        auto* field = dialog->findChild<QLineEdit*>("query-save-code");
        // keyClicks() types into whatever text is present, so a code already in the field would
        // otherwise become part of the new one.
        field->clear();
        QTest::keyClicks(field, code);
        journeyButton("query-save-submit")->click();
        return waitUntil([&] { return appliedQueries.size() == before + 1; }, 15s);
    }

    // Ticks the members `codes` in the field picker and closes it.
    bool pickMembers(const QStringList& codes) {
        // Works through the real tree: groups at the top level, members below them, with the
        // member's code read from the item's data. The result only says that the picker opened and
        // closed again. Codes that were not found go unreported, so callers check the binding's
        // members afterwards.
        journeyButton("btn-open-field-picker")->click();
        SimpleQueryFieldPickerDialog* picker = nullptr;
        if (!waitUntil([&] { return (picker = journeyDialog<SimpleQueryFieldPickerDialog>()) != nullptr; })) return false;
        QAbstractItemModel* model = picker->tree()->model();
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int row = 0; row < model->rowCount(group); ++row) {
                const QModelIndex member = model->index(row, 0, group);
                if (!codes.contains(member.data(Qt::UserRole + 2).toString())) continue;
                // The member must be scrolled into view before its rectangle is used, because the
                // click goes to a position in the viewport and would miss a row that lies outside
                // it.
                picker->tree()->scrollTo(member);
                QTest::mouseClick(picker->tree()->viewport(), Qt::LeftButton, {}, picker->tree()->visualRect(member).center());
            }
        }
        journeyButton("btn-close-field-picker")->click();
        return waitUntil([&] { return journeyDialog<SimpleQueryFieldPickerDialog>() == nullptr; });
    }

    // The first condition row switched to the filterable member `code`, or null.
    QWidget* conditionOn(SemanticQueryWorkspaceController* controller, QWidget* row, const char* code) {
        // The dropdown reports a choice by position, so the position is worked out from the same
        // rules: the filterable members of the catalog for the entities now selected. If that list
        // is [a, b, c] and `code` is b, index 1 is emitted.
        const QList<StatisticalSemanticMember> filterable = FilterEditorRules::filterableMembers(
            *controller->state()->catalog, controller->state()->workingBinding.selectedEntities);
        const auto found = std::find_if(filterable.begin(), filterable.end(),
                                        [&](const auto& member) { return member.code == QLatin1String(code); });
        if (found == filterable.end()) return nullptr;
        emit row->findChild<design::NuvraDropdown<QString>*>("filter-member-dropdown")
            ->indexChosen(int(found - filterable.begin()));
        QWidget* switched = nullptr;
        // The row's object name contains its member code, so a change of member gives a row with
        // another name. Callers must go on with the returned widget and not with the one they
        // passed in.
        waitUntil([&] { return (switched = journeyShown(("filter-row-0-" + std::string(code)).c_str())) != nullptr; });
        return switched;
    }

    QString toastText() const {
        design::NuvraToast* toast = toasts->current();
        return toast ? toast->message() : QString();
    }

    // Kept beside the entry so that a test can read a stored query straight from the back end with
    // the same sign-in.
    std::shared_ptr<StatisticalReportRepository> repository;
    // The window is the parent of the entries and carries the toasts. It is declared before them
    // and so outlives both when the fixture is destroyed.
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    QPointer<QueryBuilderEntry> entry;
    // Grows over the whole test and is not cleared when an entry is reopened, so index 0 is the
    // first save and index 1 the second.
    std::vector<Json> appliedQueries;
};

// One query is taken through its whole life: started from a template, extended with a field, given
// a condition with a parameter, previewed, validated, saved, reopened and saved again. Later steps
// rely on the earlier ones, so most checks along the way are fatal.
TEST_F(QueryBuilderJourney, TheAdministratorDesignsPreviewsSavesAndReopensAQuery) {
    useJourneyLanguage(QStringLiteral("en"));
    openEntry("lab.admin@demo.nuvra.local");
    SemanticQueryDesignerPage* page = loadedPage();
    ASSERT_NE(page, nullptr);
    // The multi-table source is the default.
    EXPECT_EQ(entry->controller()->state()->selectedSource->code, "laboratory.operations");
    QApplication::processEvents();
    nuvra::testing::saveScreenshot(entry, QStringLiteral("reporting"), QStringLiteral("entry_ready_en"));

    // A template replaces the page.
    auto* templates = journeyShown<design::NuvraDropdown<QString>>("query-builder-template-selector");
    ASSERT_NE(templates, nullptr);
    emit templates->indexChosen(1);
    // The page key ends with the template's code, so this waits for the template's own page and
    // cannot be satisfied by the one already on screen.
    ASSERT_TRUE(waitUntil([&] { return entry->pageKey().endsWith(QLatin1String("-requests_table")); }));
    page = loadedPage();
    ASSERT_NE(page, nullptr);
    SemanticQueryWorkspaceController* controller = page->controller();
    // The template brings one member. The field picked below makes it two, and the saved and
    // reread bindings are checked for the same number.
    EXPECT_EQ(controller->state()->workingBinding.members.size(), 1);

    // Fields from the picker.
    journeyButton("btn-open-field-picker")->click();
    SimpleQueryFieldPickerDialog* picker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (picker = journeyDialog<SimpleQueryFieldPickerDialog>()) != nullptr; }));
    QAbstractItemModel* model = picker->tree()->model();
    const QModelIndex group = model->index(0, 0);
    for (int row = 0; row < model->rowCount(group); ++row) {
        const QModelIndex member = model->index(row, 0, group);
        if (member.data(Qt::UserRole + 2).toString() == QLatin1String("test_request.status")) {
            picker->tree()->scrollTo(member);
            QTest::mouseClick(picker->tree()->viewport(), Qt::LeftButton, {}, picker->tree()->visualRect(member).center());
        }
    }
    journeyButton("btn-close-field-picker")->click();
    ASSERT_TRUE(waitUntil([&] { return journeyDialog<SimpleQueryFieldPickerDialog>() == nullptr; }));
    ASSERT_EQ(controller->state()->workingBinding.members.size(), 2);

    // A condition on the request number, asked at run time.
    journeyButton("btn-add-filter-condition")->click();
    journeyButton("btn-parameter-toggle")->click();
    // Checked before the preview because the prompt is expected only when the filter contains a
    // parameter. Without one, the wait for the prompt below would fail with a less telling
    // message.
    ASSERT_TRUE(controller->state()->workingBinding.filterTree.has_value());
    ASSERT_TRUE(QueryParameterHelper::hasParameters(*controller->state()->workingBinding.filterTree));

    // Preview: the prompt first, then the rows.
    journeyButton("btn-preview-query")->click();
    QueryParameterPromptDialog* prompt = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (prompt = journeyDialog<QueryParameterPromptDialog>()) != nullptr; }));
    QLineEdit* value = prompt->findChildren<QLineEdit*>().value(0);
    ASSERT_NE(value, nullptr);
    value->clear();
    QTest::keyClicks(value, "LAB-2026-0004");
    journeyButton("btn-parameter-submit")->click();
    SimpleQueryFullscreenPreviewDialog* preview = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (preview = journeyDialog<SimpleQueryFullscreenPreviewDialog>()) != nullptr; }));
    // The preview dialog opens before its rows have arrived, so the result is awaited separately,
    // along with the end of the request.
    ASSERT_TRUE(waitUntil([&] { return controller->state()->previewResult && !controller->state()->previewing; }, 15s));
    QApplication::processEvents();
    auto* table = preview->findChild<design::NuvraMaterialDataTable*>("preview-table");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisibleTo(preview));
    ASSERT_EQ(table->params().rows.size(), 1u) << "one request has that number";
    // The request number is in the first column because it was the template's only member, and the
    // status was picked after it.
    EXPECT_EQ(table->params().rows[0].cells[0].content.text, "LAB-2026-0004");
    nuvra::testing::saveScreenshot(preview, QStringLiteral("reporting"), QStringLiteral("journey_preview_en"));
    QTest::keyClick(preview, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return journeyDialog<SimpleQueryFullscreenPreviewDialog>() == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return !page->parameterValues().empty(); })) << "the values are remembered";

    // Validate, then save through the dialog.
    journeyButton("btn-validate-query")->click();
    ASSERT_TRUE(waitUntil([&] { return toastText() == journeyText("report_query_validation_success"); }, 15s));
    ASSERT_TRUE(saveNew("lab.journey.requests"));
    // A copy, because the second save appends to the vector and may move its elements, while this
    // value is still needed for the comparison at the end.
    const Json applied = appliedQueries[0];
    const QString uuid = QString::fromStdString(applied["queryUuid"].get<std::string>());
    EXPECT_FALSE(uuid.isEmpty());
    EXPECT_EQ(applied["savedQueryRef"], applied["queryUuid"]);
    EXPECT_EQ(applied["revision"], 1);
    EXPECT_EQ(applied["queryBinding"]["members"].size(), 2u);

    // Opened again as stored, through the same screens: the designer shows what was saved.
    const ReportingScope scope{sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId};
    auto fetching = repository->fetchQueryDetail(scope, uuid);
    const Json detail = runTask(std::move(fetching));
    // The context is built from what the back end returns for the stored query, not from the
    // applied JSON. The checks that follow thus cover writing, reading and reopening together.
    openEntry("lab.admin@demo.nuvra.local", QueryEditorLaunchContext::fromQueryAsset(detail));
    page = loadedPage();
    ASSERT_NE(page, nullptr);
    const SemanticQueryBindingV2& reread = page->controller()->state()->workingBinding;
    ASSERT_EQ(reread.members.size(), 2);
    EXPECT_EQ(reread.members[1].memberCode, "test_request.status");
    ASSERT_TRUE(reread.filterTree.has_value());
    EXPECT_TRUE(QueryParameterHelper::hasParameters(*reread.filterTree));
    EXPECT_EQ(journeyShown("query-builder-data-source-selector"), nullptr);  // no choices when editing

    // A second save updates the same query, without a dialog.
    journeyButton("btn-save-and-apply")->click();
    ASSERT_TRUE(waitUntil([&] { return appliedQueries.size() == 2; }, 15s));
    EXPECT_EQ(journeyDialog<SemanticQuerySaveDialog>(), nullptr);
    // The same id with revision 2 shows that the second save changed the stored query and did not
    // create another.
    EXPECT_EQ(appliedQueries[1]["queryUuid"], applied["queryUuid"]);
    EXPECT_EQ(appliedQueries[1]["revision"], 2);
}

// A measure and a field of a related table run in the stand-in's engine;
// values and operators a member does not take are refused at their condition.
TEST_F(QueryBuilderJourney, AMeasureAndARelatedFieldPreviewSaveAndPreviewAgain) {
    SemanticQueryDesignerPage* page = designerWithSamples();
    ASSERT_NE(page, nullptr);
    SemanticQueryWorkspaceController* controller = page->controller();

    ASSERT_TRUE(pickMembers({"test_request.count", "sample.material"}));
    QStringList picked;
    // Each member is written as its code and aggregation, separated by a colon. A count measure
    // must arrive with COUNT already set and a plain field with nothing after the colon, although
    // the test chose no aggregation itself.
    for (const SemanticQueryMember& member : controller->state()->workingBinding.members)
        picked << member.memberCode + u':' + member.aggregationCode.value_or(QString());
    ASSERT_TRUE(picked.contains("test_request.count:COUNT")) << picked.join(u',').toStdString();
    ASSERT_TRUE(picked.contains("sample.material:")) << picked.join(u',').toStdString();

    // Preview, then save, reopen and preview again: the same rows each time.
    const auto previewRows = [&](SemanticQueryWorkspaceController* on) -> std::size_t {
        // The controller is passed in because reopening the query creates a new one. Each
        // controller is previewed once in this test, so a result present after the wait cannot be
        // left over from an earlier preview.
        journeyButton("btn-preview-query")->click();
        SimpleQueryFullscreenPreviewDialog* preview = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (preview = journeyDialog<SimpleQueryFullscreenPreviewDialog>()) != nullptr; }));
        EXPECT_TRUE(waitUntil([&] { return on->state()->previewResult && !on->state()->previewing; }, 15s));
        if (!preview) return 0;
        QApplication::processEvents();
        auto* table = preview->findChild<design::NuvraMaterialDataTable*>("preview-table");
        // A missing or hidden table counts as no rows, which the check for at least one row after
        // the first preview turns into a failure.
        const std::size_t rows = table && table->isVisibleTo(preview) ? table->params().rows.size() : 0;
        nuvra::testing::saveScreenshot(preview, QStringLiteral("reporting"), QStringLiteral("journey_related_preview_en"));
        QTest::keyClick(preview, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return journeyDialog<SimpleQueryFullscreenPreviewDialog>() == nullptr; }));
        return rows;
    };
    const std::size_t rows = previewRows(controller);
    EXPECT_GE(rows, 1u) << "the requests counted by their samples' material";
    journeyButton("btn-save-and-apply")->click();
    SemanticQuerySaveDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = journeyDialog<SemanticQuerySaveDialog>()) != nullptr; }, 15s));
    auto* code = dialog->findChild<QLineEdit*>("query-save-code");
    // A demo query's code is taken: the dialog stays open and says so.
    code->clear();
    QTest::keyClicks(code, "open_requests");
    journeyButton("query-save-submit")->click();
    auto* codeError = dialog->findChild<QLabel*>("query-save-code-error");
    // The code is judged by the back end, so the error label appears only after a reply and has to
    // be waited for.
    ASSERT_TRUE(waitUntil([&] { return codeError->isVisible(); }, 15s));
    EXPECT_EQ(codeError->text(), journeyText("report_query_save_code_taken"));
    // The very same dialog must still be open, since the code field found in it before is filled
    // again for the second attempt.
    EXPECT_EQ(journeyDialog<SemanticQuerySaveDialog>(), dialog);
    EXPECT_TRUE(appliedQueries.empty());
    code->clear();
    QTest::keyClicks(code, "lab.journey.materials");
    journeyButton("query-save-submit")->click();
    ASSERT_TRUE(waitUntil([&] { return appliedQueries.size() == 1; }, 15s));
    EXPECT_TRUE(waitUntil([&] { return journeyDialog<SemanticQuerySaveDialog>() == nullptr; }));
    const ReportingScope scope{sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId};
    auto fetching =
        repository->fetchQueryDetail(scope, QString::fromStdString(appliedQueries[0]["queryUuid"].get<std::string>()));
    openEntry("lab.admin@demo.nuvra.local", QueryEditorLaunchContext::fromQueryAsset(runTask(std::move(fetching))));
    page = loadedPage();
    ASSERT_NE(page, nullptr);
    controller = page->controller();
    EXPECT_EQ(controller->state()->workingBinding.members.size(), 2);
    // Compared with the number from before the save, so the stored query has to find the same rows
    // without that number being fixed in the test.
    EXPECT_EQ(previewRows(controller), rows);

    // A condition on the tests requested, typed as text: refused at its row.
    journeyButton("btn-add-filter-condition")->click();
    QWidget* row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = journeyShown("filter-row-0-test_request.request_number")) != nullptr; }))
        << "a new condition starts on the first filterable member";
    // A new condition starts on the request number, so it is first moved to a numeric member, for
    // which the letters typed next are not a fitting value.
    ASSERT_TRUE((row = conditionOn(controller, row, "test_request.test_count")) != nullptr);
    QLineEdit* typed = row->findChild<QWidget*>("value-input")->findChild<QLineEdit*>();
    ASSERT_NE(typed, nullptr);
    QTest::keyClicks(typed, "abc");
    const auto refusalShown = [&](const char* rowName, const char* key) {
        // The row and its label are looked up again on every poll, as validating may rebuild the
        // conditions and leave pointers taken before it invalid.
        journeyButton("btn-validate-query")->click();
        QLabel* refusal = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                QWidget* at = journeyShown(rowName);
                refusal = at ? at->findChild<QLabel*>("filter-row-refusal") : nullptr;
                return refusal && refusal->isVisible();
            },
            15s))
            << rowName;
        if (refusal) {
            EXPECT_EQ(refusal->text(), journeyText(key));
        }
    };
    refusalShown("filter-row-0-test_request.test_count", "report_query_condition_value_mismatch");
    EXPECT_FALSE(controller->state()->validationResult->valid);
    nuvra::testing::saveScreenshot(entry, QStringLiteral("reporting"), QStringLiteral("journey_condition_refused_en"));

    // A stored condition whose operator the member does not allow (greater than on a text).
    controller->updateFilterTree(SemanticFilterNode(
        SemanticFilterGroup{QStringLiteral("AND"),
                            {SemanticFilterNode(SemanticFilterCondition{QStringLiteral("test_request.status"),
                                                                        QStringLiteral("GT"), Json("APPROVED")})}}));
    // updateFilterTree() replaced the whole tree, so the condition on the test count is gone and
    // the status condition is now row 0.
    refusalShown("filter-row-0-test_request.status", "report_query_condition_operator_not_allowed");
}

// The tests requested, summed by the material of the requests' samples: each request counts once in a
// material, so the demo's five requests with a concrete cube and two tests each read 10. Saved, opened
// again and previewed, the figure stays; a decimal condition then validates and saves.
TEST_F(QueryBuilderJourney, TestsRequestedSummedByMaterialPreviewSaveReopenAndADecimalCondition) {
    SemanticQueryDesignerPage* page = designerWithSamples();
    ASSERT_NE(page, nullptr);
    SemanticQueryWorkspaceController* controller = page->controller();

    ASSERT_TRUE(pickMembers({"test_request.test_count", "sample.material"}));
    ASSERT_EQ(controller->state()->workingBinding.members.size(), 2);

    // SUM from the chip's aggregation menu.
    journeyButton("selected-chip-test_request.test_count")->click();
    QMenu* menu = nullptr;
    // If the menu is not found visible in time, the second lookup takes it from under the page
    // whether it is shown or not. That is enough, because the action is triggered directly and not
    // clicked.
    ASSERT_TRUE(waitUntil([&] { return (menu = journeyShown<QMenu>("aggregation-menu")) != nullptr; }) ||
                (menu = page->findChild<QMenu*>("aggregation-menu")) != nullptr);
    QAction* sum = menu->findChild<QAction*>("aggregation-SUM");
    ASSERT_NE(sum, nullptr);
    sum->trigger();
    // Waits for the aggregation to reach the binding. Previewing earlier could run the query with
    // whatever aggregation the member had before.
    ASSERT_TRUE(waitUntil([&] {
        for (const SemanticQueryMember& m : controller->state()->workingBinding.members)
            if (m.memberCode == "test_request.test_count") return m.aggregationCode == std::optional<QString>("SUM");
        return false;
    }));

    // The figure of each material as the preview table shows it.
    const auto previewed = [&](SemanticQueryWorkspaceController* on) {
        // Keyed by material, so two previews compare equal when they hold the same materials with
        // the same figures, in whatever order the rows arrive.
        std::map<QString, QString> byMaterial;
        journeyButton("btn-preview-query")->click();
        SimpleQueryFullscreenPreviewDialog* preview = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (preview = journeyDialog<SimpleQueryFullscreenPreviewDialog>()) != nullptr; }));
        EXPECT_TRUE(waitUntil([&] { return on->state()->previewResult && !on->state()->previewing; }, 15s));
        if (!preview) return byMaterial;
        QApplication::processEvents();
        auto* table = preview->findChild<design::NuvraMaterialDataTable*>("preview-table");
        if (table && table->isVisibleTo(preview)) {
            // The columns are found by member id, so the check does not depend on the order in
            // which the picker added the two fields.
            const QStringList ids = table->params().columnIds.value_or(QStringList());
            const qsizetype material = ids.indexOf("sample.material");
            const qsizetype tests = ids.indexOf("test_request.test_count");
            EXPECT_GE(material, 0) << ids.join(u',').toStdString();
            EXPECT_GE(tests, 0) << ids.join(u',').toStdString();
            if (material >= 0 && tests >= 0)
                for (const auto& row : table->params().rows)
                    byMaterial[row.cells[material].content.text] = row.cells[tests].content.text;
        }
        nuvra::testing::saveScreenshot(preview, QStringLiteral("reporting"), QStringLiteral("journey_tests_by_material_en"));
        QTest::keyClick(preview, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return journeyDialog<SimpleQueryFullscreenPreviewDialog>() == nullptr; }));
        return byMaterial;
    };
    const std::map<QString, QString> first = previewed(controller);
    // Tested before at(), which would throw for a missing key. The number of materials found is
    // printed to help when it fails.
    ASSERT_TRUE(first.count("CONCRETE_CUBE")) << first.size();
    EXPECT_EQ(first.at("CONCRETE_CUBE"), cubeTestsFromTheLists());

    ASSERT_TRUE(saveNew("lab.journey.tests_by_material"));
    const ReportingScope scope{sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId};
    const QString uuid = QString::fromStdString(appliedQueries[0]["queryUuid"].get<std::string>());
    auto fetching = repository->fetchQueryDetail(scope, uuid);
    openEntry("lab.admin@demo.nuvra.local", QueryEditorLaunchContext::fromQueryAsset(runTask(std::move(fetching))));
    page = loadedPage();
    ASSERT_NE(page, nullptr);
    controller = page->controller();
    // The whole map is compared, so materials other than the cubes must keep their figures too.
    EXPECT_EQ(previewed(controller), first);

    // Samples per test above 1.5.
    journeyButton("btn-add-filter-condition")->click();
    QWidget* row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = journeyShown("filter-row-0-test_request.request_number")) != nullptr; }));
    ASSERT_TRUE((row = conditionOn(controller, row, "test_request.samples_per_test")) != nullptr);
    auto* operators = row->findChild<design::NuvraDropdown<QString>*>("filter-operator-dropdown");
    ASSERT_NE(operators, nullptr);
    // The position is taken from the options the dropdown really shows for this member, since
    // indexChosen refers to that list.
    const auto& shown = operators->shownOptions();
    const auto greater = std::find_if(shown.begin(), shown.end(), [](const auto& option) { return option.value == "GT"; });
    ASSERT_NE(greater, shown.end());
    emit operators->indexChosen(int(greater - shown.begin()));
    // The row is fetched again after the operator change, so the value field typed into belongs to
    // the row now on screen.
    ASSERT_TRUE(waitUntil([&] { return (row = journeyShown("filter-row-0-test_request.samples_per_test")) != nullptr; }));
    QLineEdit* typed = row->findChild<QWidget*>("value-input")->findChild<QLineEdit*>();
    ASSERT_NE(typed, nullptr);
    QTest::keyClicks(typed, "1.5");
    journeyButton("btn-validate-query")->click();
    ASSERT_TRUE(waitUntil([&] { return toastText() == journeyText("report_query_validation_success"); }, 15s))
        << toastText().toStdString();
    journeyButton("btn-save-and-apply")->click();
    ASSERT_TRUE(waitUntil([&] { return appliedQueries.size() == 2; }, 15s));
    // Read back from the back end under the id of the first save, which shows that the second save
    // stored the condition in the same query.
    auto reading = repository->fetchQueryDetail(scope, uuid);
    const Json saved = runTask(std::move(reading));
    const Json condition = saved.value("queryBinding", Json::object()).value("filterTree", Json::object());
    // Searching the dumped text finds the condition at any depth of the filter tree. The quotes
    // around GT keep a longer operator name that begins with the same letters from matching, while
    // 1.5 is sought without quotes and so matches as a number or as text.
    const std::string text = condition.dump();
    EXPECT_NE(text.find("test_request.samples_per_test"), std::string::npos) << text;
    EXPECT_NE(text.find("\"GT\""), std::string::npos) << text;
    EXPECT_NE(text.find("1.5"), std::string::npos) << text;
}

// The technician can open the designer, pick a field, validate and even open the save dialog; the
// refusal comes only once the dialog is submitted. The journey runs in Arabic, so it also covers
// the right-to-left layout and the translated messages.
TEST_F(QueryBuilderJourney, TheTechnicianPreviewsButMayNotSave) {
    useJourneyLanguage(QStringLiteral("ar"));
    openEntry("lab.technician@demo.nuvra.local");
    SemanticQueryDesignerPage* page = loadedPage();
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    nuvra::testing::saveScreenshot(entry, QStringLiteral("reporting"), QStringLiteral("entry_ready_ar"));
    journeyButton("btn-open-field-picker")->click();
    SimpleQueryFieldPickerDialog* picker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (picker = journeyDialog<SimpleQueryFieldPickerDialog>()) != nullptr; }));
    QAbstractItemModel* model = picker->tree()->model();
    // The first member of the first group is enough here, as the test needs some valid query and
    // does not depend on which field it holds.
    const QModelIndex first = model->index(0, 0, model->index(0, 0));
    QTest::mouseClick(picker->tree()->viewport(), Qt::LeftButton, {}, picker->tree()->visualRect(first).center());
    journeyButton("btn-close-field-picker")->click();
    ASSERT_TRUE(waitUntil([&] { return journeyDialog<SimpleQueryFieldPickerDialog>() == nullptr; }));
    journeyButton("btn-validate-query")->click();
    ASSERT_TRUE(waitUntil([&] { return toastText() == journeyText("report_query_validation_success"); }, 15s));
    journeyButton("btn-save-and-apply")->click();
    SemanticQuerySaveDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = journeyDialog<SemanticQuerySaveDialog>()) != nullptr; }, 15s));
    journeyButton("query-save-submit")->click();
    ASSERT_TRUE(waitUntil([&] { return toastText() == journeyText("report_query_error_permission_denied"); }, 15s));
    // onApplied was not called, so a refused save hands nothing on to the host.
    EXPECT_TRUE(appliedQueries.empty());
    nuvra::testing::saveScreenshot(&window, QStringLiteral("reporting"), QStringLiteral("entry_save_refused_ar"));
}

}  // namespace
