/*
 * Drives the definition editor through its own widgets and checks what the person, the host and
 * the working copy end up with. A test opens a page over a demo definition, presses header buttons
 * or types into fields, then reads back the working copy, the issues and the toast. The host is
 * scripted by step name before the press: it succeeds, fails, or waits until it is released, and
 * it records the calls it got. Where a step can outlast the press, the test waits for isBusy to
 * turn false before it checks results. Smaller tests feed a status bar, a panel or a text helper
 * directly.
 */
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/presentation/builder_content_area.h"
#include "platform/dynamic_builder/presentation/builder_test_support.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_status_bar.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_history_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_rename_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_validation_panel.h"
#include "platform/dynamic_builder/presentation/tap_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace nuvra::dynamic_builder {
namespace {

using testsupport::Outcome;
using A = BuilderAction;
using S = DefinitionLifecycleStatus;

// Adds the gestures the tests share to the fixture, which supplies the scripted host, the clock,
// the preferences and the toast readers.
class BuilderPage : public testsupport::BuilderFixture {
protected:
    // The asserts end this helper, not the calling test, so after a missing or hidden button the
    // test goes on without the click having happened. isHidden looks at the button's own flag and
    // so works even when a parent widget is not on screen.
    static void press(DynamicDefinitionBuilderPage* page, BuilderAction action) {
        design::NuvraButton* button = page->header()->button(action);
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isHidden());
        button->click();
    }
    // Sends real key events to the English name field, so the edit takes the path a person's
    // typing takes, and a read-only field would ignore it. The cursor goes to the end without
    // selecting, so the text is added to the name already there and does not replace it.
    static void typeName(DynamicDefinitionBuilderPage* page, const QString& text) {
        auto* general = static_cast<DynamicGeneralInfoPanel*>(page->panel("general"));
        QLineEdit* line = general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit();
        line->setFocus();
        line->end(false);
        QTest::keyClicks(line, text);
    }
    // Changes the status and nothing else, so a deprecated or published start still carries the
    // demo's names, fields and change log.
    DynamicDefinitionDTO withStatus(S status) const {
        DynamicDefinitionDTO d = demo();
        d.status = status;
        return d;
    }
    // Finds a dialog the page opened by itself, since the page hands out no pointer to it. Polls
    // the top-level widgets until a visible one of type T turns up; the result is null if none
    // appears in time, so callers assert on it before use.
    template <typename T>
    static T* openDialog() {
        T* found = nullptr;
        nuvra::testing::waitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) found = d;
            }
            return found != nullptr;
        });
        return found;
    }
};

// Plugin keys sit between the fixed "fields" and "attachments" tabs, in the order listed here,
// while validation and history close the row.
TEST_F(BuilderPage, TabsFollowThePluginsBetweenFieldsAndAttachments) {
    auto page = open(paramsWithPlugins(demo()));
    EXPECT_EQ(page->tabKeys(), (QStringList{"general", "fields", "test_results", "methodology", "formulas", "lifecycle_reminders",
                                            "turnaround", "attachments", "validation", "history"}));
    EXPECT_EQ(page->selectedTab(), "general");
    page->jumpToTab("formulas");
    EXPECT_EQ(page->selectedTab(), "formulas");
    // An unknown key must leave the selection alone, so "formulas" from the previous jump is still
    // expected.
    page->jumpToTab("nowhere");
    EXPECT_EQ(page->selectedTab(), "formulas");
}

