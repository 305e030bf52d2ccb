/*
 * Checks the scope rules on their own and then the bindings page as a whole, driven by clicks and
 * keys against a scripted backend. A test scripts the answers, opens the page, acts, and then
 * compares what is shown with the requests the backend recorded. The number passed to settle goes
 * up by one with each expected list load, the one made on opening being the first, so an added or
 * dropped load shifts the later steps of that test. The last two tests look at widget identity,
 * focus and selection across reloads rather than at texts.
 */
#include "modules/enterprise_admin/document_registry/presentation/bindings/document_numbering_bindings_page.h"

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/create_binding_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page_test_support.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace nuvra {
namespace {

using testing::waitUntil;

// The expected addresses are written out in full instead of taken from kBase, so a change of the
// base path shows up here.
const QString kBindingsPath = QStringLiteral("/api/v1/document-registry/bindings/");
const QString kSchemesPath = QStringLiteral("/api/v1/document-registry/schemes/");

// The type code is made from the id, so "b3" becomes "TYPE_b3", which the search for "3" relies
// on. An empty scheme name leaves "SCH-OUT" as the only text to show. No level is given, though
// the chips are expected to show one.
Json bindingJson(const std::string& id, const char* scope, bool active = true, const char* schemeName = "Outgoing letters") {
    return Json{{"id", id},
                {"document_type_code", "TYPE_" + id},
                {"scope_type", scope},
                {"scheme", Json{{"id", "s1"}, {"code", "SCH-OUT"}, {"name", schemeName}}},
                {"is_active", active}};
}

// The count is the total over all pages and may exceed the items given: one item with a count of
// 30 yields three pages of ten.
Json pageJson(Json items, qint64 count) {
    return Json{{"success", true}, {"data", Json{{"results", std::move(items)}, {"count", count}}}};
}

// The ids start at 1 while the box counts from 0, so choosing index 1 picks "s2".
Json schemesJson(int count) {
    Json items = Json::array();
    for (int i = 1; i <= count; ++i) {
        items.push_back(
            Json{{"id", "s" + std::to_string(i)}, {"code", "C" + std::to_string(i)}, {"name", "Scheme " + std::to_string(i)}});
    }
    return pageJson(items, count);
}

TEST(BindingRules, ScopesShowTheirLabelLevelAndColour) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    struct Row {
        ScopeType scope;
        const char* chip;
        QColor colour;
    };
    for (const Row& row : std::vector<Row>{{ScopeType::unit, "UNIT (Level 5)", QColor(0x9C, 0x27, 0xB0)},
                                           {ScopeType::facility, "FACILITY (Level 4)", theme.primary},
                                           {ScopeType::organization, "ORGANIZATION (Level 3)", QColor(0x00, 0x96, 0x88)},
                                           {ScopeType::tenant, "TENANT (Level 2)", QColor(0x3F, 0x51, 0xB5)},
                                           {ScopeType::platform, "PLATFORM (Level 1)", QColor(0xFF, 0x98, 0x00)}}) {
        // The record is read from JSON holding nothing but the scope's wire text, so the row also
        // checks that the text is read back as the same scope and that a level belongs to it.
        const auto binding = DocumentNumberingBindingDTO::fromJson(Json{{"scope_type", wireText(row.scope).toStdString()}});
        EXPECT_EQ(scopeChipText(binding), QString::fromLatin1(row.chip));
        EXPECT_EQ(scopeColour(row.scope, theme), row.colour) << row.chip;
    }
    // A binding that names its scope shows which one, so two bindings of one level can be told apart.
    const auto named = DocumentNumberingBindingDTO::fromJson(
        Json{{"scope_type", "FACILITY"}, {"scope_id", "fac-1"}, {"scope_name", "Construction Laboratory"}});
    EXPECT_EQ(scopeChipText(named), QStringLiteral("FACILITY (Level 4) · Construction Laboratory"));
    // The scheme has an empty name here, so its code must stand in.
    auto unnamed = DocumentNumberingBindingDTO::fromJson(bindingJson("b", "UNIT", true, ""));
    EXPECT_EQ(bindingSchemeText(unnamed), QStringLiteral("SCH-OUT"));
    // The scope id: prefilled per scope, trimmed, never sent for tenant and platform.
    const BindingScopeIds ids{QStringLiteral("fac-1"), QStringLiteral("org-1")};
    EXPECT_EQ(scopeIdPrefill(ScopeType::facility, ids), QStringLiteral("fac-1"));
    EXPECT_EQ(scopeIdPrefill(ScopeType::organization, ids), QStringLiteral("org-1"));
    // No unit id is known beforehand, so the field starts empty even though a unit may have one.
    EXPECT_EQ(scopeIdPrefill(ScopeType::unit, ids), QString());
    EXPECT_EQ(sentScopeId(ScopeType::unit, QStringLiteral(" u-7 ")), QStringLiteral("u-7"));
    EXPECT_EQ(sentScopeId(ScopeType::facility, QStringLiteral("   ")), std::nullopt);
    // The typed text is dropped because of the scope, not because of its content.
    EXPECT_EQ(sentScopeId(ScopeType::tenant, QStringLiteral("t-1")), std::nullopt);
}

// The fixture for the page tests. The dialog is held in a QPointer, which turns null once the
// dialog is deleted; the tests use that as the sign that it has closed.
class BindingsPageTest : public registry_hub_test::HubPageTest {
protected:
    // A test that stops early can leave the dialog open. It is rejected here, before the base
    // class destructor runs.
    ~BindingsPageTest() override {
        if (dialog) dialog->reject();
    }

    // Both services share one repository and therefore one client. The ids "fac-1" and "org-1" are
    // the ones the dialog prefills. The signal is connected before the page is shown, so that no
    // opened dialog is missed.
    void open() {
        auto repository = std::make_shared<ApiDocumentRegistryRepository>(testing::clientOn(backend.baseUrl()));
        page = new DocumentNumberingBindingsPage(QStringLiteral("t1"), std::make_shared<DocumentBindingService>(repository),
                                                 std::make_shared<DocumentNumberingService>(repository),
                                                 {QStringLiteral("fac-1"), QStringLiteral("org-1")}, newWindow());
        mount(page, true);
        QObject::connect(page, &DocumentNumberingBindingsPage::createDialogOpened, page,
                         [this](QWidget* opened) { dialog = static_cast<CreateBindingDialog*>(opened); });
        ASSERT_TRUE(showSettled());
    }
    // Holds the list requests recorded so far, oldest first; front is the load made on opening and
    // back the latest.
    std::vector<testing::RecordedRequest> loads() const { return backend.requestsTo("GET", kBindingsPath); }
    void openDialog() {
        page->findChild<design::NuvraButton*>(QStringLiteral("btn_create_binding"))->click();
        // The pointer is filled by the signal connected in open, so the wait first needs the
        // dialog to exist and then to be visible.
        ASSERT_TRUE(waitUntil([&] { return dialog && dialog->isVisible(); }));
    }
    void shoot(QWidget* widget, const QString& name) {
        testing::saveScreenshot(widget, QStringLiteral("document_registry"), name);
    }

    DocumentNumberingBindingsPage* page = nullptr;
    QPointer<CreateBindingDialog> dialog;
};

TEST_F(BindingsPageTest, PagesSearchAndBothViewsShowTheBindings) {
    // Answers like a real list of 25 bindings: page 3 of size 10 covers indexes 20 to 24. Even
    // indexes are PLATFORM and odd ones UNIT; index 0 is inactive and index 1 has no scheme name,
    // so the first two rows differ in every text checked below.
    backend.on("GET", kBindingsPath).handle([](const testing::RecordedRequest& request) {
        const int number = request.queryValue(QStringLiteral("page")).value_or("1").toInt();
        const int size = request.queryValue(QStringLiteral("page_size")).value_or("10").toInt();
        Json items = Json::array();
        for (int i = (number - 1) * size; i < std::min(25, number * size); ++i) {
            items.push_back(bindingJson("b" + std::to_string(i), i % 2 ? "UNIT" : "PLATFORM", i != 0, i == 1 ? "" : "Letters"));
        }
        return testing::ScriptedResponse::json(200, pageJson(items, 25));
    });
    open();
    auto* pagination = page->frame()->pagination();
    // 25 bindings in tens make two full pages and one of five.
    EXPECT_EQ(pagination->params().totalPages, 3);
    // Compared as raw text, which pins the order as well: the filters come first, the paging after
    // them.
    EXPECT_EQ(loads().front().rawQuery, "tenant_id=t1&page=1&page_size=10");
    ASSERT_TRUE(waitUntil([&] { return visibleTexts("binding_state").size() == 10; }));
    EXPECT_EQ(visibleTexts("binding_state").mid(0, 2), (QStringList{"INACTIVE", "ACTIVE"}));
    EXPECT_EQ(visibleTexts("binding_scope_chip").mid(0, 2), (QStringList{"PLATFORM (Level 1)", "UNIT (Level 5)"}));
    EXPECT_EQ(visibleTexts("binding_scheme").mid(0, 2), (QStringList{"Letters", "SCH-OUT"}));
    EXPECT_FALSE(page->findChildren<design::NuvraSwitch*>(QStringLiteral("binding_switch")).front()->isChecked());

    // The size is changed through the callback in the bar's parameters, without opening a menu.
    // With 50 per page, all 25 fit on one.
    pagination->params().onPageSizeChanged(50);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(loads().back().rawQuery, "tenant_id=t1&page=1&page_size=50");
    EXPECT_EQ(pagination->params().totalPages, 1);
    EXPECT_EQ(pagination->rangeLabel()->text(), QStringLiteral("Showing 1–25 of 25 bindings"));

    auto* search = page->findChild<design::NuvraSearchBox*>(QStringLiteral("bindings_search"));
    // A single letter is typed so that exactly one more load is due. The handler ignores the
    // filter, so the rows stay the same and only the request tells.
    QTest::keyClicks(search->lineEdit(), QStringLiteral("L"));
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(loads().back().queryValue(QStringLiteral("document_type_code")), QStringLiteral("L"));
    QTest::keyClick(search->lineEdit(), Qt::Key_Backspace);
    ASSERT_TRUE(settle(4));
    // With the box empty again the pair has to be missing altogether, not sent with an empty
    // value.
    EXPECT_FALSE(loads().back().queryValue(QStringLiteral("document_type_code")).has_value());
    ASSERT_TRUE(waitUntil([&] { return visibleTexts("binding_state").size() == 25; }));
    shoot(window.get(), QStringLiteral("bindings_table_en_ltr"));

    const int before = int(loads().size());
    page->findChild<design::NuvraIconButton*>(QStringLiteral("bindings_view_toggle"))->click();
    EXPECT_TRUE(waitUntil([&] { return !page->findChildren<QWidget*>(QStringLiteral("binding_card")).isEmpty(); }));
    EXPECT_EQ(int(loads().size()), before);  // flipping the view loads nothing
    // Cards have no state chip, so finding none visible shows that the rows are no longer on
    // screen.
    EXPECT_TRUE(visibleTexts("binding_state").isEmpty());
    shoot(window.get(), QStringLiteral("bindings_cards_en_ltr"));

    // The new script takes the place of the paging handler for the same method and path.
    backend.on("GET", kBindingsPath).reply(200, pageJson(Json::array(), 0));
    page->findChild<design::NuvraIconButton*>(QStringLiteral("bindings_refresh"))->click();
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(page->frame()->content(), RegistryListContent::empty);
    EXPECT_FALSE(pagination->isVisibleTo(window.get()));
}

TEST_F(BindingsPageTest, ASwitchSendsTheNegationThenReloadsAndAFailureOnlyToasts) {
    // The list keeps answering "active" even after the switch has been changed. The reloaded row
    // is therefore on again, and the second press starts from the same state as the first.
    backend.on("GET", kBindingsPath).reply(200, pageJson(Json::array({bindingJson("b1", "FACILITY", true)}), 1));
    backend.on("PATCH", kBindingsPath + QStringLiteral("b1/"))
        .reply(200, Json{{"success", true}, {"data", bindingJson("b1", "FACILITY", false)}});
    open();
    QSignalSpy toggled(page, &DocumentNumberingBindingsPage::toggleSettled);
    auto* toggle = page->findChild<design::NuvraSwitch*>(QStringLiteral("binding_switch"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return toggled.count() == 1; }));
    // The signal's argument tells the outcome: true for a change that went through, false for the
    // refused one further down.
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    const auto patches = backend.requestsTo("PATCH", kBindingsPath + QStringLiteral("b1/"));
    ASSERT_EQ(patches.size(), 1u);
    // The shown state was true, so the press must ask for false.
    EXPECT_EQ(patches[0].json()["is_active"], false);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(loads().size(), 2u);

    backend.on("PATCH", kBindingsPath + QStringLiteral("b1/"))
        .reply(409, Json{{"success", false}, {"error", Json{{"code", "BINDING_ALREADY_ACTIVE"}, {"message", "Already active"}}}});
    // Looked up again because the reload may have built a new row.
    toggle = page->findChild<design::NuvraSwitch*>(QStringLiteral("binding_switch"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return toggled.count() == 2; }));
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    ASSERT_NE(toasts->current(), nullptr);
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    EXPECT_TRUE(toasts->current()->message().contains(QStringLiteral("Already active")))
        << toasts->current()->message().toStdString();
    // Gives an unwanted reload time to reach the backend before the count is taken; right after
    // the failure the check would prove little.
    QTest::qWait(100);
    EXPECT_EQ(loads().size(), 2u);
    // The failed press leaves the switch in its stored state.
    EXPECT_TRUE(page->findChild<design::NuvraSwitch*>(QStringLiteral("binding_switch"))->isChecked());
}

