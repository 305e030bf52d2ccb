/*
 * Tests the find and replace input rules on their own, then drives the Review and View tabs
 * through a test session and inspects the command payloads it recorded. The usual path is to open
 * a dialog or find a button by its key, press it, let pending work settle and compare the
 * payloads. Many cases run both with and without edit rights, because searching and view commands
 * must work in a read-only document while replacing must not. The last test saves screenshots of
 * both tabs and both dialogs.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_dropdown.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/ready_studio_session.h"
#include "nuvra_documents/src/ribbon/tabs/review_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_screenshot_round.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_review.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_view.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::documents::review_view_tab_test {
namespace {

using testing::StudioSession;

using testing::openDialog;
using testing::settle;

RibbonIconButton* buttonOf(QWidget* tab, const char* key) { return testing::ribbonButton<RibbonIconButton>(tab, key); }
// Covers the whole session so far, so a test that sends several commands in one session has to
// compare against an earlier count.
std::vector<Json> sent(const StudioSession& session) { return testing::commandPayloads(session); }
void press(QWidget* dialog, const char* action) { testing::pressAction(dialog, action); }

// The expected arguments of a search. matchCase is part of them even though it is false, since the
// payloads are compared as a whole.
Json searchArgs(const char* keyword) { return Json{{"keyword", keyword}, {"matchCase", false}}; }

TEST(ReviewDialogRulesTest, FindAndReplaceInput) {
    // Blank input gives no command at all, not a search for an empty string.
    EXPECT_EQ(findNextCommand(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(findNextCommand(QString()), std::nullopt);
    // Only the outer spaces go: "  total " becomes "total". value() throws on an empty optional,
    // so a missing command fails the test here.
    EXPECT_EQ(findNextCommand(QStringLiteral("  total ")).value().args, searchArgs("total"));
    // The replacement is never trimmed or rejected: an empty one is valid, and "  b  " keeps its
    // spaces.
    for (const char* replaceWith : {"", "  b  ", "x"}) {
        SCOPED_TRACE(replaceWith);
        // A blank search text gives an empty list whatever the replacement is.
        EXPECT_TRUE(replaceCommands(QStringLiteral("  "), QString::fromLatin1(replaceWith)).isEmpty());
        const QList<StudioSemanticCommand> commands =
            replaceCommands(QStringLiteral(" Ahmed "), QString::fromLatin1(replaceWith));
        // An ASSERT, because the lines below index the first element.
        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0].command, QStringLiteral("review.replace"));
        // The flag marks the command as an edit, unlike a search.
        EXPECT_TRUE(commands[0].isMutation);
        EXPECT_EQ(commands[0].args, (Json{{"keyword", "Ahmed"}, {"matchCase", false}, {"replacement", replaceWith}}));
    }
}

// The person hears of a replace that changed nothing, and of one that failed.
TEST(ReviewDialogRulesTest, AReplaceThatChangedNothingOrFailedSaysSo) {
    // Expected messages come from the same localizations as the ribbon, so the test does not
    // depend on their wording.
    const DocumentStudioLocalizations texts = DocumentStudioLocalizations::ribbon();
    // Two replacements count as success and need no message.
    EXPECT_EQ(replaceOutcomeText("Ahmed", StudioCommandSuccess{Json{{"replaced", 2}}}), std::nullopt);
    // With zero replacements the message names the search text, trimmed from " Ahmed " to "Ahmed".
    const std::optional<QString> none = replaceOutcomeText(" Ahmed ", StudioCommandSuccess{Json{{"replaced", 0}}});
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, texts.text("msg_replace_no_match").arg("Ahmed"));
    EXPECT_TRUE(none->contains("Ahmed"));
    // The failure's code and detail do not show up in the text; the general failure message is
    // expected instead.
    EXPECT_EQ(replaceOutcomeText("Ahmed", StudioCommandFailed{"ERR_INVALID_ARGUMENT", "keyword must be a text to find"}),
              std::optional(texts.text("msg_replace_failed")));
    // The comparison above would also hold if the lookup gave back the bare key on both sides.
    // This rules that out.
    EXPECT_NE(texts.text("msg_replace_failed"), QStringLiteral("msg_replace_failed"));
}

// Runs with and without edit rights, since a search is not a mutation and has to be sent in both
// cases.
TEST(RibbonTabReviewTest, FindNextSendsTheTrimmedSearchEachTimeAndStaysOpen) {
    for (const bool canEdit : {true, false}) {
        SCOPED_TRACE(canEdit);
        ribbon_testing::ShownOnSession<RibbonTabReview> shown(canEdit, std::nullopt);
        StudioSession& session = shown.session;
        RibbonTabReview& tab = shown.widget;
        auto* dialog = openDialog<FindDialog>(&tab, "act_find");
        ASSERT_NE(dialog, nullptr);
        auto* keyword = dialog->findChild<QLineEdit*>(QStringLiteral("fld_search_keyword"));
        EXPECT_TRUE(keyword->text().isEmpty());
        keyword->setText(QStringLiteral("   "));
        press(dialog, "act_find_next");
        // The blank keyword must send nothing. As the session is still empty here, the count of
        // two further down belongs to the two later presses alone.
        EXPECT_TRUE(sent(session).empty());
        keyword->setText(QStringLiteral("  total  "));
        // Pressed twice without touching the field: each press has to send its own search, even
        // when the text is unchanged.
        press(dialog, "act_find_next");
        press(dialog, "act_find_next");
        EXPECT_TRUE(dialog->isVisible());
        const std::vector<Json> payloads = sent(session);
        ASSERT_EQ(payloads.size(), 2u);
        for (const Json& payload : payloads) {
            EXPECT_EQ(payload.at("command"), "review.search");
            EXPECT_EQ(payload.at("args"), searchArgs("total"));
        }
        // Closing may delete the dialog, so the raw pointer can't be used after the press. A
        // deleted dialog and a hidden one both count as closed.
        QPointer<FindDialog> closing(dialog);
        press(dialog, "act_close");
        EXPECT_TRUE(closing.isNull() || !closing->isVisible());
    }
}

// Replace closes the dialog and sends what to find, trimmed, and the
// replacement as typed; a blank Find What keeps the dialog open and sends nothing.
TEST(RibbonTabReviewTest, ReplaceClosesAndSendsWhatToFindAndTheReplacement) {
    {
        // This block has a session of its own, so its empty payload list cannot mix with the rows
        // tested below.
        ribbon_testing::ShownOnSession<RibbonTabReview> shown(true, std::nullopt);
        auto* dialog = openDialog<ReplaceDialog>(&shown.widget, "act_replace");
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fld_find_what"))->setText(QStringLiteral("   "));
        dialog->findChild<QLineEdit*>(QStringLiteral("fld_replace_with"))->setText(QStringLiteral("Ali"));
        press(dialog, "act_replace");
        // The tab handles the dialog's result in a coroutine, so pending work is settled before
        // checking that nothing was sent.
        settle();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(sent(shown.session).empty());
        press(dialog, "act_close");
        settle();
    }
    struct Row {
        const char* findWhat;
        const char* replaceWith;
    };
    // The first row replaces with nothing, which is allowed. The second shows that the two fields
    // are treated differently: " old " is sent as "old", while " new " keeps its spaces.
    for (const Row& row : {Row{"Ahmed", ""}, Row{" old ", " new "}}) {
        SCOPED_TRACE(row.findWhat);
        ribbon_testing::ShownOnSession<RibbonTabReview> shown(true, std::nullopt);
        StudioSession& session = shown.session;
        RibbonTabReview& tab = shown.widget;
        auto* dialog = openDialog<ReplaceDialog>(&tab, "act_replace");
        ASSERT_NE(dialog, nullptr);
        // Taken before the press, because a successful replace closes the dialog and may delete
        // it.
        QPointer<ReplaceDialog> closing(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fld_find_what"))->setText(QString::fromLatin1(row.findWhat));
        dialog->findChild<QLineEdit*>(QStringLiteral("fld_replace_with"))->setText(QString::fromLatin1(row.replaceWith));
        press(dialog, "act_replace");
        settle();
        EXPECT_TRUE(closing.isNull() || !closing->isVisible());
        const std::vector<Json> payloads = sent(session);
        ASSERT_EQ(payloads.size(), 1u);
        EXPECT_EQ(payloads[0].at("command"), "review.replace");
        // The whole argument object is compared, so an extra or missing field fails as well.
        EXPECT_EQ(payloads[0].at("args"), (Json{{"keyword", QString::fromLatin1(row.findWhat).trimmed().toStdString()},
                                                {"matchCase", false},
                                                {"replacement", row.replaceWith}}));
    }
}

// What the canvas answers reaches the person: nothing matched, or a refusal.
TEST(RibbonTabReviewTest, AReplaceThatChangesNothingIsToldInTheStudio) {
    const DocumentStudioLocalizations texts = DocumentStudioLocalizations::ribbon();
    struct Row {
        bool refused;
        QString told;
    };
    // Both rows send the same replace and differ only in the canvas's reply: zero replacements, or
    // a refusal.
    for (const Row& row :
         {Row{false, texts.text("msg_replace_no_match").arg("Ahmed")}, Row{true, texts.text("msg_replace_failed")}}) {
        ribbon_testing::ShownOnSession<RibbonTabReview> shown(true, std::nullopt);
        // Set up before the replace is pressed, so that the message has a host to appear in and
        // can be read back through current().
        design::NuvraToastHost host(&shown.widget);
        // The reply has to be in place before the dialog sends its command.
        if (row.refused) {
            shown.session.canvas.refuse(QStringLiteral("executeSemanticCommand"), "ERR_NO_SEARCH: search for a text first");
        } else {
            shown.session.canvas.answer(QStringLiteral("executeSemanticCommand"), Json{{"replaced", 0}});
        }
        auto* dialog = openDialog<ReplaceDialog>(&shown.widget, "act_replace");
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fld_find_what"))->setText(QStringLiteral("Ahmed"));
        dialog->findChild<QLineEdit*>(QStringLiteral("fld_replace_with"))->setText(QStringLiteral("Ali"));
        press(dialog, "act_replace");
        settle();
        // An ASSERT, since the next line dereferences the message; the streamed flag tells which
        // row failed.
        ASSERT_NE(host.current(), nullptr) << row.refused;
        EXPECT_EQ(host.current()->message(), row.told);
    }
}

// Find is built as a non-mutating item and Replace as a mutating one, so only Replace follows the
// edit right.
TEST(RibbonTabReviewTest, ReadOnlyDisablesReplaceOnlyAndTheCollaborationGroupNeverShows) {
    for (const bool canEdit : {true, false}) {
        SCOPED_TRACE(canEdit);
        ribbon_testing::ShownOnSession<RibbonTabReview> shown(canEdit, std::nullopt);
        RibbonTabReview& tab = shown.widget;
        EXPECT_TRUE(buttonOf(&tab, "act_find")->isEnabled());
        EXPECT_EQ(buttonOf(&tab, "act_replace")->isEnabled(), canEdit);
        // The features of this session include none of the collaboration capabilities, so the
        // group is hidden with and without edit rights.
        EXPECT_FALSE(testing::ribbonGroup(&tab, "grp_comments_tracking")->isVisible());
        // The buttons' own state is checked too, because a hidden group alone would not show that
        // each action is resolved as not visible.
        for (const char* key : {"act_comments", "act_track_changes", "act_compare"})
            EXPECT_FALSE(buttonOf(&tab, key)->actionState().visible) << key;
    }
}

// View commands change how the document is shown and not its content, so each row must work
// without edit rights as well.
TEST(RibbonTabViewTest, ButtonsSendTheirCommandsAlsoWhenReadOnly) {
    struct Row {
        const char* key;
        const char* command;
        Json args;
    };
    // A null args entry stands for a command that carries no arguments.
    const std::vector<Row> rows{
        {"act_view_paged", "view.pageMode", Json{{"mode", "paging"}}},
        {"act_view_continuous", "view.pageMode", Json{{"mode", "continuity"}}},
        {"act_ruler", "view.ruler", nullptr},
        {"act_outline", "view.outline", nullptr},
        {"act_catalog", "view.catalog", nullptr},
        {"act_zoom_in", "view.zoomIn", nullptr},
        {"act_zoom_out", "view.zoomOut", nullptr},
        {"act_zoom_100", "view.zoomReset", nullptr},
    };
    for (const bool canEdit : {true, false}) {
        StudioSession session(canEdit);
        // Done before the tab is built, so the buttons are created against a session that is
        // ready.
        session.becomeReady();
        RibbonTabView tab(session.controller, DocumentStudioConfiguration::defaults());
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.key) + (canEdit ? "" : " read-only"));
            // The rows share one session and the payloads pile up. For the third row the count
            // before is 2, and exactly 3 are expected after the click.
            const std::size_t before = sent(session).size();
            RibbonIconButton* button = buttonOf(&tab, row.key);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isEnabled());
            button->click();
            settle();
            const std::vector<Json> payloads = sent(session);
            ASSERT_EQ(payloads.size(), before + 1);
            EXPECT_EQ(payloads.back().at("command"), row.command);
            // value() falls back to a null Json when the payload has no "args", which then equals
            // the null in the row.
            EXPECT_EQ(payloads.back().value("args", Json()), row.args);
        }
    }
}

TEST(RibbonTabViewTest, TheZoomDropdownSendsTheLevelAndStillReads100) {
    StudioSession session(false);
    session.becomeReady();
    RibbonTabView tab(session.controller, DocumentStudioConfiguration::defaults());
    auto* zoom = tab.findChild<RibbonDropdown*>(QStringLiteral("ribbon-zoom-level"));
    QStringList labels;
    for (int i = 0; i < zoom->count(); ++i) labels.append(zoom->itemText(i));
    // These are the default configuration's levels as percentages, so index 2 is 100% and index 4
    // is 150%.
    EXPECT_EQ(labels, (QStringList{"50%", "75%", "100%", "125%", "150%", "200%"}));
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100%"));
    EXPECT_TRUE(zoom->isEnabled());
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is emitted by hand. Setting the index first puts the box in the state a real choice would
    // leave it in.
    zoom->setCurrentIndex(4);
    emit zoom->activated(4);
    settle();
    const std::vector<Json> payloads = sent(session);
    // Exactly one command: neither setting the index nor the return to 100% may send another.
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0].at("command"), "view.zoomScale");
    // Index 4 reads 150%, and the command carries it as the factor 1.5.
    EXPECT_EQ(payloads[0].at("args"), (Json{{"scale", 1.5}}));
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100%"));
}

// Saves both tabs and both dialogs once per application language.
TEST(RibbonTabReviewViewScreenshotTest, TabsAndDialogsInEitherApplicationLanguage) {
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        RibbonScreenshotRound round(language);
        RibbonTabReview review(round.session.controller);
        RibbonTabView view(round.session.controller, DocumentStudioConfiguration::defaults());
        for (QScrollArea* tab : {static_cast<QScrollArea*>(&review), static_cast<QScrollArea*>(&view)}) {
            // The fixed width keeps the images comparable, while the height stays the tab's own.
            tab->resize(900, tab->height());
            tab->show();
            settle();
            // Right to left is expected in every round, whichever language it uses.
            EXPECT_EQ(tab->layoutDirection(), Qt::RightToLeft);
        }
        round.save(&review, QStringLiteral("ribbon_review"));
        round.save(&view, QStringLiteral("ribbon_view"));
        auto* find = openDialog<FindDialog>(&review, "act_find");
        ASSERT_NE(find, nullptr);
        round.save(find, QStringLiteral("dialog_find"));
        // Closed before the replace dialog opens, so that the next image is taken with one dialog
        // at a time.
        press(find, "act_close");
        auto* replace = openDialog<ReplaceDialog>(&review, "act_replace");
        ASSERT_NE(replace, nullptr);
        round.save(replace, QStringLiteral("dialog_replace"));
        press(replace, "act_close");
        // Opening and closing the dialogs must not send a command.
        EXPECT_TRUE(sent(round.session).empty());
    }
}

}  // namespace
}  // namespace nuvra::documents::review_view_tab_test
