/*
 * Drives the query builder's widgets (entity selector, field picker, member chips, sort, grouping
 * and limit editor, and the whole view) against one small catalog served by a fake backend. Most
 * cases follow the same path: `open()` loads a binding into a controller, a widget is built on
 * that controller, real clicks or keys reach the widget, and the result is read from the
 * controller's working binding or from what the widget shows. The fixture owns the controller and
 * the widgets hold a raw pointer to it, so `open()` must come before a widget is built. An editor
 * built alone gets its state through `render()`, while the full view is only shown and given time
 * to process events. These cases run once for Arabic and once for English; the search filter has a
 * separate case without the fixture.
 */
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/semantic_widget_test_support.h"
#include "platform/reporting/presentation/shown_dialog_wait.h"
#include "platform/reporting/presentation/simple_builder/builder_search_field.h"
#include "platform/reporting/presentation/simple_builder/field_picker_model.h"
#include "platform/reporting/presentation/simple_builder/simple_query_builder_view.h"
#include "platform/reporting/presentation/simple_builder/simple_query_entity_selector.h"
#include "platform/reporting/presentation/simple_builder/simple_query_field_picker_dialog.h"
#include "platform/reporting/presentation/simple_builder/simple_query_group_sort_editor.h"
#include "platform/reporting/presentation/simple_builder/simple_query_section_card.h"
#include "platform/reporting/presentation/simple_builder/simple_query_selected_members.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

// The entities differ on purpose: "customer" has no Arabic label, "secret" is not discoverable,
// and "test" has no members and is linked only to "sample". Many expectations below depend on
// these details and on the order of the lists, so a new field, relation or flag here can change
// row counts, menu entries and dropdown positions in several tests.
const char* const kBuilderCatalog = R"({"applicationCode": "lab", "semanticModelCode": "ops", "schemaVersion": "1",
  "capabilities": {"multiEntityExecution": true, "relationAuthoring": true},
  "entities": [{"code": "request", "labels": {"en": "Request", "ar": "الطلب"}},
               {"code": "sample", "labels": {"en": "Sample", "ar": "العينة"}},
               {"code": "customer", "labels": {"en": "Client"}, "description": {"en": "Who ordered"}},
               {"code": "secret", "discoverable": false, "labels": {"en": "Secret"}},
               {"code": "test", "labels": {"en": "Test", "ar": "الفحص"}}],
  "relations": [{"sourceEntity": "request", "targetEntity": "sample", "cardinality": "ONE_TO_MANY", "relationKind": "COMPOSITION"},
                {"sourceEntity": "customer", "targetEntity": "request", "cardinality": "ONE_TO_MANY", "traversalDirection": "REVERSE"},
                {"sourceEntity": "request", "targetEntity": "secret", "cardinality": "ONE_TO_ONE"},
                {"sourceEntity": "test", "targetEntity": "sample", "cardinality": "MANY_TO_ONE", "traversalDirection": "BOTH"}],
  "fields": [{"code": "request.number", "entityCode": "request", "kind": "FIELD", "dataType": "STRING", "sortable": true,
              "filterable": true, "labels": {"en": "Request number", "ar": "رقم الطلب"}},
             {"code": "request.created_at", "entityCode": "request", "kind": "FIELD", "dataType": "timestamp", "sortable": true,
              "labels": {"en": "Created", "ar": "تاريخ الإنشاء"}},
             {"code": "request.locked", "entityCode": "request", "kind": "FIELD", "dataType": "STRING", "selectable": false,
              "labels": {"en": "Locked field"}},
             {"code": "sample.code", "entityCode": "sample", "kind": "FIELD", "dataType": "STRING", "filterable": true,
              "labels": {"en": "Sample code", "ar": "رمز العينة"}},
             {"code": "customer.name", "entityCode": "customer", "kind": "FIELD", "dataType": "STRING",
              "labels": {"en": "Customer", "ar": "العميل"}}],
  "dimensions": [{"code": "request.status", "entityCode": "request", "kind": "DIMENSION", "dataType": "STRING",
                  "sortable": true, "labels": {"en": "Status", "ar": "الحالة"}}],
  "measures": [{"code": "request.amount", "entityCode": "request", "kind": "MEASURE", "dataType": "float",
                "aggregationSemantics": "SUM", "labels": {"en": "Amount", "ar": "المبلغ"}}]})";

