/*
 * Drives the real builder screen in a window against a scripted back end and compares what the
 * widgets show with the controller's fields. open() serves a list of definitions, creates the
 * screen and waits for its load; the tests then tap, type or choose through the fixture's helpers
 * and read the result back. The helpers process pending events after each action, so that the
 * checks see the updated widgets. Language, layout direction and theme belong to the whole
 * application, not to one screen, so a test that changes them affects more than its own widgets.
 */
#include "platform/metadata/builder/presentation/dynamic_field_builder_screen.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/inputs/screen_window_test_support.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/metadata/builder/presentation/field_builder_canvas.h"
#include "platform/metadata/builder/presentation/field_builder_design_workspace.h"
#include "platform/metadata/builder/presentation/field_builder_inspector.h"
#include "platform/metadata/builder/presentation/field_builder_preview_view.h"
#include "platform/metadata/builder/presentation/field_canvas_card.h"
#include "platform/metadata/builder/presentation/field_canvas_model.h"
#include "platform/metadata/builder/workspace/field_builder_test_support.h"
#include "platform/metadata/forms/metadata_form_engine.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::metadata::builder {
namespace {

using namespace testing_support;
using nuvra::testing::waitUntil;

// Starts from the shared definition() and replaces only the type and the configuration, so a test
// spells out just what it depends on.
Json typed(const std::string& code, const char* type, Json configuration = Json::object()) {
    Json made = definition(code);
    made["data_type"] = type;
    made["configuration_json"] = std::move(configuration);
    return made;
}

// Counts the mouse presses that reach what it watches.
class PressCounter : public QObject {
public:
    // The counter writes through this pointer, so the caller's integer must outlive the filter.
    explicit PressCounter(int* presses) : presses_(presses) {}
    // Returning false lets the event go on to the watched widget, so that counting does not alter
    // the behaviour under test.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++*presses_;
        return false;
    }

private:
    int* presses_;
};

class FieldBuilderScreen : public ::testing::Test {
protected:
    // frameScreenWindow() must run before open(), which adds the screen to the window's layout.
    void SetUp() override {
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
        design::testsupport::frameScreenWindow(window, 1400, 900, toasts);
    }
    void TearDown() override { design::testsupport::closeScreenWindow(screen, toasts); }

