/*
 * Exercises the Home and Reports ribbon tabs and the import and export group against a scripted
 * canvas session. Most tests follow one path: bring a StudioSession to ready, build the tab on its
 * controller, push a selection as JSON or press a control, then read widget state or the command
 * payloads the canvas received. Commands and callbacks arrive through the event loop, so settle()
 * has to run between a press and the check of what it caused. The data tabs are driven by host
 * callbacks instead, recorded by name in a string list. The last test saves screenshots of both
 * tabs in several states and languages.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_color_picker.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_dropdown.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/tabs/font_family_match.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_import_export_group.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_home.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/fixture_json.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using testing::StudioSession;
using Reason = RibbonRejectReason;

const DocumentStudioConfiguration& config() { return DocumentStudioConfiguration::defaults(); }

// Searches all descendants by object name, which is "ribbon-" plus the label key: "act_bold" finds
// "ribbon-act_bold". The result is null when there is no such button, and most callers dereference
// it straight away.
RibbonIconButton* buttonOf(QWidget* tab, const char* key) {
    return tab->findChild<RibbonIconButton*>(QStringLiteral("ribbon-") + QString::fromLatin1(key));
}

// Gives the text a person would read. An index of -1 means no entry is chosen, and then the
// placeholder stands in, which is how "Font", "(Mixed)" and "..." can be told from real entries.
QString dropdownShows(const QWidget* tab, const char* name) {
    const auto* dropdown = tab->findChild<RibbonDropdown*>(QString::fromLatin1(name));
    return dropdown->currentIndex() >= 0 ? dropdown->currentText() : dropdown->placeholderText();
}

QStringList entriesOf(const QWidget* tab, const char* name) {
    const auto* dropdown = tab->findChild<RibbonDropdown*>(QString::fromLatin1(name));
    QStringList entries;
    for (int i = 0; i < dropdown->count(); ++i) entries.append(dropdown->itemText(i));
    return entries;
}

// The buttons of the Home tab's own groups, without the import and export group.
QList<RibbonIconButton*> homeButtons(RibbonTabHome& tab) {
    QList<RibbonIconButton*> buttons = tab.findChildren<RibbonIconButton*>();
    auto* group = tab.findChild<RibbonImportExportGroup*>();
    // findChildren searches recursively, so the group's buttons are in the list too and have to be
    // taken out by ancestry. The group must exist, since the lambda dereferences it.
    buttons.removeIf([group](RibbonIconButton* b) { return group->isAncestorOf(b); });
    return buttons;
}

using testing::settle;

// Starts from the full handshake and drops the named commands, so a test states only what its
// canvas lacks. A name that is not in the list changes nothing.
Json handshakeWithout(const std::vector<std::string>& commands) {
    Json handshake = testing::ScriptedCanvas::pinnedHandshake();
    Json& supported = handshake["supportedSemanticCommands"];
    for (const std::string& command : commands)
        supported.erase(std::remove(supported.begin(), supported.end(), command), supported.end());
    return handshake;
}

DocumentStudioDataActions everyAction(QStringList& called) { return testing::recordingDataActions(called); }

// The full set of buttons on the Reports tab: a test compares its size with the number of buttons
// found, so a button added to the tab has to be added here as well.
const QStringList kReportsKeys{
    "act_query_management",     "act_query_create",   "act_parameters",      "act_insert_scalar",     "act_insert_field_group",
    "act_insert_dynamic_table", "act_insert_chart",   "act_insert_kpi_card", "act_manage_bindings",   "act_remove_binding",
    "act_preview_selected",     "act_preview_report", "act_refresh",         "act_validate_bindings", "act_generate_document"};
const QStringList kImportExportKeys{"act_import_file", "act_print_preview", "act_export_menu"};
// The subset of kReportsKeys that a read-only session refuses. The other Reports keys stay enabled
// there as long as their callback is present.
const QStringList kMutatingReportsKeys{"act_query_create",         "act_insert_scalar", "act_insert_field_group",
                                       "act_insert_dynamic_table", "act_insert_chart",  "act_insert_kpi_card",
                                       "act_remove_binding"};

// Each row pairs a CSS-like family list with the entry it should resolve to. Only the first family
// counts: "'times new roman', serif" loses its quotes and takes the configured spelling "Times New
// Roman", while "Noto Naskh" is not configured and comes back as written. An empty first family
// gives no entry, even when a usable one follows, as in ", Tahoma".
TEST(FontFamilyMatchTest, TheFirstFamilyUnquotedAndSpelledAsConfigured) {
    struct Row {
        std::optional<QString> value;
        std::optional<QString> entry;
    };
    const std::vector<Row> rows{
        {QStringLiteral("\"Segoe UI\", Tahoma"), QStringLiteral("Segoe UI")},
        {QStringLiteral("'times new roman', serif"), QStringLiteral("Times New Roman")},
        {QStringLiteral("  ARIAL  "), QStringLiteral("Arial")},
        {QStringLiteral("Noto Naskh, serif"), QStringLiteral("Noto Naskh")},
        {QStringLiteral("' Amiri '"), QStringLiteral("Amiri")},
        {QStringLiteral("\"\""), std::nullopt},
        {QStringLiteral("  "), std::nullopt},
        {QStringLiteral(", Tahoma"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(matchFontFamily(row.value, config().fontFamilies), row.entry);
    }
    // A whole number keeps one decimal and 1.15 keeps both of its own, so neither padding nor
    // rounding to a fixed number of places would pass.
    EXPECT_EQ(lineSpacingLabel(1.0), QStringLiteral("1.0x"));
    EXPECT_EQ(lineSpacingLabel(1.15), QStringLiteral("1.15x"));
}

TEST(RibbonTabHomeTest, TheFontDropdownFollowsTheCanvasFont) {
    StudioSession session;
    session.becomeReady();
    RibbonTabHome tab(session.controller, config(), {});
    struct Row {
        Json fontFamily;
        // The text expected in the closed dropdown, whether it comes from an entry or from the
        // placeholder.
        QString shown;
        // True when the canvas font is not configured, so the dropdown has to list it ahead of the
        // configured families.
        bool extraFirst;
    };
    for (const Row& row : {Row{"\"Segoe UI\", Tahoma", QStringLiteral("Segoe UI"), false},
                           // Blanks never get this far: the controller refuses a blank family.
                           Row{nullptr, QStringLiteral("Font"), false}, Row{"mixed", QStringLiteral("(Mixed)"), false},
                           Row{"Noto Naskh", QStringLiteral("Noto Naskh"), true}}) {
        SCOPED_TRACE(row.fontFamily.dump());
        Json formatting = Json::object();
        // A null row leaves the key out altogether, which stands for a selection that reports no
        // font, rather than sending a JSON null.
        if (!row.fontFamily.is_null()) formatting["fontFamily"] = row.fontFamily;
        session.select(formatting);
        EXPECT_EQ(dropdownShows(&tab, "ribbon-font-family"), row.shown);
        QStringList expected = config().fontFamilies;
        if (row.extraFirst) expected.prepend(row.shown);
        // Compares the whole list, so an extra entry left behind or a configured family lost would
        // show as well as a wrong order.
        EXPECT_EQ(entriesOf(&tab, "ribbon-font-family"), expected);
    }
}

TEST(RibbonTabHomeTest, SizesShowOnlyListedValuesAndChoicesSendTheirCommands) {
    StudioSession session;
    session.becomeReady();
    RibbonTabHome tab(session.controller, config(), {});
    // 13 is not a listed size, so the placeholder "Size" shows instead of a new entry, unlike the
    // font dropdown, which adds unknown families. 12.0 has to match the entry "12" although it
    // arrives as a floating-point number.
    for (const auto& [size, shown] : std::vector<std::pair<Json, QString>>{{13, QStringLiteral("Size")},
                                                                           {72, QStringLiteral("72")},
                                                                           {"mixed", QStringLiteral("...")},
                                                                           {12.0, QStringLiteral("12")}}) {
        session.select(Json{{"fontSize", size}});
        EXPECT_EQ(dropdownShows(&tab, "ribbon-font-size"), shown) << size.dump();
    }
    EXPECT_EQ(entriesOf(&tab, "ribbon-font-size").last(), QStringLiteral("72"));
    EXPECT_EQ(entriesOf(&tab, "ribbon-line-spacing"),
              (QStringList{QStringLiteral("1.0x"), QStringLiteral("1.15x"), QStringLiteral("1.5x"), QStringLiteral("2.0x")}));

    // Emitting activated() stands for a person's choice and takes the entry's index. Index 5 is
    // size 14 here, as the first payload checked below shows.
    emit tab.findChild<RibbonDropdown*>(QStringLiteral("ribbon-font-size"))->activated(5);
    auto* heading = tab.findChild<RibbonDropdown*>(QStringLiteral("ribbon-heading"));
    EXPECT_EQ(heading->itemText(0), QStringLiteral("Normal Text"));
    EXPECT_EQ(heading->itemText(2), QStringLiteral("Heading 2"));
    emit heading->activated(0);  // "Normal Text" sends nothing
    emit heading->activated(2);
    emit tab.findChild<RibbonDropdown*>(QStringLiteral("ribbon-line-spacing"))->activated(1);
    emit tab.findChild<RibbonDropdown*>(QStringLiteral("ribbon-font-family"))->activated(2);
    settle();
    const std::vector<Json> sent = session.canvas.payloadsOf(QStringLiteral("executeSemanticCommand"));
    // Five choices were made but four commands are expected, because "Normal Text" sends none. The
    // payloads keep the order of the choices: size, heading, line spacing, font. This is an ASSERT
    // since the lines after it index into the vector.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].value("command", ""), "text.fontSize");
    EXPECT_EQ(sent[0].at("args"), (Json{{"size", 14.0}}));
    // The JSON library compares numbers by value, so 14 and 14.0 are equal in the check above.
    // Only this line proves that the size goes out as a floating-point number.
    EXPECT_TRUE(sent[0].at("args").at("size").is_number_float());
    EXPECT_EQ(sent[1].at("args"), (Json{{"level", "second"}}));
    EXPECT_EQ(sent[2].at("args"), (Json{{"margin", 1.15}}));
    EXPECT_EQ(sent[3].at("args"), (Json{{"font", "Times New Roman"}}));
}

TEST(RibbonTabHomeTest, ReadOnlyLeavesCopyAndTheRulerAndKeepsTogglesSelected) {
    // The argument is whether the session may edit; false makes it read-only. Undo and redo are
    // offered in the selection below so that their refusal can only come from the read-only state.
    StudioSession session(false);
    session.becomeReady();
    RibbonTabHome tab(session.controller, config(), {});
    session.select(Json{{"bold", true}, {"canUndo", true}, {"canRedo", true}});
    const QList<RibbonIconButton*> buttons = homeButtons(tab);
    // A fixed count keeps the loop from passing on an empty or shortened list. It changes whenever
    // a button is added to or removed from the Home groups.
    EXPECT_EQ(buttons.size(), 29);
    for (RibbonIconButton* button : buttons) {
        const QString key = button->item().labelKey;
        SCOPED_TRACE(key.toStdString());
        const bool stays = key == QStringLiteral("act_copy") || key == QStringLiteral("act_formatting_marks");
        // The tab itself is never shown in this test, so isVisible() would be false for every
        // button. isVisibleTo() asks whether the button would appear if the tab did: read-only
        // disables buttons but does not hide them.
        EXPECT_TRUE(button->isVisibleTo(&tab));
        EXPECT_EQ(button->isEnabled(), stays);
        EXPECT_EQ(button->actionState().reject, stays ? std::nullopt : std::optional(Reason::readOnly));
    }
    EXPECT_TRUE(buttonOf(&tab, "act_bold")->isChecked());
    // The selection names no alignment, and Left still counts as the current one. A disabled
    // toggle goes on reporting its state.
    EXPECT_TRUE(buttonOf(&tab, "act_align_left")->isChecked());
    for (auto* dropdown : tab.findChildren<RibbonDropdown*>())
        EXPECT_FALSE(dropdown->isEnabled()) << dropdown->objectName().toStdString();
    for (auto* picker : tab.findChildren<RibbonColorPicker*>())
        EXPECT_FALSE(picker->isEnabled()) << picker->objectName().toStdString();
}

TEST(RibbonTabHomeTest, TogglesFollowTheSelection) {
    StudioSession session;
    session.becomeReady();
    RibbonTabHome tab(session.controller, config(), {});
    // The cast is unchecked and holds only while Bold is built as a RibbonToggleButton;
    // showsMixed() is not reachable through the base pointer.
    auto* bold = static_cast<RibbonToggleButton*>(buttonOf(&tab, "act_bold"));
    session.select(Json{{"bold", "mixed"}});
    EXPECT_TRUE(bold->showsMixed());
    EXPECT_FALSE(bold->isChecked());
    // The canvas may report justified text under either word, and both have to light the same
    // button. Neither selection mentions bold, so the mixed state set above must be gone as well.
    for (const char* alignment : {"alignment", "justify"}) {
        session.select(Json{{"alignment", alignment}});
        EXPECT_TRUE(buttonOf(&tab, "act_align_justify")->isChecked()) << alignment;
        EXPECT_FALSE(buttonOf(&tab, "act_align_left")->isChecked()) << alignment;
        EXPECT_FALSE(bold->showsMixed());
    }
    // With no canUndo in the selection, undo is refused as disabled, not as unsupported or
    // read-only. The next selection turns on undo alone, which shows that redo does not follow it.
    EXPECT_EQ(buttonOf(&tab, "act_undo")->actionState(), (RibbonActionState{true, false, false, Reason::disabled}));
    session.select(Json{{"canUndo", true}});
    EXPECT_TRUE(buttonOf(&tab, "act_undo")->isEnabled());
    EXPECT_FALSE(buttonOf(&tab, "act_redo")->isEnabled());

    tab.show();
    QTest::mouseClick(buttonOf(&tab, "act_align_justify"), Qt::LeftButton);
    settle();
    const std::vector<Json> sent = session.canvas.payloadsOf(QStringLiteral("executeSemanticCommand"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("command", ""), "paragraph.align");
    // The command carries the word "alignment" for justified text, even though "justify" is also
    // understood when it comes from the canvas.
    EXPECT_EQ(sent[0].at("args"), (Json{{"align", "alignment"}}));
}

TEST(RibbonTabHomeTest, WhatTheCanvasLacksIsHiddenAndTheParagraphGroupReadsLeftToRight) {
    StudioSession session;
    // The command has to be missing before the session becomes ready, as the handshake is what
    // tells the controller which commands the canvas supports.
    session.becomeReady(handshakeWithout({"edit.formatPainter"}));
    RibbonTabHome tab(session.controller, config(), {});
    // This test checks real visibility and on-screen positions, so the tab has to be shown before
    // the checks below.
    tab.show();
    EXPECT_FALSE(buttonOf(&tab, "act_format_painter")->isVisible());
    EXPECT_EQ(buttonOf(&tab, "act_format_painter")->actionState().reject, Reason::unsupported);
    EXPECT_TRUE(buttonOf(&tab, "act_paste")->isVisible());
    EXPECT_EQ(tab.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(buttonOf(&tab, "act_paste")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(buttonOf(&tab, "act_align_left")->layoutDirection(), Qt::LeftToRight);
    // Left of Center on screen, whatever the ribbon's direction.
    EXPECT_LT(buttonOf(&tab, "act_align_left")->mapTo(&tab, QPoint()).x(),
              buttonOf(&tab, "act_align_center")->mapTo(&tab, QPoint()).x());

    // The borders button has no scope: shown outside a table, then refused by the controller.
    EXPECT_TRUE(buttonOf(&tab, "act_table_borders")->isEnabled());
    // An enabled button does not promise a command: the press goes through, and the controller's
    // refusal leaves the list of sent commands empty.
    QTest::mouseClick(buttonOf(&tab, "act_table_borders"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(session.commandsSent().isEmpty());

    // A colour from the palette goes out as written there.
    auto* color = tab.findChild<RibbonColorPicker*>(QStringLiteral("ribbon-text-color"));
    // The palette has to be opened before its swatch can be looked up and pressed.
    color->showColorPalette();
    QTest::mouseClick(color->palette()->findChild<QToolButton*>(QStringLiteral("swatch-#E02424")), Qt::LeftButton);
    settle();
    const std::vector<Json> sent = session.canvas.payloadsOf(QStringLiteral("executeSemanticCommand"));
    // Exactly one payload in the whole session also confirms that the borders press above sent
    // nothing later on.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("command", ""), "text.color");
    EXPECT_EQ(sent[0].at("args"), (Json{{"color", "#E02424"}}));
}

// Runs the same checks over three set-ups: no callbacks, all callbacks, and all callbacks in a
// read-only session. Missing callbacks disable buttons but never hide them.
TEST(RibbonTabDataTest, AButtonIsEnabledExactlyWhenItsCallbackIsThere) {
    struct Row {
        const char* name;
        bool everyCallback;
        bool readOnly;
    };
    for (const Row& row :
         {Row{"no actions", false, false}, Row{"every action", true, false}, Row{"every action, read-only", true, true}}) {
        SCOPED_TRACE(row.name);
        StudioSession session(!row.readOnly);
        session.becomeReady();
        // Declared ahead of the actions and the widgets because the recording callbacks write into
        // it by reference, so it has to outlive them.
        QStringList called;
        const DocumentStudioDataActions actions = row.everyCallback ? everyAction(called) : DocumentStudioDataActions{};
        RibbonTabData reports(session.controller, actions);
        RibbonImportExportGroup group(session.controller, actions);
        for (const QString& key : kReportsKeys + kImportExportKeys) {
            SCOPED_TRACE(key.toStdString());
            // The two widget types are unrelated to each other, so one branch is cast to QWidget*
            // to give the conditional a common type.
            QWidget* holder = kReportsKeys.contains(key) ? static_cast<QWidget*>(&reports) : &group;
            // The temporary byte array lives until the end of this full statement, so the pointer
            // stays valid for the whole call. Keeping the pointer in a variable first would leave
            // it dangling.
            RibbonIconButton* button = buttonOf(holder, key.toLatin1().constData());
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisibleTo(holder));
            std::optional<Reason> reason;
            // A missing callback is reported before the session's state is considered. Read-only
            // then refuses only the keys that change the document, so "act_refresh" keeps no
            // reason and stays enabled.
            if (!row.everyCallback)
                reason = Reason::disabled;
            else if (row.readOnly && kMutatingReportsKeys.contains(key))
                reason = Reason::readOnly;
            EXPECT_EQ(button->actionState().reject, reason);
            EXPECT_EQ(button->isEnabled(), !reason.has_value());
        }
        // Catches a button on the tab that kReportsKeys does not list, which the loop above would
        // never look at.
        EXPECT_EQ(reports.findChildren<RibbonIconButton*>().size(), kReportsKeys.size());
    }
}

TEST(RibbonTabDataTest, NoAdvertisedCapabilitiesDisableNothingAndAPressCallsOnlyTheHost) {
    StudioSession session;
    Json bare = testing::ScriptedCanvas::pinnedHandshake();
    // An empty array rather than a missing key: the canvas answers the handshake and offers no
    // semantic command at all.
    bare["supportedSemanticCommands"] = Json::array();
    session.becomeReady(bare);
    // Checks the premise first. If the controller still held capabilities, the enabled buttons
    // below would prove nothing.
    ASSERT_TRUE(session.controller.featureSet().capabilities.supported().empty());
    QStringList called;
    RibbonTabData reports(session.controller, everyAction(called));
    reports.show();
    for (const QString& key : kReportsKeys)
        EXPECT_TRUE(buttonOf(&reports, key.toLatin1().constData())->isEnabled()) << key.toStdString();
    QTest::mouseClick(buttonOf(&reports, "act_refresh"), Qt::LeftButton);
    settle();
    // Comparing the whole list shows that one press calls one callback, once. The canvas hears
    // nothing of it.
    EXPECT_EQ(called, QStringList{QStringLiteral("onRefresh")});
    EXPECT_TRUE(session.commandsSent().isEmpty());
}

TEST(RibbonTabDataTest, TheExportMenuOffersOnlyTheCallbacksThereAre) {
    StudioSession session;
    session.becomeReady();
    QStringList called;
    DocumentStudioDataActions onlyPdf;
    // The only callback set. The lambda is a coroutine because of co_return, and it writes to
    // `called` through a reference, so that list is declared before it.
    onlyPdf.onExportPdf = [&called]() -> QCoro::Task<> {
        called.append(QStringLiteral("onExportPdf"));
        co_return;
    };
    RibbonImportExportGroup group(session.controller, onlyPdf);
    group.show();
    // One available export is enough to enable the menu button, while import, which has no
    // callback, stays disabled.
    EXPECT_TRUE(group.exportButton()->isEnabled());
    EXPECT_FALSE(buttonOf(&group, "act_import_file")->isEnabled());
    QTest::mouseClick(group.exportButton(), Qt::LeftButton);
    settle();
    QMenu* menu = group.exportMenu();
    // The menu is looked up only after the press and settle(), and it has to exist before its
    // actions are read.
    ASSERT_NE(menu, nullptr);
    QStringList keys;
    QStringList enabled;
    for (QAction* action : menu->actions()) {
        keys.append(action->objectName());
        if (action->isEnabled()) enabled.append(action->text());
    }
    // Entries without a callback stay in the menu, greyed out, so the positions are fixed whatever
    // the host offers. That is why at(3) below is the PDF entry.
    EXPECT_EQ(keys, (QStringList{"act_save_copy", "act_issue", "act_export_word", "act_export_pdf", "act_export_html"}));
    EXPECT_EQ(enabled, QStringList{DocumentStudioLocalizations::ribbon().text(QStringLiteral("act_export_pdf"))});
    EXPECT_TRUE(called.isEmpty());  // opening the menu calls nothing
    menu->actions().at(3)->trigger();
    settle();
    EXPECT_EQ(called, QStringList{QStringLiteral("onExportPdf")});
    EXPECT_TRUE(session.commandsSent().isEmpty());
}

// Draws three states in each application language for both tabs. Besides the image being saved, it
// checks that the tabs stay right to left whatever the language.
TEST(RibbonTabsScreenshotTest, BothTabsInEitherApplicationLanguage) {
    testing::ScreenshotLook look;
    struct Look {
        const char* name;
        bool canEdit;
        Json formatting;
    };
    for (const char* language : testing::kApplicationLanguages) {
        // Lives for one pass of the outer loop and is set before the session and tabs are built,
        // so their texts are made in that language.
        const testing::ApplicationLanguage application(language);
        for (const Look& shot :
             {Look{"editable", true,
                   Json{{"bold", true}, {"canUndo", true}, {"fontFamily", "Cairo"}, {"fontSize", 14}, {"color", "#E02424"}}},
              Look{"readonly", false, Json{{"bold", true}, {"alignment", "center"}}},
              Look{"mixed", true,
                   Json{{"bold", "mixed"}, {"italic", "mixed"}, {"fontFamily", "mixed"}, {"fontSize", "mixed"}}}}) {
            SCOPED_TRACE(std::string(language) + " " + shot.name);
            StudioSession session(shot.canEdit);
            session.becomeReady();
            QStringList called;
            RibbonTabHome home(session.controller, config(), everyAction(called));
            RibbonTabData reports(session.controller, everyAction(called));
            // Sent after both tabs exist, so the pictures show widgets that followed a selection
            // change, not ones built with it.
            session.select(shot.formatting);
            // Both pointers are cast to QScrollArea* so that the braced list has a single element
            // type to loop over.
            for (QScrollArea* tab : {static_cast<QScrollArea*>(&home), static_cast<QScrollArea*>(&reports)}) {
                tab->resize(tab == &home ? 1640 : 1100, tab->height());
                tab->show();
                EXPECT_EQ(tab->layoutDirection(), Qt::RightToLeft);
                settle();
                // State and language are both part of the name, as in "ribbon_home_mixed_" plus
                // the language, so no picture overwrites another.
                const QString name = QString::fromLatin1(tab == &home ? "ribbon_home_" : "ribbon_reports_") +
                                     QString::fromLatin1(shot.name) + QLatin1Char('_') + QString::fromLatin1(language);
                EXPECT_FALSE(testing::saveScreenshot(tab, QStringLiteral("document_studio"), name).isNull());
            }
        }
    }
}

}  // namespace
}  // namespace nuvra::documents
