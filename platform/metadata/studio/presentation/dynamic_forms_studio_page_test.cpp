/*
 * Runs the real studio page, service and repository over HTTP against a scripted test backend and
 * checks what the page shows and what it sends. The fixture keeps the definitions the server would
 * hold, so a posted draft changes what the next workspace read returns, and a test can follow an
 * edit through save, re-read and publish. Loading, saving and dialogs run asynchronously, so a
 * test triggers an action, waits for a recorded request or a state change, and only then compares.
 * The derived fixture adds the pushed field builder page, which needs the process-wide screen
 * registry and routing hook set and cleared around each test.
 */
#include "platform/metadata/studio/presentation/dynamic_forms_studio_page.h"

#include "core/workspace/screen_runtime_registry.h"
#include "platform/metadata/builder/presentation/dynamic_field_builder_screen.h"
#include "platform/routing/service/platform_routing_service.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/metadata/studio/presentation/forms_studio_builder_tab.h"
#include "platform/metadata/studio/presentation/forms_studio_field_dialog.h"
#include "platform/metadata/studio/presentation/forms_studio_playground_tab.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::metadata::studio {
namespace {

using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;
using Repository = ApiDynamicAttributesPlatformRepository;

// Wraps a payload in the success form that the scripted routes answer with; error replies in the
// tests are sent without it.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// Builds one stored definition whose id and names all derive from the code, so tests can address a
// field without looking it up: definition("license") has the uuid "u-license" and the English name
// "Field license". It sets no scope_id; a test that needs one adds it afterwards.
Json definition(const char* code, const char* scope = "GLOBAL", const char* type = "STRING", const char* category = "Identity") {
    return Json{{"uuid", std::string("u-") + code},
                {"attribute_code", code},
                {"display_name", code},
                {"display_name_ar", std::string("حقل ") + code},
                {"display_name_en", std::string("Field ") + code},
                {"data_type", type},
                {"category", category},
                {"scope_type", scope},
                {"configuration_json", Json::object()}};
}

// Holds one backend, one host window and at most one page at a time. Routes are set before the
// page exists, because open() already triggers the first reads; a test that needs other answers
// for the first load replaces a route or changes served before calling open().
class FormsStudioPage : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // An empty entity list makes the page fall back to its ten built-in entities, with
        // Facility selected.
        backend.on("GET", Repository::kEntitiesPath).reply(200, envelope(Json::array()));
        // The answer is built from served when the request arrives, so a test can change served
        // after this point, or post a draft, and the next read shows it without a new route.
        backend.on("GET", Repository::kDefinitionsPath).handle([this](const nuvra::testing::RecordedRequest&) {
            return ScriptedResponse::json(200, envelope(served));
        });
        // Like the stand-in, a draft replaces the own fields of its scope with the ones sent.
        backend.on("POST", Repository::kDraftPath).handle([this](const nuvra::testing::RecordedRequest& r) {
            const Json body = Json::parse(r.body.toStdString());
            Json kept = Json::array();
            for (const Json& d : served) {
                // Definitions of other scopes stay and come first, followed by the sent ones. A
                // GLOBAL draft holding license, over license (GLOBAL) and regional (TENANT),
                // therefore leaves regional, license in that order.
                if (d["scope_type"] != body["scope_type"]) kept.push_back(d);
            }
            // Taken by value because the scope is written into the entry before it is stored. An
            // entry marked deleted is skipped, and since the old fields of that scope were not
            // kept either, skipping it is what removes the field.
            for (Json entry : body["fields"]) {
                if (entry.value("deleted", false)) continue;
                entry["scope_type"] = body["scope_type"];
                kept.push_back(std::move(entry));
            }
            served = std::move(kept);
            return ScriptedResponse::json(200, envelope(nullptr));
        });
        backend.on("POST", Repository::kPublishPath).reply(200, envelope(Json{{"version", 2}}));
        window.resize(1360, 1000);
        // A layout constructed with a widget installs itself there and is owned by it, so the
        // pointer need not be kept.
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        toasts = std::make_unique<design::NuvraToastHost>(&window);
    }
    // The page goes first, while the toast host, window and backend it works with still exist. The
    // layout direction belongs to the whole application, so a right-to-left test would otherwise
    // leak into the next one.
    void TearDown() override {
        delete page.data();
        toasts.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Builds a page and returns once its first load has ended, whether with fields or with an
    // error. The direction is set before construction so that the page is built in the matching
    // language. An earlier page is deleted first, which lets one test open the page once per
    // language. The ids are captured by value because the page asks for them after this call has
    // returned.
    DynamicFormsStudioPage& open(bool rtl = false, ScopeIds ids = {"t-1", "o-1", ""}) {
        QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        delete page.data();
        auto service = std::make_shared<DynamicAttributesPlatformService>(
            std::make_shared<Repository>(nuvra::testing::clientOn(backend.baseUrl())));
        page = new DynamicFormsStudioPage(
            service, [ids] { return ids; }, &window);
        window.layout()->addWidget(page);
        window.show();
        EXPECT_TRUE(settled());
        return *page;
    }
    // True once the page is neither loading nor saving, false if that takes over ten seconds or
    // the page is gone. It also returns at once when no work has started yet, so tests first wait
    // for the expected request wherever an action might not have set the flags on return.
    bool settled() {
        return waitUntil([&] { return page && !page->state().loading && !page->state().saving; }, std::chrono::seconds(10));
    }
    // Empty while no toast shows, so a test can wait for the text to become non-empty.
    QString toast() const { return toasts->current() ? toasts->current()->message() : QString(); }
    // Returns the first child of that name that would be visible if the page were, or null. A
    // plain findChild would also find widgets on a stacked view or tab that is currently hidden,
    // which is the very difference several tests check.
    template <typename T = QWidget>
    T* shown(const QString& name) const {
        for (T* w : page->findChildren<T*>(name)) {
            if (w->isVisibleTo(page)) return w;
        }
        return nullptr;
    }
    // Clicks only a button the user could see. The fatal assertion leaves this helper alone, not
    // the calling test, so a missing button is recorded as a failure and the test runs on.
    void press(const char* name) {
        auto* button = shown<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    std::vector<nuvra::testing::RecordedRequest> drafts() const { return backend.requestsTo("POST", Repository::kDraftPath); }
    // Counts since the backend started, including the read made by open(), so tests compare it
    // with a value taken just before the action.
    int workspaceReads() const { return int(backend.requestsTo("GET", Repository::kDefinitionsPath).size()); }
    // Waits for a visible field dialog, since it opens from a coroutine and may not exist yet when
    // the triggering call returns. Dialogs that are closed but not yet deleted are passed over;
    // the result is null if none appears in time.
    FormsStudioFieldDialog* dialog() const {
        FormsStudioFieldDialog* found = nullptr;
        waitUntil([&] {
            for (auto* d : page->findChildren<FormsStudioFieldDialog*>()) {
                if (d->isVisible()) found = d;
            }
            return found != nullptr;
        });
        return found;
    }
    // The label must exist, as the search result is used without a check. Counts come back as
    // text, so they are compared with "2" rather than 2.
    QString metric(const char* name) const { return page->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    void shoot(const QString& name) {
        QTest::qWait(60);
        EXPECT_FALSE(nuvra::testing::saveScreenshot(&window, QStringLiteral("metadata/studio"), name).isNull());
    }

    // Members are destroyed in reverse order, so the backend outlives the window and the toast
    // host, and the toast host goes before the window it was made for.
    nuvra::testing::TestBackend backend;
    // The default workspace has one field per case: at GLOBAL level license is the page's own
    // field and regional, defined at TENANT, is inherited.
    Json served = Json::array({definition("license", "GLOBAL"), definition("regional", "TENANT")});
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    // The window is the page's parent and owns it; the guarded pointer turns null when the page is
    // deleted, so helpers can test it and a repeated delete does nothing.
    QPointer<DynamicFormsStudioPage> page;
};

TEST_F(FormsStudioPage, LoadsTheBuiltInEntitiesAndTheFacilityWorkspaceAndCountsItsFields) {
    DynamicFormsStudioPage& p = open();
    EXPECT_EQ(p.state().entities.size(), 10);
    EXPECT_EQ(p.state().selectedEntityType, "Facility");
    using Query = QList<QPair<QString, QString>>;
    // The whole query is compared, in order, which also proves that no scope_id is sent at GLOBAL
    // level.
    EXPECT_EQ(backend.requestsTo("GET", Repository::kDefinitionsPath).back().query,
              (Query{{"target_entity_type", "Facility"}, {"workspace", "true"}, {"scope_type", "GLOBAL"}}));
    ASSERT_EQ(p.state().fields.size(), 2);
    EXPECT_FALSE(p.state().fields[0].inherited);
    EXPECT_TRUE(p.state().fields[1].inherited);
    EXPECT_EQ(metric("metric_total"), "2");
    EXPECT_EQ(metric("metric_published"), "2");
    EXPECT_EQ(metric("metric_drafts"), "0");
    EXPECT_EQ(metric("metric_inherited"), "1");
    EXPECT_EQ(page->findChildren<QWidget*>("catalog_row").size(), 2);
    // An inherited field has no delete button and shows where it comes from.
    EXPECT_EQ(page->findChildren<QWidget*>("catalog_row_delete").size(), 1);
    EXPECT_EQ(page->findChild<QLabel*>("catalog_row_inherited")->text(), "Inherited (TENANT)");
}

TEST_F(FormsStudioPage, AListOfEntitiesWithoutFacilitySelectsItsFirstBeforeTheWorkspaceIsRead) {
    backend.on("GET", Repository::kEntitiesPath)
        .reply(200, envelope(Json::array({Json{{"code", "Vehicle"}, {"name_en", "Vehicles"}}, Json{{"code", "Person"}}})));
    DynamicFormsStudioPage& p = open();
    EXPECT_EQ(p.state().selectedEntityType, "Vehicle");
    // Looks at the first read, not the last: a page that asked for Facility and then corrected
    // itself would end in the same state but fail here.
    EXPECT_EQ(backend.requestsTo("GET", Repository::kDefinitionsPath).front().queryValue("target_entity_type"),
              QString("Vehicle"));
}

TEST_F(FormsStudioPage, WhileLoadingOnlyTheProgressIndicatorShows) {
    auto& route = backend.on("GET", Repository::kDefinitionsPath);
    // The held route keeps the answer back until release(), which freezes the page in its loading
    // state. open() cannot be used here because it waits for the load to end.
    route.hold();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    auto service = std::make_shared<DynamicAttributesPlatformService>(
        std::make_shared<Repository>(nuvra::testing::clientOn(backend.baseUrl())));
    page = new DynamicFormsStudioPage(
        service, [] { return ScopeIds{}; }, &window);
    window.layout()->addWidget(page);
    window.show();
    // Once the request has arrived the load is certainly under way, so the checks below cannot run
    // too early.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", Repository::kDefinitionsPath, 1));
    EXPECT_TRUE(page->state().loading);
    EXPECT_NE(shown("forms_studio_loading"), nullptr);
    for (const char* hidden :
         {"forms_studio_save_draft", "forms_studio_publish", "forms_studio_entity", "forms_studio_scope", "forms_studio_error"}) {
        EXPECT_EQ(shown(QString::fromLatin1(hidden)), nullptr) << hidden;
    }
    route.release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(shown("forms_studio_loading"), nullptr);
    EXPECT_NE(shown("forms_studio_publish"), nullptr);
}

TEST_F(FormsStudioPage, AFailedLoadShowsTheErrorAndRetryStartsOver) {
    // The first read fails and the second succeeds. The second answer is a copy of served made
    // now, not at request time.
    backend.on("GET", Repository::kDefinitionsPath)
        .replySequence({ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}, {"message", "boom"}}),
                        ScriptedResponse::json(200, envelope(served))});
    open();
    EXPECT_TRUE(page->state().error.has_value());
    QLabel* error = shown<QLabel>("forms_studio_error");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->text().contains("boom")) << error->text().toStdString();
    EXPECT_EQ(shown("forms_studio_save_draft"), nullptr);
    const int entityReads = int(backend.requestsTo("GET", Repository::kEntitiesPath).size());
    press("forms_studio_retry");
    ASSERT_TRUE(waitUntil([&] { return !page->state().loading && !page->state().error; }));
    // One more entity read shows that retry goes through the whole start again, not just the
    // workspace read that failed.
    EXPECT_EQ(int(backend.requestsTo("GET", Repository::kEntitiesPath).size()), entityReads + 1);
    EXPECT_EQ(page->state().fields.size(), 2);
}