// A complete binding rooted at "request", with a limit of 100 and empty grouping and sort. A test
// names only the parts it cares about.
Json builderBinding(Json selected, Json members, Json extra = Json::object()) {
    Json binding{{"version", 2},
                 {"semanticIdentity", {{"applicationCode", "lab"}, {"semanticModelCode", "ops"}, {"semanticSchemaVersion", "1"}}},
                 {"rootEntity", "request"},
                 {"selectedEntities", std::move(selected)},
                 {"members", std::move(members)},
                 {"expectedShape", "ROWSET"},
                 {"filterTree", nullptr},
                 {"grouping", Json::array()},
                 {"sort", Json::array()},
                 {"limit", 100},
                 {"parameters", Json::array()}};
    // Keys in `extra` replace the whole default value and are not merged into it: {"sort": [one
    // entry]} takes the place of the empty sort array. A key that is not among the defaults is
    // added.
    for (auto it = extra.begin(); it != extra.end(); ++it) binding[it.key()] = it.value();
    return binding;
}

// Without an aggregation the code is written as JSON null, so the key is present in either case.
Json builderMember(const char* code, const char* role, Json aggregation = nullptr) {
    return Json{{"memberCode", code}, {"role", role}, {"aggregationCode", std::move(aggregation)}};
}

// Names of the descendants that carry the prefix, at any depth. `isVisibleTo` asks whether a
// widget would show if `owner` were shown, so filtered-out rows drop from the result even where
// the owner itself is not on screen.
QStringList builderRowNames(QWidget* owner, const QString& prefix) {
    QStringList names;
    for (QWidget* widget : owner->findChildren<QWidget*>())
        if (widget->objectName().startsWith(prefix) && widget->isVisibleTo(owner)) names << widget->objectName();
    // Sorted, so expected lists are alphabetical and say nothing about the order on screen.
    names.sort();
    return names;
}

using namespace nuvra::reporting::semantic_testing;

// Fixture for the cases that need a controller and a host window. The parameter is the language
// code, "ar" or "en".
class SimpleBuilderTest : public SemanticWidgetTest {
protected:
    // The base class goes first because the backend and the host are used right after it. The
    // catalog reply has to be in place before `open()`, and the host is shown because some cases
    // check `isVisible()`, which is false while an ancestor window is hidden.
    void SetUp() override {
        SemanticWidgetTest::SetUp();
        backend.on("GET", kSemanticCatalogRoute).reply(200, Json{{"success", true}, {"data", jsonLiteral(kBuilderCatalog)}});
        showHost({900, 700});
    }
    void TearDown() override {
        // Destroyed here by hand, since as a member of the derived fixture it would otherwise
        // outlive the base class's `TearDown`.
        controller.reset();
        SemanticWidgetTest::TearDown();
    }

    // `limit` goes in past the reader, which refuses more than 5000.
    SemanticQueryWorkspaceController& open(const Json& binding, std::optional<qint64> limit = std::nullopt) {
        SemanticQueryBindingV2 start = SemanticQueryBindingV2::fromJson(binding);
        if (limit) start.limit = *limit;
        // The assignment destroys the controller of an earlier `open()`. Tests that open in a loop
        // therefore drop their widget at the end of each pass, before its raw pointer goes stale.
        controller = openWorkspace(start);
        // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(controller->state()->catalog.has_value());
        return *controller;
    }
    // Looks into the controller's current state at each call. Call it again after a click instead
    // of keeping the reference, and copy values that are needed from before the click.
    const SemanticQueryBindingV2& working() const { return controller->state()->workingBinding; }
    // Codes in binding order, with duplicates kept, so comparisons also check the order of the
    // members.
    QStringList memberCodes() const {
        QStringList codes;
        for (const SemanticQueryMember& member : working().members) codes << member.memberCode;
        return codes;
    }
    // The parameter is a C string; turning it into a QString compares the text and not the
    // pointers.
    bool isArabic() const { return QString::fromLatin1(GetParam()) == QLatin1String("ar"); }

    // Null until `open()` has run, so `working()` and `memberCodes()` must not be called before
    // it.
    std::unique_ptr<SemanticQueryWorkspaceController> controller;
};