// Tabs out of view are brought up to date when they are selected, so this test changes the
// definition while another tab is open and compares the counts after switching back.
TEST_F(BuilderPage, TabsNotSelectedShowTheLatestWorkingCopyOnceSelected) {
    auto page = open(params(demo()));
    page->jumpToTab("validation");
    // The demo's own number of findings serves as the base, so the later checks speak of one more
    // or the same number and do not depend on how many the demo has.
    const qsizetype soundTiles = page->validationPanel()->tiles().size();
    ASSERT_EQ(soundTiles, page->validationIssues().size());
    page->jumpToTab("history");
    const qsizetype soundCards = page->historyPanel()->cards().size();

    page->jumpToTab("general");
    auto* general = static_cast<DynamicGeneralInfoPanel*>(page->panel("general"));
    QLineEdit* code = general->field(DynamicGeneralInfoPanel::code)->lineEdit();
    code->setFocus();
    code->selectAll();
    // With the whole code selected, one Backspace empties it, which adds exactly one finding. The
    // issue list has it at once, before the validation tab is shown again.
    QTest::keyClick(code, Qt::Key_Backspace);
    ASSERT_EQ(page->validationIssues().size(), soundTiles + 1);
    page->jumpToTab("validation");
    EXPECT_EQ(page->validationPanel()->tiles().size(), soundTiles + 1);

    page->jumpToTab("general");
    // The same line edit pointer is still good here because the views are built once and updated
    // in place. Typing into the now empty field gives the definition a code again, without which
    // publishing would be blocked.
    QTest::keyClicks(code, "CBC");
    press(page, A::publish);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));
    ASSERT_EQ(page->currentDefinition().status, S::published);
    page->jumpToTab("validation");
    EXPECT_EQ(page->validationPanel()->tiles().size(), soundTiles);
    page->jumpToTab("history");
    // Publishing adds one change log entry, hence one more history card.
    EXPECT_EQ(page->historyPanel()->cards().size(), soundCards + 1);
}

// One lifecycle step: the status it starts from, the button pressed, the host's answer, and what
// must hold afterwards.
struct LifecycleCase {
    const char* name;
    S start;
    BuilderAction action;
    Outcome outcome;
    S expectedStatus;
    // Of the steps in the table, a successful publish is the one that writes a change log entry.
    bool logGrows;
    // Compared when the host succeeds. After a failure the mark must equal what it was before the
    // press, whatever this column holds.
    bool unsavedAfter;
    const char* toastKey;  // for a failure: the prefix key, or null for the raw text
    bool isError;
};

TEST_F(BuilderPage, LifecycleStepsChangeTheWorkingCopyOnlyWhenTheHostAccepts) {
    const LifecycleCase cases[] = {
        {"save ok", S::validated, A::saveDraft, Outcome::succeed, S::draft, false, false, "draftSavedSuccess", false},
        {"save fails", S::draft, A::saveDraft, Outcome::fail, S::draft, false, true, "draftSaveFailed", true},
        {"publish ok", S::draft, A::publish, Outcome::succeed, S::published, true, false, "publishSuccess", false},
        {"publish fails", S::validated, A::publish, Outcome::fail, S::validated, false, true, "publishFailed", true},
        {"deprecate ok", S::published, A::deprecate, Outcome::succeed, S::deprecated, false, false, "deprecatedSuccess", false},
        {"deprecate fails", S::active, A::deprecate, Outcome::fail, S::active, false, true, nullptr, true},
        {"reactivate ok", S::deprecated, A::reactivate, Outcome::succeed, S::active, false, false, "reactivatedSuccess", false},
        {"reactivate fails", S::deprecated, A::reactivate, Outcome::fail, S::deprecated, false, true, nullptr, true},
    };
    const QMap<BuilderAction, QString> stepName{
        {A::saveDraft, "saveDraft"}, {A::publish, "publish"}, {A::deprecate, "deprecate"}, {A::reactivate, "reactivate"}};
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The host outlives the pages of this loop, so its record is emptied and its script
        // replaced for each case; otherwise calls from an earlier case would show up in the
        // comparison below.
        host.calls.clear();
        host.outcomes = {{stepName[c.action], c.outcome}};
        DynamicDefinitionDTO start = withStatus(c.start);
        auto page = open(params(start));
        // An editable start gets a typed "!" so that there is something unsaved to lose or keep.
        // The edited copy then becomes the reference for the comparisons below. Typing leaves the
        // status alone: "publish fails" starts as validated and must still be validated at the
        // end.
        if (!start.isImmutable()) {
            typeName(page, "!");
            start = page->currentDefinition();
        } else {
            // An edit is impossible here; the unsaved mark comes from a revision-free state.
            EXPECT_FALSE(page->hasUnsavedChanges());
        }
        const bool unsavedBefore = page->hasUnsavedChanges();
        press(page, c.action);
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));

        EXPECT_EQ(host.calls, QStringList{stepName[c.action]});
        EXPECT_EQ(page->currentDefinition().status, c.expectedStatus);
        EXPECT_EQ(page->currentDefinition().changeLog.size(), start.changeLog.size() + (c.logGrows ? 1 : 0));
        // For "save ok" the mark goes from true to false; for "save fails" it stays true, so the
        // person is still warned about the unsaved edit.
        EXPECT_EQ(page->hasUnsavedChanges(), c.outcome == Outcome::fail ? unsavedBefore : c.unsavedAfter);
        // A case without a key shows the host's text untouched, "Exception: connection refused".
        // With a key the exception name is dropped and the translated prefix takes its place, as
        // in the prefix followed by ": connection refused".
        const QString expected = !c.toastKey                  ? QStringLiteral("Exception: connection refused")
                                 : c.outcome == Outcome::fail ? text(c.toastKey) + QStringLiteral(": connection refused")
                                                              : text(c.toastKey);
        EXPECT_EQ(toastText(), expected);
        EXPECT_EQ(toastType(), c.isError ? design::NuvraSnackBarType::error : design::NuvraSnackBarType::success);
        // After a failure the whole definition must be equal, not just the status, so a
        // half-applied step would be noticed.
        if (c.outcome == Outcome::fail) {
            EXPECT_EQ(page->currentDefinition(), start);
        }
        delete page;
        // Without this, a case that shows no toast could pass on the message left by the one
        // before it.
        clearToast();
    }
}