TEST_F(FormsStudioPage, OnlyTheNewestLoadIsApplied) {
    open();
    auto& route = backend.on("GET", Repository::kDefinitionsPath);
    // Both reads are held and then released together. The handler names the field after the
    // requested scope, so the surviving field tells which answer was applied.
    route.hold().handle([this](const nuvra::testing::RecordedRequest& r) {
        const bool tenant = r.queryValue("scope_type") == QString("TENANT");
        return ScriptedResponse::json(200, envelope(Json::array({definition(tenant ? "newest" : "stale")})));
    });
    page->selectScopeType("GLOBAL");
    // Counts are totals: open() made read 1, so this waits for read 2. Without the wait the scope
    // could change before the GLOBAL request was sent, and there would be no outdated answer to
    // ignore.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", Repository::kDefinitionsPath, 2));
    page->selectScopeType("TENANT");
    ASSERT_TRUE(backend.waitForRequestsTo("GET", Repository::kDefinitionsPath, 3));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return !page->state().loading; }));
    // Gives the outdated answer time to arrive late and overwrite the fields, if the page let it.
    QTest::qWait(50);
    ASSERT_EQ(page->state().fields.size(), 1);
    EXPECT_EQ(page->state().fields[0].attributeCode, "newest");
    EXPECT_EQ(backend.requestsTo("GET", Repository::kDefinitionsPath).back().queryValue("scope_id"), QString("t-1"));
}