// From "request" alone, "sample" is one relation away and "customer" is found although "request"
// is the target side of its relation. "test" is linked only to "sample", so it must stay out of
// the list until the sample is ticked.
TEST_P(SimpleBuilderTest, EntitySelectorListsReachableDiscoverableEntitiesWithBadges) {
    open(builderBinding(Json::array({"request"}), Json::array()));
    auto* selector = new SimpleQueryEntitySelector(controller.get(), &host);
    selector->render(controller->state());
    selector->show();
    // "secret" is related but hidden; "customer" is reached over its REVERSE relation.
    EXPECT_EQ(builderRowNames(selector, "simple-related-entity-"),
              (QStringList{"simple-related-entity-customer", "simple-related-entity-sample"}));
    const QString requestLabel = isArabic() ? QStringLiteral("الطلب") : QStringLiteral("Request");
    const auto badgeOf = [&](const char* code) {
        // The check box carries the object name, but the badge is its sibling, so the search
        // starts from the parent row.
        QWidget* row = selector->findChild<QCheckBox*>(QStringLiteral("simple-related-entity-") + code)->parentWidget();
        auto* badge = row->findChild<QLabel*>("relation-badge");
        // An empty text for a missing badge makes the comparison fail with a readable message
        // instead of dereferencing null.
        return badge ? badge->text() : QString();
    };
    // The badge joins cardinality, relation kind and the label of the entity it is reached from.
    // The customer relation has no `relationKind` in the catalog and is expected to read
    // REFERENCE.
    EXPECT_EQ(badgeOf("sample"), "ONE_TO_MANY • COMPOSITION • " + requestLabel);
    EXPECT_EQ(badgeOf("customer"), "ONE_TO_MANY • REFERENCE • " + requestLabel);

    // Ticking the sample adds it and reaches "test" over the BOTH relation.
    selector->findChild<QCheckBox*>("simple-related-entity-sample")->click();
    EXPECT_EQ(working().selectedEntities, (QStringList{"request", "sample"}));
    // The click has already changed the binding; the test passes the new state to the selector
    // itself before reading the rows again.
    selector->render(controller->state());
    QApplication::processEvents();
    EXPECT_EQ(builderRowNames(selector, "simple-related-entity-"),
              (QStringList{"simple-related-entity-customer", "simple-related-entity-sample", "simple-related-entity-test"}));
    EXPECT_TRUE(selector->findChild<QCheckBox*>("simple-related-entity-sample")->isChecked());
}

// Blank input has two sides: it must not filter anything, yet it is text in the field, so the
// clear button has to appear.
TEST_P(SimpleBuilderTest, EntitySearchOfSpacesListsAllAndFindsEnglishLabels) {
    open(builderBinding(Json::array({"request"}), Json::array()));
    auto* selector = new SimpleQueryEntitySelector(controller.get(), &host);
    selector->render(controller->state());
    selector->show();
    auto* search = selector->findChild<BuilderSearchField*>("entity-selector-search");
    auto* clear = selector->findChild<QWidget*>("btn-clear-entity-search");
    EXPECT_FALSE(clear->isVisibleTo(selector));
    QTest::keyClicks(search->lineEdit(), "   ");
    QApplication::processEvents();
    // The two rows are "customer" and "sample", the same as without a search.
    EXPECT_EQ(builderRowNames(selector, "simple-related-entity-").size(), 2);
    EXPECT_TRUE(clear->isVisibleTo(selector));
    search->lineEdit()->clear();
    // The customer has only an English label, found also in Arabic.
    QTest::keyClicks(search->lineEdit(), "CLIEN");
    QApplication::processEvents();
    EXPECT_EQ(builderRowNames(selector, "simple-related-entity-"), QStringList{"simple-related-entity-customer"});
    // Typed behind what is already there, so the field now holds "CLIENzzz", which no label
    // contains.
    QTest::keyClicks(search->lineEdit(), "zzz");
    QApplication::processEvents();
    EXPECT_TRUE(builderRowNames(selector, "simple-related-entity-").isEmpty());
    EXPECT_TRUE(selector->findChild<QLabel*>("entity-selector-empty")->isVisibleTo(selector));
    // Held as a plain QWidget for the visibility checks, so it needs the cast to be clicked. The
    // click has to bring back both rows and empty the text as well.
    static_cast<QAbstractButton*>(clear)->click();
    QApplication::processEvents();
    EXPECT_EQ(builderRowNames(selector, "simple-related-entity-").size(), 2);
    EXPECT_TRUE(search->lineEdit()->text().isEmpty());
}