TEST_F(BuilderPage, PublishPutsItsEntryFirstAndSavingKeepsALocalDraft) {
    DynamicDefinitionDTO start = demo();
    // A version other than the usual first one shows where the number goes: 3 becomes "3.0" in the
    // entry and "3" in both summaries.
    start.definitionVersion = 3;
    auto page = open(params(start));
    press(page, A::publish);
    // This refers into the page's working copy, so it is good as long as that copy is not changed
    // or replaced. The entry is read right after the press, so the step has to finish within the
    // click when the host answers at once.
    const ChangeLogEntryDTO& head = page->currentDefinition().changeLog.front();
    EXPECT_EQ(head.version, "3.0");
    EXPECT_EQ(head.summaryEn, "Published version 3");
    EXPECT_EQ(head.summaryAr, QStringLiteral("تم نشر الإصدار 3"));
    EXPECT_EQ(head.authorName, "Current User");
    // The host receives the definition already marked as published, although the page takes that
    // status over only once the host has accepted.
    EXPECT_EQ(host.received.front().status, S::published);

    auto draftPage = open(params(demo()));
    press(draftPage, A::saveDraft);
    // Besides calling the host, saving keeps a copy in the local draft store, which is looked up
    // by definition type.
    const auto drafts = DynamicDraftStorageService::instance().getDrafts("LAB_TEST");
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts.front().id, demo().id);
}

TEST_F(BuilderPage, RefusedLocalWriteAfterTheHostSavedIsReportedAndTheDraftStillTaken) {
    // The host still accepts the draft; just the local write is refused. The page therefore moves
    // to draft and clears the unsaved mark, because the host has the data, yet still reports the
    // failure as an error.
    prefs->setWritable(false);
    auto page = open(params(withStatus(S::validated)));
    typeName(page, "x");
    press(page, A::saveDraft);
    EXPECT_EQ(page->currentDefinition().status, S::draft);
    EXPECT_FALSE(page->hasUnsavedChanges());
    EXPECT_TRUE(toastText().startsWith(text("draftSaveFailed") + QStringLiteral(": "))) << toastText().toStdString();
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
}

TEST_F(BuilderPage, FailureTextDropsALeadingExceptionName) {
    // The name is dropped at the start of the text and the rest is trimmed, so "ApiException:
    // timed out  " gives "timed out". When nothing is left, or the rest equals the prefix, the
    // prefix stands alone instead of "P: " or "P: P". "Not an Exception: kept" does not begin with
    // an exception name and stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Exception: connection refused", "P: connection refused"},
        {"ApiException:   timed out  ", "P: timed out"},
        {"Exception:", "P"},
        {"", "P"},
        {"P", "P"},
        {"Disk full", "P: Disk full"},
        {"Not an Exception: kept", "P: Not an Exception: kept"},
    };
    for (const auto& [error, expected] : cases) {
        EXPECT_EQ(views::feedbackError("P", QString::fromLatin1(error)), QString::fromLatin1(expected)) << error;
    }
}

