/*
 * Tests the component tab over the built-in theme with a hand-driven clock and mostly with a
 * counting compile function that can be made to fail. Edits reach the tab in two ways: typed or
 * picked in a field, which calls the change callback and redraws, or made directly on the draft,
 * after which the test calls render() itself. Expected compiled values come from separate full
 * compilations, so the tab is never checked against its own result. The tests cover card layout,
 * value precedence, compile timing, draft changes, typing, the colour picker and screenshots.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_components_tab.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/color_token_field.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab_test_support.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/color_picker/nuvra_color_picker_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

// The compiled value of one component token of the built-in theme.
QString compiledValue(const QString& variant, const QString& component, const QString& key) {
    // Kept in a named variable because `tokens` below refers into it.
    const theme::CompiledThemePackage compiled =
        theme::ThemeCompiler::standard().compile(testing::builtInThemePackage().metadata);
    // The lookups are on const JSON and insert nothing, so the variant, component and key must all
    // exist.
    const Json& tokens = compiled.tokensForVariant(variant)["runtimeComponentTokens"][component.toStdString()];
    return componentValueText(&tokens[key.toStdString()]);
}

// Gives JSON null when there is no override, which keeps "not overridden" apart from an override
// of "". The draft must have an active variant.
Json overrideOf(const ThemeDraftEditingState& draft, const QString& component, const QString& key) {
    const theme::ComponentTokenValues* values = draft.activeVariant()->componentValues->find(component);
    if (!values || !values->values.contains(key.toStdString())) return nullptr;
    return values->values[key.toStdString()];
}

class EditorComponentsTabTest : public ::testing::Test {
protected:
    // The tab over the built-in theme, redrawn after each edit as the page does.
    std::unique_ptr<EditorComponentsTab> open(bool shown = true) {
        // Each call starts from a fresh draft, while the counters in the fixture keep running.
        draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
        auto compile = [this](const theme::ThemeMetadata& metadata) {
            // Counted before the throw, so failed attempts are included. `failing` is read at each
            // call, so a test can switch it after the tab exists.
            ++compilations;
            if (failing) throw std::runtime_error("ThemeCompilationException:\nbroken");
            return theme::ThemeCompiler::standard().compile(metadata);
        };
        // The callback does what the owner of the tab does: it counts the change and redraws.
        // Without the redraw, an edit would never start the quiet wait.
        auto tab = std::make_unique<EditorComponentsTab>(
            draft,
            [this] {
                ++changes;
                if (current) current->render();
            },
            nullptr, &clock, compile);
        current = tab.get();
        tab->resize(1100, 900);
        // Showing compiles at once, so a test that opens a visible tab starts with one compilation
        // already counted.
        if (shown) tab->show();
        return tab;
    }
    // Typing tests need real keyboard focus, which in turn needs an active window. An ASSERT that
    // fails here leaves only this helper, not the calling test.
    void focus(QLineEdit* line) {
        current->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(current));
        line->setFocus();
        ASSERT_TRUE(line->hasFocus());
    }

    // Handed to the tab by address. It belongs to the fixture, so it outlives a tab held by a test
    // body, whose destructor may still cancel a call on it.
    ManualClock clock;
    std::shared_ptr<ThemeDraftEditingState> draft;
    // Not owned. A test that destroys its tab early sets this to null first so that the callback
    // cannot reach it.
    EditorComponentsTab* current = nullptr;
    int compilations = 0;
    int changes = 0;
    bool failing = false;
};

// The empty key covers the guard before the first letter is raised, and "background" a key with no
// capital to split at.
TEST(ComponentFieldLabel, SplitsBeforeCapitals) {
    const std::pair<QString, QString> rows[] = {
        {"background", "Background"},    {"headerBackground", "Header Background"},     {"rowEven", "Row Even"},
        {"shadowColor", "Shadow Color"}, {"selectedForeground", "Selected Foreground"}, {"", ""},
    };
    for (const auto& [key, label] : rows) EXPECT_EQ(componentFieldLabel(key), label) << key.toStdString();
}

TEST_F(EditorComponentsTabTest, OneCardPerRegisteredComponentInRegistryOrder) {
    auto tab = open();
    const theme::ComponentTokenRegistry& registry = theme::ThemeCompiler::standard().registry();
    // The count is fixed so that a newly registered component fails here until it is added to the
    // order below.
    ASSERT_EQ(registry.definitions().size(), 15u);
    const QStringList order = {"card",  "dataTable", "searchBox",  "input",  "button",     "dialog",  "dropdown", "tabs",
                               "badge", "sidebar",   "navigation", "drawer", "pagination", "tooltip", "snackbar"};
    // Starts below zero so that a first card at y = 0 also passes the strict comparison.
    int previousTop = -1;
    for (const QString& id : order) {
        QWidget* card = tab->card(id);
        ASSERT_NE(card, nullptr) << id.toStdString();
        EXPECT_GT(card->y(), previousTop) << id.toStdString();
        previousTop = card->y();
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("title"))->text(), id.toUpper());
        EXPECT_EQ(card->findChild<design::IconView*>(QStringLiteral("icon"))->iconName(), componentCardIcon(id));
    }
    EXPECT_EQ(tab->card(QStringLiteral("dataTable"))->findChild<QLabel*>(QStringLiteral("title"))->text(),
              QStringLiteral("DATATABLE"));
    // The last two rows have no icon of their own and check the fallback.
    const std::pair<QString, QString> icons[] = {
        {"card", "credit_card"},         {"dataTable", "table_chart_outlined"}, {"searchBox", "search"},
        {"button", "smart_button"},      {"dialog", "picture_in_picture"},      {"sidebar", "view_sidebar_outlined"},
        {"tooltip", "widgets_outlined"}, {"input", "widgets_outlined"},
    };
    for (const auto& [id, icon] : icons) EXPECT_EQ(componentCardIcon(id), icon) << id.toStdString();

    // Colour fields for colour tokens, 220-wide text fields with the default as hint otherwise.
    ASSERT_NE(tab->colorField(QStringLiteral("card.border")), nullptr);
    // A colour token has a colour field and no text field under the same key.
    EXPECT_EQ(tab->colorField(QStringLiteral("card.border"))->width(), ColorTokenField::kWidth);
    EXPECT_EQ(tab->textField(QStringLiteral("card.border")), nullptr);
    design::NuvraTextField* radius = tab->textField(QStringLiteral("card.radius"));
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->width(), 220);
    EXPECT_EQ(radius->params().label, QStringLiteral("Radius"));
    // The hint shows the default as the registry writes it, still a reference, not the compiled
    // radius.
    EXPECT_EQ(radius->lineEdit()->placeholderText(), QStringLiteral("@radius.md"));
    // A numeric default of 0 must give the text "0", not an empty hint.
    EXPECT_EQ(tab->textField(QStringLiteral("dataTable.elevation"))->lineEdit()->placeholderText(), QStringLiteral("0"));
}

TEST_F(EditorComponentsTabTest, ValuesInForceTakeTheOverrideThenTheCompiledValueThenTheDefault) {
    // The optional separates "no override" from an override with empty text, which have different
    // results.
    struct Row {
        const char* name;
        std::optional<QString> overrideText;
        bool failing;
        QString expected;  // empty: the compiled value
    };
    // The empty override expects empty text although a compiled value exists: being present is
    // enough to win. The failing rows show that a draft that does not compile falls back to the
    // default but keeps its overrides.
    const Row rows[] = {
        {"compiled", std::nullopt, false, {}},
        {"override", QStringLiteral("#ABCDEF"), false, QStringLiteral("#ABCDEF")},
        {"empty override", QString(), false, QString()},
        {"failing, default", std::nullopt, true, QStringLiteral("@border")},
        {"failing, override", QStringLiteral("@primary"), true, QStringLiteral("@primary")},
    };
    for (const Row& row : rows) {
        // Set before open(), because showing the tab compiles immediately.
        failing = row.failing;
        auto tab = open();
        if (row.overrideText) {
            draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json(row.overrideText->toStdString()));
            // The draft was changed directly, so no callback has redrawn the tab.
            tab->render();
        }
        // Lets the quiet time end, so the override rows are checked after a recompilation and not
        // just after the edit.
        clock.advance(250ms);
        const QString expected = !row.overrideText && !row.failing
                                     ? compiledValue(QStringLiteral("light"), QStringLiteral("card"), QStringLiteral("border"))
                                     : row.expected;
        // Both are checked because they are computed apart: valueInForce() does its own lookups,
        // while the field was filled through valueOf().
        EXPECT_EQ(tab->valueInForce(QStringLiteral("card"), QStringLiteral("border")), expected) << row.name;
        EXPECT_EQ(tab->colorField(QStringLiteral("card.border"))->text(), expected) << row.name;
        if (!row.overrideText && !row.failing) {
            // A compiled border is a resolved colour. The registry default is "@border", so the
            // leading # shows that the value did not come from there.
            EXPECT_TRUE(expected.startsWith(QLatin1Char('#'))) << expected.toStdString();
        }
    }
    // A number default shows as its text when nothing compiles.
    failing = true;
    auto tab = open();
    // With no compiled tokens the number 0 comes from the registry default and must still appear
    // as text.
    EXPECT_EQ(tab->textField(QStringLiteral("dataTable.elevation"))->text(), QStringLiteral("0"));
}

TEST_F(EditorComponentsTabTest, CompilesAtMostOncePerQuietTimeAndAtOnceOnShowOrVariantChange) {
    // A tab that has never been shown must not compile, even when it is redrawn.
    auto hidden = open(false);
    EXPECT_EQ(compilations, 0);
    draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json("#010203"));
    hidden->render();
    EXPECT_EQ(compilations, 0);
    // render() fills the fields before it checks visibility, so the override appears without a
    // compilation.
    EXPECT_EQ(hidden->colorField(QStringLiteral("card.border"))->text(), QStringLiteral("#010203"));
    hidden->show();
    EXPECT_EQ(compilations, 1);

    // Counted from the show, the changes fall at 0, 100, 200, 300 and 400 ms, and the loop ends at
    // 500 ms. The wait fires at 250 ms and again at 450 ms, each time finds 200 ms left, and is
    // then due at 650 ms.
    for (int i = 0; i < 5; ++i) {
        draft->updateComponentField(QStringLiteral("card"), QStringLiteral("radius"), Json(std::to_string(i)));
        hidden->render();
        // The override shows before any compilation; one wait covers the whole run of changes.
        EXPECT_EQ(hidden->textField(QStringLiteral("card.radius"))->text(), QString::number(i));
        // Later changes must not add calls of their own: one is pending throughout.
        EXPECT_EQ(clock.pendingCalls(), 1);
        clock.advance(100ms);
    }
    EXPECT_EQ(compilations, 1);
    // Reaches 649 ms, one short of 400 + 250.
    clock.advance(149ms);
    EXPECT_EQ(compilations, 1);
    // At 650 ms the quiet time since the last change is complete and the whole run costs one
    // compilation.
    clock.advance(1ms);
    EXPECT_EQ(compilations, 2);
    EXPECT_FALSE(hidden->isWaiting());
    hidden->render();  // nothing new
    clock.advance(1s);
    EXPECT_EQ(compilations, 2);

    // The count rises without the clock moving, because a variant change skips the quiet wait.
    draft->setActiveVariantCode(QStringLiteral("dark"));
    hidden->render();
    EXPECT_EQ(compilations, 3);
    EXPECT_EQ(hidden->colorField(QStringLiteral("card.background"))->text(),
              compiledValue(QStringLiteral("dark"), QStringLiteral("card"), QStringLiteral("background")));
    // Makes sure the two variants differ in this token; otherwise the check above would also pass
    // with light values left in the field.
    EXPECT_NE(compiledValue(QStringLiteral("dark"), QStringLiteral("card"), QStringLiteral("background")),
              compiledValue(QStringLiteral("light"), QStringLiteral("card"), QStringLiteral("background")));
    // A pending wait dies with the tab.
    draft->updateComponentField(QStringLiteral("card"), QStringLiteral("radius"), Json("9"));
    hidden->render();
    EXPECT_EQ(clock.pendingCalls(), 1);
    // Cleared before the tab is destroyed, so the fixture holds no pointer to it.
    current = nullptr;
    hidden.reset();
    // The destructor has to withdraw the wait from the clock, which is still alive here.
    EXPECT_EQ(clock.pendingCalls(), 0);
}

// Every field's value in force against one full compilation of the draft.
std::vector<std::string> mismatchesWithFullCompilation(const EditorComponentsTab& tab, const ThemeDraftEditingState& draft) {
    // Compiles the draft from scratch, independent of any session the tab keeps, so values left
    // over from an earlier state show up as differences.
    const theme::CompiledThemePackage full = theme::ThemeCompiler::standard().compile(draft.package().metadata);
    const Json& compiled = full.tokensForVariant(draft.activeVariant()->code)["runtimeComponentTokens"];
    std::vector<std::string> mismatches;
    for (const theme::ComponentTokenDefinition& definition : theme::ThemeCompiler::standard().registry().definitions()) {
        for (const auto& [key, field] : definition.fields) {
            const theme::ComponentTokenValues* own = draft.activeVariant()->componentValues->find(definition.componentId);
            const std::string name = key.toStdString();
            // An override is expected as it was entered; for the rest, the full compilation must
            // contain each registered field.
            const Json& expected =
                own && own->values.contains(name) ? own->values[name] : compiled[definition.componentId.toStdString()][name];
            if (tab.valueInForce(definition.componentId, key) != componentValueText(&expected))
                mismatches.push_back(definition.componentId.toStdString() + "." + name);
        }
    }
    // Returns names such as "card.border" instead of asserting, so a failure lists all wrong
    // fields at once.
    return mismatches;
}

// No compile function is passed, so the tab uses its own session across all the edits. Comparing
// with a full compilation after each step checks that reusing earlier work never leaves an old
// value behind.
TEST_F(EditorComponentsTabTest, OwnCompilationFollowsEveryKindOfDraftChange) {
    draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
    EditorComponentsTab tab(
        draft, [&] { current->render(); }, nullptr, &clock);
    current = &tab;
    tab.show();
    // Taken after the first show, so it is a compiled value from before any seed change.
    const QString before = tab.valueInForce(QStringLiteral("button"), QStringLiteral("background"));
    // The order matters, as each step builds on the draft the previous ones left. An override is
    // changed again after a seed, and the dark variant gets its own seed before the return to
    // light, so results carried from one variant to the other would be noticed.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"component", [&] { draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json("@primary")); }},
        {"seed", [&] { draft->updateSeed(QStringLiteral("primary"), QStringLiteral("#AA3300")); }},
        {"component after seed",
         [&] { draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json("@secondary")); }},
        {"typography", [&] { draft->updateTypography(std::nullopt, 1.2); }},
        {"radius", [&] { draft->updateLayoutRadius(QStringLiteral("md"), 3); }},
        {"variant", [&] { draft->setActiveVariantCode(QStringLiteral("dark")); }},
        {"dark seed", [&] { draft->updateSeed(QStringLiteral("primary"), QStringLiteral("#33AA00")); }},
        {"light again", [&] { draft->setActiveVariantCode(QStringLiteral("light")); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        edit();
        tab.render();
        // Ends the wait of an ordinary edit. For the variant steps, render() has already compiled
        // and there is nothing to wait for.
        clock.advance(std::chrono::milliseconds(EditorComponentsTab::kQuietMs));
        EXPECT_FALSE(tab.isWaiting());
        EXPECT_EQ(mismatchesWithFullCompilation(tab, *draft), std::vector<std::string>{});
    }
    // The seed reached a compiled value, so a stale palette would have shown.
    EXPECT_NE(tab.valueInForce(QStringLiteral("button"), QStringLiteral("background")), before);
    // The tab is a local object and is about to be destroyed.
    current = nullptr;
}

TEST_F(EditorComponentsTabTest, TypedTextIsStoredAsTypedAndHexTextsTintTheSwatch) {
    auto tab = open();
    ColorTokenField* border = tab->colorField(QStringLiteral("card.border"));
    const QColor before = border->swatchColor();
    focus(border->lineEdit());
    // With the old text selected, the first key replaces it in a single change.
    border->lineEdit()->selectAll();
    QTest::keyClicks(border->lineEdit(), QStringLiteral("@primary"));
    EXPECT_EQ(overrideOf(*draft, QStringLiteral("card"), QStringLiteral("border")), Json("@primary"));
    // A reference is not a hex colour, so the swatch keeps its earlier colour while "@primary" is
    // typed.
    EXPECT_EQ(border->swatchColor(), before);
    // One change for each of the eight characters in "@primary".
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(border->text(), QStringLiteral("@primary"));

    border->lineEdit()->selectAll();
    QTest::keyClicks(border->lineEdit(), QStringLiteral("#F00"));
    EXPECT_EQ(overrideOf(*draft, QStringLiteral("card"), QStringLiteral("border")), Json("#F00"));
    // The three-digit form is read by doubling each digit, so #F00 is FF, 00, 00.
    EXPECT_EQ(border->swatchColor(), QColor(0xFF, 0x00, 0x00));
    // The debounced compilation brings nothing over the text being typed.
    clock.advance(250ms);
    EXPECT_EQ(border->text(), QStringLiteral("#F00"));
    // The caret is still behind the fourth character, so the refill after compiling did not
    // disturb the typing.
    EXPECT_EQ(border->lineEdit()->cursorPosition(), 4);

    // Plain text fields store the whole text, an emptied one as an empty override.
    design::NuvraTextField* radius = tab->textField(QStringLiteral("card.radius"));
    focus(radius->lineEdit());
    radius->lineEdit()->selectAll();
    QTest::keyClick(radius->lineEdit(), Qt::Key_Delete);
    // An emptied field is an override of "", not the removal of one; a removed override would read
    // as null here.
    EXPECT_EQ(overrideOf(*draft, QStringLiteral("card"), QStringLiteral("radius")), Json(""));
    clock.advance(250ms);
    // The compiled radius must not come back after the recompilation, since the empty override
    // still wins.
    EXPECT_EQ(radius->text(), QString());
}

TEST_F(EditorComponentsTabTest, APickedColourIsWrittenUpperCaseWithoutOpacityCaretAtTheEnd) {
    auto tab = open();
    ColorTokenField* border = tab->colorField(QStringLiteral("card.border"));
    // Starts at the front so that the caret check further down can only pass if picking a colour
    // moves it.
    border->lineEdit()->setCursorPosition(0);
    QTest::mouseClick(border->swatch(), Qt::LeftButton);
    // A QPointer turns null when the dialog is deleted, which is how the test sees later that it
    // has gone.
    QPointer<design::NuvraColorPickerDialog> picker = border->picker();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Border"));
    EXPECT_EQ(picker->currentColor(), border->swatchColor());

    const int before = changes;
    // Sends the signal directly, with an alpha of 0x80 that must not reach the text: the result
    // has six digits, not eight.
    emit picker->colorChanged(QColor(0x1f, 0x9b, 0x74, 0x80));
    EXPECT_EQ(border->text(), QStringLiteral("#1F9B74"));
    // Position 7 is the end of "#1F9B74".
    EXPECT_EQ(border->lineEdit()->cursorPosition(), 7);
    EXPECT_EQ(border->swatchColor().rgb(), QColor(0x1F, 0x9B, 0x74).rgb());
    EXPECT_EQ(overrideOf(*draft, QStringLiteral("card"), QStringLiteral("border")), Json("#1F9B74"));
    // Setting the text from the picker must report one change, not a second one for the text that
    // it replaces.
    EXPECT_EQ(changes, before + 1);

    // "Done" closes and changes nothing further.
    QTest::mouseClick(picker->doneButton(), Qt::LeftButton);
    // Lets the closing of the dialog finish before the pointer is checked.
    QApplication::processEvents();
    EXPECT_FALSE(picker);
    EXPECT_EQ(border->text(), QStringLiteral("#1F9B74"));
    EXPECT_EQ(changes, before + 1);
}

TEST_F(EditorComponentsTabTest, AnOutsideValueReplacesTheTextButNeverTheFieldBeingTypedIn) {
    auto tab = open();
    ColorTokenField* border = tab->colorField(QStringLiteral("card.border"));
    // Not focused: the new value replaces the text and the swatch is read again (white for a reference).
    draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json("#102030"));
    // The overrides were not produced by a field of this tab, so render() does not skip the
    // refill.
    tab->render();
    EXPECT_EQ(border->text(), QStringLiteral("#102030"));
    EXPECT_EQ(border->swatchColor(), QColor(0x10, 0x20, 0x30));
    draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json("@outline"));
    tab->render();
    EXPECT_EQ(border->text(), QStringLiteral("@outline"));
    EXPECT_EQ(border->swatchColor(), QColor(Qt::white));
    // On the white swatch the pipette is drawn in black with alpha 222 of 255.
    EXPECT_EQ(border->pipette()->property("markColor").value<QColor>(), QColor(0, 0, 0, 222));

    // Being typed in: an outside value leaves the box alone.
    focus(border->lineEdit());
    border->lineEdit()->selectAll();
    QTest::keyClicks(border->lineEdit(), QStringLiteral("#0000"));
    draft->updateComponentField(QStringLiteral("card"), QStringLiteral("border"), Json("#FFFFFF"));
    tab->render();
    // The draft now holds "#FFFFFF", yet the unfinished "#0000" stays in the box.
    EXPECT_EQ(border->text(), QStringLiteral("#0000"));

    // A dark swatch carries a white pipette.
    border->setColor(QColor(0x10, 0x10, 0x40));
    EXPECT_EQ(border->pipette()->property("markColor").value<QColor>(), QColor(Qt::white));
}

TEST_F(EditorComponentsTabTest, Screenshot) {
    auto tab = open();
    // Taller than the usual size so that more cards are in the picture.
    tab->resize(1100, 1400);
    // Lets the new size and layout take effect before the picture is taken.
    QApplication::processEvents();
    testing::saveScreenshot(tab.get(), QStringLiteral("theme_studio"), QStringLiteral("en_editor_components_light"));
    ColorTokenField* border = tab->colorField(QStringLiteral("card.border"));
    border->openPicker();
    ASSERT_TRUE(border->picker());
    // The dialog is a window of its own and must be on screen before it can be captured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(border->picker()));
    // A fixed colour makes the picture independent of the theme's border colour.
    border->picker()->setCurrentColor(QColor(0x00, 0x96, 0x88));
    QApplication::processEvents();
    const QImage picker =
        testing::saveScreenshot(border->picker(), QStringLiteral("theme_studio"), QStringLiteral("en_editor_color_picker"));
    // Only the picker's picture is checked, and only for having been produced; its content is not
    // compared here.
    EXPECT_FALSE(picker.isNull());
}

}  // namespace
}  // namespace nuvra