TEST_F(FormsStudioPage, ALevelWithoutItsContextIdCannotBeChosen) {
    DynamicFormsStudioPage& p = open(false, {"t-1", "", ""});
    auto* scope = page->findChild<design::NuvraDropdown<QString>*>("forms_studio_scope");
    auto* model = qobject_cast<QStandardItemModel*>(scope->comboBox()->model());
    ASSERT_NE(model, nullptr);
    // Only the tenant id is present, so the first two levels can be chosen and the other two
    // cannot.
    const bool enabled[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(model->item(i)->isEnabled(), enabled[i]) << i;
    const int reads = workspaceReads();
    // Calls the page directly, past the disabled picker item, to show that the method itself
    // refuses the level: the selection stays and no read starts.
    p.selectScopeType("ORGANIZATION");
    QTest::qWait(50);
    EXPECT_EQ(p.state().selectedScopeType, "GLOBAL");
    EXPECT_EQ(workspaceReads(), reads);
}

TEST_F(FormsStudioPage, SavingSendsOwnFieldsAndDeletionsThenReloads) {
    served.push_back(definition("retired"));
    DynamicFormsStudioPage& p = open();
    // Remove the own field "retired" from the catalog: no question, no request.
    auto rows = page->findChildren<QWidget*>("catalog_row");
    QWidget* retiredRow = nullptr;
    for (QWidget* row : rows) {
        if (row->property("fieldId") == QString("u-retired")) retiredRow = row;
    }
    ASSERT_NE(retiredRow, nullptr);
    retiredRow->findChild<QAbstractButton*>("catalog_row_delete")->click();
    // The deletion exists only in the page until a save: three served fields become two here while
    // no draft has been posted.
    EXPECT_EQ(p.state().fields.size(), 2);
    EXPECT_TRUE(drafts().empty());
    const int reads = workspaceReads();
    press("forms_studio_save_draft");
    ASSERT_TRUE(backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    ASSERT_TRUE(settled());
    // Of the three served fields, regional is inherited and left out, license is sent in full, and
    // retired is sent as a bare deletion mark after it. The null scope_id belongs to the GLOBAL
    // level.
    const Json body = drafts().back().json();
    EXPECT_EQ(body["scope_id"], nullptr);
    ASSERT_EQ(body["fields"].size(), 2u);
    EXPECT_EQ(body["fields"][0]["attribute_code"], "license");
    EXPECT_EQ(body["fields"][1].dump(), R"({"attribute_code":"retired","deleted":true})");
    EXPECT_EQ(toast(), "Draft saved successfully");
    EXPECT_EQ(workspaceReads(), reads + 1);
    EXPECT_TRUE(backend.requestsTo("POST", Repository::kPublishPath).empty());
}

TEST_F(FormsStudioPage, ASaveTheReReadDoesNotShowIsNotCalledSaved) {
    DynamicFormsStudioPage& p = open();
    // Replaces the storing handler with one that accepts the draft but keeps nothing, so the
    // re-read still returns the old name. The page has to compare the re-read with what it sent,
    // and publishing has to stop there.
    backend.on("POST", Repository::kDraftPath).reply(200, envelope(nullptr));
    // Changes the page's state in place, without a dialog and without touching the field's dirty
    // flag. The cast is valid because the state object itself is not const, only the accessor's
    // view of it.
    const_cast<BuilderField&>(p.state().fields[0]).displayNameEn = "Renamed";
    press("forms_studio_publish");
    ASSERT_TRUE(backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    EXPECT_EQ(toast(), "Failed to save draft: the server did not keep the fields as sent");
    QTest::qWait(50);
    EXPECT_TRUE(backend.requestsTo("POST", Repository::kPublishPath).empty());
}

TEST_F(FormsStudioPage, AFieldOfTheWorkspacesOwnScopeCanBeChangedAndRemoved) {
    served = Json::array({definition("license"), definition("regional", "TENANT"), definition("wing", "TENANT")});
    // The scope_id matches the tenant id of the context, which makes these two fields the TENANT
    // workspace's own, while license at GLOBAL becomes the inherited one.
    served[1]["scope_id"] = "t-1";
    served[2]["scope_id"] = "t-1";
    DynamicFormsStudioPage& p = open();
    page->selectScopeType("TENANT");
    ASSERT_TRUE(settled());
    ASSERT_EQ(p.state().fields.size(), 3);
    EXPECT_TRUE(p.state().fields[0].inherited);
    EXPECT_FALSE(p.state().fields[1].inherited);
    const_cast<BuilderField&>(p.state().fields[1]).displayNameEn = "Region";
    QWidget* wingRow = nullptr;
    for (QWidget* row : page->findChildren<QWidget*>("catalog_row")) {
        if (row->property("fieldId") == QString("u-wing")) wingRow = row;
    }
    ASSERT_NE(wingRow, nullptr);
    wingRow->findChild<QAbstractButton*>("catalog_row_delete")->click();
    press("forms_studio_save_draft");
    ASSERT_TRUE(backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    ASSERT_TRUE(settled());
    const Json body = drafts().back().json();
    EXPECT_EQ(body["scope_id"], "t-1");
    ASSERT_EQ(body["fields"].size(), 2u);
    EXPECT_EQ(body["fields"][0]["display_name_en"], "Region");
    EXPECT_EQ(body["fields"][1].dump(), R"({"attribute_code":"wing","deleted":true})");
    EXPECT_EQ(toast(), "Draft saved successfully");
    // The handler kept license, stored the renamed regional and dropped wing, so two fields come
    // back and Region is at index 1.
    ASSERT_EQ(p.state().fields.size(), 2);
    EXPECT_EQ(p.state().fields[1].displayNameEn, "Region");
}

TEST_F(FormsStudioPage, RepeatedCodesAreRefusedBeforeSendingAndNothingIsLost) {
    served = Json::array({definition("dup"), definition("dup2")});
    DynamicFormsStudioPage& p = open(true);
    // Renames dup2 to a code already in use. The page is open in Arabic, so the refusal below is
    // expected in Arabic, ending with the repeated code.
    const_cast<BuilderField&>(p.state().fields[1]).attributeCode = "dup";
    press("forms_studio_publish");
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    EXPECT_EQ(toast(), QStringLiteral("فشل حفظ المسودة: رمز حقل فارغ أو مكرر: dup"));
    QTest::qWait(50);
    EXPECT_TRUE(drafts().empty());
    EXPECT_TRUE(backend.requestsTo("POST", Repository::kPublishPath).empty());
    EXPECT_EQ(p.state().fields.size(), 2);
    EXPECT_FALSE(p.state().saving);
}

TEST_F(FormsStudioPage, AFailedSaveShowsItsErrorAndPublishesNothing) {
    backend.on("POST", Repository::kDraftPath)
        .reply(400, Json{{"code", "VALIDATION_ERROR"}, {"message", "Invalid attribute_code"}});
    open();
    // The field is added to the state before its dialog is answered, so rejecting the dialog
    // leaves it there: two served fields and one local make the three counted at the end.
    page->addNewField();
    FormsStudioFieldDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    d->reject();
    press("forms_studio_publish");
    ASSERT_TRUE(backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    ASSERT_TRUE(waitUntil([&] { return toast().startsWith("Failed to save draft: "); })) << toast().toStdString();
    EXPECT_TRUE(toast().contains("Invalid attribute_code")) << toast().toStdString();
    // Absence cannot be waited for, so this leaves time for a publish request that should not
    // come.
    QTest::qWait(100);
    EXPECT_TRUE(backend.requestsTo("POST", Repository::kPublishPath).empty());
    EXPECT_EQ(page->state().fields.size(), 3);  // the local addition is kept
    EXPECT_FALSE(page->state().saving);
}

// A second field added after a first takes what its own dialog was typed, as the first did.
TEST_F(FormsStudioPage, EachAddedFieldTakesWhatItsDialogWasTyped) {
    DynamicFormsStudioPage& p = open();
    // Guarded: a new dialog may take the address of an answered one deleted since.
    QList<QPointer<FormsStudioFieldDialog>> answered;
    for (const QString& code : {QStringLiteral("road_bay"), QStringLiteral("road_dock"), QStringLiteral("road_gate")}) {
        press("catalog_add_field");
        FormsStudioFieldDialog* d = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // dialog() may still find the one answered in the last round while it is closing, so
            // the wait goes on until it returns a dialog not seen before.
            d = dialog();
            return d && std::none_of(answered.begin(), answered.end(), [d](const auto& one) { return one == d; });
        })) << code.toStdString();
        answered.append(d);
        for (const auto& [name, text] : {std::pair{"field_code", code}, std::pair{"field_name_en", code.toUpper()}}) {
            QLineEdit* line = d->findChild<design::NuvraTextField*>(QString::fromLatin1(name))->lineEdit();
            line->setFocus();
            // Typing then replaces whatever the dialog filled in beforehand instead of adding to
            // it.
            line->selectAll();
            QTest::keyClicks(line, text);
        }
        d->findChild<QAbstractButton*>("field_dialog_save")->click();
        // The typed values reach the state only after the dialog's coroutine resumes, so the click
        // alone is not enough to check them.
        ASSERT_TRUE(waitUntil([&] { return p.state().fields.last().attributeCode == code; }))
            << code.toStdString() << " shows as " << p.state().fields.last().attributeCode.toStdString();
        EXPECT_EQ(p.state().fields.last().displayNameEn, code.toUpper());
    }
    QStringList codes;
    for (const auto& f : p.state().fields) codes << f.attributeCode;
    EXPECT_EQ(codes, (QStringList{"license", "regional", "road_bay", "road_dock", "road_gate"}));
}

TEST_F(FormsStudioPage, PublishingSavesThenPublishesTheSelectionItStartedWith) {
    open();
    page->selectScopeType("TENANT");
    ASSERT_TRUE(settled());
    press("forms_studio_publish");
    ASSERT_TRUE(backend.waitForRequestsTo("POST", Repository::kPublishPath, 1));
    ASSERT_TRUE(waitUntil([&] { return toast() == "Dynamic form published successfully"; })) << toast().toStdString();
    // Compared as raw text, so key order and the absence of further keys count too. The id is the
    // tenant id given to open(), and the draft before it must carry the same one.
    EXPECT_EQ(backend.requestsTo("POST", Repository::kPublishPath).back().body,
              R"({"target_entity_type":"Facility","scope_type":"TENANT","scope_id":"t-1"})");
    EXPECT_EQ(drafts().back().json()["scope_id"], "t-1");
}

// An inherited field is shown, never edited here: nothing in its dialog
// changes it, so nothing can be counted or reported as saved.
TEST_F(FormsStudioPage, AnInheritedFieldsDialogIsReadOnlyAndSaysWhereItIsDefined) {
    open();
    page->editField("u-regional");
    FormsStudioFieldDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    for (const char* name : {"field_code", "field_name_ar", "field_name_en", "field_category", "field_default"}) {
        EXPECT_TRUE(d->findChild<design::NuvraTextField*>(name)->lineEdit()->isReadOnly()) << name;
    }
    EXPECT_FALSE(d->findChild<design::DropdownView*>("field_type")->comboBox()->isEnabled());
    EXPECT_FALSE(d->findChild<QCheckBox*>("field_required")->isEnabled());
    // The button is absent altogether, not merely disabled.
    EXPECT_EQ(d->findChild<QAbstractButton*>("field_dialog_save"), nullptr);
    auto* note = d->findChild<QLabel*>("field_inherited_note");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains("TENANT")) << note->text().toStdString();
    QTest::qWait(60);
    EXPECT_FALSE(nuvra::testing::saveScreenshot(d, QStringLiteral("metadata/studio"), "en_inherited_dialog").isNull());
    // The dialog may be deleted as part of closing, so a guarded pointer is used to ask about it
    // afterwards.
    QPointer<FormsStudioFieldDialog> closing(d);
    d->findChild<QPushButton*>("field_dialog_cancel")->click();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull() || !closing->isVisible(); }));
    QTest::qWait(20);
    EXPECT_FALSE(page->state().fields[1].dirty);
    EXPECT_TRUE(page->state().fields[1].inherited);
    EXPECT_EQ(metric("metric_drafts"), "0");
}

