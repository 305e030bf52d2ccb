/*
 * Drives the query management screen with clicks and keys against a scripted back end and checks
 * what it shows and which requests it sends. A test registers its answers first, then opens the
 * screen, waits for the list and acts on a card through the rectangles the list reports. Loading
 * and saving are asynchronous, so results are awaited with waitUntil, while search and layout are
 * checked right after the input. The fixture holds the back end, the host window, the toasts and
 * the screen, and runs each test in Arabic and in English.
 */
#include "platform/reporting/document_studio/query_management/document_studio_query_management_screen.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/document_studio/query_management/query_card_list.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/document_studio/query_management/query_management_fixture.h"
#include "platform/reporting/document_studio/query_management/query_rename_dialog.h"
#include "platform/reporting/presentation/shown_dialog_wait.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using namespace nuvra::reporting::qm_testing;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

namespace {

// Expected texts come from the translation lookup instead of literals, so one assertion serves
// both languages.
QString qmKeyText(const char* key) { return nuvra::tr(key, {}, "platform.reporting.query_management"); }

// The test parameter is the language code. The screen is not built in SetUp, because a test must
// first script the answer to the load that opening it starts.
class QueryManagementScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    // The language is chosen before any widget exists, so toasts and screen are built in it. The
    // back end has to be running before open() asks for its base URL.
    void SetUp() override {
        nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam()));
        backend.start();
        toasts = std::make_unique<design::NuvraToastHost>(&window);
        window.resize(1000, 640);
        window.show();
    }
    // The screen is deleted while the window and back end still exist. English is restored so that
    // the language does not carry over into tests that run later in the same process.
    void TearDown() override {
        screen.reset();
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
    }

    // Tenant, facility and repository are overwritten whatever the caller passes; other inputs,
    // such as a borrowed controller, are kept. A second call builds the new screen before the old
    // one is deleted, so references taken from the earlier screen are dead afterwards.
    DocumentStudioQueryManagementScreen& open(QueryManagementScreenInputs inputs = {}) {
        inputs.tenantId = "tenant-1";
        inputs.facilityId = "fac-1";
        inputs.repository = repositoryOn(backend);
        screen = std::make_unique<DocumentStudioQueryManagementScreen>(std::move(inputs), &window);
        screen->resize(window.size());
        screen->show();
        return *screen;
    }

    // Loading, error, empty and list views are pages of one stack, so the current page tells which
    // state the screen is in.
    QWidget* shownBody() const { return screen->findChild<QStackedWidget*>()->currentWidget(); }
    // Waits for the list page and for the end of loading. A failed load or an empty result shows
    // another page, so this then times out and returns false.
    bool listed() {
        return waitUntil([&] { return shownBody() == screen->list() && !screen->controller()->loading(); });
    }

    // The buttons are not child widgets, so the click goes to the list's viewport at the centre of
    // the button's rectangle. An invalid rectangle means that the card does not offer the action.
    void click(int row, QueryCardAction action) {
        const QRect rect = screen->list()->buttonRect(row, action);
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Empty when no toast is showing, which lets callers poll it.
    QString toastText() const { return toasts->current() ? toasts->current()->message() : QString(); }

    // Members are destroyed in reverse order, and the window must outlive the screen: the screen
    // has the window as its parent but belongs to a unique_ptr. Were the window destroyed first,
    // it would delete the screen and the pointer would then delete it again.
    TestBackend backend;
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    std::unique_ptr<DocumentStudioQueryManagementScreen> screen;
};

}  // namespace