TEST_F(BuilderPage, HeaderOffersTheActionsOfTheStatusAndOfTheGivenCallbacks) {
    // These three are offered for each status below, with or without host callbacks.
    const QList<A> common{A::drafts, A::newDefinition, A::preview};
    struct Case {
        S status;
        bool withCallbacks;
        QList<A> expected;
    };
    // The lists are compared in order, so they also fix the order of the buttons. Validate stays
    // for a draft without callbacks because it needs no host, while a published definition without
    // callbacks is left with the common actions.
    const Case cases[] = {
        {S::draft, true, common + QList<A>{A::saveDraft, A::validate, A::publish}},
        {S::validated, true, common + QList<A>{A::saveDraft, A::validate, A::publish}},
        {S::published, true, common + QList<A>{A::createRevision, A::rename, A::deprecate}},
        {S::active, true, common + QList<A>{A::createRevision, A::rename, A::deprecate}},
        {S::deprecated, true, common + QList<A>{A::createRevision, A::rename, A::reactivate}},
        {S::draft, false, common + QList<A>{A::validate}},
        {S::published, false, common},
    };
    for (const Case& c : cases) {
        auto p = params(withStatus(c.status));
        if (!c.withCallbacks) p = DynamicDefinitionBuilderParams{.definition = withStatus(c.status), .clock = &clock};
        auto page = open(std::move(p));
        EXPECT_EQ(page->header()->shownActions(), c.expected) << c.status.wireValue().toStdString() << c.withCallbacks;
        delete page;
    }
    // The flags hide save draft (and with it revisions) and publish even when the callbacks are there.
    auto p = params(withStatus(S::published));
    // Rename and deprecate have callbacks of their own and stay; only createRevision is gone
    // compared with the published case above.
    p.canSaveDraft = false;
    auto page = open(std::move(p));
    EXPECT_EQ(page->header()->shownActions(), (common + QList<A>{A::rename, A::deprecate}));
}

TEST_F(BuilderPage, PublishIsDisabledWhileThereIsAnErrorButNotForWarnings) {
    DynamicDefinitionDTO noCode = demo();
    noCode.definitionCode.clear();
    auto page = open(params(noCode));
    ASSERT_GT(views::errorCount(page->validationIssues()), 0);
    // Publishing may be blocked through the widget's enabled state or through the button's params;
    // the check passes when at least one of them is off.
    EXPECT_FALSE(page->header()->button(A::publish)->isEnabled() && page->header()->button(A::publish)->params().isEnabled());
    auto clean = open(params(demo()));
    EXPECT_EQ(views::errorCount(clean->validationIssues()), 0);
    EXPECT_TRUE(clean->header()->button(A::publish)->params().isEnabled());
}

TEST_F(BuilderPage, HeaderTexts) {
    DynamicDefinitionDTO d = demo();
    d.definitionCode = "CBR-01";
    d.definitionVersion = 2;
    // The whole version number gets ".0" added, so 2 reads "v2.0"; an empty code is shown as NEW.
    EXPECT_EQ(DynamicBuilderHeader::versionLine(d), QStringLiteral("CBR-01 • v2.0 (Schema 1.0)"));
    d.definitionCode.clear();
    d.definitionVersion = 1;
    EXPECT_EQ(DynamicBuilderHeader::versionLine(d), QStringLiteral("NEW • v1.0 (Schema 1.0)"));
    d.nameAr.clear();
    d.nameEn.clear();
    auto page = open(params(d));
    EXPECT_EQ(page->header()->titleLabel()->text(), text("untitledDefinition"));
    EXPECT_EQ(page->header()->statusChip()->text(), text("status_draft"));
}