TEST_F(FormsStudioPage, DraggingTheFirstRowBelowTheLastReordersTheFields) {
    served.push_back(definition("third"));
    open();
    QListWidget* list = page->builderTab()->list();
    ASSERT_EQ(list->count(), 3);
    // Moves one row as a drop would. The target is the row to insert before, counted before the
    // move, so 3 means after the last of three rows: license, regional, third becomes regional,
    // third, license.
    ASSERT_TRUE(list->model()->moveRows({}, 0, 1, {}, 3));
    ASSERT_TRUE(waitUntil([&] { return page->state().fields[0].attributeCode == "regional"; }));
    QStringList order;
    for (const auto& f : page->state().fields) order << f.attributeCode;
    EXPECT_EQ(order, (QStringList{"regional", "third", "license"}));
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).toString(), "u-license");

    // A second drop on the list drawn again moves again.
    ASSERT_TRUE(list->model()->moveRows({}, 2, 1, {}, 0));
    ASSERT_TRUE(waitUntil([&] { return page->state().fields[0].attributeCode == "license"; }));
    order.clear();
    for (const auto& f : page->state().fields) order << f.attributeCode;
    EXPECT_EQ(order, (QStringList{"license", "regional", "third"}));
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), "u-license");
}

TEST_F(FormsStudioPage, ThePlaygroundEchoesWhatIsTypedAndKeepsItAcrossReloads) {
    served = Json::array({definition("name"), definition("ready", "GLOBAL", "BOOLEAN")});
    open();
    page->tabs()->setCurrentIndex(2);
    QPlainTextEdit* output = page->playgroundTab()->output();
    EXPECT_EQ(output->toPlainText(), "// Enter data on the left to see live JSON");
    QWidget* form = page->playgroundTab()->form();
    ASSERT_NE(form, nullptr);
    QLineEdit* edit = form->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "Ada");
    form->findChild<QCheckBox*>()->click();
    // Compared as exact text: one indented line per entry, each ending in a comma, with the text
    // quoted and the checkbox as a bare true.
    EXPECT_EQ(output->toPlainText(), "{\n  \"name\": \"Ada\",\n  \"ready\": true,\n}");
    // The same form pointer means the form was not rebuilt on each change; a rebuild would drop
    // the focus in the middle of a word.
    EXPECT_EQ(page->playgroundTab()->form(), form);  // typing kept the form and its focus
    EXPECT_TRUE(edit->hasFocus());
    page->selectEntityType("LabSample");
    ASSERT_TRUE(settled());
    // The other entity is served the same two codes, and the values typed before the reload are
    // still shown for them.
    EXPECT_EQ(output->toPlainText(), "{\n  \"name\": \"Ada\",\n  \"ready\": true,\n}");
}