TEST_P(QueryManagementScreenTest, BodyStates) {
    auto& list = backend.on("GET", kQueriesPath);
    // Holding the answer keeps the loading page up until it has been checked. The release waits
    // until the request has arrived, as there is nothing to let go before that.
    list.reply(500, Json{{"code", "SERVER"}}).hold();
    open();
    EXPECT_EQ(shownBody()->objectName(), "query-management-loading");
    ASSERT_TRUE(waitUntil([&] { return list.heldCount() == 1; }));
    list.release();
    ASSERT_TRUE(waitUntil([&] { return shownBody()->objectName() == "query-management-error"; }));
    // Neither status 500 nor the code SERVER has a text of its own, so the general load error is
    // expected.
    EXPECT_EQ(screen->findChild<QLabel*>("query-management-error-text")->text(), qmKeyText("qm_error_load_failed"));

    // The good answer has to be in place before the retry click, which sends the second request.
    list.reply(200, queryListJson(Json::array(
                        {queryRowJson("q1", "عدد الطلبات", "Request count"), queryRowJson("q2", "العينات", "Samples", false)})));
    screen->findChild<design::NuvraButton*>("query-management-retry")->click();
    ASSERT_TRUE(listed());
    EXPECT_EQ(screen->list()->cards()->rowCount(), 2);
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("query_management_%1").arg(GetParam()));

    // No name or code contains "zzz". The rows are filtered locally, so the empty page is there at
    // once, without waiting for a request.
    QTest::keyClicks(screen->searchBox()->lineEdit(), "zzz");
    EXPECT_EQ(shownBody()->objectName(), "query-management-empty");
    EXPECT_EQ(static_cast<QLabel*>(shownBody())->text(), qmKeyText("qm_no_queries"));
    screen->searchBox()->lineEdit()->clear();
    // The controller keeps the three spaces as typed, yet they count as no search, so both rows
    // stay.
    QTest::keyClicks(screen->searchBox()->lineEdit(), "   ");
    EXPECT_EQ(screen->controller()->searchText(), "   ");
    EXPECT_EQ(shownBody(), screen->list());
    EXPECT_EQ(screen->list()->cards()->rowCount(), 2);
}

TEST_P(QueryManagementScreenTest, ToolbarAndCardsFollowTheWidth) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "عدد الطلبات", "Request count")})));
    open();
    ASSERT_TRUE(listed());
    // 1000 is wide enough for everything; 700 is below 768 and 720, which splits both toolbar and
    // card but keeps the button's text; 380 is also below 420, which leaves the icon alone.
    struct Case {
        int width;
        bool oneRow, iconOnly, cardOneRow;
    } cases[] = {{1000, true, false, true}, {700, false, false, false}, {380, false, true, false}};
    // The pointer is kept to prove identity: a rebuilt field with the same text would still lose
    // focus and cursor position.
    const QLineEdit* edit = screen->searchBox()->lineEdit();
    QTest::keyClicks(screen->searchBox()->lineEdit(), "req");
    for (const Case& c : cases) {
        screen->resize(c.width, 600);
        // Lets pending layout work run before positions are read.
        QApplication::processEvents();
        EXPECT_EQ(screen->toolbarIsOneRow(), c.oneRow) << c.width;
        EXPECT_EQ(screen->newQueryButton()->params().isIconOnly, c.iconOnly) << c.width;
        // The same search field survives every switch, with what was typed.
        EXPECT_EQ(screen->searchBox()->lineEdit(), edit);
        EXPECT_EQ(edit->text(), "req");
        const QRect preview = screen->list()->buttonRect(0, QueryCardAction::preview);
        // This is the rectangle of the whole card, not of its title text. Buttons beside the title
        // start in the top third of the card; buttons under it start lower.
        const QRect title = screen->list()->visualRect(screen->list()->cards()->index(0));
        EXPECT_EQ(preview.top() < title.top() + title.height() / 3, c.cardOneRow) << c.width;
        if (c.width == 700)
            nuvra::testing::saveScreenshot(screen.get(), "reporting",
                                           QStringLiteral("query_management_narrow_%1").arg(GetParam()));
    }
}