TEST_F(BuilderPage, StatusBarCountsAndLeadsToTheValidationTab) {
    // A status bar on its own, with an empty callback for its click, lets the test set issues and
    // the unsaved mark that a page would otherwise work out itself.
    DynamicBuilderStatusBar bar([] {});
    const QList<DefinitionValidationIssue> issues{
        {"a", ValidationIssueSeverity::error}, {"b", ValidationIssueSeverity::error}, {"c", ValidationIssueSeverity::warning}};
    DynamicDefinitionDTO d = demo();
    // Two errors and one warning give "2 " and "1 " before the labels, and any finding hides the
    // passed label.
    bar.setState(d, issues, true);
    EXPECT_EQ(bar.errorsLabel()->text(), QStringLiteral("2 ") + text("validationErrors"));
    EXPECT_EQ(bar.warningsLabel()->text(), QStringLiteral("1 ") + text("validationWarnings"));
    EXPECT_TRUE(bar.passedLabel()->isHidden());
    EXPECT_EQ(bar.saveStateLabel()->text(), text("unsavedChanges"));
    EXPECT_EQ(bar.fieldsLabel()->text(), text("fieldsCount") + QStringLiteral(": 4"));
    // With no findings the two counts are hidden, not shown as zero, and the passed label takes
    // their place.
    bar.setState(d, {}, false);
    EXPECT_TRUE(bar.errorsLabel()->isHidden());
    EXPECT_TRUE(bar.warningsLabel()->isHidden());
    EXPECT_FALSE(bar.passedLabel()->isHidden());
    EXPECT_EQ(bar.saveStateLabel()->text(), text("allChangesSaved"));

    auto page = open(params(demo()));
    QTest::mouseClick(page->statusBar()->countsArea(), Qt::LeftButton);
    EXPECT_EQ(page->selectedTab(), "validation");
}

TEST_F(BuilderPage, TappingAFindingOpensItsTabOnlyWhenItNamesOne) {
    // The plugins are needed here because the "formulas" tab that the first finding points to
    // comes from one of them.
    auto page = open(paramsWithPlugins(demo()));
    const QList<DefinitionValidationIssue> issues{
        {"x", ValidationIssueSeverity::error, std::nullopt, QStringLiteral("formulas")},
        {"y", ValidationIssueSeverity::warning, QStringLiteral("HGB"), std::nullopt},
        {"z", ValidationIssueSeverity::warning, std::nullopt, QStringLiteral("not_a_tab")}};
    // Set on the panel directly, so the findings can name tabs and fields that validating the demo
    // would not produce. The tiles are read afterwards, so that each index matches the finding of
    // the same index.
    page->validationPanel()->setIssues(issues);
    const auto tiles = page->validationPanel()->tiles();
    ASSERT_EQ(tiles.size(), 3);
    // A finding without a tab is described as belonging to general, and its field code is added
    // after the bullet.
    EXPECT_EQ(issueTargetText(issues[1]), QStringLiteral("Target: general • Field: HGB"));
    QTest::mouseClick(tiles[1], Qt::LeftButton);
    EXPECT_EQ(page->selectedTab(), "general");
    QTest::mouseClick(tiles[2], Qt::LeftButton);
    EXPECT_EQ(page->selectedTab(), "general");
    // Tapped last, since this tile moves the page away from the general tab that the two checks
    // before it expect.
    QTest::mouseClick(tiles[0], Qt::LeftButton);
    EXPECT_EQ(page->selectedTab(), "formulas");
}

TEST_F(BuilderPage, SaveDraftWithoutAnyNameStaysOnTheGeneralTab) {
    DynamicDefinitionDTO d = demo();
    // A name of blanks counts as no name, so this definition has neither an Arabic nor an English
    // one.
    d.nameAr = " ";
    d.nameEn.clear();
    auto page = open(params(d));
    // Starting on another tab makes the move to general visible; it is where the names are typed
    // in. The host must not be called at all.
    page->jumpToTab("history");
    press(page, A::saveDraft);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(page->selectedTab(), "general");
    EXPECT_EQ(toastText(), text("validationNameAtLeastOneRequired"));
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
}