TEST_F(FormsStudioPage, TheSelectedBindingCardIsMarkedAndATapReloads) {
    open();
    page->tabs()->setCurrentIndex(3);
    QWidget* selected = nullptr;
    QWidget* labSample = nullptr;
    const auto cards = page->findChildren<QWidget*>("binding_card");
    EXPECT_EQ(cards.size(), 10);
    for (QWidget* card : cards) {
        if (card->property("selected").toBool()) selected = card;
        if (card->property("entityCode") == QString("LabSample")) labSample = card;
    }
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->property("entityCode"), QString("Facility"));
    EXPECT_NE(selected->findChild<QWidget*>("binding_card_check"), nullptr);
    ASSERT_NE(labSample, nullptr);
    EXPECT_EQ(labSample->findChild<QWidget*>("binding_card_check"), nullptr);

    int reads = workspaceReads();
    // Tapping the card that is already selected reads the workspace again as well. No request is
    // awaited first, so this relies on the click having marked the page as loading before it
    // returns.
    QTest::mouseClick(selected, Qt::LeftButton);
    ASSERT_TRUE(settled());
    EXPECT_EQ(workspaceReads(), reads + 1);
    reads = workspaceReads();
    QTest::mouseClick(labSample, Qt::LeftButton);
    ASSERT_TRUE(settled());
    EXPECT_EQ(workspaceReads(), reads + 1);
    EXPECT_EQ(page->state().selectedEntityType, "LabSample");
    EXPECT_EQ(backend.requestsTo("GET", Repository::kDefinitionsPath).back().queryValue("target_entity_type"),
              QString("LabSample"));
}