TEST_P(QueryManagementScreenTest, FiltersAndNewQueryFollowThePayload) {
    // The first payload has one application and two datasets, the second two applications and one
    // dataset. A filter shows just when it offers a real choice, so each payload shows one of the
    // two.
    struct Case {
        Json rows;
        bool canCreate;
        bool applicationShown, datasetShown, newShown;
    } cases[] = {
        {Json::array({queryRowJson("a", "", "A", true, "m1"), queryRowJson("b", "", "B", true, "m2")}), true, false, true, true},
        {Json::array({queryRowJson("a", "", "A", true, "m1", "app1"), queryRowJson("b", "", "B", true, "m1", "app2")}), false,
         true, false, false},
    };
    for (const Case& c : cases) {
        backend.on("GET", kQueriesPath).reply(200, queryListJson(c.rows, c.canCreate));
        open();
        // The right to create arrives with the list, so the button stays hidden until then.
        // isVisibleTo looks at the button's own state relative to the screen, whether or not the
        // window is on show.
        EXPECT_FALSE(screen->newQueryButton()->isVisibleTo(screen.get()));  // before the first list
        ASSERT_TRUE(listed());
        EXPECT_EQ(screen->applicationFilter()->isVisibleTo(screen.get()), c.applicationShown);
        EXPECT_EQ(screen->datasetFilter()->isVisibleTo(screen.get()), c.datasetShown);
        EXPECT_EQ(screen->newQueryButton()->isVisibleTo(screen.get()), c.newShown);
    }
    // This is the screen of the second payload, whose choices are all, app1 and app2 at indexes 0
    // to 2.
    QComboBox* apps = screen->applicationFilter();
    EXPECT_EQ(apps->itemText(0), qmKeyText("qm_filter_all_apps"));
    apps->setCurrentIndex(2);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the signal is
    // sent by hand.
    emit apps->activated(2);
    EXPECT_EQ(screen->controller()->selectedApplication(), "app2");
    EXPECT_EQ(screen->list()->cards()->rows().front().id, "b");
}

TEST_P(QueryManagementScreenTest, RowsWithoutEditRightShowNeitherEditNorRename) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One", false)})));
    open();
    ASSERT_TRUE(listed());
    // Edit and rename both depend on canEdit, remove on canDelete; the row was built with all
    // rights off.
    for (QueryCardAction action : {QueryCardAction::edit, QueryCardAction::rename, QueryCardAction::remove})
        EXPECT_FALSE(screen->list()->buttonRect(0, action).isValid());
}

TEST_P(QueryManagementScreenTest, RenameThroughTheCardShowsTheNewName) {
    // Stands in for the stored record: the PUT handler writes it and the list handler reads it on
    // each call, so a list fetched after the save carries the new name. It is shared because both
    // handlers keep a copy of the pointer.
    auto name = std::make_shared<Json>(Json{{"ar", "عدد الطلبات"}, {"en", "Request count"}});
    backend.on("GET", kQueriesPath).handle([name](const auto&) {
        Json row = queryRowJson("q1", "", "");
        row["name"] = *name;
        return ScriptedResponse::json(200, queryListJson(Json::array({row})));
    });
    backend.on("PUT", kQueriesPath + "q1/").handle([name](const nuvra::testing::RecordedRequest& request) {
        *name = request.json()["name"];
        return ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"id", "q1"}, {"revision", 4}}}});
    });
    open();
    ASSERT_TRUE(listed());
    const QString language = QString::fromLatin1(GetParam());

    // Unchanged and blank names send nothing.
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        click(0, QueryCardAction::rename);
        auto* dialog = waitForShownDialog<QueryRenameDialog>(screen->window());
        ASSERT_NE(dialog, nullptr);
        // A null string means that the prefilled name is left as it is; the blank one is typed
        // over it.
        if (!typed.isNull()) dialog->field()->setText(typed);
        dialog->findChild<design::NuvraButton*>("query-rename-save")->click();
        if (typed.isNull()) {
            QApplication::processEvents();
        } else {
            EXPECT_TRUE(dialog->isVisible());  // blank: stays open
            // A blank name leaves the dialog open, so it must be cancelled before the next click
            // on the card.
            dialog->findChild<design::NuvraButton*>("query-rename-cancel")->click();
        }
        QApplication::processEvents();
    }
    for (const auto& r : backend.requests()) EXPECT_NE(r.method, "PUT");

    click(0, QueryCardAction::rename);
    auto* dialog = waitForShownDialog<QueryRenameDialog>(screen->window());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->field()->text(), screen->list()->cards()->rows().front().localizedName(language));
    dialog->field()->setText("  Renamed  ");
    // Return in the field has to act like the save button. The spaces around the name are trimmed
    // before sending, so the card ends up with "Renamed".
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return screen->list()->cards()->rows().front().name.value(language) == "Renamed"; }));
    EXPECT_EQ(screen->list()->cards()->data(screen->list()->cards()->index(0), Qt::DisplayRole).toString(), "Renamed");
    EXPECT_EQ(toastText(), qmKeyText("qm_rename_success"));
    EXPECT_EQ(name->size(), 2u);  // the other language kept
}