TEST_F(BuilderPage, ValidateMarksValidatedOrOpensTheFindings) {
    auto page = open(params(demo()));
    press(page, A::validate);
    EXPECT_EQ(page->currentDefinition().status, S::validated);
    EXPECT_EQ(toastText(), text("validationSuccess"));
    // Marking an untouched definition as validated does not count as an edit, so there is nothing
    // to save afterwards.
    EXPECT_FALSE(page->hasUnsavedChanges());

    DynamicDefinitionDTO broken = demo();
    broken.definitionCode.clear();
    broken.fields.append(broken.fields.front());  // a repeated field code
    auto second = open(params(broken));
    press(second, A::validate);
    const int errors = views::errorCount(second->validationIssues());
    // One error is for the empty code and one for the repeated field, and the toast must carry
    // that same count of 2.
    ASSERT_EQ(errors, 2);
    EXPECT_EQ(second->currentDefinition().status, S::draft);
    EXPECT_EQ(second->selectedTab(), "validation");
    EXPECT_EQ(toastText(),
              PlatformLocalizationEngine::translate(u"validationFoundErrors", u"platform", {{"count", QString::number(errors)}}));
}

TEST_F(BuilderPage, CreateRevisionOfADeprecatedVersionFour) {
    DynamicDefinitionDTO d = withStatus(S::deprecated);
    d.definitionVersion = 4;
    auto page = open(params(d));
    press(page, A::createRevision);
    const auto& revision = page->currentDefinition();
    // The revision takes the next number, 4 to 5, and an id made from "rev-" and the clock's
    // milliseconds, which the test clock makes predictable.
    EXPECT_EQ(revision.definitionVersion, 5);
    EXPECT_EQ(revision.id, QStringLiteral("rev-") + QString::number(clock.now().toMSecsSinceEpoch()));
    EXPECT_EQ(revision.status, S::draft);
    // Starting a revision adds no change log entry; in these tests the entry comes with
    // publishing.
    EXPECT_EQ(revision.changeLog.size(), d.changeLog.size());
    EXPECT_TRUE(page->hasUnsavedChanges());
    // The new revision exists only in the working copy, as the host was not called. It is
    // therefore unsaved, and the application-wide guard has to know it before the person leaves.
    EXPECT_TRUE(LeaveGuard::instance().isDirty);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(toastText(), PlatformLocalizationEngine::translate(u"revisionCreated", u"platform", {{"version", "5"}}));
    auto* general = static_cast<DynamicGeneralInfoPanel*>(page->panel("general"));
    EXPECT_FALSE(general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit()->isReadOnly());
}

TEST_F(BuilderPage, RenameUsesTheOtherNameForAnEmptyOneAndABlankDialogStaysOpen) {
    auto page = open(params(withStatus(S::published)));
    press(page, A::rename);
    auto* dialog = openDialog<DynamicRenameDialog>();
    ASSERT_NE(dialog, nullptr);
    // The dialog trims its input, so blanks in both fields count as empty; it shows the error and
    // stays open for another try.
    dialog->nameArField()->lineEdit()->setText("  ");
    dialog->nameEnField()->lineEdit()->setText("   ");
    dialog->renameButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->errorLabel()->text(), text("renameNameRequired"));
    EXPECT_FALSE(dialog->errorLabel()->isHidden());

    dialog->nameArField()->lineEdit()->setText("");
    dialog->nameEnField()->lineEdit()->setText(" Beam ");
    dialog->renameButton()->click();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));
    // The host gets the Arabic name first. " Beam " is trimmed, and the empty Arabic name takes
    // the same value, so both are "Beam".
    EXPECT_EQ(host.renamedTo, (QStringList{"Beam", "Beam"}));
    EXPECT_EQ(page->currentDefinition().nameAr, "Beam");
    EXPECT_EQ(page->currentDefinition().status, S::published);
    EXPECT_EQ(toastText(), text("renameSuccess"));
}