TEST_F(BindingsPageTest, TheDialogChecksOnSaveSendsTrimmedValuesAndReloadsTheCurrentPage) {
    // The count of 30 with one item makes a second page available, which the reload at the end
    // must return to.
    backend.on("GET", kBindingsPath).reply(200, pageJson(Json::array({bindingJson("b1", "FACILITY")}), 30));
    // The delay keeps the schemes loading long enough to try saving in the meantime.
    backend.on("GET", kSchemesPath).reply(testing::ScriptedResponse::json(200, schemesJson(2)).withDelay(300));
    open();
    page->frame()->pagination()->params().onPageChanged(2);
    ASSERT_TRUE(settle(2));
    openDialog();
    // What the dialog starts with: a fixed type, the facility scope and the facility id given to
    // the page in open.
    EXPECT_EQ(dialog->documentTypeField()->text(), QStringLiteral("OFFICIAL_LETTER"));
    EXPECT_EQ(dialog->scopeType(), ScopeType::facility);
    EXPECT_EQ(dialog->scopeIdField()->text(), QStringLiteral("fac-1"));
    // Save while the schemes load sends nothing.
    EXPECT_TRUE(dialog->schemesLoading());
    // Runs the submit to its end, so the check for a missing POST does not come too early.
    testing::runTask(dialog->handleSubmit());
    EXPECT_TRUE(backend.requestsTo("POST", kBindingsPath).empty());
    ASSERT_TRUE(waitUntil([&] { return !dialog->schemesLoading(); }));
    // The first scheme is chosen without any action once the list has arrived.
    EXPECT_EQ(dialog->selectedSchemeId(), QStringLiteral("s1"));
    EXPECT_EQ(backend.requestsTo("GET", kSchemesPath).front().rawQuery, "tenant_id=t1&page=1&page_size=50");
    shoot(dialog, QStringLiteral("binding_dialog_en_ltr"));

    // Blanks only count as an empty type, so this save must stop before sending as well.
    dialog->documentTypeField()->lineEdit()->setText(QStringLiteral("   "));
    testing::runTask(dialog->handleSubmit());
    EXPECT_TRUE(backend.requestsTo("POST", kBindingsPath).empty());

    // Tenant scope: the id field hides and nothing is sent for it.
    emit dialog->scopeBox()->indexChosen(3);
    EXPECT_EQ(dialog->scopeType(), ScopeType::tenant);
    EXPECT_FALSE(dialog->scopeIdField()->isVisible());
    emit dialog->scopeBox()->indexChosen(0);
    EXPECT_EQ(dialog->scopeType(), ScopeType::unit);
    EXPECT_TRUE(dialog->scopeIdField()->isVisible());
    // The facility id must not linger when the scope changes to one without a prefill.
    EXPECT_EQ(dialog->scopeIdField()->text(), QString());
    // Back to facility, which fills in "fac-1" again, as the sent body shows below; then the
    // second scheme, "s2".
    emit dialog->scopeBox()->indexChosen(1);
    emit dialog->schemeBox()->indexChosen(1);

    backend.on("POST", kBindingsPath)
        .reply(400,
               Json{{"success", false}, {"error", Json{{"code", "VALIDATION_ERROR"}, {"message", "The scheme is unknown."}}}});
    dialog->documentTypeField()->lineEdit()->setText(QStringLiteral(" LAB_REPORT "));
    testing::runTask(dialog->handleSubmit());
    // The refused creation must leave the dialog open, and the lines below go through the pointer.
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->errorBanner()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->errorBanner()->text().contains(QStringLiteral("unknown")));
    // Trimming applies to the sent value only; the field keeps what was typed, blanks included.
    EXPECT_EQ(dialog->documentTypeField()->text(), QStringLiteral(" LAB_REPORT "));
    const Json sent = backend.requestsTo("POST", kBindingsPath).back().json();
    EXPECT_EQ(sent["document_type_code"], "LAB_REPORT");
    EXPECT_EQ(sent["scheme"], "s2");
    EXPECT_EQ(sent["scope_type"], "FACILITY");
    EXPECT_EQ(sent["scope_id"], "fac-1");
    EXPECT_EQ(sent["tenant_id"], "t1");

    backend.on("POST", kBindingsPath).reply(201, Json{{"success", true}, {"data", bindingJson("b9", "FACILITY")}});
    // Nothing is entered again: the same dialog sends the same fields and this time succeeds.
    testing::runTask(dialog->handleSubmit());
    ASSERT_TRUE(waitUntil([&] { return !dialog; }));
    // The third load, after the opening and the change to page 2.
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(loads().back().queryValue(QStringLiteral("page")), QStringLiteral("2"));
}

