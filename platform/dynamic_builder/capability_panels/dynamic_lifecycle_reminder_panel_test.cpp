/*
 * Drives the lifecycle panel the way a user would, with presses, typing and choices, and checks
 * both the widgets shown and the definitions reported. Each test hosts a panel on a definition
 * built from JSON, then compares what the fixture collected in changes. The stored sample rule
 * serves most tests; the others start from no rules.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_lifecycle_reminder_panel.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/capability_panels/dynamic_milestone_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QLabel>

namespace nuvra::dynamic_builder {
namespace {

// Adds lookups by object name and label text, so the tests need no pointers to the labels inside
// cards.
class LifecyclePanel : public testsupport::CapabilityPanelFixture {
protected:
    DynamicMilestoneDialog* dialogOf(DynamicLifecycleReminderPanel& panel) {
        QCoreApplication::processEvents();
        return panel.dialog();
    }
    // Parses the latest reported definition back into rules. It needs at least one change, since
    // it reads the last entry.
    QList<LifecycleReminderRuleDTO> stored() const {
        return LifecycleReminderRuleDTO::listFromCapabilities(changes.back().capabilitiesData);
    }
    static QStringList textsNamed(QWidget* root, const char* name) {
        QStringList texts;
        for (QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name))) texts << label->text();
        return texts;
    }
    static bool showsText(QWidget* root, const QString& text) {
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (label->text() == text) return true;
        }
        return false;
    }
    static const char* kStored;
};

// The rule has no name, an anchor that is a custom field and a reminder of 2 days and 0 hours, so
// the tests reach the less common paths. The turnaround entry is a second capability beside the
// rules.
const char* LifecyclePanel::kStored = R"({"turnaround": {"value": 2, "unit": "DAYS"}, "lifecycle_reminders": [
    {"milestone_key": "7D_COMPRESSION", "anchor_code": "CAST", "anchor_type": "CUSTOM_FIELD", "due_offset_days": 7,
     "due_offset_hours": 4, "reminders": [{"offset_hours": 0, "offset_days": 2, "channel": "EMAIL"}],
     "recipient_resolver": "CUSTOM_ROLE", "custom_role": "QA_LEAD", "channels": ["EMAIL"]}
]})";

// Saving with an empty key keeps the dialog open and reports nothing. With the key typed, one
// change arrives that holds the defaults for all the other values.
TEST_F(LifecyclePanel, ANewRuleWithOnlyAKey) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(R"({"turnaround": {"value": 2, "unit": "DAYS"}})"), false);
    ASSERT_EQ(panel->cards().size(), 1);
    EXPECT_EQ(panel->preview(), nullptr);
    EXPECT_TRUE(showsText(panel.get(), text("noMilestonesDefined")));
    press(static_cast<design::NuvraButton*>(panel->header()->action()));
    auto* dialog = dialogOf(*panel);
    ASSERT_NE(dialog, nullptr);
    dialog->save();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(changes.isEmpty());
    type(dialog->field("milestoneKey"), "7D");
    press(dialog->saveButton());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(lastEntry("lifecycle_reminders"), Json::parse(R"([{"milestone_key": "7D", "name_ar": "", "name_en": "",
        "anchor_type": "EVENT", "anchor_code": "TEST_STARTED", "due_offset_days": 7, "due_offset_hours": 0,
        "reminders": [{"offset_hours": 24, "offset_days": 0, "channel": "IN_APP"}], "completion_event": "RESULT_VERIFIED",
        "recipient_resolver": "ASSIGNED_ANALYST", "custom_role": null, "channels": ["IN_APP"]}])"));
    // The other capability must survive, because the panel replaces only its own entry.
    EXPECT_EQ(changes.back().capabilitiesData["turnaround"], Json::parse(R"({"value": 2, "unit": "DAYS"})"));
    EXPECT_NE(panel->preview(), nullptr);
}

// The anchor type follows the chosen anchor in both directions: a field of the definition gives
// customField, a lifecycle event gives event.
TEST_F(LifecyclePanel, ChoosingAnchorsSetsTheirType) {
    DynamicDefinitionDTO d = definitionWith("{}");
    DynamicFieldDefinitionDTO cast;
    cast.fieldCode = "CAST";
    cast.dataType = "DATE";
    d.fields.append(cast);
    auto panel = hosted<DynamicLifecycleReminderPanel>(d, false);
    panel->showMilestoneDialog(std::nullopt);
    auto* dialog = dialogOf(*panel);
    EXPECT_EQ(dialog->anchorSelector()->shownOptions().size(), 6u);
    choose(dialog->anchorSelector(), QStringLiteral("CAST"));
    EXPECT_EQ(dialog->draft().anchorType, AnchorType::customField);
    choose(dialog->anchorSelector(), QStringLiteral("SAMPLE_RECEIVED"));
    EXPECT_EQ(dialog->draft().anchorType, AnchorType::event);
    // Goes back to the field after the event, so the saved type has to come from the last choice.
    choose(dialog->anchorSelector(), QStringLiteral("CAST"));
    type(dialog->field("milestoneKey"), "K");
    dialog->save();
    EXPECT_EQ(lastEntry("lifecycle_reminders")[0]["anchor_type"], "CUSTOM_FIELD");
    EXPECT_EQ(lastEntry("lifecycle_reminders")[0]["anchor_code"], "CAST");
}

// Checks the texts derived from one rule. Without a name, the title falls back to the milestone
// key.
TEST_F(LifecyclePanel, CardsAndPreviewOfAStoredRule) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), false);
    ASSERT_EQ(panel->cards().size(), 1);
    QWidget* card = panel->cards()[0];
    EXPECT_EQ(textsNamed(card, "milestoneTitle"), QStringList{"7D_COMPRESSION"});
    EXPECT_TRUE(showsText(card, text("milestoneDueDate") + QStringLiteral(": +7 ") + text("days") + QStringLiteral(" +4h")));
    const auto chips = card->findChildren<design::NuvraChip*>(QStringLiteral("reminderChip"));
    ASSERT_EQ(chips.size(), 1);
    // With 0 hours and 2 days the chip shows the days: "2d".
    EXPECT_EQ(chips[0]->text(), text("before") + QStringLiteral(" 2d (EMAIL)"));
    // Anchor, reminder, due date and completion, in that order. The due tag shows the 7 days but
    // not the 4 extra hours, which appear on the card.
    EXPECT_EQ(textsNamed(panel->preview(), "timelineTag"), (QStringList{"0h", "-2d", "+7d", "Event"}));
    EXPECT_TRUE(textsNamed(panel->preview(), "timelineText").contains(QStringLiteral("🎯 DUE (customRole)")));
    EXPECT_TRUE(showsText(panel->preview(), QStringLiteral("7D_COMPRESSION")));
}

// Saves twice: first untouched, to show that values without a matching option are kept, then with
// changes, to show how each input is read.
TEST_F(LifecyclePanel, EditingKeepsTheRoleChannelsAndAnUnofferedLeadTime) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), false);
    press(panel->editButtons().at(0));
    auto* dialog = dialogOf(*panel);
    ASSERT_NE(dialog, nullptr);
    // CAST is not a field of this definition and 0 hours is not offered: no selection.
    EXPECT_EQ(dialog->anchorSelector()->comboBox()->currentIndex(), -1);
    ASSERT_EQ(dialog->hourSelectors().size(), 1);
    EXPECT_EQ(dialog->hourSelectors()[0]->comboBox()->currentIndex(), -1);
    press(dialog->saveButton());
    LifecycleReminderRuleDTO saved = stored().at(0);
    // The empty selection must not overwrite the stored 0 hours and 2 days.
    EXPECT_EQ(saved.reminders.at(0), (PreDueReminderDTO{0, 2, QStringLiteral("EMAIL")}));
    EXPECT_EQ(saved.anchorCode, "CAST");
    EXPECT_EQ(saved.recipientResolver, RecipientResolverType::customRole);
    EXPECT_EQ(saved.customRole, "QA_LEAD");
    EXPECT_EQ(saved.channels, QStringList{"EMAIL"});

    // The first save redrew the cards, so the edit button has to be fetched again.
    press(panel->editButtons().at(0));
    dialog = dialogOf(*panel);
    // Choosing 12 hours also clears the 2 days, which gives {12, 0} below. The added reminder
    // keeps its starting lead time of 2 hours, as only its channel is chosen.
    choose(dialog->hourSelectors()[0], 12);
    QCoreApplication::processEvents();
    press(dialog->addReminderButton());
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog->channelSelectors().size(), 2);
    choose(dialog->channelSelectors()[1], QStringLiteral("PUSH"));
    QCoreApplication::processEvents();
    // "+3" is read as 3, while "x" is no number and is stored as 0 in place of the former 4.
    clearAndType(dialog->field("dueOffsetDays"), "+3");
    clearAndType(dialog->field("dueOffsetHours"), "x");
    dialog->save();
    saved = stored().at(0);
    EXPECT_EQ(saved.reminders, (QList<PreDueReminderDTO>{{12, 0, QStringLiteral("EMAIL")}, {2, 0, QStringLiteral("PUSH")}}));
    EXPECT_EQ(saved.dueOffsetDays, 3);
    EXPECT_EQ(saved.dueOffsetHours, 0);
}

// Tests both sides of the limit: 800 still stacks, 801 is the first width that puts them side by
// side.
TEST_F(LifecyclePanel, ThePreviewStandsBesideTheCardsOnlyAbove800) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), false);
    panel->resize(800, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->previewBesideCards());
    panel->resize(801, 700);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->previewBesideCards());
}

// The same card pointer proves that an equal definition caused no redraw. A different one loads
// two rules, and neither call is reported as a change.
TEST_F(LifecyclePanel, AnEqualDefinitionKeepsTheCards) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), false);
    QWidget* card = panel->cards().at(0);
    panel->setDefinition(definitionWith(kStored), false);
    EXPECT_EQ(panel->cards().at(0), card);
    panel->setDefinition(definitionWith(R"({"lifecycle_reminders": [{"milestone_key": "A"}, {"milestone_key": "B"}]})"), false);
    EXPECT_EQ(panel->rules().size(), 2);
    EXPECT_TRUE(changes.isEmpty());
}

// The entry is stored as an empty array and not removed. The single card left is the hint of the
// empty state.
TEST_F(LifecyclePanel, DeletingTheLastRuleReturnsToTheEmptyState) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), false);
    press(panel->deleteButtons().at(0));
    EXPECT_EQ(lastEntry("lifecycle_reminders"), Json::array());
    ASSERT_EQ(panel->cards().size(), 1);
    EXPECT_TRUE(showsText(panel.get(), text("noMilestonesHint")));
    EXPECT_EQ(panel->preview(), nullptr);
}

// Closing this way drops the text typed into the key field.
TEST_F(LifecyclePanel, APressOnTheWindowBehindClosesTheDialogWithoutChange) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), false);
    panel->showMilestoneDialog(0);
    auto* dialog = dialogOf(*panel);
    ASSERT_NE(dialog, nullptr);
    type(dialog->field("milestoneKey"), "_CHANGED");
    // The window behind takes no input while the dialog is open.
    design::NuvraButton* remove = panel->deleteButtons().at(0);
    // Without the block on input, this key press would activate the delete button.
    QTest::keyClick(remove, Qt::Key_Space);
    EXPECT_TRUE(dialog->isVisible());
    // A press anywhere in it, here on a card, closes the dialog without a change.
    QTest::mouseClick(panel->cards().at(0), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->dialog(), nullptr);
    EXPECT_TRUE(changes.isEmpty());
}

// Calls the methods directly as well, since they must refuse on their own and not rely on the
// missing buttons.
TEST_F(LifecyclePanel, ReadOnlyOffersNoChangingControl) {
    auto panel = hosted<DynamicLifecycleReminderPanel>(definitionWith(kStored), true);
    EXPECT_FALSE(panel->header()->action()->isVisible());
    EXPECT_TRUE(panel->editButtons().isEmpty());
    EXPECT_TRUE(panel->deleteButtons().isEmpty());
    panel->showMilestoneDialog(std::nullopt);
    EXPECT_EQ(dialogOf(*panel), nullptr);
    panel->deleteRule(0);
    EXPECT_TRUE(changes.isEmpty());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