// Removing an entity also removes its members from the binding, so a question comes first when
// there are some. Cancelling must leave both lists as they were.
TEST_P(SimpleBuilderTest, UntickingAnEntityAsksOnlyWhenMembersBelongToIt) {
    struct Row {
        const char* name;
        bool withMember;
        const char* answer;  // button pressed in the question; null: no question expected
        QStringList selected;
        QStringList members;
    };
    const Row rows[] = {
        {"no member: removed at once", false, nullptr, {"request"}, {"request.number"}},
        {"members, cancelled", true, "btn-cancel-remove-entity", {"request", "sample"}, {"request.number", "sample.code"}},
        {"members, confirmed", true, "btn-confirm-remove-entity", {"request"}, {"request.number"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Json members = Json::array({builderMember("request.number", "FIELD")});
        // Only a member of "sample" matters for the question. "request.number" is present in every
        // row and must survive each outcome.
        if (row.withMember) members.push_back(builderMember("sample.code", "FIELD"));
        open(builderBinding(Json::array({"request", "sample"}), members));
        auto* selector = new SimpleQueryEntitySelector(controller.get(), &host);
        selector->render(controller->state());
        selector->show();
        selector->findChild<QCheckBox*>("simple-related-entity-sample")->click();
        if (row.answer) {
            // The dialog is looked for from the host's window and waited for, as it need not be up
            // when `click()` returns.
            auto* question = waitForShownDialog<design::NuvraConfirmationDialog>(host.window());
            ASSERT_NE(question, nullptr);
            // While the question is open nothing may have been removed yet.
            EXPECT_EQ(working().selectedEntities, (QStringList{"request", "sample"}));
            question->findChild<QAbstractButton*>(QString::fromLatin1(row.answer))->click();
            waitUntil([&] { return !question->isVisible(); });
            QApplication::processEvents();
        } else {
            QApplication::processEvents();
            // Events have been processed by now, so a question that was merely posted for later
            // would also be caught here.
            EXPECT_TRUE(host.findChildren<design::NuvraConfirmationDialog*>().isEmpty());
        }
        EXPECT_EQ(working().selectedEntities, row.selected);
        EXPECT_EQ(memberCodes(), row.members);
        // Must go before the next pass, where `open()` destroys the controller this selector
        // points to.
        delete selector;
    }
}

// Builds the dialog directly, without the view, so ticks, locking and search can be checked apart
// from the controller.
TEST_P(SimpleBuilderTest, FieldPickerSearchLockAndToggle) {
    open(builderBinding(Json::array({"request", "test"}), Json::array({builderMember("request.number", "FIELD")})));
    // The callback only records codes and leaves the working binding alone. The tick changes
    // checked below therefore come from the dialog's own model.
    QList<QString> toggled;
    SimpleQueryFieldPickerDialog dialog(
        *controller->state()->catalog, [&](const StatisticalSemanticMember& member) { toggled << member.code; },
        working().selectedEntities, working().members, &host);
    // `show()` returns at once, where `exec()` would block the test. The qualified name picks
    // QDialog's version whatever the derived class declares.
    dialog.QDialog::show();
    QTreeView* tree = dialog.tree();
    // This is the model the tree displays, so its row counts shrink and grow with the search text.
    QAbstractItemModel* model = tree->model();
    // An empty search shows every selected entity, "test" as an empty group.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data(FieldPickerRoles::key).toString(), "picker-entity-request");
    EXPECT_EQ(model->index(1, 0).data(FieldPickerRoles::key).toString(), "picker-entity-test");
    EXPECT_EQ(model->rowCount(model->index(1, 0)), 0);
    // A plain index is good only while the rows stay as they are. After the search text changes,
    // the groups are fetched anew.
    const QModelIndex group = model->index(0, 0);
    QStringList keys;
    // Expected order is fields, then dimensions, then measures, each as listed in the catalog. The
    // locked field is listed too, although it cannot be chosen.
    for (int i = 0; i < model->rowCount(group); ++i) keys << model->index(i, 0, group).data(FieldPickerRoles::key).toString();
    EXPECT_EQ(keys, (QStringList{"simple-member-request-request.number", "simple-member-request-request.created_at",
                                 "simple-member-request-request.locked", "simple-member-request-request.status",
                                 "simple-member-request-request.amount"}));
    EXPECT_EQ(model->index(0, 0, group).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // A click on a member flips it and hands it over; a locked one stays.
    tree->scrollTo(model->index(1, 0, group));
    // `visualRect` is in viewport coordinates, so the click is sent to the viewport and not to the
    // tree. The row has to be scrolled into view first, or its centre could lie outside the
    // visible area.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(model->index(1, 0, group)).center());
    EXPECT_EQ(toggled, QStringList{"request.created_at"});
    EXPECT_EQ(model->index(1, 0, group).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_TRUE(model->index(1, 0, group).data(Qt::FontRole).value<QFont>().bold());
    // "request.locked" has `selectable` false in the catalog: the click must neither reach the
    // callback nor leave the item enabled.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(model->index(2, 0, group)).center());
    EXPECT_EQ(toggled, QStringList{"request.created_at"});
    EXPECT_FALSE(model->index(2, 0, group).flags() & Qt::ItemIsEnabled);
    // This member started ticked, so the click unticks it. The callback gets the member either
    // way; the new direction shows only in `selectedCodes()`.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(model->index(0, 0, group)).center());
    EXPECT_EQ(toggled, (QStringList{"request.created_at", "request.number"}));
    EXPECT_FALSE(dialog.selectedCodes().contains("request.number"));

    auto* search = dialog.findChild<BuilderSearchField*>("field-picker-search-field");
    QTest::keyClicks(search->lineEdit(), "amount");
    // The "test" group disappears as well, since with a search text a group needs a matching
    // member to stay.
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 1);
    auto* noResults = dialog.findChild<QLabel*>("field-picker-no-results");
    EXPECT_FALSE(noResults->isVisibleTo(&dialog));
    search->lineEdit()->clear();
    QTest::keyClicks(search->lineEdit(), "nothing-like-this");
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(noResults->isVisibleTo(&dialog));
    nuvra::testing::saveScreenshot(&dialog, QStringLiteral("reporting"),
                                   QStringLiteral("field_picker_no_results_%1").arg(GetParam()));
    QApplication::processEvents();
    dialog.findChild<QAbstractButton*>("btn-clear-field-search")->click();
    // Clearing brings back both groups, including "test", which has no members and shows only
    // while the search is empty.
    EXPECT_EQ(model->rowCount(), 2);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.findChild<QWidget*>("btn-clear-field-search")->isVisibleTo(&dialog));
    nuvra::testing::saveScreenshot(&dialog, QStringLiteral("reporting"), QStringLiteral("field_picker_%1").arg(GetParam()));
}

// A code chosen twice (plain and aggregated) shows a chip for each, each with its own menu.
TEST_P(SimpleBuilderTest, AMemberChosenTwiceShowsTwoChips) {
    open(builderBinding(Json::array({"request"}), Json::array({builderMember("request.number", "FIELD"),
                                                               builderMember("request.number", "FIELD", "COUNT")})));
    auto* view = new SimpleQueryBuilderView(controller.get(), &host);
    view->resize(900, 700);
    view->show();
    QApplication::processEvents();
    QStringList texts;
    // Both chips share one object name because the name is built from the member code alone, so
    // `findChildren` is needed; `findChild` would return just one of them.
    for (design::NuvraChip* chip : view->findChildren<design::NuvraChip*>(QStringLiteral("selected-chip-request.number")))
        if (chip->isVisible()) texts << chip->text();
    const QString label = isArabic() ? QStringLiteral("رقم الطلب") : QStringLiteral("Request number");
    // Compared in order: the plain member comes first, as in the binding.
    EXPECT_EQ(texts, (QStringList{label, QStringLiteral("COUNT(") + label + u')'}));
}

// One view covers a measure, an aggregated field, two plain fields and a code the catalog does not
// know. The order of the members matters, as a later check reads the binding by position.
TEST_P(SimpleBuilderTest, ChipsTextsMenusAndUnknownMembers) {
    open(builderBinding(
        Json::array({"request", "customer"}),
        Json::array({builderMember("request.amount", "MEASURE", "SUM"), builderMember("customer.name", "FIELD", "COUNT_DISTINCT"),
                     builderMember("request.number", "FIELD"), builderMember("request.created_at", "FIELD"),
                     builderMember("ghost.code", "FIELD")})));
    auto* view = new SimpleQueryBuilderView(controller.get(), &host);
    view->resize(900, 700);
    view->show();
    QApplication::processEvents();
    // Looks the chip up anew at each call, so the test does not hold a pointer across a change
    // that may rebuild the chips. It returns null once the chip is gone.
    const auto chip = [&](const char* code) {
        return view->findChild<design::NuvraChip*>(QStringLiteral("selected-chip-") + code);
    };
    const bool ar = isArabic();
    EXPECT_EQ(chip("request.amount")->text(), ar ? QStringLiteral("SUM(المبلغ)") : QStringLiteral("SUM(Amount)"));
    EXPECT_EQ(chip("customer.name")->text(),
              ar ? QStringLiteral("COUNT_DISTINCT(العميل)") : QStringLiteral("COUNT_DISTINCT(Customer)"));
    // With no catalog entry there is no label, so the raw code is shown, and the chip is of
    // another kind than that of a known member.
    EXPECT_EQ(chip("ghost.code")->text(), "ghost.code");
    EXPECT_EQ(chip("ghost.code")->kind(), design::NuvraChipKind::choice);
    EXPECT_EQ(chip("request.number")->kind(), design::NuvraChipKind::tag);
    EXPECT_TRUE(chip("customer.name")->property("emphasised").toBool());
    EXPECT_FALSE(chip("request.number")->property("emphasised").toBool());
    // Emphasised chips draw their text and border in the primary colour.
    EXPECT_EQ(chip("customer.name")->accent(), design::controlThemeFor(view).primary);
    EXPECT_FALSE(chip("request.number")->accent().isValid());

    auto* members = view->findChild<SimpleQuerySelectedMembers*>();
    struct MenuRow {
        const char* code;
        QStringList entries;  // none: no menu
    };
    // The choices depend on the member: a STRING field gets the two counts, a timestamp adds MIN
    // and MAX, an unknown code gets the counts only, and a measure has no menu at all.
    const MenuRow menus[] = {
        {"request.number", {"aggregation-none", "aggregation-COUNT", "aggregation-COUNT_DISTINCT"}},
        {"request.created_at",
         {"aggregation-none", "aggregation-COUNT", "aggregation-COUNT_DISTINCT", "aggregation-MIN", "aggregation-MAX"}},
        {"ghost.code", {"aggregation-none", "aggregation-COUNT", "aggregation-COUNT_DISTINCT"}},
        {"request.amount", {}},
    };
    for (const MenuRow& row : menus) {
        SCOPED_TRACE(row.code);
        // Closed first, so that the menu checked below belongs to the chip clicked in this pass.
        if (members->openMenu()) members->openMenu()->close();
        QApplication::processEvents();
        chip(row.code)->click();
        QMenu* menu = members->openMenu();
        if (row.entries.isEmpty()) {
            // `openMenu()` may still return the earlier menu, so one that is closed counts as no
            // menu.
            EXPECT_TRUE(menu == nullptr || !menu->isVisible());
            continue;
        }
        ASSERT_NE(menu, nullptr);
        QStringList names;
        for (QAction* action : menu->actions()) names << action->objectName();
        EXPECT_EQ(names, row.entries);
        EXPECT_GE(menu->actionGeometry(menu->actions().first()).height(), 48);
    }
    // COUNT on a field, then none again.
    if (members->openMenu()) members->openMenu()->close();
    chip("request.number")->click();
    members->openMenu()->findChild<QAction*>("aggregation-COUNT")->trigger();
    QApplication::processEvents();
    // Index 2 is "request.number" in the binding opened above. Reordering those members breaks
    // this check.
    EXPECT_EQ(working().members[2].aggregationCode, std::optional<QString>("COUNT"));
    EXPECT_EQ(chip("request.number")->text(), ar ? QStringLiteral("COUNT(رقم الطلب)") : QStringLiteral("COUNT(Request number)"));
    EXPECT_TRUE(chip("request.number")->property("emphasised").toBool());
    members->openMenu()->close();
    chip("request.number")->click();
    // Choosing none has to take away the wrapping too: COUNT(label) goes back to the bare label.
    members->openMenu()->findChild<QAction*>("aggregation-none")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(chip("request.number")->text(), ar ? QStringLiteral("رقم الطلب") : QStringLiteral("Request number"));

    // The delete mark removes a known member through the controller.
    emit chip("request.created_at")->deleteRequested();
    QApplication::processEvents();
    // `processEvents()` does not by itself carry out every pending `deleteLater()`. Sending the
    // deferred deletes here makes sure a removed chip is really gone before it is looked up below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(memberCodes().contains("request.created_at"));
    EXPECT_EQ(chip("request.created_at"), nullptr);
}

// The row edits a single sort entry, while a binding may hold several or one the dropdown cannot
// show. Each pass checks what is shown first, then what a click writes.
TEST_P(SimpleBuilderTest, SortRowAndGroupingChips) {
    struct Row {
        const char* name;
        Json sort;
        const char* shown;  // dropdown's member, null for the hint
        const char* icon;
        bool directionEnabled;
    };
    // In the last row the sort member exists but is not sortable: the dropdown falls back to its
    // hint, yet the direction button stays enabled because there is an entry to flip.
    const Row rows[] = {
        {"two entries show the first",
         Json::array(
             {{{"member", "request.status"}, {"direction", "ASC"}}, {{"member", "request.number"}, {"direction", "DESC"}}}),
         "request.status", "arrow_upward", true},
        {"no sort", Json::array(), nullptr, "arrow_downward", false},
        {"a member that is no candidate", Json::array({{{"member", "request.amount"}, {"direction", "ASC"}}}), nullptr,
         "arrow_upward", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        open(builderBinding(Json::array({"request"}),
                            Json::array({builderMember("request.number", "FIELD"), builderMember("request.status", "DIMENSION"),
                                         builderMember("request.amount", "MEASURE", "SUM")}),
                            Json{{"sort", row.sort}}));
        auto* editor = new SimpleQueryGroupSortEditor(controller.get(), &host);
        editor->render(controller->state());
        auto* dropdown = editor->findChild<design::NuvraDropdown<QString>*>("sort-member-selector");
        auto* direction = editor->findChild<design::NuvraIconButton*>("btn-sort-direction");
        const int shownIndex = dropdown->viewParams().selectedIndex;
        if (row.shown)
            EXPECT_EQ(dropdown->shownOptions()[std::size_t(shownIndex)].value, QString::fromLatin1(row.shown));
        else
            EXPECT_EQ(shownIndex, -1);
        // The two options are "request.number" and "request.status", both marked sortable in the
        // catalog.
        EXPECT_EQ(dropdown->shownOptions().size(), 2u);  // the measure is not sortable
        EXPECT_EQ(direction->iconParams().icon, QString::fromLatin1(row.icon));
        EXPECT_EQ(direction->isEnabled(), row.directionEnabled);
        if (row.directionEnabled) {
            // Both values are copied before the click, because the click changes the binding they
            // are read from.
            const QString member = working().sort.first().member;
            const QString flippedTo = working().sort.first().direction == QLatin1String("ASC") ? "DESC" : "ASC";
            direction->click();
            // Flipping keeps the first entry only: status ASC plus number DESC becomes status DESC
            // alone. In the last row the amount entry goes from ASC to DESC and keeps its member.
            ASSERT_EQ(working().sort.size(), 1);
            EXPECT_EQ(working().sort.first().member, member);
            EXPECT_EQ(working().sort.first().direction, flippedTo);
        } else {
            // Emitting the signal stands in for picking an option from the list. Index 1 is the
            // second option, "request.status", and a fresh sort starts as DESC, which matches the
            // downward arrow shown without a sort.
            emit dropdown->indexChosen(1);
            ASSERT_EQ(working().sort.size(), 1);
            EXPECT_EQ(working().sort.first().member, "request.status");
            EXPECT_EQ(working().sort.first().direction, "DESC");
        }
        // Fields and dimensions are grouping chips, measures never.
        EXPECT_EQ(builderRowNames(editor, "group-chip-"),
                  (QStringList{"group-chip-request.number", "group-chip-request.status"}));
        auto* status = editor->findChild<design::NuvraChip*>("group-chip-request.status");
        status->click();
        EXPECT_EQ(working().grouping, QStringList{"request.status"});
        editor->render(controller->state());
        // The same chip pointer is used before and after `render()`, so this also relies on the
        // editor keeping its chip objects.
        EXPECT_TRUE(status->isSelected());
        status->click();
        EXPECT_TRUE(working().grouping.isEmpty());
        // Deleted before the next `open()` replaces the controller it was built on.
        delete editor;
    }
}

// The label and the slider may disagree: the label shows the stored limit, while the thumb is held
// within the slider's range.
TEST_P(SimpleBuilderTest, LimitShowsTheRawNumberAndWritesSteps) {
    struct Row {
        qint64 limit;
        int thumb;
    };
    // 20 puts the thumb at 50 and 10000 puts it at 5000. 175 lies inside the range and is shown as
    // it is, without being moved to a step.
    for (const Row row : {Row{20, 50}, Row{10000, 5000}, Row{175, 175}}) {
        SCOPED_TRACE(row.limit);
        open(builderBinding(Json::array({"request"}), Json::array()), row.limit);
        SimpleQueryGroupSortEditor editor(controller.get(), &host);
        editor.render(controller->state());
        EXPECT_EQ(editor.findChild<QLabel*>("limit-value")->text(), QString::number(row.limit));
        auto* slider = editor.findChild<QSlider*>("limit-slider");
        EXPECT_EQ(slider->value(), row.thumb);
        EXPECT_EQ(working().limit, row.limit);  // showing never writes
    }
    // Built on the controller of the last pass, so the limit starts at 175.
    SimpleQueryGroupSortEditor editor(controller.get(), &host);
    editor.render(controller->state());
    auto* slider = editor.findChild<QSlider*>("limit-slider");
    // Moving the thumb does write, rounded to a step: 1234 becomes 1250, the nearest multiple of
    // 50. The upper end, 5000, is kept as it is.
    slider->setValue(1234);
    EXPECT_EQ(working().limit, 1250);
    slider->setValue(5000);
    EXPECT_EQ(working().limit, 5000);
}

// Each inner list is one row of sections from top to bottom. The rows at 1200 and 1199 pin the
// breakpoint: 1200 already counts as wide.
TEST_P(SimpleBuilderTest, BuilderArrangesItsSectionsByWidthAndCatalog) {
    struct Row {
        int width;
        bool multi;
        QList<QList<QueryEntityRules::BuilderSection>> rows;
    };
    using S = QueryEntityRules::BuilderSection;
    const Row rows[] = {
        {1200, true, {{S::entities, S::fields}, {S::conditions}, {S::groupSort}}},
        {1199, true, {{S::entities}, {S::fields}, {S::conditions}, {S::groupSort}}},
        {1200, false, {{S::fields}, {S::conditions}, {S::groupSort}}},
        {1199, false, {{S::fields}, {S::conditions}, {S::groupSort}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.width << (row.multi ? " multi" : " single"));
        Json catalog = jsonLiteral(kBuilderCatalog);
        // Empty capabilities take away multi-entity execution, so the entities section is hidden
        // and the fields section stands alone at either width.
        if (!row.multi) catalog["capabilities"] = Json::object();
        // Replaces the reply set in `SetUp` and must come before `open()`, which loads the
        // catalog.
        backend.on("GET", kSemanticCatalogRoute).reply(200, Json{{"success", true}, {"data", catalog}});
        open(builderBinding(Json::array({"request"}), Json::array({builderMember("request.number", "FIELD")})));
        SimpleQueryBuilderView view(controller.get(), &host);
        view.resize(row.width, 900);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(view.arrangement(), row.rows);
        EXPECT_EQ(view.section(S::entities)->isVisibleTo(&view), row.multi);
        if (row.multi && row.width >= 1200) {
            // An equal top edge shows that the two sections really sit side by side and are not
            // just listed in one row.
            EXPECT_EQ(view.section(S::entities)->geometry().top(), view.section(S::fields)->geometry().top());
            nuvra::testing::saveScreenshot(&view, QStringLiteral("reporting"), QStringLiteral("builder_wide_%1").arg(GetParam()));
        }
        if (row.multi && row.width < 1200) {
            // Resized for the picture only, after the checks at the row's own width are done.
            view.resize(700, 1100);
            QApplication::processEvents();
            nuvra::testing::saveScreenshot(&view, QStringLiteral("reporting"),
                                           QStringLiteral("builder_narrow_%1").arg(GetParam()));
        }
    }
}

// Covers the whole way from the button through the picker to the binding and back to a new chip.
TEST_P(SimpleBuilderTest, AddFieldsOpensThePickerOnTheSelectedEntities) {
    open(builderBinding(Json::array({"request", "sample"}), Json::array()));
    SimpleQueryBuilderView view(controller.get(), &host);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.findChild<QLabel*>("selected-members-empty")->isVisibleTo(&view));
    view.findChild<QAbstractButton*>("btn-open-field-picker")->click();
    auto* picker = waitForShownDialog<SimpleQueryFieldPickerDialog>(view.window());
    ASSERT_NE(picker, nullptr);
    QAbstractItemModel* model = picker->tree()->model();
    ASSERT_EQ(model->rowCount(), 2);
    // Groups follow the order of the selected entities, so the second one is "sample", and its
    // first member is "sample.code".
    const QModelIndex sample = model->index(1, 0);
    QTest::mouseClick(picker->tree()->viewport(), Qt::LeftButton, {},
                      picker->tree()->visualRect(model->index(0, 0, sample)).center());
    // The choice reaches the binding at the click, while the picker is still open; there is no
    // separate step to confirm it.
    EXPECT_EQ(memberCodes(), QStringList{"sample.code"});
    QApplication::processEvents();
    EXPECT_NE(view.findChild<design::NuvraChip*>("selected-chip-sample.code"), nullptr);
    picker->findChild<QAbstractButton*>("btn-close-field-picker")->click();
    // Waits until the dialog object is gone from the window's children, which asks for more than
    // its being hidden.
    EXPECT_TRUE(waitUntil([&] { return view.window()->findChildren<SimpleQueryFieldPickerDialog*>().isEmpty(); }));
}

// Needs no controller, window or language parameter, as it works on the model and the proxy alone.
TEST(FieldPickerFilter, SearchesCodesAndLabelsOfEveryLanguage) {
    const StatisticalSemanticCatalog catalog = StatisticalSemanticCatalog::fromJson(jsonLiteral(kBuilderCatalog));
    // Built for English, though one search below is in Arabic: the language decides the display
    // and not what can be found.
    const auto model = buildFieldPickerModel(catalog, {"request", "sample"}, {}, "en", {Qt::blue, Qt::gray});
    FieldPickerFilterProxy proxy;
    // A proxy does not own its source model. Declared after the model, it is destroyed before it.
    proxy.setSourceModel(model.get());
    struct Row {
        QString search;
        QStringList members;
    };
    // The first row shows that outer spaces and letter case are ignored. It can match only the
    // label, since the code has a dot where the label has a space; "sample." in turn can match
    // only a code.
    const Row rows[] = {
        {"  REQUEST NUMBER ", {"request.number"}},
        {QStringLiteral("رمز العينة"), {"sample.code"}},
        {"amount", {"request.amount"}},
        {"sample.", {"sample.code"}},
        // Two texts of one member never match as one.
        {QStringLiteral("الطلب") + QChar(0x1f) + QStringLiteral("request"), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.search.toStdString());
        proxy.setSearchText(row.search);
        QStringList found;
        // Collects members from each remaining group, so a match that turned up in the wrong
        // entity would show as an extra code.
        for (int group = 0; group < proxy.rowCount(); ++group)
            for (int i = 0; i < proxy.rowCount(proxy.index(group, 0)); ++i)
                found << proxy.index(i, 0, proxy.index(group, 0)).data(FieldPickerRoles::memberCode).toString();
        EXPECT_EQ(found, row.members);
    }
}

// Runs each fixture case once per language. The same strings end up in the screenshot names, which
// keeps the two sets of pictures apart.
INSTANTIATE_TEST_SUITE_P(Languages, SimpleBuilderTest, ::testing::Values("ar", "en"));

}  // namespace