TEST_F(FormsStudioPage, ADirectionChangeShowsTheOtherLanguageOverTheSameWork) {
    DynamicFormsStudioPage& p = open(false);
    // Sets up three things that a rebuild in the other language could lose: an unsaved field, a
    // search text and the current tab.
    p.addNewField();
    FormsStudioFieldDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    d->reject();
    QTest::keyClicks(shown<design::NuvraTextField>("catalog_search")->lineEdit(), "field");
    page->tabs()->setCurrentIndex(1);
    ASSERT_EQ(p.state().searchQuery, "field");

    // Changes the whole application while the page is open, and the page must react on its own.
    // The title is awaited because the rebuilt texts may appear only after events have run.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(waitUntil([&] {
        auto* title = shown<QLabel>("forms_studio_title");
        return title && title->text() == QStringLiteral("استوديو مكوّن النماذج والصفات الديناميكية");
    }));
    EXPECT_EQ(page->tabs()->currentIndex(), 1);
    EXPECT_EQ(page->tabs()->tabText(1), QStringLiteral("المحرر المرئي للنماذج"));
    EXPECT_EQ(p.state().fields.size(), 3);
    EXPECT_EQ(metric("metric_drafts"), "1");
    // Exactly one title in the tree shows that the old widgets were removed, not left hidden
    // beside the new ones.
    EXPECT_EQ(page->findChildren<QLabel*>("forms_studio_title").size(), 1);
    EXPECT_EQ(page->findChild<design::NuvraTextField*>("catalog_search")->text(), "field");
    EXPECT_EQ(page->builderTab()->list()->count(), 3);
}

