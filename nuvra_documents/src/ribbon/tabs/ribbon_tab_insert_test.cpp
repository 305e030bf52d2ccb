/*
 * Tests the input rules behind the Insert tab as plain functions, then the tab itself on a
 * scripted studio session. The tab tests press real buttons, menus and dialogs, call settle so
 * that the waiting work can finish, and then compare the command payloads the session collected,
 * in order. Payloads add up over a session, so a count that stays the same proves that a dismissed
 * or refused step sent nothing. Further cases cover what the canvas supports, read-only state, and
 * screenshots in each application language.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_insert.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/controls/table_grid_palette.h"
#include "nuvra_documents/src/ribbon/ready_studio_session.h"
#include "nuvra_documents/src/ribbon/tabs/insert_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/insert_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_screenshot_round.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::documents::insert_tab_test {
namespace {

using testing::commandPayloads;
using testing::openDialog;
using testing::openMenu;
using testing::pressAction;
using testing::settle;
using testing::StudioSession;

RibbonIconButton* button(QWidget* tab, const char* key) { return testing::ribbonButton<RibbonIconButton>(tab, key); }

// Returns null when the dialog has no such field, which one test uses to prove that a field is
// absent.
QLineEdit* field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Presses the table button and finds the grid inside the menu that opens. The result is null if no
// menu appeared, so callers assert before using it.
TableGridPalette* openGrid(RibbonTabInsert& tab) {
    QMenu* menu = openMenu(&tab, "act_table", "tableGridMenu");
    return menu ? menu->findChild<TableGridPalette*>() : nullptr;
}

// Checks the address rule without any dialog, one row per input.
TEST(InsertRulesTest, HyperlinksTakeOnlyWebAndMailAddresses) {
    // A row without args is input that must be refused.
    struct Row {
        const char* text;
        const char* url;
        std::optional<Json> args;
    };
    const auto link = [](const char* text, const char* url) { return Json{{"text", text}, {"url", url}}; };
    const std::vector<Row> rows{
        {"Site", "https://", link("Site", "https://")},
        {"  Site ", "  https://example.org/a?b=1  ", link("Site", "https://example.org/a?b=1")},
        {"Site", "http://example.org", link("Site", "http://example.org")},
        {"Site", "HTTPS://EXAMPLE.ORG", link("Site", "HTTPS://EXAMPLE.ORG")},
        {"Mail", "MailTo:someone@example.org", link("Mail", "MailTo:someone@example.org")},
        {"Site", "javascript:alert(1)", std::nullopt},
        {"Site", "  JavaScript:alert(1)", std::nullopt},
        {"Site", "file:///etc/passwd", std::nullopt},
        {"Site", "data:text/html,<b>x</b>", std::nullopt},
        {"Site", "ftp://example.org", std::nullopt},
        {"Site", "example.org", std::nullopt},
        {"Site", "//example.org", std::nullopt},
        {"Site", "   ", std::nullopt},
        {"   ", "https://example.org", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + "|" + row.url);
        const auto command = hyperlinkInserted(QString::fromLatin1(row.text), QString::fromLatin1(row.url));
        // Stops the test when acceptance differs from the row, so the code below can read the
        // command whenever one exists.
        ASSERT_EQ(command.has_value(), row.args.has_value());
        if (!command) continue;
        EXPECT_EQ(command->command, QStringLiteral("insert.hyperlink"));
        EXPECT_EQ(command->args, row.args);
    }
}

// Covers the remaining insert rules in one place: formula text, control options, date format,
// variable count and grid title.
TEST(InsertRulesTest, FormulaControlOptionsAndDate) {
    EXPECT_EQ(formulaInserted(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(formulaInserted(QStringLiteral("  x^2 ")).value().args, (Json{{"value", "x^2"}}));
    struct Row {
        const char* kind;
        const char* placeholder;
        const char* options;
        std::optional<Json> args;
    };
    // Options are split at commas, trimmed, and dropped when blank, so " a , , b ," gives a and b.
    // A select, radio or checkbox control with none left is refused. Text and date controls need
    // no options, and any given are left out of the args, as the "ignored" row shows.
    const std::vector<Row> rows{
        {"select", " Pick ", " a , , b ,", Json{{"type", "select"}, {"placeholder", "Pick"}, {"options", {"a", "b"}}}},
        {"radio", "", "yes,no", Json{{"type", "radio"}, {"placeholder", ""}, {"options", {"yes", "no"}}}},
        {"checkbox", "", " , ,, ", std::nullopt},
        {"select", "x", "", std::nullopt},
        {"text", " Name ", "ignored", Json{{"type", "text"}, {"placeholder", "Name"}}},
        {"date", "", "", Json{{"type", "date"}, {"placeholder", ""}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + "|" + row.options);
        const auto command = controlInserted(QString::fromLatin1(row.kind), QString::fromLatin1(row.placeholder),
                                             QString::fromLatin1(row.options));
        ASSERT_EQ(command.has_value(), row.args.has_value());
        if (command) {
            EXPECT_EQ(command->args, row.args);
        }
    }
    // Month and day are padded to two digits: 3 and 4 become 03 and 04.
    EXPECT_EQ(isoDate(QDate(2027, 3, 4)), QStringLiteral("2027-03-04"));
    EXPECT_EQ(reportVariableNames().size(), 12);
    EXPECT_EQ(tableGridTitle({0, 0}), QStringLiteral("Insert Table"));
    // Both sides must be above zero before the title names a size; three rows with no columns
    // still give the plain title.
    EXPECT_EQ(tableGridTitle({3, 0}), QStringLiteral("Insert Table"));
    EXPECT_EQ(tableGridTitle({3, 4}), QStringLiteral("3 × 4 Table"));
}

// Runs the same clicks in both layout directions, because the mirrored grid places column 1 on the
// other side while the sent numbers must stay the same.
TEST(RibbonTabInsertTest, TheTappedCellDecidesTheTableSize) {
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction);
        StudioSession session;
        session.becomeReady();
        RibbonTabInsert tab(session.controller);
        tab.setLayoutDirection(direction);
        tab.show();
        TableGridPalette* grid = openGrid(tab);
        ASSERT_NE(grid, nullptr);
        // Zero by zero means that no cell is hovered yet.
        EXPECT_EQ(grid->hovered(), (TableGridSize{0, 0}));
        QTest::mouseMove(grid, grid->cellCentre({5, 3}));
        EXPECT_EQ(grid->hovered(), (TableGridSize{5, 3}));
        // The first column is at the start edge.
        const bool startsRight = grid->cellCentre({1, 1}).x() > grid->cellCentre({1, 2}).x();
        EXPECT_EQ(startsRight, direction == Qt::RightToLeft);
        // Clicks a different cell from the one hovered above. A table of 5 by 3 in the payload
        // would mean that the old hover, not the click, decided the size.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellCentre({2, 2}));
        settle();
        std::vector<Json> sent = commandPayloads(session);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].at("command"), "insert.table");
        EXPECT_EQ(sent[0].at("args"), (Json{{"rows", 2}, {"cols", 2}}));
        // JSON equality treats 2 and 2.0 as equal, so the comparison above would also pass for a
        // floating-point number. This check rules that out.
        EXPECT_TRUE(sent[0].at("args").at("rows").is_number_integer());

        // Dismissed: nothing; 3 × 4: those numbers.
        openGrid(tab)->window()->close();
        settle();
        EXPECT_EQ(commandPayloads(session).size(), 1u);
        // Opening the menu again can give a new palette, so the pointer is fetched afresh and the
        // earlier one is not reused.
        grid = openGrid(tab);
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellCentre({3, 4}));
        settle();
        sent = commandPayloads(session);
        // Two payloads after three openings: the dismissed one added nothing. Rows and columns
        // differ this time, so swapped numbers would show up.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].at("args"), (Json{{"rows", 3}, {"cols", 4}}));
    }
}

// Follows one pick from the menu entry to the sent name, and checks that closing the menu sends
// nothing.
TEST(RibbonTabInsertTest, VariableMenuListsTheTwelveAndSendsThePick) {
    ribbon_testing::ShownOnSession<RibbonTabInsert> shown(true, std::nullopt);
    StudioSession& session = shown.session;
    RibbonTabInsert& tab = shown.widget;
    QMenu* menu = openMenu(&tab, "act_variable", "variableMenu");
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (int i = 0; i < 12; ++i) {
        // Entries are found by their position in the object name, from 0 to 11, so a missing entry
        // fails at its own index.
        auto* row = menu->findChild<QToolButton*>(QStringLiteral("palette-entry-%1").arg(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->height(), 48);
        titles.append(row->accessibleName());
    }
    // Checking the first and last titles pins both ends of the list and shows that translated
    // names are displayed.
    EXPECT_EQ(titles.front(), DocumentStudioLocalizations::ribbon().text("var_facility_name"));
    EXPECT_EQ(titles.back(), DocumentStudioLocalizations::ribbon().text("var_official_signature"));
    // Entry 2 is the third variable, which the payload below names as issue_date.
    menu->findChild<QToolButton*>(QStringLiteral("palette-entry-2"))->click();
    settle();
    // Opened a second time and closed without a pick, so the count below must still be one.
    openMenu(&tab, "act_variable", "variableMenu")->close();
    settle();
    const std::vector<Json> sent = commandPayloads(session);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("command"), "insert.variable");
    EXPECT_EQ(sent[0].at("args"), (Json{{"name", "issue_date"}}));
}

// Drives four dialogs through refused and accepted input and then cancels a fifth. Payloads are
// read only at the end, so their order also proves the order of sending.
TEST(RibbonTabInsertTest, DialogsKeepBadInputOpenAndSendTheTrimmedValues) {
    ribbon_testing::ShownOnSession<RibbonTabInsert> shown(true, std::nullopt);
    StudioSession& session = shown.session;
    RibbonTabInsert& tab = shown.widget;

    auto* formula = openDialog<FormulaDialog>(&tab, "act_formula");
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(field(formula, "fld_formula_latex")->text(), QStringLiteral("E = mc^2"));
    // The field has the focus on opening, so typing can start without a click.
    EXPECT_EQ(formula->focusWidget(), field(formula, "fld_formula_latex"));
    // Three spaces trim to nothing, so pressing insert must leave the dialog open for another try.
    field(formula, "fld_formula_latex")->setText(QStringLiteral("   "));
    pressAction(formula, "act_insert");
    EXPECT_TRUE(formula->isVisible());
    field(formula, "fld_formula_latex")->setText(QStringLiteral("  a^2 + b^2  "));
    pressAction(formula, "act_insert");

    auto* link = openDialog<HyperlinkDialog>(&tab, "act_hyperlink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->windowTitle(), QStringLiteral("Insert Hyperlink"));
    EXPECT_EQ(field(link, "fld_hyperlink_url")->text(), QStringLiteral("https://"));
    field(link, "fld_hyperlink_text")->setText(QStringLiteral("Run"));
    // The leading space must not get the address past the scheme check.
    field(link, "fld_hyperlink_url")->setText(QStringLiteral(" javascript:alert(1) "));
    pressAction(link, "act_insert");
    EXPECT_TRUE(link->isVisible());
    // The address the dialog starts with is accepted as it stands, in line with the first row of
    // the rules test.
    field(link, "fld_hyperlink_url")->setText(QStringLiteral("https://"));
    pressAction(link, "act_insert");

    auto* select = openDialog<ControlDialog>(&tab, "act_control_select");
    ASSERT_NE(select, nullptr);
    // Only commas and spaces, so no option is left and a select control cannot be made.
    field(select, "fld_control_options")->setText(QStringLiteral(" , ,, "));
    pressAction(select, "act_insert");
    EXPECT_TRUE(select->isVisible());
    field(select, "fld_control_options")->setText(QStringLiteral(" a , , b ,"));
    pressAction(select, "act_insert");

    auto* text = openDialog<ControlDialog>(&tab, "act_control_text");
    ASSERT_NE(text, nullptr);
    // A text control has no choices to list, so its dialog does not create the options field.
    EXPECT_EQ(field(text, "fld_control_options"), nullptr);
    field(text, "fld_control_placeholder")->setText(QStringLiteral(" Name "));
    pressAction(text, "act_insert");

    // Cancel sends nothing; each dialog opens with its initial texts again.
    auto* again = openDialog<FormulaDialog>(&tab, "act_formula");
    ASSERT_NE(again, nullptr);
    // The starting formula is back, although an earlier dialog was edited and sent.
    EXPECT_EQ(field(again, "fld_formula_latex")->text(), QStringLiteral("E = mc^2"));
    pressAction(again, "act_cancel");

    const std::vector<Json> sent = commandPayloads(session);
    // The formula, the link, the select control and the text control. The three refused presses
    // and the cancelled dialog are not among them.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].at("command"), "insert.formula");
    EXPECT_EQ(sent[0].at("args"), (Json{{"value", "a^2 + b^2"}}));
    EXPECT_EQ(sent[1].at("command"), "insert.hyperlink");
    EXPECT_EQ(sent[1].at("args"), (Json{{"text", "Run"}, {"url", "https://"}}));
    EXPECT_EQ(sent[2].at("command"), "insert.control");
    EXPECT_EQ(sent[2].at("args"), (Json{{"type", "select"}, {"placeholder", ""}, {"options", {"a", "b"}}}));
    EXPECT_EQ(sent[3].at("args"), (Json{{"type", "text"}, {"placeholder", "Name"}}));
    EXPECT_EQ(testing::visibleDialog<QDialog>(), nullptr);
}

// Covers three buttons that send on the press alone, with no dialog or menu between.
TEST(RibbonTabInsertTest, PlainButtonsSendTheirCommands) {
    ribbon_testing::ShownOnSession<RibbonTabInsert> shown(true, std::nullopt);
    StudioSession& session = shown.session;
    RibbonTabInsert& tab = shown.widget;
    for (const char* key : {"act_page_break", "act_separator", "act_date"}) button(&tab, key)->click();
    settle();
    const std::vector<Json> sent = commandPayloads(session);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].at("command"), "insert.pageBreak");
    // The separator button passes no style, so "solid" comes from the command's default.
    EXPECT_EQ(sent[1].at("args"), (Json{{"style", "solid"}}));
    EXPECT_EQ(sent[2].at("command"), "insert.date");
    EXPECT_EQ(sent[2].at("args"), (Json{{"value", isoDate(QDate::currentDate()).toStdString()}}));
}

// Builds a tab per set of canvas capabilities and compares which groups and control buttons can be
// seen.
TEST(RibbonTabInsertTest, GroupsFollowWhatTheCanvasOffers) {
    struct Row {
        const char* name;
        Json capabilities;  // null: the pinned handshake's own
        bool symbols, variables, controls;
        QStringList visibleControls;
    };
    // The middle row is the telling one: a single supported control keeps the controls group
    // visible, with just that button in it.
    const std::vector<Row> rows{
        {"everything",
         nullptr,
         true,
         true,
         true,
         {"act_control_text", "act_control_select", "act_control_date", "act_control_radio", "act_control_checkbox"}},
        {"only the date control",
         Json{{"controlDateInsert", {"insert.control"}}, {"tableInsert", {"insert.table"}}},
         false,
         false,
         true,
         {"act_control_date"}},
        {"no controls", Json{{"formulaInsert", {"insert.formula"}}}, true, false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StudioSession session;
        Json handshake = testing::ScriptedCanvas::pinnedHandshake();
        // Only the capabilities are replaced; the rest of the handshake stays as pinned.
        if (!row.capabilities.is_null()) handshake["capabilities"] = row.capabilities;
        session.becomeReady(handshake);
        RibbonTabInsert tab(session.controller);
        tab.show();
        settle();
        EXPECT_EQ(testing::ribbonGroup(&tab, "grp_symbols")->isVisible(), row.symbols);
        EXPECT_EQ(testing::ribbonGroup(&tab, "grp_variables")->isVisible(), row.variables);
        EXPECT_EQ(testing::ribbonGroup(&tab, "grp_controls")->isVisible(), row.controls);
        // Collected in the same key order as the expected lists, so the two can be compared
        // directly.
        QStringList shown;
        for (const char* key :
             {"act_control_text", "act_control_select", "act_control_date", "act_control_radio", "act_control_checkbox"})
            if (button(&tab, key)->isVisible()) shown.append(QString::fromLatin1(key));
        EXPECT_EQ(shown, row.visibleControls);
    }
    // No breaks offered: the group keeps its caption with no buttons.
    StudioSession session;
    Json handshake = testing::ScriptedCanvas::pinnedHandshake();
    // Offers tables only. The breaks group is not one that presentGroups hides, so it stays
    // visible while its two buttons disappear.
    handshake["capabilities"] = Json{{"tableInsert", {"insert.table"}}};
    session.becomeReady(handshake);
    RibbonTabInsert tab(session.controller);
    tab.show();
    settle();
    RibbonGroup* breaks = testing::ribbonGroup(&tab, "grp_breaks_lines");
    ASSERT_NE(breaks, nullptr);
    EXPECT_TRUE(breaks->isVisible());
    EXPECT_FALSE(button(&tab, "act_page_break")->isVisible());
    EXPECT_FALSE(button(&tab, "act_separator")->isVisible());
    EXPECT_TRUE(button(&tab, "act_table")->isVisible());
}

// Presses each button on a read-only session and expects no dialog, menu or command.
TEST(RibbonTabInsertTest, ReadOnlyDisablesEveryItemAndOpensNothing) {
    ribbon_testing::ShownOnSession<RibbonTabInsert> shown(false, std::nullopt);
    StudioSession& session = shown.session;
    RibbonTabInsert& tab = shown.widget;
    const QList<RibbonIconButton*> buttons = tab.findChildren<RibbonIconButton*>();
    // Eight single buttons, namely table, image, page break, separator, hyperlink, date, formula
    // and variable, plus five controls. The count keeps the loop below from passing on an empty
    // list, and has to change when a button is added.
    EXPECT_EQ(buttons.size(), 13);
    for (RibbonIconButton* b : buttons) {
        SCOPED_TRACE(b->item().labelKey.toStdString());
        EXPECT_FALSE(b->isEnabled());
        // Checks the reason as well, since a button could also be disabled for another cause,
        // which would hide a broken read-only rule.
        EXPECT_EQ(b->actionState().reject, std::optional(RibbonRejectReason::readOnly));
        b->click();
    }
    settle();
    EXPECT_EQ(testing::visibleDialog<QDialog>(), nullptr);
    // No menu object may exist at all, not merely none visible.
    EXPECT_EQ(tab.findChild<QMenu*>(), nullptr);
    EXPECT_TRUE(commandPayloads(session).empty());
}

// Saves pictures of the tab, its palettes and three dialogs for each application language.
TEST(RibbonTabInsertScreenshotTest, PalettesAndDialogsInEitherApplicationLanguage) {
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        // A new round brings its own session, so the payload check at the end covers this language
        // alone.
        RibbonScreenshotRound round(language);
        RibbonTabInsert tab(round.session.controller);
        // Only the width is chosen; the height is the one ribbonTabRow fixed.
        tab.resize(1000, tab.height());
        tab.show();
        settle();
        round.save(&tab, QStringLiteral("ribbon_insert"));
        TableGridPalette* grid = openGrid(tab);
        ASSERT_NE(grid, nullptr);
        // Hovers a cell first, so the picture shows the grid with a size marked.
        QTest::mouseMove(grid, grid->cellCentre({3, 4}));
        round.save(grid->window(), QStringLiteral("palette_tableGrid"));
        // Closed before the next menu opens, so each picture has one popup and no pick is made.
        grid->window()->close();
        settle();
        QMenu* variables = openMenu(&tab, "act_variable", "variableMenu");
        ASSERT_NE(variables, nullptr);
        round.save(variables, QStringLiteral("palette_variableMenu"));
        variables->close();
        settle();
        round.saveAndReject(openDialog<FormulaDialog>(&tab, "act_formula"), QStringLiteral("dialog_formula"));
        round.saveAndReject(openDialog<HyperlinkDialog>(&tab, "act_hyperlink"), QStringLiteral("dialog_hyperlink"));
        round.saveAndReject(openDialog<ControlDialog>(&tab, "act_control_select"), QStringLiteral("dialog_control_select"));
        // Each popup was closed or rejected, so taking the pictures must not have sent a command.
        EXPECT_TRUE(commandPayloads(round.session).empty());
    }
}

}  // namespace
}  // namespace nuvra::documents::insert_tab_test