TEST_F(BindingsPageTest, WithoutSchemesSaveSaysRequiredAndClosingGivesNoReload) {
    backend.on("GET", kBindingsPath).reply(200, pageJson(Json::array(), 0));
    // A failed scheme load ends the loading state too, but leaves nothing to choose, so saving
    // must point at the missing scheme.
    backend.on("GET", kSchemesPath).reply(500, Json{{"success", false}});
    open();
    openDialog();
    ASSERT_TRUE(waitUntil([&] { return !dialog->schemesLoading(); }));
    testing::runTask(dialog->handleSubmit());
    EXPECT_TRUE(dialog->schemeRequired()->isVisibleTo(dialog));
    EXPECT_TRUE(backend.requestsTo("POST", kBindingsPath).empty());
    dialog->reject();
    ASSERT_TRUE(waitUntil([&] { return !dialog; }));

    // Closing while a creation runs gives no result, so nothing reloads.
    backend.on("GET", kSchemesPath).reply(200, schemesJson(1));
    // The answer is held back so that the dialog can be closed while the creation is still under
    // way.
    backend.on("POST", kBindingsPath)
        .reply(testing::ScriptedResponse::json(201, Json{{"success", true}, {"data", bindingJson("b9", "FACILITY")}})
                   .withDelay(300));
    openDialog();
    ASSERT_TRUE(waitUntil([&] { return !dialog->schemesLoading(); }));
    // A click starts the creation and returns at once; running the submit as a task here would
    // wait for its end.
    dialog->saveButton()->click();
    // Closing before the request has arrived would test a different case.
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kBindingsPath, 1));
    dialog->reject();
    // Longer than the 300 ms delay, so the late answer has come in before the loads are counted.
    // The one load left is that of the opening.
    QTest::qWait(500);
    EXPECT_EQ(loads().size(), 1u);
}