TEST_F(FormsStudioPage, EveryTabAndTheDialogInArabicAndEnglish) {
    nuvra::testing::ScreenshotLook look;
    served = Json::array({definition("license"), definition("opened", "GLOBAL", "DATE", "Operations"),
                          definition("class", "GLOBAL", "SELECT", "Identity"), definition("regional", "TENANT")});
    served[2]["configuration_json"] = Json{{"options", {"A", "B"}}};
    for (const bool rtl : {true, false}) {
        const QString language = rtl ? "ar" : "en";
        nuvra::testing::ScreenshotLook::useFontFor(language);
        open(rtl);
        EXPECT_EQ(page->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(page->tabs()->tabText(0), rtl ? QStringLiteral("دليل ومكونات النماذج") : QStringLiteral("Components Catalog"));
        EXPECT_EQ(page->findChild<QLabel*>("forms_studio_title")->text(),
                  rtl ? QStringLiteral("استوديو مكوّن النماذج والصفات الديناميكية")
                      : QStringLiteral("Dynamic Forms & Components Studio"));
        const char* tabs[] = {"catalog", "builder", "playground", "bindings"};
        for (int i = 0; i < 4; ++i) {
            page->tabs()->setCurrentIndex(i);
            // The language prefix keeps the two rounds apart, as in ar_catalog and en_catalog.
            shoot(language + "_" + tabs[i]);
        }
        page->tabs()->setCurrentIndex(0);
        page->editField("u-class");
        FormsStudioFieldDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QLabel*>("field_dialog_title")->text(),
                  rtl ? QStringLiteral("تعديل بيانات الحقل") : QStringLiteral("Edit Field Component"));
        QTest::qWait(60);
        EXPECT_FALSE(nuvra::testing::saveScreenshot(d, QStringLiteral("metadata/studio"), language + "_dialog").isNull());
        d->reject();
        // Lets the event loop run after the rejection, before the next round's open() deletes the
        // page this dialog came from.
        QTest::qWait(20);
    }
}