    DynamicFieldBuilderScreen& open(Json definitions = Json::array()) {
        server.served = std::move(definitions);
        // A test may call open() repeatedly, as the loops over directions and languages do. The
        // earlier screen is deleted first so that the window holds one at a time; on the first
        // call the pointer is null and the delete does nothing.
        delete screen.data();
        screen = new DynamicFieldBuilderScreen(server.service(), QStringLiteral("facility"),
                                               QStringLiteral("Facility Attributes"), steppingClock(), &window);
        window.layout()->addWidget(screen);
        // The window outlives the single screens, so it takes over the application's current
        // direction at each open; a loop that has just switched to right-to-left needs this.
        window.setLayoutDirection(QApplication::layoutDirection());
        window.show();
        // The load finishes in the event loop, so the test has to wait for it. The null check
        // keeps the condition valid should the screen go away in the meantime.
        EXPECT_TRUE(waitUntil([&] { return screen && !screen->controller().loading(); }));
        QCoreApplication::processEvents();
        return *screen;
    }
    template <typename T = QWidget>
    T* shown(const char* name) const {
        // Hidden widgets are passed over, so a null result means "not on show" as well as "does
        // not exist". isVisibleTo() asks about the state within the screen, whatever the window
        // itself is doing.
        for (T* w : screen->findChildren<T*>(QString::fromLatin1(name))) {
            if (w->isVisibleTo(screen)) return w;
        }
        return nullptr;
    }
    QString inputText(FieldInput which) const {
        design::NuvraTextField* field = screen->inspector()->input(which);
        return field->text();
    }
    FieldCanvasCard* card(int row) const { return screen->canvas()->card(row); }
    void tap(QWidget* widget, QPoint at = {}) {
        // QPoint{} is (0, 0) and counts as null, so the default means the centre; a tap on the
        // exact top left corner cannot be requested.
        if (at.isNull()) at = QPoint(widget->width() / 2, widget->height() / 2);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    // The card's body, clear of its handle and delete button.
    void tapCard(int row) {
        FieldCanvasCard* c = card(row);
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_NE(c, nullptr);
        // geometry() is relative to the label's parent, so this point is right only while the
        // title label is a direct child of the card.
        tap(c, c->titleLabel()->geometry().center());
    }
    void typeInto(FieldInput which, const QString& text) {
        design::NuvraTextField* field = screen->inspector()->input(which);
        // A field has either a one-line or a many-line editor; a null lineEdit() tells that it is
        // the many-line one.
        if (QLineEdit* line = field->lineEdit()) {
            line->setFocus();
            // With everything selected, the first key replaces the old text. An empty `text` types
            // no key, so it would leave the old content in place.
            line->selectAll();
            QTest::keyClicks(line, text);
        } else {
            QPlainTextEdit* lines = field->textEdit();
            lines->setFocus();
            lines->selectAll();
            const QStringList parts = text.split(u'\n');
            for (int i = 0; i < parts.size(); ++i) {
                // Return goes between the parts and not after the last: "x\n\n y " is typed as x,
                // Return, Return and then " y ".
                if (i > 0) QTest::keyClick(lines, Qt::Key_Return);
                QTest::keyClicks(lines, parts[i]);
            }
        }
        QCoreApplication::processEvents();
    }
    void chooseType(DynamicFieldType type) {
        auto* choice = screen->inspector()->typeChoice();
        const auto& options = choice->shownOptions();
        for (int i = 0; i < int(options.size()); ++i) {
            // QComboBox sends activated only for a user's choice, not when code changes the index,
            // so the signal is emitted directly. The row is found by its value and does not depend
            // on the order of the options.
            if (options[i].value == type) emit choice->comboBox()->activated(i);
        }
        QCoreApplication::processEvents();
    }
    void shoot(const QString& name) {
        // Gives the event loop 80 ms to lay out and paint before the picture is taken.
        QTest::qWait(80);
        // The check is that an image was saved; its pixels are not compared with anything.
        EXPECT_FALSE(nuvra::testing::saveScreenshot(&window, QStringLiteral("metadata/builder"), name).isNull())
            << name.toStdString();
    }

    // Members are destroyed in reverse order, so the window, with any screen still in it, goes
    // before the back end that the screen's service came from.
    BuilderBackend server;
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    QPointer<DynamicFieldBuilderScreen> screen;
};

TEST_F(FieldBuilderScreen, TheEmptyCanvasAddsATextFieldAndShowsItInTheInspector) {
    open();
    EXPECT_NE(shown("builder_canvas_empty_title"), nullptr);
    EXPECT_EQ(shown("builder_canvas_list"), nullptr);
    QLabel* nothing = shown<QLabel>("builder_inspector_empty");
    ASSERT_NE(nothing, nullptr);
    // Arabic is expected although the fixture has set English, so this sentence does not follow
    // the UI language.
    EXPECT_EQ(nothing->text(), "اختر حقلاً لتعديل خصائصه.");
    EXPECT_EQ(shown<design::NuvraBadge>("builder_canvas_count")->label(), "0 " + nuvra::tr("builderOptionsLabel"));
    EXPECT_EQ(shown<QLabel>("builder_title")->text(), nuvra::tr("builderTitle") + " — Facility Attributes");
    EXPECT_EQ(shown<QLabel>("builder_target")->text(), nuvra::tr("builderTargetLabel") + " facility");
    EXPECT_EQ(shown<design::NuvraBadge>("builder_scope_badge")->label(), nuvra::tr("builderScopeLabel") + " GLOBAL");

    shown<QAbstractButton>("builder_canvas_add")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(screen->controller().fields().size(), 1);
    EXPECT_EQ(screen->controller().fields()[0].type, DynamicFieldType::text);
    EXPECT_EQ(shown("builder_canvas_empty_title"), nullptr);
    EXPECT_EQ(shown("builder_inspector_empty"), nullptr);
    // The added field is selected at once, so the inspector fills with its starting values: a
    // numbered code, a name in each language, a category and a width of 12.
    EXPECT_EQ(inputText(FieldInput::code), "FIELD_1");
    EXPECT_EQ(inputText(FieldInput::arabicName), "حقل جديد");
    EXPECT_EQ(inputText(FieldInput::englishName), "New field");
    EXPECT_EQ(inputText(FieldInput::category), "GENERAL");
    EXPECT_EQ(inputText(FieldInput::layoutWidth), "12");
    EXPECT_EQ(shown<design::NuvraBadge>("builder_canvas_count")->label(), "1 " + nuvra::tr("builderOptionsLabel"));
    ASSERT_NE(card(0), nullptr);
    EXPECT_TRUE(card(0)->isSelected());
    EXPECT_EQ(card(0)->subtitleLabel()->text(), "FIELD_1 · STRING");
    // A field that has never been saved already counts as a draft, before any edit in the
    // inspector.
    EXPECT_EQ(card(0)->badgeTexts(), QStringList{nuvra::tr("builderBadgeDraft")});
}

TEST_F(FieldBuilderScreen, TheLibraryAddsEachKindAtTheEnd) {
    // One field is there from the start; on an empty list, adding at the end and adding at the
    // front would look the same.
    open(Json::array({definition("first")}));
    const struct {
        const char* row;
        DynamicFieldType type;
    } rows[] = {
        {"builder_library_STRING", DynamicFieldType::text},     {"builder_library_NUMBER", DynamicFieldType::number},
        {"builder_library_BOOLEAN", DynamicFieldType::boolean}, {"builder_library_DATE", DynamicFieldType::date},
        {"builder_library_SELECT", DynamicFieldType::select},   {"builder_library_MULTI_SELECT", DynamicFieldType::multiSelect},
        {"builder_library_JSON", DynamicFieldType::json}};
    for (const auto& row : rows) {
        auto* button = shown<QAbstractButton>(row.row);
        ASSERT_NE(button, nullptr) << row.row;
        tap(button);
        EXPECT_EQ(screen->controller().fields().last().type, row.type) << row.row;
        // Each new field must also become the selected one, so the index moves on with every row:
        // 1 after the first, 7 after the seventh.
        EXPECT_EQ(screen->controller().selectedIndex(), screen->controller().fields().size() - 1);
    }
    // The library offers no row for dateTime. A field can still have that type, through the
    // inspector's type choice or from a loaded definition.
    EXPECT_EQ(shown("builder_library_DATETIME"), nullptr);
}

TEST_F(FieldBuilderScreen, ThePanelsStandSideBySideFrom900Wide) {
    // 899 and 900 stand on the two sides of the limit. The 600 after them checks that the panels
    // also return from the row to the column.
    const struct {
        int width;
        WorkspaceArrangement arrangement;
        const char* page;
    } cases[] = {{899, WorkspaceArrangement::column, "builder_workspace_column"},
                 {900, WorkspaceArrangement::oneRow, "builder_workspace_row"},
                 {600, WorkspaceArrangement::column, "builder_workspace_column"}};
    for (const bool rtl : {false, true}) {
        QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        open(Json::array({definition("a")}));
        FieldBuilderDesignWorkspace* workspace = screen->designWorkspace();
        // The limit applies to the workspace, not to the window, so the difference is measured
        // first: if the window were 40 wider, a workspace of 900 would need a window of 940.
        const int around = window.width() - workspace->width();
        for (const auto& row : cases) {
            window.resize(row.width + around, 900);
            QCoreApplication::processEvents();
            ASSERT_EQ(workspace->width(), row.width);
            EXPECT_EQ(workspace->arrangement(), row.arrangement) << row.width << " rtl " << rtl;
            QWidget* page = workspace->findChild<QWidget*>(QString::fromLatin1(row.page));
            ASSERT_NE(page, nullptr);
            // There is one canvas and one inspector, and they move into the page in use. Finding
            // the page is therefore not enough; it must also contain them.
            EXPECT_TRUE(page->isAncestorOf(screen->canvas())) << row.width;
            EXPECT_TRUE(page->isAncestorOf(screen->inspector())) << row.width;
        }
    }
    // Through the window: wide gives the fixed side widths.
    window.resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->designWorkspace()->arrangement(), WorkspaceArrangement::oneRow);
    EXPECT_EQ(screen->inspector()->width(), kInspectorWidth);
    EXPECT_EQ(screen->canvas()->height(), kPanelHeight);
}

