/*
 * Exercises the builder's panels and drafts dialog through their real widgets: the tests type and
 * click, then inspect what was reported and what is displayed. The editing panels report each edit
 * as a whole new definition through a callback, which the fixture collects in changes. The tests
 * play the owner's part by passing the last reported definition back with setDefinition, and a
 * second edit builds on the first only after that step. The dialog test works on the shared draft
 * store instead.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/presentation/builder_test_support.h"
#include "platform/dynamic_builder/presentation/dynamic_attachments_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_drafts_manager_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_history_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace nuvra::dynamic_builder {
namespace {

using Panel = DynamicGeneralInfoPanel;

class BuilderPanels : public testsupport::BuilderFixture {
protected:
    QList<DynamicDefinitionDTO> changes;
    // The callback captures the fixture and only appends, so a panel is not updated until the test
    // calls setDefinition.
    DynamicBuilderPanel::ChangeAction record() {
        return [this](const DynamicDefinitionDTO& d) { changes.append(d); };
    }
};

TEST_F(BuilderPanels, GeneralTabReportsEveryKeystrokeAndKeepsTheCaretWhenTheSameDefinitionReturns) {
    Panel panel([this](const DynamicDefinitionDTO& d) { changes.append(d); });
    const DynamicDefinitionDTO d = demo();
    panel.setDefinition(d, false);
    QLineEdit* ar = panel.field(Panel::nameAr)->lineEdit();
    EXPECT_EQ(ar->text(), d.nameAr);
    ar->setFocus();
    ar->setCursorPosition(2);
    // Three keys typed at position 2 must give three reports. The two spaces are part of the
    // check: they would vanish if the text were trimmed on the way.
    QTest::keyClicks(ar, "  x");
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.back().nameAr, ar->text());
    EXPECT_EQ(changes.back().nameAr.mid(2, 3), "  x");
    const int caret = ar->cursorPosition();
    // Returns the panel's own edit to it, as an owner would after each keystroke; a caret that
    // moved here would disturb typing.
    panel.setDefinition(changes.back(), false);
    EXPECT_EQ(ar->cursorPosition(), caret);

    // Changed elsewhere: only differing inputs are replaced, a fitting caret stays.
    QLineEdit* code = panel.field(Panel::code)->lineEdit();
    code->setCursorPosition(1);
    // The id stays the same, so this counts as an outside change to the same definition rather
    // than a switch to another one.
    DynamicDefinitionDTO elsewhere = changes.back().copyWith({.definitionCode = "CBC2", .category = "Lab"});
    panel.setDefinition(elsewhere, false);
    EXPECT_EQ(code->text(), "CBC2");
    EXPECT_EQ(code->cursorPosition(), 1);
    EXPECT_EQ(ar->cursorPosition(), caret);
    // Still three: filling inputs from setDefinition must not be reported as an edit, or owner and
    // panel could keep triggering each other.
    EXPECT_EQ(changes.size(), 3);

    // Another definition replaces every text and resets the caret.
    DynamicDefinitionDTO other = elsewhere.copyWith({.id = "other", .nameAr = "ب"});
    panel.setDefinition(other, false);
    EXPECT_EQ(ar->text(), QStringLiteral("ب"));
    EXPECT_EQ(ar->cursorPosition(), 0);
}

TEST_F(BuilderPanels, GeneralTabScopeChipsSetTheExactValueAndNeverClearIt) {
    Panel panel(record());
    // A scope that matches no chip leaves all of them unselected instead of choosing a default.
    DynamicDefinitionDTO d = demo().copyWith({.scope = "facility"});
    panel.setDefinition(d, false);
    for (auto* chip : panel.scopeChips()) EXPECT_FALSE(chip->isSelected());
    panel.scopeChips()[1]->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.back().scope, "ORGANIZATION");
    panel.setDefinition(changes.back(), false);
    EXPECT_TRUE(panel.scopeChips()[1]->isSelected());
    // A second click on the selected chip neither reports a change nor deselects it, so a scope
    // once chosen cannot be emptied this way.
    panel.scopeChips()[1]->click();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(panel.scopeChips()[1]->isSelected());
}

TEST_F(BuilderPanels, GeneralTabRequirementsKeepTheOtherMetadata) {
    Panel panel(record());
    // The requirements are stored as the number 12 on purpose: they are shown as "12" and become
    // the text "12h" after the edit, while the unrelated key "kept" survives.
    DynamicDefinitionDTO d = demo().copyWith({.metadata = Json{{"requirements", 12}, {"kept", true}}});
    panel.setDefinition(d, false);
    QPlainTextEdit* reqs = panel.field(Panel::requirements)->textEdit();
    EXPECT_EQ(reqs->toPlainText(), "12");
    reqs->moveCursor(QTextCursor::End);
    QTest::keyClicks(reqs, "h");
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.back().metadata, (Json{{"requirements", "12h"}, {"kept", true}}));

    // Metadata without the key must clear the input, not leave the previous definition's text
    // behind.
    panel.setDefinition(demo().copyWith({.id = "n", .metadata = Json::object()}), false);
    EXPECT_TRUE(reqs->toPlainText().isEmpty());
}

TEST_F(BuilderPanels, GeneralTabReadOnlyRefusesEditsAndShowsTheSummary) {
    Panel panel(record());
    DynamicDefinitionDTO d = demo().copyWith({.definitionVersion = 12, .status = DefinitionLifecycleStatus::published});
    panel.setDefinition(d, true);
    for (int i = 0; i < Panel::kInputCount; ++i) {
        QWidget* editor = panel.field(Panel::Input(i))->editor();
        // An editor is either a single-line or a multi-line input; the cast that does not fit
        // gives null, and the check below uses the other.
        const auto* line = qobject_cast<QLineEdit*>(editor);
        const auto* multi = qobject_cast<QPlainTextEdit*>(editor);
        EXPECT_TRUE(line ? line->isReadOnly() : multi->isReadOnly()) << i;
    }
    for (auto* chip : panel.scopeChips()) EXPECT_FALSE(chip->isEnabled());
    // Clicks a disabled chip to prove that no change gets out, beyond the chip merely looking
    // disabled.
    panel.scopeChips()[2]->click();
    EXPECT_TRUE(changes.isEmpty());
    const auto values = panel.summaryValues();
    EXPECT_EQ(values[0]->text(), "v12.0");
    EXPECT_EQ(values[1]->text(), "1.0");
    EXPECT_EQ(values[2]->text(), "PUBLISHED");
    EXPECT_EQ(values[3]->text(), "LAB_TEST");
}

TEST_F(BuilderPanels, AttachmentsAddDeleteAndNeverRepeatAnId) {
    DynamicAttachmentsPanel panel(record());
    // Here "attachments" holds a list with no requirements in it, which must read as an empty
    // capability. The "turnaround" key shows that adding a requirement leaves other capabilities
    // alone.
    DynamicDefinitionDTO d = demo().copyWith({.capabilitiesData = Json{{"attachments", Json::array()}, {"turnaround", 3}}});
    panel.setDefinition(d, false);
    EXPECT_TRUE(panel.capability().requirements.isEmpty());
    EXPECT_TRUE(panel.deleteButtons().isEmpty());
    panel.addButton()->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.back().capabilitiesData["turnaround"], 3);
    EXPECT_EQ(changes.back().capabilitiesData["attachments"]["requirements"][0]["requirement_id"], "req_1");
    panel.setDefinition(changes.back(), false);
    panel.addButton()->click();
    panel.setDefinition(changes.back(), false);
    ASSERT_EQ(panel.deleteButtons().size(), 2);
    // Removes req_1 so that only req_2 is left. Numbering by count would now give 1 + 1 = 2 and
    // repeat req_2; the expected next id is req_3.
    panel.deleteButtons()[0]->click();
    panel.setDefinition(changes.back(), false);
    panel.addButton()->click();
    const auto capability = AttachmentsCapabilityDTO::fromCapabilities(changes.back().capabilitiesData);
    ASSERT_EQ(capability.requirements.size(), 2);
    EXPECT_EQ(capability.requirements[0].requirementId, "req_2");
    EXPECT_EQ(capability.requirements[1].requirementId, "req_3");

    // Read-only mode hides the add button and leaves no delete buttons, although two requirements
    // still exist.
    panel.setDefinition(changes.back().copyWith({.status = DefinitionLifecycleStatus::published}), true);
    EXPECT_TRUE(panel.addButton()->isHidden());
    EXPECT_TRUE(panel.deleteButtons().isEmpty());

    // A restored draft with other requirements shows them.
    panel.setDefinition(demo(), false);
    EXPECT_EQ(panel.capability(), AttachmentsCapabilityDTO::fromCapabilities(demo().capabilitiesData));
}

TEST_F(BuilderPanels, PanelHeaderPutsTheActionBesideTheTextsFrom520Wide) {
    auto* action = new QWidget();
    action->setFixedSize(80, 30);
    DynamicPanelHeader header("Title", "Subtitle", nullptr, action);
    // Shown first because Qt delivers resize events at once only to visible widgets; while hidden,
    // the new width would not reach the header's layout yet.
    header.show();
    header.resize(520, 80);
    EXPECT_TRUE(header.actionBesideTexts());
    header.resize(519, 80);
    EXPECT_FALSE(header.actionBesideTexts());
}

TEST_F(BuilderPanels, HistoryTexts) {
    ChangeLogEntryDTO entry;
    // Summaries fall back in steps: the requested language, then the other text, and "Version
    // updated" when both are empty.
    entry.summaryAr.clear();
    entry.summaryEn = "Published version 2";
    EXPECT_EQ(historySummary(entry, "ar"), "Published version 2");
    entry.summaryAr = QStringLiteral("نشر");
    EXPECT_EQ(historySummary(entry, "ar"), QStringLiteral("نشر"));
    EXPECT_EQ(historySummary(entry, "en"), "Published version 2");
    entry.summaryAr.clear();
    entry.summaryEn.clear();
    EXPECT_EQ(historySummary(entry, "en"), "Version updated");

    DynamicHistoryPanel panel;
    DynamicDefinitionDTO d = demo();
    // Local time, so the expected "07:05" does not depend on the time zone of the machine running
    // the test.
    entry.timestamp = QDateTime(QDate(2026, 1, 2), QTime(7, 5), Qt::LocalTime);
    entry.version = "2.0";
    entry.details = {"Range widened"};
    d.changeLog.prepend(entry);
    panel.setDefinition(d);
    // One card per log entry: the prepended one plus the one demo() brings. The prepended entry
    // comes first, so its labels are read from the front card.
    ASSERT_EQ(panel.cards().size(), 2);
    QStringList texts;
    for (QLabel* l : panel.cards().front()->findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains("Version 2.0"));
    EXPECT_TRUE(texts.contains("2026-01-02 07:05"));
    // Both summaries were cleared above, so the card has to show the generic text.
    EXPECT_TRUE(texts.contains("Version updated"));
    EXPECT_TRUE(texts.contains(QStringLiteral("• Range widened")));
    EXPECT_TRUE(texts.contains("Author: Admin"));
}

TEST_F(BuilderPanels, DraftsDialogRestoresDeletesAndShowsTheEmptyStateAtOnce) {
    auto& store = DynamicDraftStorageService::instance();
    store.saveDraft(demo());
    // Moves the clock between saves so that the drafts get different times and the newest-first
    // order checked below is well defined.
    clock.advance(std::chrono::seconds(5));
    // With the code and both names empty, no text is left for a title, which forces the
    // "untitledDefinition" one.
    store.saveDraft(demo().copyWith({.id = "blank", .definitionCode = "", .nameAr = "", .nameEn = ""}));
    clock.advance(std::chrono::seconds(5));
    store.saveDraft(demo().copyWith({.id = "newest"}));
    std::optional<DynamicDefinitionDTO> restored;
    bool startedNew = false;
    DynamicDraftsManagerDialog dialog(
        "LAB_TEST", [&] { startedNew = true; }, [&](const DynamicDefinitionDTO& d) { restored = d; });
    ASSERT_EQ(dialog.drafts().size(), 3);
    EXPECT_EQ(dialog.drafts()[0].id, "newest");
    EXPECT_EQ(dialog.drafts()[1].id, "blank");
    EXPECT_EQ(DynamicDraftsManagerDialog::draftTitle(dialog.drafts()[1], "en"), text("untitledDefinition"));
    dialog.restoreButtons()[1]->click();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->id, "blank");
    // Restoring must call only the restore callback, not the one for a new definition.
    EXPECT_FALSE(startedNew);

    DynamicDraftsManagerDialog second("LAB_TEST", [&] { startedNew = true; }, {});
    // Fetches the buttons again on each pass because a deletion changes the list; processing
    // events lets queued work finish before the next look.
    while (!second.deleteButtons().isEmpty()) {
        second.deleteButtons()[0]->click();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(second.drafts().isEmpty());
    // With no drafts left, the single card is the empty state, shown without reopening the dialog.
    ASSERT_EQ(second.cards().size(), 1);
    EXPECT_TRUE(store.getDrafts("LAB_TEST").isEmpty());
    second.newButton()->click();
    EXPECT_TRUE(startedNew);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