TEST_F(BuilderPage, NewDefinitionAsksOnlyWhileThereAreUnsavedChanges) {
    auto page = open(params(demo()));
    page->jumpToTab("history");
    // Nothing has been edited yet, so the step has to finish without anyone answering a question.
    press(page, A::newDefinition);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));
    const auto& blank = page->currentDefinition();
    EXPECT_EQ(blank.id, QStringLiteral("def-") + QString::number(clock.now().toMSecsSinceEpoch()));
    EXPECT_EQ(blank.definitionType, "LAB_TEST");
    EXPECT_EQ(blank.category, "General");
    ASSERT_EQ(blank.changeLog.size(), 1);
    EXPECT_EQ(blank.changeLog.front().summaryEn, "New definition draft created");
    EXPECT_EQ(page->selectedTab(), "general");

    typeName(page, "Lipids");
    ASSERT_TRUE(page->hasUnsavedChanges());
    press(page, A::newDefinition);
    auto* ask = openDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(ask, nullptr);
    // Cancelling must end the step as well, so that the page is no longer busy, and must leave the
    // typed name in place.
    ask->cancelButton()->click();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(page->currentDefinition().nameEn, "Lipids");

    // Ids of new definitions are made from the clock's milliseconds, so the second blank gets a
    // different one from the first.
    clock.advance(std::chrono::seconds(1));
    press(page, A::newDefinition);
    ask = openDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(ask, nullptr);
    ask->confirmButton()->click();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));
    EXPECT_TRUE(page->currentDefinition().nameEn.isEmpty());
    EXPECT_FALSE(page->hasUnsavedChanges());
    // The page's own mark and the shared guard have to be cleared together, or leaving would still
    // ask about changes already given up.
    EXPECT_FALSE(LeaveGuard::instance().isDirty);
}

TEST_F(BuilderPage, WhileAHostStepRunsActionsAreDisabledAndTabsReadOnly) {
    // The wait outcome holds the host's step open, so the state in the middle of a save can be
    // looked at before release lets it finish.
    host.outcomes = {{"saveDraft", Outcome::wait}};
    auto page = open(params(demo()));
    typeName(page, "1");
    press(page, A::saveDraft);
    ASSERT_TRUE(page->isBusy());
    EXPECT_TRUE(page->header()->button(A::saveDraft)->params().isLoading);
    EXPECT_FALSE(page->header()->button(A::validate)->params().isEnabled());
    auto* general = static_cast<DynamicGeneralInfoPanel*>(page->panel("general"));
    EXPECT_TRUE(general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit()->isReadOnly());
    // Taken with the typed "1" in it, to show that finishing the save does not put back an older
    // name.
    const QString nameDuringSave = page->currentDefinition().nameEn;
    host.release();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(page->currentDefinition().nameEn, nameDuringSave);
    EXPECT_FALSE(general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit()->isReadOnly());
    EXPECT_EQ(toastText(), text("draftSavedSuccess"));
}

TEST_F(BuilderPage, ClosingThePageDuringAStepChangesAndShowsNothing) {
    for (const char* step : {"saveDraft", "publish"}) {
        host.outcomes = {{QString::fromLatin1(step), Outcome::wait}};
        auto page = open(params(demo()));
        press(page, QLatin1String(step) == QLatin1String("publish") ? A::publish : A::saveDraft);
        ASSERT_TRUE(page->isBusy());
        // The page goes away while its step is still waiting on the host. What follows the wait
        // must then not touch the page, show a toast or write a local draft.
        delete page;
        host.release();
        // Gives work queued by the release a chance to run, so a late toast or write would be
        // there for the checks to find.
        QCoreApplication::processEvents();
        EXPECT_TRUE(toastText().isEmpty()) << step;
        EXPECT_TRUE(DynamicDraftStorageService::instance().getDrafts("LAB_TEST").isEmpty());
    }
}

TEST_F(BuilderPage, ContentShowsThePreviewBesideTheTabsFrom900Wide) {
    auto page = open(params(demo()));
    BuilderContentArea* content = page->contentArea();
    // The content is resized directly, as the width that counts is its own and not the window's.
    // 900 still shows both parts; 899 shows the tabs alone.
    content->resize(900, 500);
    EXPECT_TRUE(content->tabsShown());
    EXPECT_TRUE(content->previewShown());
    content->resize(899, 500);
    EXPECT_TRUE(content->tabsShown());
    EXPECT_FALSE(content->previewShown());
    press(page, A::preview);
    EXPECT_TRUE(page->isPreviewMode());
    EXPECT_FALSE(content->tabsShown());
    EXPECT_TRUE(content->previewShown());
    // Preview mode wins over the width: even at 1400 the tab contents stay hidden, while the tab
    // bar itself remains.
    content->resize(1400, 500);
    EXPECT_FALSE(content->tabsShown());
    EXPECT_FALSE(page->tabBar()->isHidden());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