TEST_F(BindingsPageTest, AfterASwitchTheReloadedRowsKeepTheOtherRowsAndTheFocusOnTheSwitch) {
    // One state shared by both handlers: the PATCH turns it off and later lists report it. The
    // handlers hold the shared pointer by copy, so it lives as long as they do.
    auto active = std::make_shared<std::atomic<bool>>(true);
    backend.on("GET", kBindingsPath).handle([active](const testing::RecordedRequest&) {
        return testing::ScriptedResponse::json(
            200, pageJson(Json::array({bindingJson("b1", "FACILITY", *active), bindingJson("b2", "UNIT", true)}), 2));
    });
    backend.on("PATCH", kBindingsPath + QStringLiteral("b1/")).handle([active](const testing::RecordedRequest&) {
        *active = false;
        return testing::ScriptedResponse::json(200, Json{{"success", true}, {"data", bindingJson("b1", "FACILITY", false)}});
    });
    open();
    window->activateWindow();
    // A widget only reports focus while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RegistryRowList* rows = page->rowsView();
    ASSERT_NE(rows, nullptr);
    // Held in a QPointer so that a deleted row is noticed; a new row could otherwise sit at the
    // same address and pass for the old one.
    QPointer<QWidget> other = rows->rowWidget(1);
    auto* toggle = rows->rowWidget(0)->findChild<design::NuvraSwitch*>(QStringLiteral("binding_switch"));
    ASSERT_NE(toggle, nullptr);
    toggle->setFocus();
    // The space key presses the switch and, unlike a click, shows that the keyboard alone is
    // enough.
    QTest::keyClick(toggle, Qt::Key_Space);
    ASSERT_TRUE(settle(2));
    ASSERT_TRUE(waitUntil([&] { return visibleTexts("binding_state") == QStringList({"INACTIVE", "ACTIVE"}); }));
    // The list view itself must survive as well, not just its rows.
    EXPECT_EQ(page->rowsView(), rows);
    ASSERT_FALSE(other.isNull());
    EXPECT_EQ(rows->rowWidget(1), other.data()) << "the unchanged row stays as it was";
    // Fetched anew, since the changed row may have a new switch; what counts is that the one now
    // shown has the focus.
    auto* shown = rows->rowWidget(0)->findChild<design::NuvraSwitch*>(QStringLiteral("binding_switch"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isChecked());
    EXPECT_TRUE(shown->hasFocus()) << "the focus stays on the row's switch";
}

TEST_F(BindingsPageTest, TheCardsAreUpdatedInPlaceSoTheFocusOnASwitchAndTheSelectionSurvive) {
    auto active = std::make_shared<std::atomic<bool>>(true);
    backend.on("GET", kBindingsPath).handle([active](const testing::RecordedRequest& request) {
        // Filters on the type code, as the page's search does. An empty search is contained in
        // every text, so all three bindings come back without one.
        const QString search = request.queryValue(QStringLiteral("document_type_code")).value_or(QString());
        Json items = Json::array();
        for (const Json& binding :
             {bindingJson("b1", "FACILITY", *active), bindingJson("b2", "UNIT"), bindingJson("b3", "TENANT")}) {
            if (QString::fromStdString(binding["document_type_code"].get<std::string>()).contains(search))
                items.push_back(binding);
        }
        return testing::ScriptedResponse::json(200, pageJson(items, qint64(items.size())));
    });
    backend.on("PATCH", kBindingsPath + QStringLiteral("b1/")).handle([active](const testing::RecordedRequest&) {
        *active = false;
        return testing::ScriptedResponse::json(200, Json{{"success", true}, {"data", bindingJson("b1", "FACILITY", false)}});
    });
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    page->findChild<design::NuvraIconButton*>(QStringLiteral("bindings_view_toggle"))->click();
    QPointer<RegistryRowList> cards = page->cardsView();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->model()->rowCount(), 3);
    // Asks the view each time, because a reload may replace the card of a changed binding and
    // leave an older pointer dangling.
    auto switchOf = [&](int row) {
        return cards->rowWidget(row)->findChild<design::NuvraSwitch*>(QStringLiteral("binding_switch"));
    };
    QPointer<QWidget> second = cards->rowWidget(1);
    QPointer<QWidget> third = cards->rowWidget(2);
    ASSERT_EQ(second->objectName(), QStringLiteral("binding_card"));
    // The selected card is the third while the focus goes to the switch of the first, so that each
    // has to survive on its own.
    cards->setCurrentIndex(cards->model()->index(2, 0));
    switchOf(0)->setFocus();
    QTest::keyClick(switchOf(0), Qt::Key_Space);
    ASSERT_TRUE(settle(2));
    ASSERT_EQ(page->cardsView(), cards.data()) << "the same view, updated in place";
    ASSERT_TRUE(waitUntil([&] { return !switchOf(0)->isChecked(); }));
    EXPECT_EQ(cards->rowWidget(1), second.data()) << "unchanged cards stay as they were";
    EXPECT_EQ(cards->rowWidget(2), third.data());
    EXPECT_TRUE(switchOf(0)->hasFocus()) << "the focus stays on the card's switch";
    EXPECT_TRUE(cards->selectionModel()->isRowSelected(2, {}));

    // A refresh that brings the same data must leave the cards and the focus alone.
    page->findChild<design::NuvraIconButton*>(QStringLiteral("bindings_refresh"))->click();
    ASSERT_TRUE(settle(3));
    ASSERT_EQ(page->cardsView(), cards.data());
    EXPECT_EQ(cards->rowWidget(1), second.data());
    EXPECT_TRUE(switchOf(0)->hasFocus());

    auto* search = page->findChild<design::NuvraSearchBox*>(QStringLiteral("bindings_search"));
    search->lineEdit()->setFocus();
    // Only "TYPE_b3" contains the digit, so the third card moves from row 2 to row 0 and has to
    // bring its widget and its selection along.
    QTest::keyClicks(search->lineEdit(), QStringLiteral("3"));
    ASSERT_TRUE(settle(4));
    ASSERT_EQ(page->cardsView(), cards.data());
    ASSERT_EQ(cards->model()->rowCount(), 1);
    EXPECT_EQ(cards->rowWidget(0), third.data()) << "the card left by the search is the one shown before";
    EXPECT_TRUE(cards->selectionModel()->isRowSelected(0, {})) << "the selection follows its card";
    EXPECT_TRUE(search->lineEdit()->hasFocus()) << "typing goes on in the search box";
    // Clearing the search brings the other two back, and the card that stayed returns to row 2
    // with its widget unchanged.
    QTest::keyClick(search->lineEdit(), Qt::Key_Backspace);
    ASSERT_TRUE(settle(5));
    ASSERT_EQ(cards->model()->rowCount(), 3);
    EXPECT_EQ(cards->rowWidget(2), third.data());
}

}  // namespace
}  // namespace nuvra