// Two cards may not read the same: the dialog stays open with the reason, and
// nothing is sent until the name is one of its own.
TEST_P(QueryManagementScreenTest, ARenameToAnotherCardsNameStaysInTheDialogWithTheReason) {
    backend.on("GET", kQueriesPath)
        .reply(200, queryListJson(Json::array({queryRowJson("q1", "واحد", "One"), queryRowJson("q2", "اثنان", "Two")})));
    // Registered although the first attempt must not reach it; the last rename in this test does.
    backend.on("PUT", kQueriesPath + "q1/").reply(200, Json{{"success", true}, {"data", {{"id", "q1"}, {"revision", 4}}}});
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->list()->cards()->rowCount() == 2; }));
    const QString language = QString::fromLatin1(GetParam());
    const QString other = screen->list()->cards()->rows().at(1).localizedName(language);
    click(0, QueryCardAction::rename);
    auto* dialog = waitForShownDialog<QueryRenameDialog>(screen->window());
    ASSERT_NE(dialog, nullptr);
    // The added spaces and capitals show that the clash check ignores both: " TWO " still collides
    // with "Two". Arabic has no capitals, so in that run the spaces alone make the difference.
    dialog->field()->setText(QStringLiteral(" ") + other.toUpper() + QStringLiteral(" "));
    dialog->findChild<design::NuvraButton*>("query-rename-save")->click();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    EXPECT_TRUE(dialog->reason()->isVisible());
    EXPECT_EQ(dialog->reason()->text(), qmKeyText("qm_error_name_taken"));
    for (const auto& r : backend.requests()) EXPECT_NE(r.method, "PUT");
    QTest::keyClicks(dialog->field(), QStringLiteral("x"));
    EXPECT_FALSE(dialog->reason()->isVisible()) << "typing clears the reason";
    // Matches no other card in either language, so this save closes the matter and the PUT goes
    // out.
    dialog->field()->setText(QStringLiteral("Three"));
    dialog->findChild<design::NuvraButton*>("query-rename-save")->click();
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("PUT", kQueriesPath + "q1/").empty(); }));
}

// Keys alone reach a card's rename: the ring moves forward in reading order
// (left right to left), Enter presses it, and the dialog's answer is saved.
TEST_P(QueryManagementScreenTest, TheKeyboardRenamesThroughTheCard) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One")})));
    backend.on("PUT", kQueriesPath + "q1/").reply(200, Json{{"success", true}, {"data", {{"id", "q1"}, {"revision", 4}}}});
    open();
    ASSERT_TRUE(listed());
    // Key focus needs an active window; without it the list might not take the focus set below.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const Qt::Key forward = screen->layoutDirection() == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    screen->list()->setFocus(Qt::TabFocusReason);
    // With all rights the order is preview, edit, rename. The ring starts on preview, so two steps
    // forward reach rename.
    QTest::keyClick(screen->list(), forward);
    QTest::keyClick(screen->list(), forward);
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("query_management_keyboard_%1").arg(GetParam()));
    QTest::keyClick(screen->list(), Qt::Key_Return);
    auto* dialog = waitForShownDialog<QueryRenameDialog>(screen->window());
    ASSERT_NE(dialog, nullptr);
    dialog->field()->setText("Typed");
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& r : backend.requests())
            if (r.method == "PUT") return true;
        return false;
    }));
}

TEST_P(QueryManagementScreenTest, ARefusedRenameShowsItsTextAsToastAndErrorView) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One")})));
    // Under 409 this code has its own text, apart from the one for a stale version, so the check
    // also shows that the code reached the screen.
    backend.on("PUT", kQueriesPath + "q1/").reply(409, Json{{"code", "QUERY_CHANGED"}});
    open();
    ASSERT_TRUE(listed());
    click(0, QueryCardAction::rename);
    auto* dialog = waitForShownDialog<QueryRenameDialog>(screen->window());
    ASSERT_NE(dialog, nullptr);
    // Differs from the card's name in both languages, so the dialog accepts it and the refusal
    // comes from the back end.
    dialog->field()->setText("Other");
    dialog->findChild<design::NuvraButton*>("query-rename-save")->click();
    ASSERT_TRUE(waitUntil([&] { return shownBody()->objectName() == "query-management-error"; }));
    EXPECT_EQ(toastText(), qmKeyText("qm_error_query_changed"));
    EXPECT_EQ(screen->findChild<QLabel*>("query-management-error-text")->text(), qmKeyText("qm_error_query_changed"));
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("query_management_conflict_%1").arg(GetParam()));
}