TEST_F(FieldBuilderScreen, TheInspectorIsFilledOnlyWhenAnotherFieldIsSelected) {
    // Each rule differs from what an empty field would show, so the inspector cannot pass by
    // keeping the first field's values.
    Json second = definition("second");
    second["validation_rules_json"] = {{"min", 1}, {"max", 9.5}};
    second["layout_rules_json"] = {{"span", 6}};
    second["default_value"] = "d";
    open(Json::array({definition("first"), second}));
    EXPECT_EQ(inputText(FieldInput::code), "first");
    typeInto(FieldInput::code, "wing");
    // The code is stored in capitals while the input keeps "wing" as typed. Writing the stored
    // value back at every key would disturb the text under the cursor.
    EXPECT_EQ(screen->controller().fields()[0].attributeCode, "WING");
    EXPECT_EQ(inputText(FieldInput::code), "wing");
    // Tapping the card that is already selected is no change of selection, so the input must not
    // be refilled.
    tapCard(0);
    EXPECT_EQ(inputText(FieldInput::code), "wing");

    tapCard(1);
    EXPECT_EQ(screen->controller().selectedIndex(), 1);
    EXPECT_EQ(inputText(FieldInput::code), "second");
    // Numbers appear in their shortest form: 1 stays "1" and does not become "1.0", while 9.5
    // keeps its fraction.
    EXPECT_EQ(inputText(FieldInput::minimum), "1");
    EXPECT_EQ(inputText(FieldInput::maximum), "9.5");
    EXPECT_EQ(inputText(FieldInput::layoutWidth), "6");
    EXPECT_EQ(inputText(FieldInput::defaultValue), "d");
    EXPECT_EQ(card(1)->badgeTexts(), QStringList());  // a refill is no edit
    tapCard(0);
    // This time another field was selected in between, so the input is refilled and shows the
    // stored "WING" in place of the typed "wing".
    EXPECT_EQ(inputText(FieldInput::code), "WING");
    EXPECT_EQ(inputText(FieldInput::layoutWidth), "12");
}

