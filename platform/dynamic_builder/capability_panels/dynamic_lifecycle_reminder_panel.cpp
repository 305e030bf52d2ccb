/*
 * Shows a definition's milestone rules as a column of cards with a timeline preview, and turns
 * edits into a changed definition for the owner. setDefinition loads the rules and draws them; the
 * add and edit buttons open the milestone dialog, and both its save callback and deleteRule end in
 * syncChanges. That method stores the new list, writes it into the definition, redraws and then
 * reports the change. Cards and preview are thrown away and built anew at each redraw, while the
 * header, the body layout and the card host stay.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_lifecycle_reminder_panel.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/capability_panels/dynamic_milestone_dialog.h"
#include "platform/dynamic_builder/capability_panels/milestone_draft.h"
#include "platform/dynamic_builder/capability_panels/milestone_texts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// The returned row has no parent yet, so the caller must add it to a layout; the icon and label
// get their parent here. The label takes the spare width and wraps within it.
QHBoxLayout* detailRow(const QString& icon, const QString& text, const design::ControlTheme& theme, QWidget* parent) {
    auto* row = new QHBoxLayout();
    row->addWidget(views::icon(icon, 16, theme.muted, parent));
    auto* label = views::label(text, parent, false, theme.onSurface, theme.type.bodySmall.pixelSize);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return row;
}

}  // namespace

// Builds only the lasting frame. Cards and preview come with the first redraw, as there are no
// rules before setDefinition.
DynamicLifecycleReminderPanel::DynamicLifecycleReminderPanel(ChangeAction onChanged, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)) {
    QVBoxLayout* column = views::scrollingColumn(this, 12);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);
    // Made before the header, which takes it as its action. Passing nullopt asks for a new rule.
    auto* add = panel_parts::addButton(
        views::text("btnAddMilestoneRule"), [this] { showMilestoneDialog(std::nullopt); }, body);
    header_ = new DynamicPanelHeader(views::text("milestonesAndRemindersTitle"), views::text("milestonesAndRemindersSubtitle"),
                                     views::icon(QStringLiteral("alarm_on"), 24, theme.primary), add);
    column->addWidget(views::raisedCard(header_));
    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    body_->setSpacing(12);
    // Starts top to bottom; arrange() turns this same layout sideways, so no widget has to change
    // its layout.
    cardHost_ = new QWidget(body);
    cardColumn_ = design::flushColumn(cardHost_, 8);
    // Stretch 3 here against 2 for the preview: side by side, the cards get about three fifths of
    // the width.
    body_->addWidget(cardHost_, 3, Qt::AlignTop);
    column->addLayout(body_);
    column->addStretch(1);
}

// Before a definition has arrived the registry is asked with an empty field list.
QList<LifecycleAnchor> DynamicLifecycleReminderPanel::availableAnchors() const {
    return LifecycleAnchorRegistry::resolveAnchors(definition_ ? definition_->fields : QList<DynamicFieldDefinitionDTO>{});
}

// The rules are read before the redraw because redraw() draws from rules_. Nothing here calls
// onChanged_, so loading is not reported as an edit.
void DynamicLifecycleReminderPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    const panel_parts::DefinitionTaken taken = panel_parts::takeDefinition(definition_, readOnly_, definition, readOnly);
    header_->setActionVisible(!readOnly);
    if (taken.reload) rules_ = LifecycleReminderRuleDTO::listFromCapabilities(definition.capabilitiesData);
    if (taken.redraw) redraw();
}

// False in the empty state even on a wide panel, since there is no preview then.
bool DynamicLifecycleReminderPanel::previewBesideCards() const {
    return preview_ && body_->direction() == QBoxLayout::LeftToRight;
}

void DynamicLifecycleReminderPanel::resizeEvent(QResizeEvent* event) {
    DynamicBuilderPanel::resizeEvent(event);
    arrange();
}

// Runs after each resize and at the end of each redraw. The direction is set only when it differs,
// so resizing within one arrangement leaves the layout alone.
void DynamicLifecycleReminderPanel::arrange() {
    const bool beside = milestone_texts::previewBesideCards(width());
    const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (body_->direction() != direction) body_->setDirection(direction);
}

// Rebuilds cards and preview from rules_. The edit and delete buttons capture their rule's index,
// so this must run after each change to the list, or they would act on the wrong rule.
void DynamicLifecycleReminderPanel::redraw() {
    // A redraw can start from a press on a button inside one of these cards, so the widgets are
    // deleted later and not in the middle of their own handler.
    design::clearLayout(cardColumn_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    cards_.clear();
    edits_.clear();
    deletes_.clear();
    // The preview sits in body_, not in cardColumn_, so the clearing above does not reach it. The
    // pointer is reset because the empty state below returns without making a new one.
    if (preview_) {
        body_->removeWidget(preview_);
        preview_->hide();
        preview_->setParent(nullptr);
        preview_->deleteLater();
        preview_ = nullptr;
    }
    const auto theme = design::controlThemeFor(this);
    if (rules_.isEmpty()) {
        auto* content = new QWidget();
        auto* inner = new QVBoxLayout(content);
        inner->addWidget(views::icon(QStringLiteral("event_note"), 48, theme.outline, content), 0, Qt::AlignHCenter);
        inner->addWidget(views::label(views::text("noMilestonesDefined"), content, true, theme.onSurface), 0, Qt::AlignHCenter);
        auto* hint = views::label(views::text("noMilestonesHint"), content, false, theme.muted);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignHCenter);
        inner->addWidget(hint);
        auto* card = views::raisedCard(content);
        cards_.append(card);
        cardColumn_->addWidget(card);
        arrange();
        return;
    }
    for (qsizetype i = 0; i < rules_.size(); ++i) {
        QWidget* card = milestoneCard(i);
        cards_.append(card);
        cardColumn_->addWidget(card);
    }
    // Added after cardHost_, so it stands below the cards or to their right, depending on the
    // direction.
    preview_ = previewCard();
    body_->addWidget(preview_, 2, Qt::AlignTop);
    arrange();
}

// The index must be valid in rules_. It is shown counted from one and captured from zero: the card
// numbered 1 edits and deletes rules_[0].
QWidget* DynamicLifecycleReminderPanel::milestoneCard(qsizetype index) {
    const LifecycleReminderRuleDTO& rule = rules_[index];
    const auto theme = design::controlThemeFor(this);
    auto* content = new QWidget();
    auto* column = design::flushColumn(content);
    auto* titleRow = new QHBoxLayout();
    auto* badge = views::label(QString::number(index + 1), content, true, theme.primary);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(26, 26);
    // A radius of 13, half the fixed size of 26, makes the badge a circle.
    badge->setStyleSheet(QStringLiteral("QLabel { border: 1.5px solid %1; border-radius: 13px; }").arg(theme.primary.name()));
    titleRow->addWidget(badge);
    auto* title = views::label(milestone_texts::title(rule), content, true, theme.onSurface);
    title->setObjectName(QStringLiteral("milestoneTitle"));
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    // Read-only cards get no buttons, which also leaves edits_ and deletes_ empty.
    if (!readOnly_) {
        auto* edit = panel_parts::iconButton(
            QStringLiteral("edit"), views::text("btnEditEntry"), [this, index] { showMilestoneDialog(index); }, content);
        auto* remove = panel_parts::iconButton(
            QStringLiteral("delete"), views::text("btnDeleteEntry"), [this, index] { deleteRule(index); }, content, true);
        edits_.append(edit);
        deletes_.append(remove);
        titleRow->addWidget(edit);
        titleRow->addWidget(remove);
    }
    column->addLayout(titleRow);
    const QString sep = QStringLiteral(": ");
    column->addLayout(detailRow(QStringLiteral("anchor"), views::text("anchorPoint") + sep + rule.anchorCode, theme, content));
    auto* due =
        detailRow(QStringLiteral("event"),
                  views::text("milestoneDueDate") + sep + milestone_texts::dueText(rule, views::text("days")), theme, content);
    column->addLayout(due);
    column->addLayout(
        detailRow(QStringLiteral("cancel"), views::text("cancelsOnEvent") + sep + rule.completionEvent, theme, content));
    if (!rule.reminders.isEmpty()) {
        column->addWidget(views::label(views::text("preDueReminders") + QLatin1Char(':'), content, false, theme.muted,
                                       theme.type.bodySmall.pixelSize));
        auto* chipsHost = new QWidget(content);
        auto* chips = new design::FlowLayout(chipsHost, 6, 6);
        for (const PreDueReminderDTO& reminder : rule.reminders) {
            auto* chip = new design::NuvraChip(milestone_texts::reminderChipText(reminder, views::text("before")),
                                               design::NuvraChipKind::suggestion, chipsHost);
            chip->setObjectName(QStringLiteral("reminderChip"));
            chip->setLeadingIcon(QStringLiteral("notifications"), theme.warning);
            // The chips only show text, so they stay out of the keyboard's tab order.
            chip->setFocusPolicy(Qt::NoFocus);
            chips->addWidget(chip);
        }
        column->addWidget(chipsHost);
    }
    return views::raisedCard(content);
}

// Draws one framed block for each rule, in list order, with a row for each node that timelineNodes
// returns.
QWidget* DynamicLifecycleReminderPanel::previewCard() {
    const auto theme = design::controlThemeFor(this);
    auto* content = new QWidget();
    auto* column = design::flushColumn(content);
    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(views::icon(QStringLiteral("timeline"), 20, theme.primary, content));
    titleRow->addWidget(views::label(views::text("timelineSimulationPreview"), content, true, theme.onSurface), 1);
    column->addLayout(titleRow);
    for (const LifecycleReminderRuleDTO& rule : std::as_const(rules_)) {
        auto* block = new QFrame(content);
        block->setObjectName(QStringLiteral("timelineBlock"));
        // The selector names the block itself. A QFrame selector would also put the border on the
        // labels inside, because QLabel derives from QFrame.
        block->setStyleSheet(
            QStringLiteral("#timelineBlock { border: 1px solid %1; border-radius: 8px; }").arg(theme.outlineVariant.name()));
        auto* nodes = design::paddedColumn(block, QMargins(10, 8, 10, 8));
        nodes->addWidget(views::label(milestone_texts::title(rule), block, true, theme.onSurface));
        for (const milestone_texts::TimelineNode& node : milestone_texts::timelineNodes(rule)) {
            auto* row = new QHBoxLayout();
            auto* tag = views::label(node.tag, block, true, node.colour, 11);
            tag->setObjectName(QStringLiteral("timelineTag"));
            QColor tint = node.colour;
            tint.setAlphaF(0.15);
            // HexArgb keeps the alpha of 0.15 in the colour's name; the default format would drop
            // it and paint the tag in the full colour of its own text.
            tag->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 4px; padding: 1px 6px; }")
                                   .arg(tint.name(QColor::HexArgb)));
            row->addWidget(tag);
            row->addWidget(views::icon(node.icon, 16, node.colour, block));
            auto* text = views::label(node.text, block, false, node.colour, theme.type.bodySmall.pixelSize);
            text->setObjectName(QStringLiteral("timelineText"));
            text->setWordWrap(true);
            row->addWidget(text, 1);
            nodes->addLayout(row);
        }
        column->addWidget(block);
    }
    return views::raisedCard(content);
}

// Does nothing without a definition, when read-only or while a dialog is already shown. An index
// outside the list counts as a new rule: with two rules, index 2 opens the dialog without a rule
// to edit.
void DynamicLifecycleReminderPanel::showMilestoneDialog(std::optional<qsizetype> index) {
    if (!definition_ || readOnly_ || dialog()) return;
    const bool editing = index && *index >= 0 && *index < rules_.size();
    DynamicMilestoneDialog::Config config;
    if (editing) config.rule = rules_[*index];
    config.anchors = availableAnchors();
    const std::optional<qsizetype> remembered = editing ? index : std::nullopt;
    // The guarded pointer makes a save harmless once the panel is gone. The list is read at the
    // time of saving, not when the dialog opened.
    config.onSave = [self = QPointer<DynamicLifecycleReminderPanel>(this), remembered](const LifecycleReminderRuleDTO& rule) {
        if (self) self->syncChanges(withSavedRule(self->rules_, rule, remembered));
    };
    DynamicMilestoneDialog::showOver(this, std::move(config));
}

// Looks the dialog up among the children instead of keeping a pointer that would have to be reset
// on closing.
DynamicMilestoneDialog* DynamicLifecycleReminderPanel::dialog() const {
    return panel_parts::shownChildDialog<DynamicMilestoneDialog>(this);
}

// Checks the state and range itself, so a direct call with a bad index changes nothing.
void DynamicLifecycleReminderPanel::deleteRule(qsizetype index) {
    if (readOnly_ || index < 0 || index >= rules_.size()) return;
    QList<LifecycleReminderRuleDTO> next = rules_;
    next.removeAt(index);
    syncChanges(std::move(next));
}

// The one way out for edits. The order matters: the panel's own state and widgets are up to date
// before the owner hears of the change, as its callback may call back into the panel.
void DynamicLifecycleReminderPanel::syncChanges(QList<LifecycleReminderRuleDTO> rules) {
    if (!definition_ || readOnly_) return;
    rules_ = std::move(rules);
    const DynamicDefinitionDTO changed = panel_parts::withCapability(*definition_, LifecycleReminderRuleDTO::kCapabilityKey,
                                                                     LifecycleReminderRuleDTO::toJsonList(rules_));
    // Keeping the changed definition means that the owner can hand the same value back through
    // setDefinition without causing another load.
    definition_ = changed;
    redraw();
    // Passes the local copy, which stays as it is even if the callback replaces definition_.
    onChanged_(changed);
}

}  // namespace nuvra::dynamic_builder