TEST_P(QueryManagementScreenTest, DeleteAsksFirstAndDuplicateDoesNot) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One")})));
    backend.on("DELETE", kQueriesPath + "q1/").reply(200, Json{{"success", true}, {"data", {{"deleted", true}}}});
    backend.on("POST", kQueriesPath + "q1/duplicate/").reply(201, Json{{"success", true}, {"data", {{"id", "q9"}}}});
    open();
    ASSERT_TRUE(listed());
    // Counts the requests received so far with one method; each match adds 1.
    const auto count = [&](const char* method) {
        int n = 0;
        for (const auto& r : backend.requests()) n += r.method == method;
        return n;
    };
    // Cancelling comes first, so a count of zero shows that the question alone deletes nothing.
    // The second pass confirms and expects exactly one DELETE.
    for (bool confirm : {false, true}) {
        click(0, QueryCardAction::remove);
        auto* question = waitForShownDialog<design::NuvraConfirmationDialog>(screen->window());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->titleLabel()->text(), qmKeyText("qm_delete_query_title"));
        (confirm ? question->confirmButton() : question->cancelButton())->click();
        if (confirm) {
            ASSERT_TRUE(waitUntil([&] { return count("DELETE") == 1; }));
        }
        QApplication::processEvents();
        EXPECT_EQ(count("DELETE"), confirm ? 1 : 0);
    }
    // Waiting for this toast first keeps it from being mixed up with the next one. The scripted
    // list still returns q1 after the delete, so row 0 is there to be duplicated.
    ASSERT_TRUE(waitUntil([&] { return toastText() == qmKeyText("qm_delete_query_success"); }));
    click(0, QueryCardAction::duplicate);
    ASSERT_TRUE(waitUntil([&] { return toastText() == qmKeyText("qm_duplicate_success"); }));
    EXPECT_EQ(count("POST"), 1);
}

TEST_P(QueryManagementScreenTest, ABorrowedControllerKeepsItsSearchAndOutlivesTheScreen) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One")})));
    QueryManagementController shared("fac-1", repositoryOn(backend), "tenant-1");
    // Loaded and searched before the screen exists, so the screen must take over both: the field
    // shows "one" and the list is up without any wait.
    runTask(shared.load());
    shared.setSearchText("one");
    QueryManagementScreenInputs inputs;
    inputs.controller = &shared;
    open(std::move(inputs));
    EXPECT_EQ(screen->searchBox()->lineEdit()->text(), "one");
    EXPECT_EQ(shownBody(), screen->list());
    // `shared` is a local and dies before the fixture's TearDown, so the screen that borrows it
    // has to go first. Closing the screen must neither dispose the controller nor drop its
    // payload.
    screen.reset();
    EXPECT_FALSE(shared.disposed());
    EXPECT_EQ(shared.payload()->queries.size(), 1);
}

TEST_P(QueryManagementScreenTest, ClosingAnOwningScreenDropsTheLateAnswer) {
    // The delay leaves time to delete the screen before the answer comes back.
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One")}))).delay(200);
    open();
    // QPointer turns null when its object is destroyed, so it shows that the screen took its own
    // controller with it.
    QPointer<QueryManagementController> owned = screen->controller();
    screen.reset();
    EXPECT_TRUE(owned.isNull());
    ASSERT_TRUE(waitUntil([&] { return !backend.requests().empty(); }));
    // Longer than the 200 ms delay, so the answer falls due while the test is still running.
    QTest::qWait(300);  // let the late answer arrive; nothing may touch the deleted screen
}

// One language runs right to left and the other left to right, so layout and arrow keys are tested
// in both directions.
INSTANTIATE_TEST_SUITE_P(Languages, QueryManagementScreenTest, ::testing::Values("ar", "en"));