TEST_F(FieldBuilderScreen, TheOptionsInputIsOfferedForTheSelectKindsOnly) {
    open(Json::array({typed("choice", "SELECT", {{"options", {"a", "b"}}})}));
    ASSERT_NE(shown("builder_input_options"), nullptr);
    EXPECT_EQ(inputText(FieldInput::options), "a\nb");
    // Walks through every type, so the options input has to disappear and come back on the same
    // field. hasOptions() decides what is expected for each.
    for (const DynamicFieldType type : kAllDynamicFieldTypes) {
        chooseType(type);
        EXPECT_EQ(screen->controller().selectedField()->type, type);
        EXPECT_EQ(shown("builder_input_options") != nullptr, hasOptions(type)) << apiName(type).toStdString();
    }
    // Back to a select kind: the options it had are still there.
    chooseType(DynamicFieldType::multiSelect);
    EXPECT_EQ(inputText(FieldInput::options), "a\nb");
    // The visits to types without options must not have touched the configuration, or a change of
    // type made by mistake would lose the user's list.
    EXPECT_EQ(screen->controller().selectedField()->configuration, (Json{{"options", {"a", "b"}}}));
    // Lines are trimmed and empty ones dropped: "x", "" and " y " are stored as "x" and "y".
    typeInto(FieldInput::options, "x\n\n y ");
    EXPECT_EQ(screen->controller().selectedField()->configuration, (Json{{"options", {"x", "y"}}}));
}

TEST_F(FieldBuilderScreen, AnInheritedFieldLosesItsBadgesAtItsFirstEdit) {
    for (const bool rtl : {false, true}) {
        nuvra::testing::useUiLanguage(rtl ? "ar" : "en");
        Json required = definition("req");
        required["is_required"] = true;
        // The field made with "TENANT" counts as inherited and the other does not. Each starts
        // with exactly one badge, so a later change is easy to tell apart.
        open(Json::array({definition("regional", "TENANT"), required}));
        EXPECT_EQ(card(0)->badgeTexts(), QStringList{nuvra::tr("builderBadgeInherited")});
        EXPECT_EQ(card(1)->badgeTexts(), QStringList{nuvra::tr("builderBadgeRequired")});
        auto* warning = shown<design::NuvraBadge>("builder_inspector_inherited");
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->label(), "سيُنشأ تخصيص للمنشأة");
        typeInto(FieldInput::englishName, "Region");
        // The edit turns the inherited field into a draft of its own: one badge replaces the
        // other, and the warning in the inspector goes as well.
        EXPECT_EQ(card(0)->badgeTexts(), QStringList{nuvra::tr("builderBadgeDraft")});
        EXPECT_EQ(shown("builder_inspector_inherited"), nullptr);
        // The switch shows and sets the selected field's required flag.
        auto* required_switch = shown<design::NuvraSwitch>("builder_input_required");
        EXPECT_FALSE(required_switch->isChecked());
        required_switch->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen->controller().fields()[0].required);
        EXPECT_TRUE(required_switch->isChecked());
        // The badges come in a fixed order, required before draft, although the field became a
        // draft first.
        EXPECT_EQ(card(0)->badgeTexts(), (QStringList{nuvra::tr("builderBadgeRequired"), nuvra::tr("builderBadgeDraft")}));
    }
}

