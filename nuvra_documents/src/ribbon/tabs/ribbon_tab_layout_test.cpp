/*
 * Checks the page setup rules and palette placement as plain functions, then drives the tab
 * through a scripted session and compares the commands that were sent. The usual path is to make
 * the session ready, raise a stats event if paper matters, press a button, pick or dismiss, let
 * pending work settle, and read the payloads back. Settling matters because choices are coroutines
 * that finish after the click returns. Several expectations rest on the order of the default
 * configuration, such as the first paper size being A4.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_layout.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"
#include "nuvra_documents/src/ribbon/ready_studio_session.h"
#include "nuvra_documents/src/ribbon/tabs/layout_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/page_setup_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_screenshot_round.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::documents::layout_tab_test {
namespace {

using testing::StudioSession;

const DocumentStudioConfiguration& config() { return DocumentStudioConfiguration::defaults(); }

using testing::settle;

// Sets the paper fields alone and leaves the rest at their defaults, for rules that take stats
// directly without a session.
DocumentStats paper(qint64 width, qint64 height) {
    DocumentStats stats;
    stats.paperWidth = width;
    stats.paperHeight = height;
    return stats;
}

// Feeds a paper size in through the canvas event, so the controller's stats change by way of its
// own event handling. Settling at the end lets callers read palette entries straight away.
void reportPaper(StudioSession& session, qint64 width, qint64 height) {
    // Static, so the number keeps rising over all reports in the process, including those made to
    // different sessions.
    static qint64 seq = 0;
    session.canvas.raise(QStringLiteral("documentStats"), Json{{"seq", ++seq},
                                                               {"pages", 1},
                                                               {"page", 1},
                                                               {"words", 0},
                                                               {"characters", 0},
                                                               {"selectedWords", 0},
                                                               {"selectedCharacters", 0},
                                                               {"zoomPercent", 100},
                                                               {"paperWidth", width},
                                                               {"paperHeight", height}});
    settle();
}

std::vector<Json> sent(const StudioSession& session) { return testing::commandPayloads(session); }

// Returns a list rather than a single title, so a test can tell no marked row from one, and would
// also notice two.
QStringList currentTitles(const QList<RibbonPaletteEntry>& entries) {
    QStringList titles;
    for (const RibbonPaletteEntry& entry : entries)
        if (entry.current) titles.append(entry.title);
    return titles;
}

RibbonIconButton* buttonOf(QWidget* tab, const char* key) { return testing::ribbonButton<RibbonIconButton>(tab, key); }

QMenu* openPalette(RibbonTabLayout& tab, const char* key, const char* menuName) { return testing::openMenu(&tab, key, menuName); }

template <typename Dialog>
Dialog* openDialog(RibbonTabLayout& tab, const char* key) {
    return testing::openDialog<Dialog>(&tab, key);
}

// Covers the size tolerance and the portrait-or-landscape decision. A4 is 794 × 1123 here: 799 ×
// 1128 is 5 off on both sides and still matches, while a width of 800 is 6 off and does not.
// Swapped sides match too, so landscape A4 is still A4.
TEST(PageSetupRulesTest, CurrentPaperAndOrientation) {
    const PaperDimension a4 = config().paperSizes[0];
    struct Row {
        qint64 width, height;
        bool isA4;
        const char* orientation;
    };
    // The last rows are the edge cases: a zero side never matches A4 and counts as vertical, and
    // so does a square sheet, because neither is wider than it is high in a usable way.
    for (const Row& row : {Row{794, 1123, true, "vertical"}, Row{1123, 794, true, "horizontal"}, Row{799, 1128, true, "vertical"},
                           Row{789, 1118, true, "vertical"}, Row{800, 1123, false, "vertical"}, Row{794, 1129, false, "vertical"},
                           Row{0, 1123, false, "vertical"}, Row{794, 0, false, "vertical"}, Row{0, 0, false, "vertical"},
                           Row{1000, 1000, false, "vertical"}}) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        EXPECT_EQ(isCurrentPaper(paper(row.width, row.height), a4), row.isA4);
        EXPECT_EQ(currentOrientation(paper(row.width, row.height)), QString::fromLatin1(row.orientation));
    }
    EXPECT_EQ(paperSubtitle(a4), QStringLiteral("794 × 1123 pt"));
    // Fractions are cut, not rounded: 559.9 is shown as 559.
    EXPECT_EQ(paperSubtitle({QStringLiteral("x"), QStringLiteral("X"), 559.9, 794.2}), QStringLiteral("559 × 794 pt"));
    // The subtitle lists top, bottom, left and right in that order. The third preset is used
    // because its vertical and horizontal margins differ, 90 against 68, so mixing up the two
    // pairs would show.
    EXPECT_EQ(marginSubtitle(config().marginPresets[2]), QStringLiteral("Top: 90  Bottom: 90  Left: 68  Right: 68"));
}

// Input arrives as raw field text, and a rejected combination gives an empty optional rather than
// a command with corrected values.
TEST(PageSetupRulesTest, PageNumberAndWatermarkInput) {
    struct Row {
        const char* format;
        const char* start;
        const char* from;
        std::optional<Json> args;
    };
    // Enabled and the centre alignment are fixed in the expected arguments, since the three input
    // texts do not affect them.
    const auto args = [](const char* format, int start, int from) {
        return Json{{"enabled", true}, {"format", format}, {"align", "center"}, {"startPageNo", start}, {"fromPageNo", from}};
    };
    // The accepted rows show that outer spaces are trimmed from all three texts, so " 3 " becomes
    // 3. The others each break one rule: the format must contain {pageNo} in exactly that case,
    // the start must be a whole number of at least 1, and the from value must be a whole number of
    // at least 0, with empty text refused.
    const std::vector<Row> rows{
        {"{pageNo} / {pageCount}", "1", "0", args("{pageNo} / {pageCount}", 1, 0)},
        {"  {pageNo}  ", " 3 ", " 2 ", args("{pageNo}", 3, 2)},
        {"{pageCount}", "1", "0", std::nullopt},
        {"{pageNo}", "0", "0", std::nullopt},
        {"{pageNo}", "1", "-1", std::nullopt},
        {"{pageNo}", "one", "0", std::nullopt},
        {"{pageNo}", "1", "", std::nullopt},
        {"{pageNo}", "1.5", "0", std::nullopt},
        {"{PAGENO}", "1", "0", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.format) + "|" + row.start + "|" + row.from);
        const auto command =
            pageNumberApplied(QString::fromLatin1(row.format), QString::fromLatin1(row.start), QString::fromLatin1(row.from));
        // A mismatch stops the test here, so the code below never reads a command that is missing
        // or was not expected.
        ASSERT_EQ(command.has_value(), row.args.has_value());
        if (!command) continue;
        EXPECT_EQ(command->command, QStringLiteral("layout.pageNumber"));
        EXPECT_EQ(command->args, row.args);
        // Checks the order of the keys as well as their values. The expected order is not
        // alphabetical, so it holds only while Json keeps insertion order.
        std::vector<std::string> keys;
        for (auto it = command->args->begin(); it != command->args->end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"enabled", "format", "align", "startPageNo", "fromPageNo"}));
    }
    // Text that is blank after trimming yields no command, and a null string is treated the same
    // way.
    EXPECT_EQ(watermarkApplied(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(watermarkApplied(QString()), std::nullopt);
    // Only the outer spaces go; the one between the words stays. Calling value() throws if no
    // command came back, which fails the test.
    const auto watermark = watermarkApplied(QStringLiteral("  Draft copy ")).value();
    EXPECT_EQ(watermark.command, QStringLiteral("layout.watermark"));
    EXPECT_EQ(watermark.args, (Json{{"text", "Draft copy"}}));
}

// In left-to-right layout the palette's left edge meets the button's: x is 100 and y is 50 + 70 =
// 120. In right-to-left layout the right edges meet: 500 + 60 - 240 = 320. A button without a size
// still gets a palette 60 below its top, at 50 + 60 = 110.
TEST(RibbonPaletteTest, OpensUnderTheButtonFromItsStartEdge) {
    struct Row {
        QRect button;
        Qt::LayoutDirection direction;
        QPoint origin;
    };
    for (const Row& row : {Row{QRect(100, 50, 60, 70), Qt::LeftToRight, QPoint(100, 120)},
                           Row{QRect(500, 50, 60, 70), Qt::RightToLeft, QPoint(320, 120)},
                           Row{QRect(100, 50, 0, 0), Qt::LeftToRight, QPoint(100, 110)}}) {
        EXPECT_EQ(ribbonPaletteOrigin(row.button, 240, row.direction), row.origin);
    }
}

// One tab is kept for all the rows, which shows that the entries are worked out afresh on each
// call and not stored when the tab is built.
TEST(RibbonTabLayoutTest, PalettesMarkTheCurrentEntry) {
    StudioSession session;
    session.becomeReady();
    RibbonTabLayout tab(session.controller, config());
    const QString landscape = ribbonText("opt_orientation_landscape");
    const QString portrait = ribbonText("opt_orientation_portrait");
    struct Row {
        qint64 width, height;
        QStringList paper;
        QStringList orientation;
    };
    const QString a4 = config().paperSizes[0].label;
    // Paper and orientation are judged separately: 800 × 1123 matches no paper size yet is still
    // portrait. In the last row the second configured size is reported on its side, so both its
    // own label and landscape are expected.
    for (const Row& row : {Row{794, 1123, {a4}, {portrait}}, Row{1123, 794, {a4}, {landscape}}, Row{799, 1128, {a4}, {portrait}},
                           Row{800, 1123, {}, {portrait}}, Row{0, 1123, {}, {portrait}},
                           Row{1587, 1123, {config().paperSizes[1].label}, {landscape}}}) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        reportPaper(session, row.width, row.height);
        EXPECT_EQ(currentTitles(tab.paperEntries()), row.paper);
        EXPECT_EQ(currentTitles(tab.orientationEntries()), row.orientation);
    }
    QStringList margins;
    for (const RibbonPaletteEntry& entry : tab.marginEntries()) margins.append(entry.title);
    EXPECT_EQ(margins, (QStringList{"Normal", "Narrow", "Moderate", "Wide"}));
    // Holds although the last reported stats are still in place, because margin rows are never
    // marked.
    EXPECT_TRUE(currentTitles(tab.marginEntries()).isEmpty());
}

// Runs the full path from press to sent payload for the three palettes, and checks that closing a
// menu without a choice leaves nothing behind.
TEST(RibbonTabLayoutTest, PaletteChoicesSendTheirCommandAndDismissingSendsNothing) {
    struct Row {
        const char* button;
        const char* menu;
        int pick;  // -1 dismisses
        std::optional<Json> payload;
    };
    // The pick is a row number counted from 0, so 3 is the fourth margin preset and 4 the fifth
    // paper size. Margins and paper sizes are expected as floating-point numbers. Picking portrait
    // while the paper is already portrait is still expected to send its command.
    const std::vector<Row> rows{
        {"act_margins", "marginPalette", 3,
         Json{{"command", "layout.paperMargin"}, {"args", {{"margins", {90.0, 180.0, 90.0, 180.0}}}}}},
        {"act_margins", "marginPalette", -1, std::nullopt},
        {"act_size", "paperPalette", 0, Json{{"command", "layout.paperSize"}, {"args", {{"width", 794.0}, {"height", 1123.0}}}}},
        {"act_size", "paperPalette", 4, Json{{"command", "layout.paperSize"}, {"args", {{"width", 816.0}, {"height", 1344.0}}}}},
        {"act_size", "paperPalette", -1, std::nullopt},
        {"act_orientation", "orientationPalette", 1,
         Json{{"command", "layout.paperDirection"}, {"args", {{"direction", "horizontal"}}}}},
        {"act_orientation", "orientationPalette", 0,
         Json{{"command", "layout.paperDirection"}, {"args", {{"direction", "vertical"}}}}},
        {"act_orientation", "orientationPalette", -1, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " " + std::to_string(row.pick));
        // A fresh session for every row means the payload count below belongs to that row alone.
        // It is declared before the tab, so the tab is destroyed first, while the controller still
        // exists.
        StudioSession session;
        session.becomeReady();
        reportPaper(session, 794, 1123);
        RibbonTabLayout tab(session.controller, config());
        tab.show();
        QMenu* menu = openPalette(tab, row.button, row.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        // Entries are found by object name, which ends in the row number, so a click does not
        // depend on the label or its language.
        if (row.pick >= 0)
            menu->findChild<QToolButton*>(QStringLiteral("palette-entry-%1").arg(row.pick))->click();
        else
            menu->close();
        // The pick coroutine resumes after the menu reports its result, so the payloads are
        // complete only once events have run.
        settle();
        const std::vector<Json> payloads = sent(session);
        // Must stay an assertion that ends the test, as payloads[0] is read next.
        ASSERT_EQ(payloads.size(), row.payload ? 1u : 0u);
        if (row.payload) {
            EXPECT_EQ(payloads[0].at("command"), row.payload->at("command"));
            EXPECT_EQ(payloads[0].at("args"), row.payload->at("args"));
        }
    }
}

// These buttons open nothing: the command is fixed when the tab is built, such as two columns with
// a gap of 20. Header and footer use the same command and differ in the zone argument.
TEST(RibbonTabLayoutTest, PlainButtonsSendTheirCommands) {
    struct Row {
        const char* button;
        Json payload;
    };
    for (const Row& row : {Row{"act_columns", Json{{"command", "layout.columns"}, {"args", {{"count", 2}, {"gap", 20.0}}}}},
                           Row{"act_header", Json{{"command", "layout.zone"}, {"args", {{"zone", "header"}}}}},
                           Row{"act_footer", Json{{"command", "layout.zone"}, {"args", {{"zone", "footer"}}}}}}) {
        SCOPED_TRACE(row.button);
        StudioSession session;
        session.becomeReady();
        RibbonTabLayout tab(session.controller, config());
        buttonOf(&tab, row.button)->click();
        settle();
        const std::vector<Json> payloads = sent(session);
        // Exactly one payload is required, so a click that sent its command twice would fail too.
        ASSERT_EQ(payloads.size(), 1u);
        EXPECT_EQ(payloads[0].at("command"), row.payload.at("command"));
        EXPECT_EQ(payloads[0].at("args"), row.payload.at("args"));
    }
}

// Walks one session through refused input, removal, a corrected apply and a cancel. The payload
// counts therefore run on from step to step: 0, 1, 2 and still 2.
TEST(RibbonTabLayoutTest, PageNumberDialogRefusesBadInputAndRemovesWhateverTheFieldsHold) {
    ribbon_testing::ShownOnSession<RibbonTabLayout> shown(true, std::nullopt, config());
    StudioSession& session = shown.session;
    RibbonTabLayout& tab = shown.widget;
    auto* dialog = openDialog<PageNumberDialog>(tab, "act_page_number");
    ASSERT_NE(dialog, nullptr);
    // Captures the dialog pointer by reference, so it looks in whichever dialog the variable
    // points to when called.
    const auto field = [&dialog](const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    EXPECT_EQ(field("fld_page_number_format")->text(), QStringLiteral("{pageNo} / {pageCount}"));
    EXPECT_EQ(field("fld_page_number_start")->text(), QStringLiteral("1"));
    EXPECT_EQ(field("fld_page_number_from")->text(), QStringLiteral("0"));
    // The bad texts add up: the format is still wrong when the start is set to 0. That leaves both
    // fields holding refused values when Remove is pressed.
    for (const auto& [name, text] : std::vector<std::pair<const char*, QString>>{
             {"fld_page_number_format", QStringLiteral("{pageCount}")}, {"fld_page_number_start", QStringLiteral("0")}}) {
        field(name)->setText(text);
        dialog->findChild<QPushButton*>(QStringLiteral("act_apply"))->click();
        settle();
        // A refused apply keeps the dialog open, so the user can correct the text.
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_TRUE(sent(session).empty());
    // Remove skips the field checks. Its payload has enabled set to false and carries fixed
    // values, {pageNo}, 1 and 0, not the "{pageCount}" and "0" that are in the fields.
    dialog->findChild<QPushButton*>(QStringLiteral("act_remove"))->click();
    settle();
    ASSERT_EQ(sent(session).size(), 1u);
    EXPECT_EQ(sent(session)[0].at("args"),
              (Json{{"enabled", false}, {"format", "{pageNo}"}, {"align", "center"}, {"startPageNo", 1}, {"fromPageNo", 0}}));

    // A new opening starts from the initial texts again.
    dialog = openDialog<PageNumberDialog>(tab, "act_page_number");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fld_page_number_start"))->text(), QStringLiteral("1"));
    // Only the format is changed, so the start and from fields keep their initial valid texts and
    // apply goes through. The outer spaces are trimmed, while those around {pageNo} stay.
    dialog->findChild<QLineEdit*>(QStringLiteral("fld_page_number_format"))->setText(QStringLiteral("  - {pageNo} -  "));
    dialog->findChild<QPushButton*>(QStringLiteral("act_apply"))->click();
    settle();
    ASSERT_EQ(sent(session).size(), 2u);
    EXPECT_EQ(sent(session)[1].at("args").at("format"), "- {pageNo} -");

    dialog = openDialog<PageNumberDialog>(tab, "act_page_number");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("act_cancel"))->click();
    settle();
    // The count is unchanged from the step before, so cancelling sent nothing.
    EXPECT_EQ(sent(session).size(), 2u);
}

// Tries a blank text, then a valid one in the same dialog, and then removal from a second opening.
TEST(RibbonTabLayoutTest, WatermarkDialogTrimsAndRemoves) {
    ribbon_testing::ShownOnSession<RibbonTabLayout> shown(true, std::nullopt, config());
    StudioSession& session = shown.session;
    RibbonTabLayout& tab = shown.widget;
    auto* dialog = openDialog<WatermarkDialog>(tab, "act_watermark");
    ASSERT_NE(dialog, nullptr);
    auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("fld_watermark_text"));
    EXPECT_EQ(text->text(), QStringLiteral("CONFIDENTIAL"));
    text->setText(QStringLiteral("   "));
    dialog->findChild<QPushButton*>(QStringLiteral("act_apply"))->click();
    settle();
    // Three spaces trim to nothing, so apply is refused and the same field can be filled again
    // below.
    EXPECT_TRUE(dialog->isVisible());
    text->setText(QStringLiteral("  Draft  "));
    dialog->findChild<QPushButton*>(QStringLiteral("act_apply"))->click();
    settle();
    // The valid apply finished the first dialog, so removal needs a new one. The text pointer
    // belongs to the old dialog and must not be used from here on.
    dialog = openDialog<WatermarkDialog>(tab, "act_watermark");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("act_remove_watermark"))->click();
    settle();
    const std::vector<Json> payloads = sent(session);
    // Two payloads for three button presses show that the blank apply sent nothing.
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[0].at("command"), "layout.watermark");
    EXPECT_EQ(payloads[0].at("args"), (Json{{"text", "Draft"}}));
    // Removal is a command of its own, not layout.watermark with an empty text.
    EXPECT_EQ(payloads[1].at("command"), "layout.deleteWatermark");
}

// The false argument makes the session read-only. Every button must then be disabled and give
// read-only as its reason, the plain ones and those that open a picker alike.
TEST(RibbonTabLayoutTest, ReadOnlyDisablesEveryItem) {
    StudioSession session(false);
    session.becomeReady();
    RibbonTabLayout tab(session.controller, config());
    const QList<RibbonIconButton*> buttons = tab.findChildren<RibbonIconButton*>();
    // Keys are gathered in the order findChildren() returns the buttons, so the final comparison
    // fixes their sequence as well as the full set. A new button on the tab has to be added to
    // that list.
    QStringList keys;
    for (RibbonIconButton* button : buttons) {
        keys.append(button->item().labelKey);
        EXPECT_FALSE(button->isEnabled()) << button->item().labelKey.toStdString();
        EXPECT_EQ(button->actionState().reject, std::optional(RibbonRejectReason::readOnly));
    }
    EXPECT_EQ(keys, (QStringList{"act_margins", "act_orientation", "act_size", "act_columns", "act_header", "act_footer",
                                 "act_page_number", "act_watermark"}));
}

// Takes one command out of the handshake and expects its button to be hidden, not merely disabled.
TEST(RibbonTabLayoutTest, UnsupportedItemsHide) {
    StudioSession session;
    Json handshake = testing::ScriptedCanvas::pinnedHandshake();
    // This is a reference into the handshake, so erasing from it changes the object passed to
    // becomeReady(). The edit has to come before that call.
    Json& supported = handshake["supportedSemanticCommands"];
    supported.erase(std::remove(supported.begin(), supported.end(), "layout.watermark"), supported.end());
    session.becomeReady(handshake);
    RibbonTabLayout tab(session.controller, config());
    // The tab must be shown first, because Qt reports children of a hidden parent as not visible.
    // The check on act_margins proves that the watermark button is hidden for its own reason.
    tab.show();
    settle();
    EXPECT_FALSE(buttonOf(&tab, "act_watermark")->isVisible());
    EXPECT_TRUE(buttonOf(&tab, "act_margins")->isVisible());
}

// Saves pictures of the tab, its palettes and its dialogs for each application language, and also
// checks the layout direction and that nothing gets sent.
TEST(RibbonTabLayoutScreenshotTest, TabPalettesAndDialogs) {
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        RibbonScreenshotRound round(language);
        // Landscape A4 is reported before the tab is built, so the orientation and paper palettes
        // have a marked row in the pictures.
        reportPaper(round.session, 1123, 794);
        RibbonTabLayout tab(round.session.controller, config());
        tab.resize(900, tab.height());
        tab.show();
        settle();
        EXPECT_EQ(tab.layoutDirection(), Qt::RightToLeft);
        round.save(&tab, QStringLiteral("ribbon_layout"));
        for (const auto& [key, menuName] : std::vector<std::pair<const char*, const char*>>{
                 {"act_margins", "marginPalette"}, {"act_orientation", "orientationPalette"}, {"act_size", "paperPalette"}}) {
            QMenu* menu = openPalette(tab, key, menuName);
            ASSERT_NE(menu, nullptr);
            // A menu is a window of its own, so its direction is checked separately from the
            // tab's.
            EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);
            round.save(menu, QStringLiteral("palette_") + QString::fromLatin1(menuName));
            // The menu is closed and events are run before the next palette opens, which lets the
            // waiting pick coroutine end without a choice.
            menu->close();
            settle();
        }
        round.saveAndReject(openDialog<PageNumberDialog>(tab, "act_page_number"), QStringLiteral("dialog_page_number"));
        round.saveAndReject(openDialog<WatermarkDialog>(tab, "act_watermark"), QStringLiteral("dialog_watermark"));
        // Opening and dismissing all the pickers must leave the document untouched, so no command
        // may have been sent in this round.
        EXPECT_TRUE(sent(round.session).empty());
    }
}

}  // namespace
}  // namespace nuvra::documents::layout_tab_test