// The header's field builder: the screen contract's view pushed as a page;
// only a publish there makes the studio read its workspace again.
class StudioFieldBuilder : public FormsStudioPage {
protected:
    void SetUp() override {
        FormsStudioPage::SetUp();
        // The registry is shared by the whole process, so it is emptied before this test's own
        // entry is added, and again at the end.
        ScreenRuntimeRegistry::resetForTesting();
        ScreenRuntimeRegistry::registerScreen(
            ScreenContract{QStringLiteral("EA_METADATA_STUDIO"),
                           QStringLiteral("enterprise_admin"),
                           QStringLiteral("eaNavMetadataStudio"),
                           {},
                           {},
                           QStringLiteral("/enterprise/studios/metadata"),
                           [this](QWidget*) -> QWidget* {
                               // The builder gets its own service but the same backend, so its
                               // reads and drafts count together with the studio's.
                               return new builder::DynamicFieldBuilderScreen(
                                   std::make_shared<DynamicAttributesPlatformService>(
                                       std::make_shared<Repository>(nuvra::testing::clientOn(backend.baseUrl()))),
                                   QStringLiteral("facility"), QStringLiteral("Facility Attributes"), {});
                           }});
        // Stands in for the page host. The returned task stays pending until the pushed page is
        // deleted, and the studio waits on that task before it decides whether to reload.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* pushedPage) -> QCoro::Task<> {
            pushed = pushedPage;
            pushedPage->show();
            // Closed once gone, as in the page host.
            const QPointer<QWidget> open(pushedPage);
            while (open) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        });
    }
    void TearDown() override {
        // The factory and the pusher both capture this fixture, so they are cleared before it is
        // destroyed. The pushed page goes first, as a test may end with it still open.
        delete pushed.data();
        PlatformRoutingService::setFullPagePusher({});
        ScreenRuntimeRegistry::resetForTesting();
        FormsStudioPage::TearDown();
    }
    // Presses the header button and returns the builder after its own load has ended, or null if
    // it never appeared. An earlier builder must be gone already, otherwise the wait could be met
    // by the old page.
    builder::DynamicFieldBuilderScreen* openBuilder() {
        press("studio_open_field_builder");
        builder::DynamicFieldBuilderScreen* screen = nullptr;
        waitUntil([&] { return (screen = qobject_cast<builder::DynamicFieldBuilderScreen*>(pushed.data())) != nullptr; });
        if (screen) waitUntil([&] { return !screen->controller().loading(); });
        return screen;
    }

    QPointer<QWidget> pushed;
};

TEST_F(StudioFieldBuilder, APublishThereReloadsTheStudioOnceThePageHasClosed) {
    for (const bool rtl : {false, true}) {
        open(rtl);
        auto* button = shown<QAbstractButton>("studio_open_field_builder");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), rtl ? QStringLiteral("مصمم حقول المنشآت") : QStringLiteral("Facility Attributes"));
        // Reads add up from here: the first opening makes 1, closing it adds none, the second
        // opening makes 2, the builder's re-read after saving makes 3 and the studio's reload
        // makes 4.
        const int before = workspaceReads();
        builder::DynamicFieldBuilderScreen* screen = openBuilder();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->controller().fields().size(), 2);
        // Closed without publishing: nothing is read again.
        delete screen;
        QTest::qWait(50);
        EXPECT_EQ(workspaceReads(), before + 1);

        screen = openBuilder();
        ASSERT_NE(screen, nullptr);
        // Gives the builder an unsaved change, so that publishing has a draft to send first.
        screen->controller().add(DynamicFieldType::text);
        screen->findChild<QAbstractButton*>(QStringLiteral("builder_publish"))->click();
        // Nothing deletes the page here: a successful publish closes the builder by itself, which
        // ends the studio's wait.
        ASSERT_TRUE(waitUntil([&] { return pushed.isNull(); }));
        // The builder read its saved draft back, then the studio read the published workspace.
        ASSERT_TRUE(waitUntil([&] { return workspaceReads() == before + 4 && settled(); }));
        // The backend is kept across both rounds, so the second one sees its own draft plus the
        // first.
        EXPECT_EQ(drafts().size(), size_t(rtl ? 2 : 1));
        // The lower-case code is the one given to the builder in SetUp, which tells this publish
        // apart from one sent by the studio for Facility.
        EXPECT_EQ(backend.requestsTo("POST", Repository::kPublishPath).back().json()["target_entity_type"], "facility");
    }
}

}  // namespace
}  // namespace nuvra::metadata::studio