TEST_F(FieldBuilderScreen, CardsSelectByATapDeleteByTheirButtonAndDragByTheirHandle) {
    open(Json::array({definition("a"), definition("b"), definition("c")}));
    tapCard(2);
    EXPECT_EQ(screen->controller().selectedIndex(), 2);
    EXPECT_TRUE(card(2)->isSelected());
    EXPECT_FALSE(card(0)->isSelected());

    // A press on the handle is left to the list, which drags; elsewhere it selects.
    FieldCanvasCard* first = card(0);
    int listPresses = 0;
    PressCounter counter(&listPresses);
    // The filter sits on the list's viewport. A press that a card does not accept is passed up by
    // Qt to its parent and is counted there, which shows who handled it.
    screen->canvas()->list()->viewport()->installEventFilter(&counter);
    QTest::mousePress(first, Qt::LeftButton, {}, first->handle()->geometry().center());
    QTest::mouseRelease(first, Qt::LeftButton, {}, first->handle()->geometry().center());
    EXPECT_EQ(listPresses, 1);
    // The handle belongs to row 0, so an unchanged selection of 2 shows that the press did not
    // select that card.
    EXPECT_EQ(screen->controller().selectedIndex(), 2);
    tapCard(0);
    // The count stays at 1 because the card took this press itself, so the list does not begin a
    // drag from the card's body.
    EXPECT_EQ(listPresses, 1);
    EXPECT_EQ(screen->controller().selectedIndex(), 0);

    // What a drop does: the model moves the row, the field moves with it.
    QListView* list = screen->canvas()->list();
    // Qt counts the destination as "before this row" in the order before the move. Taking row 0 to
    // 3 in a list of three puts it last, so a, b, c becomes b, c, a.
    ASSERT_TRUE(list->model()->moveRow({}, 0, {}, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(codesOf(screen->controller().fields()), (QStringList{"b", "c", "a"}));
    // A changed position has to be saved too, so the moved field becomes dirty although none of
    // its own values were edited.
    EXPECT_TRUE(screen->controller().fields()[2].dirty);
    EXPECT_EQ(card(2)->titleLabel()->text(), "حقل a");
    EXPECT_EQ(card(2)->badgeTexts(), QStringList{nuvra::tr("builderBadgeDraft")});
    EXPECT_FALSE(list->model()->moveRow({}, 1, {}, 2));  // onto its own place

    // The inspector's arrows move the selected field.
    tapCard(0);
    shown<QAbstractButton>("builder_move_down")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(codesOf(screen->controller().fields()), (QStringList{"c", "b", "a"}));

    // Row 1 is "b", the field just moved and still selected. Deleting it must pass the selection
    // on, here to "c" in row 0, and must keep its code in deletedCodes().
    card(1)->deleteButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(codesOf(screen->controller().fields()), (QStringList{"c", "a"}));
    EXPECT_EQ(screen->controller().deletedCodes(), QStringList{"b"});
    EXPECT_EQ(inputText(FieldInput::code), "c");
    EXPECT_EQ(list->model()->rowCount(), 2);
}

// Each press of an arrow moves the selected field one more place, and back again.
TEST_F(FieldBuilderScreen, EveryArrowPressMovesTheSelectedFieldOnePlace) {
    // Four fields leave room for three moves in a row, so an arrow that works only once, or that
    // loses track of the field after the first move, is caught.
    open(Json::array({definition("a"), definition("b"), definition("c"), definition("d")}));
    tapCard(0);
    const struct {
        const char* arrow;
        QStringList order;
    } presses[] = {
        {"builder_move_down", {"b", "a", "c", "d"}}, {"builder_move_down", {"b", "c", "a", "d"}},
        {"builder_move_down", {"b", "c", "d", "a"}}, {"builder_move_down", {"b", "c", "d", "a"}},
        {"builder_move_up", {"b", "c", "a", "d"}},   {"builder_move_up", {"b", "a", "c", "d"}},
    };
    for (const auto& press : presses) {
        // The arrow is looked up afresh for every press. shown() asks only for visibility, so an
        // arrow that is disabled at the end of the list is still found.
        auto* arrow = shown<QAbstractButton>(press.arrow);
        ASSERT_NE(arrow, nullptr) << press.arrow;
        tap(arrow);
        // The fourth press down comes when "a" is already last, so the expected order is the same
        // as before: the field neither wraps round to the front nor drops out.
        EXPECT_EQ(codesOf(screen->controller().fields()), press.order) << press.order.join(u' ').toStdString();
        EXPECT_EQ(inputText(FieldInput::code), "a") << "the moved field stays selected";
        // The cards follow the fields.
        for (int row = 0; row < press.order.size(); ++row) {
            ASSERT_NE(card(row), nullptr);
            EXPECT_EQ(card(row)->titleLabel()->text(), QStringLiteral("حقل ") + press.order[row]) << row;
        }
    }
}

TEST_F(FieldBuilderScreen, WhileASaveRunsTheButtonsAreBusyAndTheWorkspaceStaysUsable) {
    open(Json::array({definition("a")}));
    // The edit makes the field dirty, so that the draft has something to send.
    typeInto(FieldInput::englishName, "Changed");
    auto& draft = server.backend.on("POST", Repository::kDraftPath);
    // hold() keeps the reply back until release(), which gives the test time to look at the screen
    // while the request is under way.
    draft.hold().reply(200, envelope(nullptr));
    auto* save = shown<design::NuvraButton>("builder_save_draft");
    auto* publish = shown<design::NuvraButton>("builder_publish");
    EXPECT_TRUE(save->isEnabled() && publish->isEnabled());
    save->click();
    ASSERT_TRUE(server.backend.waitForRequestsTo("POST", Repository::kDraftPath, 1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(save->params().isLoading && publish->params().isLoading);
    // Both buttons are blocked by either request, so a publish cannot overtake a draft that is
    // still being saved.
    EXPECT_FALSE(save->isEnabled() || publish->isEnabled());
    EXPECT_TRUE(screen->canvas()->isEnabled() && screen->inspector()->isEnabled());
    // This edit comes after the request has left, so the saved draft does not contain it.
    typeInto(FieldInput::category, "during");
    draft.release();
    ASSERT_TRUE(waitUntil([&] { return !screen->controller().saving(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(save->isEnabled() && publish->isEnabled());
    // The reply must not mark the field as saved: "during" was never sent, and clearing the flag
    // would let the later edit be lost unnoticed.
    EXPECT_TRUE(screen->controller().fields()[0].dirty);  // typed during the save
    EXPECT_EQ(toasts->current()->message(), "تم حفظ المسودة. الحقول المنشورة لم تتغير بعد.");

    // While publishing, the panels take nothing; then the screen closes with true.
    auto& published = server.backend.on("POST", Repository::kPublishPath);
    published.hold().reply(200, envelope(nullptr));
    // The spy is attached before the click and keeps its records after the sender is gone, so the
    // result can still be read once the screen has been deleted.
    QSignalSpy finished(screen.data(), &DynamicFieldBuilderScreen::finished);
    publish->click();
    ASSERT_TRUE(server.backend.waitForRequestsTo("POST", Repository::kPublishPath, 1));
    QCoreApplication::processEvents();
    // Unlike a draft save, a publish ends by closing the screen, so an edit typed now would have
    // nowhere to go.
    EXPECT_FALSE(screen->canvas()->isEnabled() || screen->inspector()->isEnabled());
    published.release();
    // The guarded pointer becomes null when the screen is really destroyed, so this waits for the
    // deferred deletion and not just for the reply.
    ASSERT_TRUE(waitUntil([&] { return screen.isNull(); }));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool());
}

TEST_F(FieldBuilderScreen, ThePreviewDrawsEachKindAsTheRendererDoes) {
    Json english = typed("json_notes", "JSON");
    // With both names empty, the title falls back to "Field " and the code, on the card as well as
    // in the preview.
    english["display_name_ar"] = "";
    english["display_name"] = "";
    open(Json::array({typed("visit", "DATETIME"), typed("tags", "MULTI_SELECT", {{"options", {"x", "y"}}}), english}));
    EXPECT_EQ(card(0)->subtitleLabel()->text(), "visit · DATETIME");
    EXPECT_EQ(card(2)->titleLabel()->text(), "Field json_notes");
    auto* mode = shown<QAbstractButton>("builder_mode_switch");
    EXPECT_EQ(mode->toolTip(), nuvra::tr("builderTitle"));
    mode->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(mode->toolTip(), nuvra::tr("builderCanvasTitle"));
    // The workspace still exists but its page is not the current one, so shown() returns null.
    EXPECT_EQ(shown("builder_design_workspace"), nullptr);
    MetadataFormRenderer* form = screen->previewView()->form();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisibleTo(screen));
    const auto dates = form->findChildren<design::NuvraDatePicker*>();
    // The counts are exact because each of the three fields should give one control of its own
    // kind. A DATETIME drawn as plain text would leave no date picker and make two text fields.
    ASSERT_EQ(dates.size(), 1);
    const auto selects = form->findChildren<design::DropdownView*>();
    ASSERT_EQ(selects.size(), 1);
    EXPECT_EQ(selects[0]->viewParams().optionLabels, (QStringList{"x", "y"}));
    EXPECT_EQ(selects[0]->viewParams().label, QString("حقل tags"));
    const auto texts = form->findChildren<design::NuvraTextField*>();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]->params().label, "Field json_notes");
    bool titled = false;
    // The form's heading is searched for by its text among all the labels, so its place in the
    // form does not matter.
    for (QLabel* label : form->findChildren<QLabel*>()) titled = titled || label->text() == "معاينة النموذج المنشور";
    EXPECT_TRUE(titled);
    // Back to design: the same selection and inputs.
    mode->click();
    QCoreApplication::processEvents();
    EXPECT_NE(shown("builder_design_workspace"), nullptr);
    // Both pages stay in the stack, and the switch to the preview changes neither the selection
    // nor the inputs.
    EXPECT_EQ(inputText(FieldInput::code), "visit");
}

TEST_F(FieldBuilderScreen, ATurnToTheDarkThemeRestylesTheScreenInPlace) {
    open(Json::array({definition("a")}));
    auto* title = shown<QLabel>("builder_title");
    const QColor light = title->palette().color(QPalette::WindowText);
    const design::ControlTheme dark = design::ControlTheme::builtInDark();
    // If both themes had the same text colour, the checks below would pass without any restyling.
    ASSERT_NE(light, dark.onSurface);
    // The source is replaced for the whole application, and the notification then makes the
    // widgets look their theme up again.
    design::setControlThemeSource([dark](const QWidget*) { return dark; });
    design::notifyControlThemeChanged();
    QCoreApplication::processEvents();
    // `title` was fetched before the change, so this also shows that the label was restyled and
    // not replaced by a new one.
    EXPECT_EQ(title->palette().color(QPalette::WindowText), dark.onSurface);
    EXPECT_EQ(shown<QLabel>("builder_target")->palette().color(QPalette::WindowText), dark.onSurface);
    EXPECT_EQ(card(0)->titleLabel()->palette().color(QPalette::WindowText), dark.primary);  // selected
    // The source outlives this test, so it is put back; otherwise the tests that run later would
    // start in the dark theme.
    design::setControlThemeSource({});
    design::notifyControlThemeChanged();
}

TEST_F(FieldBuilderScreen, ScreenshotsOfDesignNarrowAndPreviewInBothDirections) {
    nuvra::testing::ScreenshotLook look;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        nuvra::testing::useUiLanguage(language);
        nuvra::testing::ScreenshotLook::useFontFor(language);
        window.resize(1400, 860);
        Json required = typed("CAPACITY", "NUMBER");
        required["is_required"] = true;
        open(Json::array({typed("LICENSE_NO", "STRING"), required, typed("WING", "SELECT", {{"options", {"North", "South"}}}),
                          typed("OPENED", "DATE"), definition("REGION", "TENANT")}));
        // Row 2 is the SELECT field, so the picture shows the inspector with its options input.
        tapCard(2);
        shoot("design_" + language);
        // 760 is below the limit of 900 before any margins are taken off, so the panels are
        // certain to stand in a column.
        window.resize(760, 1000);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->designWorkspace()->arrangement(), WorkspaceArrangement::column);
        shoot("narrow_" + language);
        // The preview is taken at the wide size again, so the narrow picture has no effect on it.
        window.resize(1400, 860);
        shown<QAbstractButton>("builder_mode_switch")->click();
        QCoreApplication::processEvents();
        shoot("preview_" + language);
    }
}

}  // namespace
}  // namespace nuvra::metadata::builder
